#pragma once

// Which cells of a sheet may be picked: the palettes and the pickers ask
// before they store a pick, and a refused pick is simply not stored.

struct MAIN;

// The numbered sets of entries that datatips answers for.
enum UsableSet : int {
    TerrainChipSet = 0,  // plain terrain chips 0..399 (four pages of GFfd)
    GraphicCodeSet = 1,  // graphic codes of objects, moving objects and people
    AbilityCellSet = 2,  // ability cells of the item kind pal(0) (cell n = ability type n + 1)
};

// Whether entry v of set `set` may be picked. Set 1 reads the open pop-up
// td(1), set 2 the item kind pal(0); any other set refuses everything.
bool datatips(const MAIN& m, int set, int v);
