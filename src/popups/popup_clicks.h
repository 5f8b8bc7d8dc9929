#pragma once

struct MAIN;

// A press while a pop-up is open, relative to the pop-up's corner; (999, 0)
// is the confirm click of Return and Enter. Answers handled.
bool fnmausawn(MAIN& m, int x, int y);
