#pragma once

// The encyclopedia's entries: up to 100 pairs of a scenario item and a
// count, twenty to a tab on five tabs, edited in a working copy (gomi) and
// written back by "決定".

struct MAIN;

// The count box, the five tabs with the current one in red, the entries of
// the current tab within the count, and "決定".
void drawEncyclopediaData(MAIN& m);
// A press steps the count, picks a tab, steps an entry's item or count, or
// writes the entries back ("決定") and closes.
bool pressEncyclopediaData(MAIN& m, int x, int y);
