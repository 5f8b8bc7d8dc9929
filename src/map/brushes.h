#pragma once

// Painting the map: the five brushes of the terrain, objects and layers
// screens, and the painter that writes the palette selection into one cell.

struct MAIN;

// Writes the palette selection into the map cell under view cell (c, r) (a
// terrain code, an object code, or a layer number by the screen mode) and, if
// the cell is in view, draws it again into the screen buffer. A cell outside
// the map arrays is left alone; c and r may lie outside the view.
void fnkaku(MAIN& m, int c, int r);

// Paints with brush pal(1) around view cell (c, r) and brings the painted part
// of the canvas up to date.
void paintWithBrush(MAIN& m, int c, int r);
