#include "state/page_flags.h"

#include "state/main_state.h"
#include "state/world_sizes.h"

#include <algorithm>

// Packs the page flags of a map event, page 0 first, so page 0 ends up in the highest bit.
int pageMask(const MAIN& m, int map, int area, int k)
{
    const bool* const flags = &m.mids(map, area, k, 0); // the sixteen flags lie side by side
    int v = 0;
    for (int p = 0; p < kEventPages; ++p)
        v = 2 * v + (flags[p] ? 1 : 0);
    return v;
}

// Unpacks a page mask into the flags of a map event: flag p is bit 15 - p.
void setPageFlags(MAIN& m, int map, int area, int k, int mask)
{
    bool* const flags = &m.mids(map, area, k, 0); // the sixteen flags lie side by side
    const int bits = std::max(mask, 0); // a negative mask sets no flag
    for (int p = 0; p < kEventPages; ++p)
        flags[p] = (bits >> (kEventPages - 1 - p)) & 1;
}
