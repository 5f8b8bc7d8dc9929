#pragma once

// The item card: the card picture and the texts of one item record.

#include "items/ability_tables.h"

#include <string>

struct MAIN;

// The accessory's ability that takes a technique, also picked from a list.
inline constexpr int kTechniqueType = 4;

// The largest value of ability `type` of item kind `kind` (type 0: the rank
// row), from the kind's ability table.
int abilityMaximum(int kind, int type);

// Draws the item card of `record` into buffer `buffer` with its top-left
// corner at (x, y); for a scroll also its MP and sound lines from x + 225.
void fnomain2(MAIN& m, const std::string& record, int x, int y, int buffer);
