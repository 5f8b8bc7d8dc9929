#pragma once

// What lies over the map view besides cells and sprites: the picked location
// of a location pop-up (its line of text and a red frame on the cell), and the
// anchor icon and block rectangle of the copy-and-paste tool.

struct MAIN;

// Draws the map overlays. `composing` true: as part of the frame being
// composed (the location line and mark into the pop-up layer, the block into
// the screen buffer). False: after a scroll step, into the screen buffer
// only, and that part of the canvas is brought up to date.
void fnover2(MAIN& m, bool composing);
