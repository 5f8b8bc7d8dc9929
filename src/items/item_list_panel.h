#pragma once

struct MAIN;

// Draws the item list panel of item kind pal(0), page pal(1), into buffer
// `buffer` with its top-left corner at (x, y); `source` 0 lists the
// catalogue items 0..99, 1 the items 100..199 of the loaded itemdb file.
void fnoeitem(MAIN& m, int x, int y, int source, int buffer);
