#pragma once

struct MAIN;

// Replaces the world by a new, empty one. n = 0 (the menu command New) also
// empties the maps, the element pool and the scenario item list. Ends by
// closing any pop-up and resetting the view; does not redraw.
void fnsinki(MAIN& m, int n);

// Writes the default item (k, j): price 1 and the comment "k/j" (a second,
// empty comment line for kinds 5 and 6). Nothing else of the item changes.
void writeDefaultItem(MAIN& m, int k, int j);

// The name of the item catalogue file and its tag.
inline constexpr const char* kCatalogueFileName = "item02";
