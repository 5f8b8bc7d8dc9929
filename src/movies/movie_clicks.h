#pragma once

// Presses on the left area of the movie screen. The companion form, the
// scenario item list and the two item catalogue lists answer theirs in
// their own files; the screen table points each screen at its handler.

struct MAIN;

// A press on the movie screen's left area, in canvas coordinates: the stage,
// the step strip, the command type row and the write button. The shell
// recomposes the frame after it.
void pressMovieScreen(MAIN& m, int x, int y);
