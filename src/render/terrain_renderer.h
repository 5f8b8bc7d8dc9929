#pragma once

// Terrain codes and the chip lists.
//
// A terrain code is -1 (void), a plain chip 0..999 of GFfd, or a composite of a
// base chip and a piece laid over it:
//   1000..4999   トンガリ  base from list 2, a half piece of gffd3 over the upper half
//   5000..7999   テスリ    base from list 2, an opaque half piece of gffd4 over the lower half
//   8000..52999  ナナメ    base from list 0, a whole-cell piece of gffd2 (two variants)
//   53000..56999 カベギワ  base from list 2, an opaque half piece of gffd5 over the upper half
// Anything else draws nothing.

struct MAIN;

// The first code of each terrain range.
inline constexpr int kTongariCodes = 1000;
inline constexpr int kTesuriCodes = 5000;
inline constexpr int kNanameCodes = 8000;
inline constexpr int kKabegiwaCodes = 53000;
inline constexpr int kNoTerrainCodes = 57000;

// Draws terrain code `code` with its top-left corner at (x, y) into buffer n,
// as a cell of 24 / zoom pixels (zoom 1..4).
void fnpatu2(MAIN& m, int x, int y, int code, int n, int zoom);

// The plain chip at position i of chip list `list` (0..4), or -1 where the
// list has no entry.
int fndatamcn(MAIN& m, int i, int list);

// Draws positions 0..159 of chip list `list` as eight rows of twenty chips into
// the pop-up layer, five pixels inside the open pop-up's corner.
void fnover3(MAIN& m, int list);
