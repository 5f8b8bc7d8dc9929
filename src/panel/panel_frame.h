#pragma once

// The main panel: the nine tabs and the page of the current screen mode.

struct MAIN;

// Draws the main panel of the current screen mode into buffer 0.
void fnomain(MAIN& m);
// A press on the main panel, in panel coordinates (canvas x - 480, canvas y).
void fnmausmain(MAIN& m, int x, int y);
