#pragma once

// The left area of the movie screen: the stage of 17 × 17 cells showing the
// scene at the start of the step under edit with that step laid over it, its
// marks and labels, the step strip, the command type row and the write button.

struct MAIN;

// Replays the movie up to the step under edit, then draws the whole left area
// of the movie screen into buffer 0 from the scene state.
void fnomov(MAIN& m);
// Draws stage cell (x, y), column and row 0..16, at (24 x, 24 y) of buffer 0:
// its terrain and object in a map scene, then the actors or the change marks.
void fnMpatu(MAIN& m, int x, int y);
