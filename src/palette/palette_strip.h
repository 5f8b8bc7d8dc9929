#pragma once

struct MAIN;

// Draws the palette of the current screen mode into buffer 0.
void fnopal(MAIN& m);
// A press on the palette, in strip coordinates (canvas x, canvas y - 530).
void fnmauspal(MAIN& m, int x, int y);
