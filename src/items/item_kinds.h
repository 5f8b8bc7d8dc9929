#pragma once

// Item kind names, the standard price of each rank with the price grades
// measured against it, and a tool's base capacity by price.

#include <string>

// The name of item kind 0..6 (tool, weapon, armour, accessory, scroll and the
// two kinds without abilities); the empty text for any other number.
std::string knitem(int kind);
// Mode 0: the grade 0..5 of `price` against the standard price of `rank`.
// Any other mode: the standard price of `rank` (0 for a rank without one).
int dataitemG(int mode, int rank, int price);
// A tool's base capacity, 45..200, from its price.
int fncost3(int price);
