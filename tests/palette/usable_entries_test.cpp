// The usable-entry sets: which cells of the terrain sheet, the sprite sheets
// and an item kind's ability icons may be picked.

#include "palette/usable_entries.h"

#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

// set selects which table datatips consults (0 terrain chips, 1 graphic codes, 2 ability cells in
// these tests), value is the cell or code asked about, and usable is the expected answer.
struct Case {
    int set;
    int value;
    bool usable;
};

class UsableEntries : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
};

TEST_F(UsableEntries, TerrainChipsLeaveOutTheReservedChips)
{
    // Each refused range is probed on both sides of its edges: 124 is usable but 125 is not, 132
    // is refused and 133 usable again. Values below 0 and from 400 up are refused.
    const Case cases[] = {
        {0, 0, true},    {0, 124, true},   {0, 125, false}, {0, 132, false}, {0, 133, true},  {0, 348, true},
        {0, 349, false}, {0, 350, false},  {0, 351, true},  {0, 385, true},  {0, 386, false}, {0, 392, false},
        {0, 393, true},  {0, 399, true},   {0, 400, false}, {0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datatips(m, c.set, c.value), c.usable) << c.value;
}

TEST_F(UsableEntries, GraphicCodesLeaveOutTheEmptyCells)
{
    // Between 1533 and 1999 only 1544 is usable; beyond that, the codes 2000..3459 and 6000..7459
    // are usable and the gaps around them are not.
    const Case cases[] = {
        {1, 0, true},      {1, 74, true},     {1, 75, false},    {1, 77, false},    {1, 78, true},
        {1, 1095, true},   {1, 1096, false},  {1, 1099, false},  {1, 1100, true},   {1, 1270, true},
        {1, 1271, false},  {1, 1499, false},  {1, 1500, true},   {1, 1532, true},   {1, 1533, false},
        {1, 1540, false},  {1, 1543, false},  {1, 1544, true},   {1, 1545, false},  {1, 1999, false},
        {1, 2000, true},   {1, 3459, true},   {1, 3460, false},  {1, 5999, false},  {1, 6000, true},
        {1, 7459, true},   {1, 7460, false},  {1, 9999, false},  {1, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datatips(m, c.set, c.value), c.usable) << c.value;
}

TEST_F(UsableEntries, OnlyTheCompanionPickerRefusesTheInvisibleEvent)
{
    // For every td(1) value tried, 1544 is usable and 1540 refused; only CompanionGraphicPopup
    // also refuses 1544.
    for (int kind : {0, 1, 3, 5, 8, 111, 131}) {
        m.td(1) = kind;
        EXPECT_TRUE(datatips(m, 1, 1544)) << kind;
        EXPECT_FALSE(datatips(m, 1, 1540)) << kind;
    }
    m.td(1) = int(PopupKind::CompanionGraphicPopup);
    EXPECT_FALSE(datatips(m, 1, 1544));
    EXPECT_FALSE(datatips(m, 1, 1540));
}

TEST_F(UsableEntries, AbilityCellsFollowTheItemKind)
{
    // The usable cells of each kind, as a row of 24 flags (cells 0..23).
    const char* usable[] = {
        "011011111101100000000000", // tools
        "111110111110011000000000", // weapons
        "111111111111111100000000", // armour
        "101111111100001000000000", // accessories
        "111111111111100000000000", // scrolls
        "000000000000000000000000", // happening items
        "000000000000000000000000", // history items
        "000000000000000000000000", // a kind past the last
    };
    // The item kind sits in pal(0) and selects the row of flags; for tools, cell 0 is refused and
    // cell 1 usable. Kinds 5 to 7 refuse every cell, and -1 and 30 fall outside for every kind.
    for (int kind = 0; kind < 8; ++kind) {
        m.pal(0) = kind;
        for (int n = 0; n < 24; ++n)
            EXPECT_EQ(datatips(m, 2, n), usable[kind][n] == '1') << "kind " << kind << " cell " << n;
        EXPECT_FALSE(datatips(m, 2, -1)) << kind;
        EXPECT_FALSE(datatips(m, 2, 30)) << kind;
    }
}

TEST_F(UsableEntries, OtherSetsRefuseEverything)
{
    // Any set other than 0, 1 and 2 refuses every value, including 0.
    for (int set : {-1, 3, 99})
        for (int v : {0, 1, 100, 2000})
            EXPECT_FALSE(datatips(m, set, v)) << set << " " << v;
}

} // namespace
