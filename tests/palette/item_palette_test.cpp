// The item catalogue's palette: the ability icons of the kind being edited,
// which cells a press picks, and the button that copies the item file over
// the catalogue.

#include "palette/palette_fixture.h"

#include "render/buffers.h"
#include "state/popup_kinds.h"

namespace {

using M = ScreenMode;

class ItemPalette : public PaletteTest {
protected:
    // Every test starts on the item catalogue screen.
    ItemPalette() { enter(M::ItemCatalogueMode); }
    // The kind goes into pal(0), and fnrver redraws the palette for it.
    void showKind(int kind)
    {
        m.pal(0) = kind;
        fnrver(m);
    }
    // Eight cells to a row, so cell 23 is pressed at (225, 75).
    void pressCell(int n) { press(30 * (n % 8) + 15, 30 * (n / 8) + 15); }
    // Whether ability cell n shows the cover piece.
    bool covered(int n) const
    {
        // Compares only the 28-pixel interior with the sheet's piece at (1, 1), leaving out the
        // cell's frame line.
        return showsSheet(GFitemPBuffer, 1, 1, 30 * (n % 8) + 1, 530 + 30 * (n / 8) + 1, 28, 28);
    }
};

TEST_F(ItemPalette, EachKindShowsItsBandWithTheCellsItLacksCovered)
{
    EXPECT_EQ(m.pal(3), 1) << "the second cell is picked on entering";
    EXPECT_TRUE(redFrame(30, 530, 30, 30));
    for (int kind = 0; kind < 5; ++kind) {
        showKind(kind);
        for (int n = 0; n < 24; ++n) {
            // Cell 16 is covered for kinds 0 to 4. Kind 0 also covers 3 and 10, and kinds 1 and 2
            // cover 17 and 18. Cell 1 is skipped because the red frame is drawn over it.
            const bool cover = n == 16 || (kind == 0 && (n == 3 || n == 10)) ||
                               ((kind == 1 || kind == 2) && (n == 17 || n == 18));
            if (cover)
                EXPECT_TRUE(covered(n)) << "kind " << kind << " cell " << n;
            else if (n != 1)
                EXPECT_TRUE(showsSheet(GFitemPBuffer, 30 * (n % 8), 90 * kind + 30 * (n / 8), 30 * (n % 8),
                                       530 + 30 * (n / 8), 30, 30))
                    << "kind " << kind << " cell " << n;
        }
    }
    // Kinds 5 and 6 leave the three icon rows grey.
    for (int kind : {5, 6}) {
        showKind(kind);
        EXPECT_TRUE(allGrey(QRect(0, 530, 240, 90))) << "no icons for kind " << kind;
    }
}

TEST_F(ItemPalette, TheCopyButtonShowsForEveryKind)
{
    for (int kind = 0; kind < 7; ++kind) {
        showKind(kind);
        // The two black pixels are the button's opposite corners, (400, 600) and (549, 619).
        EXPECT_EQ(at(ScreenBuffer, 400, 600), kBlack) << kind;
        EXPECT_EQ(at(ScreenBuffer, 549, 619), kBlack) << kind;
        EXPECT_TRUE(textShows(u8"itemdbから全部コピー", 405, 615)) << kind;
        EXPECT_TRUE(textShows(u8"（※エディターのアイテムデータは消えてしまいます！）", 410, 635)) << kind;
    }
}

TEST_F(ItemPalette, OnlyOfferedAbilitiesAndTheClearingToolArePicked)
{
    struct Case {
        int kind;
        int cell;
        bool picked;
    };
    // Refusal is not only for covered cells: kind 3's cell 1, kind 4's cell 13 and kind 1's cell 5
    // are refused too. Cell 23 is picked for every kind listed, even kind 5, which shows no icons.
    const Case cases[] = {
        {0, 0, false}, {0, 3, false}, {0, 10, false}, {0, 2, true},   {0, 23, true},  {0, 16, false},
        {2, 0, true},  {2, 15, true}, {2, 16, false}, {2, 22, false}, {2, 23, true},  {3, 1, false},
        {3, 14, true}, {4, 12, true}, {4, 13, false}, {5, 0, false},  {5, 23, true},  {1, 5, false},
    };
    for (const Case& c : cases) {
        showKind(c.kind);
        // Resetting to 6 before each press makes a refused press show as 6.
        m.pal(3) = 6;
        pressCell(c.cell);
        EXPECT_EQ(m.pal(3), c.picked ? c.cell : 6) << "kind " << c.kind << " cell " << c.cell;
    }
    showKind(0);
    pressCell(1);
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_TRUE(redFrame(30, 530, 30, 30));
    // (215, 75) falls in cell 23, so the pick and the frame move to (210, 590).
    press(215, 75);
    EXPECT_EQ(m.pal(3), 23);
    EXPECT_TRUE(redFrame(210, 590, 30, 30));
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(ItemPalette, TheCopyButtonAsksFirst)
{
    for (int kind : {0, 5}) {
        showKind(kind);
        // These presses fall just above, right of and left of the button. Only (400, 70) is inside
        // it.
        press(400, 69);
        press(550, 75);
        press(399, 80);
        EXPECT_EQ(m.td(1), 0);
        press(400, 70);
        expectPopup(PopupKind::CopyAllItemsPopup, 410, 540, 160, 55, 1060);
        // Clearing td(1) directly dismisses the pop-up so that the next kind starts with none
        // open.
        m.td(1) = 0;
    }
}

TEST_F(ItemPalette, HistoryItemsIgnoreEveryPress)
{
    showKind(6);
    m.pal(3) = 4;
    // For kind 6 even cell 23 and the copy button react to nothing.
    press(215, 75);
    press(450, 80);
    EXPECT_EQ(m.pal(3), 4);
    EXPECT_EQ(m.td(1), 0);
}

} // namespace
