#pragma once

// The item card: the card picture and the texts of one item record.

#include <string>

struct MAIN;

// Draws the item card of `record` into buffer `buffer` with its top-left
// corner at (x, y); for a scroll also its MP and sound lines from x + 225.
void fnomain2(MAIN& m, const std::string& record, int x, int y, int buffer);
