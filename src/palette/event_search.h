#pragma once

// The event search through every event script of the world.

struct MAIN;

// Mode 0 counts the matching events and lines into td(3..6); mode 1 collects
// the next page of up to 15 hits into gomi, from event id td(2) on.
void fnmauspalken(MAIN& m, int mode);
// Whether the script line with bytes (b1, b2) matches the search of the open
// result pop-up td(1).
bool fnmauspalken2(const MAIN& m, int b1, int b2);
