#pragma once

// The ten chip memories qzmap(0..9): terrain codes kept for quick reuse while
// painting terrain and in the terrain-palette pop-ups, reached from the digit
// keys and the memory boxes.

struct MAIN;

// Chip memory n (0..9): loaded into the selection of an open terrain-palette
// pop-up; otherwise, on the terrain screen, stored from the palette selection
// after a contextual press and recalled into it after a plain one.
void fnsetmapc(MAIN& m, int n);

// Loads terrain code q into the selection of the terrain-palette pop-ups:
// the family in td(6), the chip or piece in td(4), the page or base in td(5).
void loadIntoTerrainPalette(MAIN& m, int q);
