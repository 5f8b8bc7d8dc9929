#pragma once

// The name-list pickers: a sound effect, a piece of music, a screen
// transition, a wait, a lighting effect or a technique, picked by its name
// from a grid of numbered cells and written where the pop-up was opened
// from (a script line's parameter, a byte of a warp element, a field of the
// movie settings step, a field of the catalogue item on the item card).

struct MAIN;

// The body of the open name list: its cells, the sound lists' play boxes
// and page widget, the do-not-set box and the wait/transition switch.
void drawNameList(MAIN& m);
// A press inside the open name list: page, play, pick, "nothing set", or
// switch between the wait and the transition list of a movie step.
bool pressNameList(MAIN& m, int x, int y);
