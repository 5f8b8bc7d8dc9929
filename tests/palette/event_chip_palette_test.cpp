// The event-chip palette of the map-events and special-events screens: the
// icons of the commands, elements and the delete tool, and which cells a
// press picks.

#include "palette/palette_fixture.h"

#include "render/buffers.h"
#include "state/popup_kinds.h"

namespace {

using M = ScreenMode;

// Adds nothing to PaletteTest; every check goes through the fixture's enter, press, pal, redFrame,
// showsSheet and region helpers.
class EventChipPalette : public PaletteTest {};

TEST_F(EventChipPalette, ShowsTheIconSheetWithTheChosenChipFramed)
{
    // Both screens share one palette, so every check runs once per mode, with the mode printed on
    // a failure.
    for (M mode : {M::MapEventsMode, M::SpecialEventsMode}) {
        enter(mode);
        EXPECT_EQ(m.pal(0), 0) << int(mode);
        // The palette starts at y 530 in 30-pixel cells, 16 to a row, so chip 0's frame sits at
        // (0, 530).
        EXPECT_TRUE(redFrame(0, 530, 30, 30)) << int(mode);
        EXPECT_TRUE(showsSheet(GFEVMBuffer, 30, 0, 30, 530, 450, 30)) << "commands 1..15";
        // Element types take two full sheet rows that land on screen rows 2 and 3, which are cells
        // 32 to 63.
        EXPECT_TRUE(showsSheet(GFEVMBuffer, 0, 60, 0, 590, 480, 60)) << "element types 0..31";
        // Types 42 to 47 are drawn from sheet x 300 into cells 25 to 30, at x 270 to 449 on the
        // second screen row.
        EXPECT_TRUE(showsSheet(GFEVMBuffer, 300, 120, 270, 560, 180, 30)) << "element types 42..47";
        // The delete tool fills cell 31, the last cell of the second row.
        EXPECT_TRUE(showsSheet(GFEVMBuffer, 450, 30, 450, 560, 30, 30)) << "the delete tool";
        for (int blank : {19, 23, 24}) {
            // A cell number maps to its corner, so blank 19 lands at x 90, y 560.
            const int x = 30 * (blank % 16), y = 530 + 30 * (blank / 16);
            EXPECT_EQ(region(ScreenBuffer, x + 1, y + 1, 28, 28).pixel(13, 13), kWhite) << blank;
            // Cells 23 and 24 show element types 40 and 41 from the sheet's fifth row.
            const int sx = blank == 19 ? x : 240 + 30 * (blank - 23), sy = blank == 19 ? y - 530 : 120;
            // Only the top pixel row is compared, because the interior is white. For blank 19 that
            // row comes from sheet (90, 30), and for blank 24 from sheet (270, 120).
            EXPECT_TRUE(showsSheet(GFEVMBuffer, sx, sy, x, y, 30, 1)) << "its top edge stays " << blank;
        }
    }
}

TEST_F(EventChipPalette, APressPicksItsCellUpToTheCellsLastPixel)
{
    enter(M::MapEventsMode);
    struct Case {
        int x;
        int y;
        int chip; // -1: unchanged
    };
    // Pressing (29, 29) and then (30, 0) proves cell edges fall on multiples of 30. Cells 25 to 30
    // pick chips 74 to 79, so (285, 45) in cell 25 gives 74. Cells 19, 22, 23 and 24 pick nothing.
    const Case cases[] = {
        {29, 29, 0},   {30, 0, 1},     {0, 30, 16},    {345, 15, 11},  {75, 45, 18},
        {105, 45, -1}, {125, 45, 20},  {155, 45, 21},  {195, 45, -1},  {225, 45, -1},
        {255, 45, -1}, {285, 45, 74},  {435, 59, 79},  {465, 45, 31},  {5, 65, 32},
        {479, 119, 63},
    };
    for (const Case& c : cases) {
        // Each case resets the chip to 5, so an ignored press shows as 5.
        m.pal(0) = 5;
        press(c.x, c.y);
        EXPECT_EQ(m.pal(0), c.chip < 0 ? 5 : c.chip) << c.x << "," << c.y;
    }
}

TEST_F(EventChipPalette, TheFrameFollowsTheChip)
{
    enter(M::SpecialEventsMode);
    struct Case {
        int x;
        int y;
        int frameX;
        int frameY;
    };
    // Each press picks cell 25, 31, 63 and then 3, in turn. The last press leaves chip 3, which
    // the check after the loop reads.
    for (const Case& c : {Case{285, 35, 270, 560}, Case{465, 50, 450, 560}, Case{465, 100, 450, 620},
                          Case{100, 10, 90, 530}}) {
        press(c.x, c.y);
        EXPECT_TRUE(redFrame(c.frameX, c.frameY, 30, 30)) << c.x << "," << c.y;
    }
    EXPECT_EQ(m.pal(0), 3);
}

TEST_F(EventChipPalette, OnlyTheMapEventsScreenHasSearchButtons)
{
    enter(M::SpecialEventsMode);
    // On the special-events screen neither press opens a pop-up or changes the chip, while the
    // same spot on the map-events screen opens the chip search.
    press(495, 90);
    press(850, 90);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.pal(0), 0);
    enter(M::MapEventsMode);
    press(495, 90);
    EXPECT_EQ(m.td(1), int(PopupKind::ChipSearchPopup));
}

} // namespace
