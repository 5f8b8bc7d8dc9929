#pragma once

// Presses and drag steps on the map view: scrolling, picking a location for a
// location pop-up, the eyedroppers, the copy-and-paste anchor, the look tool,
// painting, and selecting and placing map events.

struct MAIN;

// A press (or drag step) on the map view at view coordinates (x, y), 0..479.
// Answers true when it brought the screen up to date itself and wants the
// drags of the press; false asks for the whole frame to be composed.
bool fnmausmap(MAIN& m, int x, int y);
