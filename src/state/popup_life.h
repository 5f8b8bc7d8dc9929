#pragma once

// The life cycle shared by every pop-up: opening over a frozen screen, the
// map view saved at opening and restored at closing, and the full reset.

struct MAIN;

// Opens the pop-up whose kind is already in td(1) at (x, y), w × h, with the
// pointer tail code `tail`; saves the map view and freezes the screen. A box
// that would run past the canvas's bottom is moved up to end on it (a box
// hanging below its opener goes above it instead, its tail turned to point
// down); a tail on a side edge keeps pointing where it did.
void daiawn(MAIN& m, int x, int y, int w, int h, int tail);
// Mode 0 saves the map view mxy(0..6) into awn(10..16); any other restores it.
void daimap(MAIN& m, int mode);
// Closes the pop-up as its click handling does: kind 0, corner 0, view restored.
void closePopup(MAIN& m);
// Closes any pop-up without restoring anything, resets the map view and
// re-enters the current screen mode.
void fncls(MAIN& m);
