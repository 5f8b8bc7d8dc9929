#pragma once

// Scrolling the map view by whole cells: one step, or ten with Shift held,
// never past the origin bounds. The picture already in the screen buffer is
// shifted, only the strip of cells that came into view is drawn, and the
// view's square of the canvas is brought up to date.

struct MAIN;

void fnido8(MAIN& m); // up
void fnido6(MAIN& m); // right
void fnido4(MAIN& m); // left
void fnido2(MAIN& m); // down
