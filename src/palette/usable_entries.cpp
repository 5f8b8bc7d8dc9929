#include "palette/usable_entries.h"

#include "state/main_state.h"
#include "state/popup_kinds.h"

#include <initializer_list>

namespace {

struct Range {
    int first;
    int last;
};

// Whether v lies in one of the closed ranges.
bool inRanges(int v, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges)
        if (v >= r.first && v <= r.last)
            return true;
    return false;
}

// The blank and reserved chips of the terrain sheet are left out.
bool usableTerrainChip(int v) { return inRanges(v, {{0, 124}, {133, 348}, {351, 385}, {393, 399}}); }

// The empty cells of the sprite sheets are left out; the invisible-event cell
// 1544 may not be a companion's picture.
bool usableGraphicCode(const MAIN& m, int v)
{
    constexpr int kInvisibleEvent = 1544;
    if (v == kInvisibleEvent)
        return !popupOpen(m, PopupKind::CompanionGraphicPopup);
    return inRanges(v, {{0, 74}, {78, 1095}, {1100, 1270}, {1500, 1532}, {2000, 3459}, {6000, 7459}});
}

// The abilities that each item kind offers, as palette cells; happening and
// history items offer none.
bool usableAbilityCell(int kind, int n)
{
    switch (kind) {
    case 0: return inRanges(n, {{1, 2}, {4, 9}, {11, 12}});
    case 1: return inRanges(n, {{0, 4}, {6, 10}, {13, 14}});
    case 2: return inRanges(n, {{0, 15}});
    case 3: return inRanges(n, {{0, 0}, {2, 9}, {14, 14}});
    case 4: return inRanges(n, {{0, 12}});
    default: return false;
    }
}

} // namespace

// Answers by the set's own rule.
bool datatips(const MAIN& m, int set, int v)
{
    switch (set) {
    case TerrainChipSet: return usableTerrainChip(v);
    case GraphicCodeSet: return usableGraphicCode(m, v);
    case AbilityCellSet: return usableAbilityCell(m.pal(0), v);
    default: return false;
    }
}
