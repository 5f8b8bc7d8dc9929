#pragma once

struct MAIN;

// Replaces the world by a new, empty one. n = 0 (the menu command New) also
// empties the maps, the element pool and the scenario item list. Ends by
// closing any pop-up and resetting the view; does not redraw.
void fnsinki(MAIN& m, int n);
