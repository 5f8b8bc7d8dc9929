// The event-chip palette of the map-events and special-events screens: one
// icon for each control command, each element type and the delete tool. The
// chip picked here is what the script editor inserts (pal(0)); on the
// map-events screen the right half of the strip holds the search buttons.

#include "palette/event_chips.h"
#include "palette/event_search.h"
#include "palette/palette_strip.h"
#include "palette/palettes.h"
#include "render/buffers.h"
#include "render/primitives.h"
#include "state/main_state.h"

namespace {

// The grid: 16 columns × 4 rows of 30-pixel cells from the strip's corner.
constexpr int kGridWidth = kEventChipColumns * kEventChipIconSize;
constexpr int kGridHeight = 4 * kEventChipIconSize;

// Cells 23..30 show element types 40..47, whose icons lie in the sheet's
// fifth row; their chips are the cell + 49 (72..79).
constexpr int kLateElementCell = 23;
constexpr int kLastLateElementCell = 30;
constexpr int kLateElementChipOffset = 49;
constexpr int kLateElementSheetX = 240, kLateElementSheetY = 120;
constexpr int kLateElementX = 210, kLateElementY = kStripTop + kEventChipIconSize;

// The cells that cannot be picked: the after-purchase command (19), the
// cell after the last command (22), the word condition and the three-way
// branch elements (23, 24). 19, 23 and 24 are blanked.
constexpr int kBlankedCells[] = {19, 23, 24};

// Whether cell n may be picked.
bool pickable(int n)
{
    if (n < 0 || n >= 4 * kEventChipColumns || n == kLastCommandChip + 1)
        return false;
    for (int blank : kBlankedCells)
        if (n == blank)
            return false;
    return true;
}

} // namespace

// The sheet's four rows, the late element icons over cells 23..30, the red
// frame on the chosen chip, then the blanked cells.
void drawEventChipPalette(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const Picture& sheet = m.offp(GFEVMBuffer);
    g.drawPicture(sheet, 0, kStripTop, kGridWidth, kGridHeight, 0, 0, kGridWidth, kGridHeight);
    g.drawPicture(sheet, kLateElementX, kLateElementY, 8 * kEventChipIconSize, kEventChipIconSize, kLateElementSheetX, kLateElementSheetY,
                  8 * kEventChipIconSize, kEventChipIconSize);

    const int chip = m.pal(0);
    const bool late = chip >= kLateElementCell + kLateElementChipOffset &&
                      chip <= kLastLateElementCell + kLateElementChipOffset;
    const int column = late ? chip - kLateElementChipOffset - kEventChipColumns : chip % kEventChipColumns;
    const int row = late ? 1 : chip / kEventChipColumns;
    knakawaku(m, kEventChipIconSize * column, kStripTop + kEventChipIconSize * row, kEventChipIconSize - 1, kEventChipIconSize - 1, ScreenBuffer);

    g.setColor(255, 255, 255);
    for (int blank : kBlankedCells)
        g.fillRect(kEventChipIconSize * (blank % kEventChipColumns) + 1, kStripTop + kEventChipIconSize * (blank / kEventChipColumns) + 1, kEventChipIconSize - 2, kEventChipIconSize - 2);
    g.setColor(0, 0, 0);
}

// A pickable cell becomes the chosen chip; the right half holds the search
// buttons on the map-events screen.
void pressEventChipPalette(MAIN& m, int x, int y)
{
    if (x < kGridWidth) {
        const int n = x / kEventChipIconSize + kEventChipColumns * (y / kEventChipIconSize);
        if (!pickable(n))
            return;
        m.pal(0) = n;
        if (n >= kLateElementCell && n <= kLastLateElementCell)
            m.pal(0) += kLateElementChipOffset;
        return;
    }
    if (inScreenMode(m, ScreenMode::MapEventsMode))
        pressSearchButton(m, x, y);
}
