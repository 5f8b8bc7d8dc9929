#pragma once

// The sixteen page flags of a map event, mids(map, area, k, 0..15), as the
// one mask that the event file, the event clipboard and the scenario file
// keep: page 0 the highest bit.

struct MAIN;

// The page flags of map event (map, area, k) as one mask.
int pageMask(const MAIN& m, int map, int area, int k);
// Sets the page flags of map event (map, area, k) from a mask; a negative
// mask sets no flag.
void setPageFlags(MAIN& m, int map, int area, int k, int mask);
