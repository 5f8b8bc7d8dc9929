#pragma once

// A whole number typed in the first field (dialog modes 81..100): the number
// of an element record, stored as a base-255 pair, or an item's price.

#include <optional>
#include <string_view>

struct EntryInput;
struct MAIN;

// Checks the text typed in the first field (at most the limit in bytes, then 1..60000, or
// 0..60000 for the item offer) and, when it passes, writes the number. Answers
// false, with nothing written, otherwise.
bool acceptNumber(MAIN& m, const EntryInput& input);

// Reads a decimal number: an optional sign, digits and an optional fraction,
// with spaces around allowed. A non-negative fraction is dropped; a negative
// one rounds down, so "-0.5" reads -1. Values beyond 32 bits stop at the
// nearest limit. Nothing when the text is not such a number.
std::optional<int> readNumber(std::string_view text);
