#pragma once

struct MAIN;

// A press on the left area in screen modes 4..8, in canvas coordinates.
void fnmausmmm(MAIN& m, int x, int y);
