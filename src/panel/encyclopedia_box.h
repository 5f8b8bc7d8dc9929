#pragma once

// The scenario encyclopedia box at the lower right of the world settings
// page: the record wname(2) of three packed fields, the identifier, the name
// and the data entries (a scenario item slot and a count each).

struct MAIN;

// The most data entries an encyclopedia holds.
inline constexpr int kMostEncyclopediaEntries = 100;

void drawEncyclopediaBox(MAIN& m);
// A press in panel coordinates that the world settings rows did not take.
void pressEncyclopediaBox(MAIN& m, int a, int b);
