#pragma once

struct MAIN;

// A press on the map bar, in bar coordinates (canvas x, canvas y - 480).
void fnmausmap2(MAIN& m, int x, int y);
