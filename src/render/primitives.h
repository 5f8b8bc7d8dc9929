#pragma once

// Small drawing routines on the numbered buffers: the see-through cell copy,
// clearing, the red selection frame, triangles, the shape layer of the picture
// composition pop-up and the grey window box. Each changes only the pixels and
// the current colour of the buffer it draws into (and of the scratch buffer it
// copies through).

struct MAIN;

// Copies the region (sx, sy, sw, sh) of the sheet buffer, scaled to the size of
// the scratch buffer, to (x, y) of the target buffer with white see-through.
void qzdraw(MAIN& m, int target, int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh);

// Clears buffer n to white and leaves its colour black.
void Qznuru(MAIN& m, int n);

// Outlines (w + 1) × (h + 1) pixels from (x, y) of buffer n in red and leaves
// its colour black.
void knakawaku(MAIN& m, int x, int y, int w, int h, int n);

// Draws a triangle in the current colour of buffer n, filled when `filled` is
// non-zero and as an outline otherwise.
void knsankaku(MAIN& m, int x1, int y1, int x2, int y2, int x3, int y3, int filled, int n);

// Clears the overlay buffer (27) to see-through white and sets its colour to
// shape colour c (0..12; any other value the erase grey).
void fnover4(MAIN& m, int c);

// Draws the grey window box of w × h pixels at (x, y) of buffer n, with its
// rounded corner pieces and black border, and leaves its colour black.
void fnwaku(MAIN& m, int x, int y, int w, int h, int n);
