#pragma once

// The terrain palettes (kinds 130 and 131), which choose the terrain code of
// a stage cell of a movie step or of a chip change element: plain chips page
// by page or a composite code from a piece and a base, the ten chip memories
// to load from, and an OK box that writes the code. And the variant picker
// (kind 134), which chooses the piece or the base of the terrain screen's
// composite sub-tool.

struct MAIN;

void drawTerrainPalette(MAIN& m);
bool pressTerrainPalette(MAIN& m, int x, int y);
void drawTerrainVariants(MAIN& m);
bool pressTerrainVariants(MAIN& m, int x, int y);
