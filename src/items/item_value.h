#pragma once

// The derived value of an item: what its price and rank buy, less what its
// abilities cost. Below 0 the item is over budget.

#include <string_view>

// The derived value of an item record: a tool's remaining capacity, a
// weapon's attack power, an armour's defence, an accessory's or a scroll's
// capacity; 0 for the kinds without abilities. Bytes past the end of the
// record read 0, so the empty text counts as a tool of price 0 (45).
int fncost2(std::string_view record);
