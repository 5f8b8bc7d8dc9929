#pragma once

// The object sheet pickers (kinds 111 and 112), which write an object code
// into an object change element or a stage cell of a movie step, and the
// movie move pickers (kinds 121, 122, 123): an actor's action, the view
// scroll and the flag of a move step, each a strip of icons.

struct MAIN;

void drawObjectPicker(MAIN& m);
bool pressObjectPicker(MAIN& m, int x, int y);
void drawMovePicker(MAIN& m);
bool pressMovePicker(MAIN& m, int x, int y);
