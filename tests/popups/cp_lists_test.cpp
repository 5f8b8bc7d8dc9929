// The CP effect, lasting CP and CP operation pickers: which cells are drawn,
// which presses they accept, and what each writes.

#include "popups/popup_fixture.h"

#include "state/byte_text.h"
#include "tables/cp_effects.h"
#include "tables/cp_kinds.h"
#include "tables/cp_labels.h"
#include "tables/value_references.h"

namespace {

using K = PopupKind;

// Fixture for the CP pickers: the constructor sets the special events screen and a three-byte
// command in tev(21), whose third byte the effect pick replaces in the first test.
class CpLists : public PopupTest {
protected:
    CpLists()
    {
        m.td(0) = int(ScreenMode::SpecialEventsMode);
        m.pal(3) = 2;
        m.pal(2) = 1;
        m.tev(21) = std::string("\x01\x73\xC8", 3);
    }
    // Every open starts on page 0 in td(2); the script kind gets td(3) 3 and opens at x 210, the
    // item kind gets td(3) 2 and x 60, and td(4) carries the ability field the item list filters
    // by.
    void openEffects(PopupKind kind, int field = 0)
    {
        m.td(2) = 0;
        m.td(3) = kind == K::CpForScriptPopup ? 3 : 2;
        m.td(4) = field;
        open(kind, kind == K::CpForScriptPopup ? 210 : 60, 40, 30);
    }
    // How many cells of a 20-row grid are drawn: the middle of each cell's left edge.
    int drawnCells(int columns, int width)
    {
        // Probes one pixel per cell at x 5 + width*c, y 15 + 20*r, so three 150-wide columns are
        // checked at x 5, 155 and 305 on each of 20 rows, at most 60 cells a page; a cell counts
        // only when its outline is black there.
        int n = 0;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < 20; ++r)
                n += at(5 + width * c, 15 + 20 * r) == kBlack;
        return n;
    }
    // Sets up the item card's item for the CP effects of an ability.
    void cardItem()
    {
        // Fields 0..12 hold 300 + f, so a test can see that a pick changed field 8 and no other.
        m.td(0) = int(ScreenMode::ItemCatalogueMode);
        m.pal(0) = 2;
        m.pal(1) = 3;
        m.pal(2) = 4; // item 79
        for (int f = 0; f <= 12; ++f)
            m.itemD(2, 79, f) = 300 + f;
    }
};

TEST_F(CpLists, TheCommandListOffersEffectsWithADurationPageByPage)
{
    openEffects(K::CpForScriptPopup);
    press(10, 10);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.tev(21), std::string("\x01\x73\x00", 3)) << "effect 0 from the first page";
    openEffects(K::CpForScriptPopup);
    EXPECT_TRUE(textAt(datacp2(0, 0), 10, 20, 140));
    EXPECT_TRUE(blankAt(6, 5 + 20 * 14 + 1, 148, 18)) << "effect 14 has no record";
    // 58 + 50 + 54 + 27 = 189 drawn cells out of positions 0..215, since effect 14 and others have
    // no record.
    const int perPage[] = {58, 50, 54, 27};
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(drawnCells(3, 150), perPage[page]) << page;
        EXPECT_TRUE(textAt(std::to_string(page + 1) + kntext(u8"/4"), 90, 425)) << page;
        // The button at (60, 415) turns to the next page; the one at (40, 415) turns back.
        press(60, 415);
    }
    EXPECT_EQ(m.td(2), 0) << "next from the last page is the first";
    press(40, 415);
    EXPECT_EQ(m.td(2), 3) << "previous from the first is the last";
    EXPECT_TRUE(blankAt(156, 5 + 20 * 16 + 1, 148, 78)) << "nothing after effect 215";
    // On page 4 a cell is position 180 + 20*column + row: this press is column 1, row 16, position
    // 216, and the next is column 2, row 0, position 220, both past effect 215.
    press(160, 5 + 20 * 16 + 5);
    press(320, 10);
    EXPECT_EQ(m.td(1), int(K::CpForScriptPopup)) << "blank cells take no press";
    // Column 1, row 15 on the last page: 180 + 20 + 15 = 215.
    press(160, 5 + 20 * 15 + 5); // effect 215
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.tev(21), std::string("\x01\x73\xD7", 3));
}

TEST_F(CpLists, TheItemListFiltersByTheAbilitysField)
{
    cardItem();
    const struct {
        int field, offered;
    } fields[] = {{7, 134}, {2, 47}, {9, 76}, {0, 127}};
    for (const auto& f : fields) {
        openEffects(K::CpForItemPopup, f.field);
        int total = 0;
        for (int page = 0; page < 4; ++page) {
            total += drawnCells(3, 150);
            press(60, 415);
        }
        EXPECT_EQ(total, f.offered) << f.field;
        // Page presses leave the list open, so it is closed before the next field opens it again.
        m.td(1) = 0;
    }
    openEffects(K::CpForItemPopup, 7);
    press(10, 5 + 20 * 4 + 5); // effect 4 holds a duration only: no tool value
    EXPECT_EQ(m.td(1), int(K::CpForItemPopup)) << "effect 4 is not offered for a tool's ability";
    // The last effect a scroll's ability takes, on the last page.
    int last = 0;
    // The same test the list applies for a scroll's ability (field 0): an effect counts when
    // fndatatama2 of it exceeds -100.
    for (int n = 0; n < 225; ++n)
        if (fndatatama2(n, 0) > -100)
            last = n;
    ASSERT_GE(last, 180);
    openEffects(K::CpForItemPopup, 0);
    press(40, 415);
    // Previous from page 1 wraps to page 4, and the cell is column (last-180)/20, row
    // (last-180)%20; for last = 200 that is column 1, row 0, pressed at (160, 10).
    press(10 + 150 * ((last - 180) / 20), 10 + 20 * ((last - 180) % 20));
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.itemD(2, 79, 8), last);
    openEffects(K::CpForItemPopup, 0);
    // Position 0 is the first cell of page 1, and picking it writes 0 into field 8.
    press(10, 10);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.itemD(2, 79, 8), 0) << "ability slot 2's value";
    for (int f = 0; f <= 12; ++f)
        if (f != 8)
            EXPECT_EQ(m.itemD(2, 79, f), 300 + f) << f;
}

// The positions after effect 224 name no effect: whatever field the item
// card left in td(4), a press there writes nothing.
TEST_F(CpLists, APickBeyondTheLastEffectDoesNothing)
{
    cardItem();
    for (int field : {6, 8, 1, 12}) {
        openEffects(K::CpForItemPopup, field);
        press(40, 415); // page 4: positions 180..239
        EXPECT_TRUE(blankAt(306, 5 + 20 * 5 + 1, 148, 20 * 15 - 2)) << field << ": positions 225..239";
        press(320, 5 + 20 * 10 + 5); // position 230
        EXPECT_EQ(m.td(1), int(K::CpForItemPopup)) << field;
        // Field 8 keeps the 300 + 8 that cardItem put there.
        EXPECT_EQ(m.itemD(2, 79, 8), 308) << field;
        m.td(1) = 0;
    }
}

TEST_F(CpLists, TheLastingListShowsItsFiftyFourValues)
{
    m.td(3) = 3;
    open(K::CpListForScriptPopup, 60, 40, 30);
    EXPECT_TRUE(textAt(u8"永続を消す", 10, 20));
    // With 20 rows to a 200-px column, x 410 is column 2, so row 13 there is cell 2*20 + 13 = 53,
    // the last of the 54.
    EXPECT_TRUE(textAt(datacp2(224, 1), 410, 20 + 20 * 13));
    EXPECT_TRUE(blankAt(406, 5 + 20 * 14 + 1, 198, 20 * 6 - 2));
    // Row 16 of column 2 is cell 56, past the list, so the picker stays open.
    press(410, 5 + 20 * 16 + 5);
    EXPECT_EQ(m.td(1), int(K::CpListForScriptPopup));
    press(410, 5 + 20 * 13 + 5);
    EXPECT_EQ(m.td(1), 0);
    // Cell 53, labelled with effect 224's lasting name, stores 225, one above the effect.
    EXPECT_EQ(byteAt(m.tev(21), 3), 225);
    m.td(3) = 3;
    open(K::CpListForScriptPopup, 60, 40, 30);
    press(10, 10);
    EXPECT_EQ(byteAt(m.tev(21), 3), 0) << "the first cell clears the lasting effect";
}

TEST_F(CpLists, OperationListsNameAndStoreTheirNumbers)
{
    // The CP branch element: 95 operations, byte 6.
    m.evea(50) = std::string("\x0F\x64\x64\x64\x64\x00", 6);
    m.td(3) = 50;
    open(K::CpOperationForElementPopup, 180, 40, 30);
    // The labels at x 250 row 5 reading 45 and at x 490 row 9 reading 89 put 20 numbers in each
    // column, from 0 in column 0.
    EXPECT_TRUE(textAt("0" + datacp(0), 10, 20));
    EXPECT_TRUE(textAt("45" + kntext(u8"永続-") + datacp(0), 250, 20 + 20 * 5));
    EXPECT_TRUE(textAt("89" + kntext(u8"永続-LV制限"), 490, 20 + 20 * 9));
    EXPECT_TRUE(blankAt(486, 5 + 20 * 15 + 1, 118, 20 * 5 - 2));
    // Column 4, row 15 would be 95, one past operations 0..94; row 14 picks 94, which becomes the
    // element's last byte.
    press(490, 5 + 20 * 15 + 5);
    EXPECT_EQ(m.td(1), int(K::CpOperationForElementPopup));
    press(490, 5 + 20 * 14 + 5);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(50), std::string("\x0F\x64\x64\x64\x64\x5E", 6));

    // The CP clear command: 47 parameters, the two groups named by the list.
    m.td(3) = 3;
    open(K::CpOperationForScriptPopup, 300, 50, 20);
    EXPECT_TRUE(textAt("45" + kntext(u8"マイナス"), 250, 20 + 20 * 5));
    EXPECT_TRUE(textAt("46" + kntext(u8"プラス"), 250, 20 + 20 * 6));
    // The script list ends at x 364: a press at 365 in row 6 of column 2 is ignored, one pixel
    // left picks parameter 46.
    press(365, 5 + 20 * 6 + 5);
    EXPECT_EQ(m.td(1), int(K::CpOperationForScriptPopup)) << "x 365 is past the list";
    press(364, 5 + 20 * 6 + 5);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(byteAt(m.tev(21), 3), 46);
}

} // namespace
