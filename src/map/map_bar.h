#pragma once

// The map bar: the 480 × 50 strip of buttons under the map view that switches
// the current map, objects, the layer view, the event page shown, the zoom and
// the look tool, and marks their state.

struct MAIN;

// Draws the bar with its top-left corner at (x, y) of buffer `buffer`: the
// bar's picture and the marks of the view state.
void drawMapBar(MAIN& m, int x, int y, int buffer);

// A press on the map bar, in bar coordinates (canvas x, canvas y - 480).
void fnmausmap2(MAIN& m, int x, int y);
