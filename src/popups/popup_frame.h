#pragma once

// The frame of every pop-up: its window box, the pointer tail that points
// from the box at what opened it, the body of its kind, and the layer laid
// over the frozen screen.

struct MAIN;

// Where a pointer tail stands: the piece of GFiroiro (sheetX, sheetY,
// width × height) copied 1:1 to (x, y) on the canvas. A tail code without a
// tail gives present = false.
struct PointerTail {
    bool present = false;
    int x = 0;
    int y = 0;
    int sheetX = 0;
    int sheetY = 0;
    int width = 0;
    int height = 0;
};

// The tail of code `tail` on the box (x, y, w, h): right edge for 1..1000
// (offset down the edge), bottom for 1001..2000, top for 2001..3000, left for
// 3001..10000 (offset tail − 1000, − 2000, − 3000); none for the others.
PointerTail pointerTail(int x, int y, int w, int h, int tail);

// Draws the open pop-up into the pop-up layer (box, tail, body of the kind
// from the pop-up table: the list pickers' and editors' here, the other
// groups' through fnover1) and lays the layer over the screen buffer.
void fnover(MAIN& m);
