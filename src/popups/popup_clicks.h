#pragma once

// The press protocol of every pop-up.

struct MAIN;

// A press while a pop-up is open, relative to the pop-up's corner; (999, 0)
// is Return or Enter. A press outside the box closes the pop-up and writes
// nothing; a press inside goes to its kind (the pop-up table), and so do
// Return and Enter, but only in the kinds that draw an "enter" box. Whenever
// the kind is 0 afterwards, the pop-up is closed: its corner cleared and the
// map view it borrowed given back. True when the kind handled the press
// itself (the map of a location picker), so the frame is not recomposed.
bool fnmausawn(MAIN& m, int x, int y);
