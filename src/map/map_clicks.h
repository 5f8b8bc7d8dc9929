#pragma once

struct MAIN;

// A press (or drag step) on the map view at view coordinates (x, y).
// Answers true when it brought the screen up to date itself and wants the
// drags of the press.
bool fnmausmap(MAIN& m, int x, int y);
