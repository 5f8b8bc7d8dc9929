#pragma once

// The map location pickers (kinds 21, 23, 24): a working copy of the map
// view with its bar, the picked cell framed in red and read out under the
// map, and an "enter" box that writes map, column and row into the element
// record. A contextual press held on the map scrolls it.

struct MAIN;

void drawLocationPicker(MAIN& m);
bool pressLocationPicker(MAIN& m, int x, int y);
