// The copy confirmation, the item copy list and the delete-refused notice.

#include "popups/popup_fixture.h"

#include "state/byte_text.h"

namespace {

using K = PopupKind;

class Confirmations : public PopupTest {
protected:
    // Every catalogue item numbered by kind and index, so copies show.
    void fillCatalogue()
    {
        for (int k = 0; k < 7; ++k)
            for (int i = 0; i < 200; ++i) {
                m.iname(k, i) = "n" + std::to_string(k * 1000 + i);
                m.icom(k, i) = "c" + std::to_string(i);
                for (int f = 0; f <= 12; ++f)
                    m.itemD(k, i, f) = f * 10000 + i;
            }
    }
    bool copied(int kind, int from, int to)
    {
        if (m.iname(kind, to) != m.iname(kind, from) || m.icom(kind, to) != m.icom(kind, from))
            return false;
        for (int f = 0; f <= 10; ++f)
            if (m.itemD(kind, to, f) != m.itemD(kind, from, f))
                return false;
        // Fields 0 to 10 must match the source, but 11 and 12 must still hold the target's own
        // numbers, which are not copied.
        return m.itemD(kind, to, 11) == 110000 + to && m.itemD(kind, to, 12) == 120000 + to;
    }
};

TEST_F(Confirmations, CopyAllAsksThenCopiesTheLibraryOverTheCatalogue)
{
    fillCatalogue();
    open(K::CopyAllItemsPopup, 410, 540, 1060);
    EXPECT_TRUE(textAt(u8"本当によろしいですか？", 10, 20));
    EXPECT_TRUE(outlineAt({50, 25, 50, 20}));
    EXPECT_TRUE(textAt(u8"enter", 60, 40));
    press(20, 30);
    press(100, 30);
    // The presses at (20, 30) and (100, 30) miss the button, which spans x 50 to 99, so the pop-up
    // stays open.
    EXPECT_EQ(m.td(1), int(K::CopyAllItemsPopup)) << "only the button answers";
    press(-1, 30);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_FALSE(copied(3, 150, 50)) << "a press outside copies nothing";

    open(K::CopyAllItemsPopup, 410, 540, 1060);
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    for (int k = 0; k < 7; ++k)
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(copied(k, i + 100, i)) << k << "," << i;

    fillCatalogue();
    open(K::CopyAllItemsPopup, 410, 540, 1060);
    // (99, 44) is the button's bottom-right pixel, and it still answers.
    press(99, 44);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_TRUE(copied(6, 199, 99));
}

TEST_F(Confirmations, CopyItemCopiesTheRowPressedOntoTheCatalogueRow)
{
    fillCatalogue();
    m.td(0) = int(ScreenMode::ItemCatalogueMode);
    m.pal(0) = 4;
    m.pal(1) = 2;
    m.td(2) = 24; // catalogue row 24 of page 2: item 74
    m.td(3) = 0;
    open(K::CopyItemPopup, 150, 13, 3005 + 15 * 24);
    EXPECT_TRUE(outlineAt({10, 18, 400, 15})) << "the first row of the panel";
    EXPECT_TRUE(textAt("100", 205, 30)) << "the price of item 100";
    EXPECT_TRUE(outlineAt({5, 455, 70, 15}, kRed)) << "the first library page is marked";
    // Pressing the fourth library page tab selects page 3, which starts at item 175.
    press(5 + 70 * 3 + 2, 460);
    EXPECT_EQ(m.td(3), 3);
    EXPECT_TRUE(textAt("175", 205, 30));
    EXPECT_TRUE(outlineAt({5 + 210, 455, 70, 15}, kRed));
    press(20, 430); // a kind tab
    pressReturn();
    EXPECT_EQ(m.td(1), int(K::CopyItemPopup));
    EXPECT_EQ(m.pal(0), 4) << "the tabs do not answer here";
    // Row 24, at y 18 + 15 * 24 = 378, is the last drawn row; on page 3 it holds item 199.
    press(300, 18 + 15 * 24); // the top row of the last drawn row
    EXPECT_EQ(m.td(1), 0);
    EXPECT_TRUE(copied(4, 199, 74));
    EXPECT_FALSE(copied(4, 198, 74));

    // The rows answer exactly where they are drawn.
    fillCatalogue();
    m.td(3) = 0;
    open(K::CopyItemPopup, 150, 13, 3005 + 15 * 24);
    // The first row spans x 10 to 409 and starts at y 18. Presses at y 17, x 9 and x 410 all miss
    // it; (409, 32) is its last pixel and copies item 100.
    press(300, 17);
    press(9, 20);
    press(410, 20);
    EXPECT_EQ(m.td(1), int(K::CopyItemPopup));
    press(409, 32);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_TRUE(copied(4, 100, 74));
}

TEST_F(Confirmations, TheDeleteRefusedNoticeOnlyWaitsToBeDismissed)
{
    m.td(2) = 0;
    // The notice is dismissed in three ways: a press on the button's corner (170, 85), Return, and
    // pressEnter.
    for (int way = 0; way < 3; ++way) {
        open(K::DeleteRefusedPopup, 400, 80, 0);
        if (way == 0) {
            EXPECT_TRUE(textAt(u8"削除するイベントチップへ進行をする", 15, 30));
            EXPECT_TRUE(textAt(u8"イベントチップが存在します", 15, 50));
            EXPECT_TRUE(textAt(u8"削除をキャンセルします", 15, 90));
            EXPECT_TRUE(outlineAt({170, 85, 50, 20}));
            EXPECT_TRUE(textAt(u8"enter", 180, 100));
            press(100, 100);
            EXPECT_EQ(m.td(1), int(K::DeleteRefusedPopup));
            press(170, 85);
        } else if (way == 1) {
            pressReturn();
        } else {
            pressEnter();
        }
        EXPECT_EQ(m.td(1), 0) << way;
    }
}

} // namespace
