#pragma once

// The look-around preview: the 13 × 13 cells around the look centre at full
// size, seen from the centre's layer, continuing across the edges of a looping
// map. The look centre is map cell (mxy(1) + td(2), mxy(2) + td(3)); the
// preview is drawn into the pop-up layer five pixels inside the pop-up's corner.

struct MAIN;

// The preview cells on each side of the centre.
inline constexpr int kLookReach = 6;

// Whether map cell (x, y) lies inside the current map.
bool knwhan(MAIN& m, int x, int y);

// Whether map cell (x, y) is covered in the preview around centre (cx, cy):
// inside the map, of another layer than the centre's (layer 0 for a centre
// outside the map), and that layer has a layer picture.
bool knkhan(MAIN& m, int x, int y, int cx, int cy);

// Draws preview cell (a, b), a and b 0..12: its terrain (or layer picture)
// and object.
void fnpatu3(MAIN& m, int a, int b);

// Draws the sprites of the events that are not covered and lie in view
// columns c0 .. c0 + dc and rows r0 .. r0 + dr, at 24 pixels a cell into the
// pop-up layer with view cell (0, 0) at (x, y).
void fnpatuigf2(MAIN& m, int c0, int r0, int dc, int dr, int x, int y);
