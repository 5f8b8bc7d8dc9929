#pragma once

// Whether an item suits a job, derived from the item's own data and the job
// through the name hash and the prime table.

#include <cstdint>
#include <string>
#include <string_view>

// True when the item of `record` (an item record) fits job `job`. Only
// weapons, armour, accessories and scrolls can fit, and inferior goods fit no
// job.
bool fnaisho(std::string_view record, int job);

// The bytes that stand for the character of code p in the job-fit key: the
// one byte p for 0..255, otherwise the bytes of p high byte first without its
// leading zero bytes (three to five bytes for the products that occur).
std::string characterOfCode(std::int64_t p);
