#pragma once

// Presses on the left area of screen modes 4..8: the movie editor, the
// companion form, the scenario item list and the two item catalogue lists.

struct MAIN;

// A press on the left area in screen modes 4..8, in canvas coordinates; the
// shell recomposes the frame after it.
void fnmausmmm(MAIN& m, int x, int y);
// A press on the movie screen's left area: the stage, the step strip, the
// command type row and the write button.
void pressMovieScreen(MAIN& m, int x, int y);
