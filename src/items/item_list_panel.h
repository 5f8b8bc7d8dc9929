#pragma once

// The item list panel: one page of 25 catalogue entries of the kind pal(0),
// the seven kind tabs and the page buttons, with over-budget entries in red.

struct MAIN;

// Draws the panel into buffer `buffer` with its top-left corner at (x, y).
// `range` 0 lists entries 0..99 and 1 entries 100..199 (four page buttons
// each), 2 all 200 (two rows of four buttons). The rows follow page pal(1),
// or td(3) and the entries 100..199 while the item copy pop-up is open; the
// selected row pal(2) is framed only in the screen buffer.
void fnoeitem(MAIN& m, int x, int y, int range, int buffer);
