#pragma once

// The body of the palette strip of each screen mode that has one, and its
// presses in strip coordinates (canvas x, canvas y − 530). The screen table
// names them; the help lines and the tab above the strip belong to the strip
// itself (fnopal, fnmauspal).

struct MAIN;

void drawChipPalette(MAIN& m);                   // terrain, objects and layers screens
void pressChipPalette(MAIN& m, int x, int y);
void drawEventChipPalette(MAIN& m);              // map-events and special-events screens
void pressEventChipPalette(MAIN& m, int x, int y);
void drawMoviePalette(MAIN& m);                  // movie screen
void pressMoviePalette(MAIN& m, int x, int y);
void drawItemPalette(MAIN& m);                   // item catalogue screen
void pressItemPalette(MAIN& m, int x, int y);
