// The item exchange list: the catalogue shown with its tabs and pages, the
// help lines, a put into the slot, a copy back into a row, the refusals with
// their sound, and the cancel.

#include "popups/chip_popup_fixture.h"

#include "items/item_record.h"
#include "items/item_value.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <string>

namespace {

class ItemExchangeList : public ChipPopupTest {
protected:
    ItemExchangeList()
    {
        // Records refusal sounds so a test can count them with refusalsHeard.
        makeRefusalSound(w.desktop);
        m.pal(2) = 1; // the scenario item page
    }
    // Opens the list on row `row` of the page, as the scenario item list does.
    void openOn(int row)
    {
        m.td(2) = row;
        open(PopupKind::ItemExchangePopup, 150, 13, 3005 + 15 * row);
    }
    // On page 1, rows 0, 1 and 3 are slots 25, 26 and 28, the mitem entries the tests use.
    int slot() const { return 25 * m.pal(2) + m.td(2); }
    // A catalogue weapon that breaks its budget.
    void overBudgetWeapon(int i)
    {
        // With price 10 and fields 2 and 7 set, this item is drawn red and a put of it is refused.
        m.iname(1, i) = kntext(u8"重い");
        m.itemD(1, i, 0) = 10;
        m.itemD(1, i, 2) = 3;
        m.itemD(1, i, 7) = 2;
    }
    // The drawn row v of the list: a click in its middle.
    void pressRow(int v) { press(100, 25 + 15 * v); }
};

TEST_F(ItemExchangeList, ShowsTheCatalogueOfTheKindAndPageChosen)
{
    // Kind 1, page 5: the list shows catalogue items 125..149, 25 to a page.
    m.pal(0) = 1;
    m.pal(1) = 5;
    m.iname(1, 125) = kntext(u8"剣");
    m.itemD(1, 125, 0) = 300;
    m.itemD(1, 125, 6) = 2;
    overBudgetWeapon(126);
    openOn(3);
    EXPECT_TRUE(textAt(u8"名前", 65, 15));
    EXPECT_TRUE(textAt(u8"Rank", 255, 15));
    EXPECT_TRUE(textAt(std::string("125"), 15, 30));
    EXPECT_TRUE(textAt(u8"剣", 55, 30));
    EXPECT_TRUE(textAt(std::string("300"), 205, 30));
    // The rank shows as field 6 plus one: 2 is drawn as 3.
    EXPECT_TRUE(textAt(std::string("3"), 255, 30));
    EXPECT_TRUE(textAt(std::string("126"), 15, 45, kRed)) << "over budget: number and name in red";
    EXPECT_TRUE(textAt(u8"重い", 55, 45, kRed));
    EXPECT_TRUE(textAt(std::string("10"), 205, 45)) << "the price in black";
    EXPECT_TRUE(textAt(std::string("149"), 15, 390));
    EXPECT_TRUE(outlineAt(5 + 40, 425, 40, 15, kRed)) << "tab 1";
    EXPECT_TRUE(outlineAt(5 + 70, 470, 70, 15, kRed)) << "page 5";
    EXPECT_TRUE(textAt(std::string("100") + kntext(u8"〜") + "124", 10, 482));
    EXPECT_TRUE(blankAt(290, 415, 195, 60)) << "an empty slot: no help lines";
}

TEST_F(ItemExchangeList, TheHelpLinesShowExactlyWhenACopyBackIsAllowed)
{
    m.mitem(28) = oneByte(2) + std::string(13, '\0') + oneByte(1) + "A";
    m.pal(0) = 1;
    openOn(3);
    // Slot 28 holds kind 2; the help lines show only once tab 2 matches it.
    EXPECT_TRUE(blankAt(290, 415, 195, 60)) << "an armour while the weapons are shown";
    press(5 + 40 * 2 + 3, 430);
    EXPECT_EQ(m.pal(0), 2);
    EXPECT_TRUE(textAt(u8"『control』か『右クリック』", 290, 430));
    EXPECT_TRUE(textAt(u8"で選択すると、その枠に", 290, 450));
    EXPECT_TRUE(textAt(u8"シナリオのアイテムをコピー", 290, 470));
}

TEST_F(ItemExchangeList, TabsAndPageButtonsAreTakenWhereTheyAreDrawn)
{
    openOn(0);
    struct Case {
        int x;
        int y;
        int kind;
        int page;
    };
    // x 284 and 285 both hit tab 6, (74, 484) page 4 and (284, 470) page 7; presses on no tab or
    // page button, such as (70, 460) and (100, 440), keep the last kind and page.
    const Case cases[] = {
        {284, 430, 6, 0}, {285, 430, 6, 0}, {5, 439, 0, 0}, {70, 460, 0, 0},
        {74, 484, 0, 4},  {284, 470, 0, 7}, {100, 440, 0, 7},
    };
    for (const Case& c : cases) {
        press(c.x, c.y);
        EXPECT_EQ(m.pal(0), c.kind) << c.x << "," << c.y;
        EXPECT_EQ(m.pal(1), c.page) << c.x << "," << c.y;
    }
    // None of these presses closes the list.
    EXPECT_EQ(m.td(1), 124);
}

TEST_F(ItemExchangeList, APutFillsTheSlotAndARefusedOnePlaysTheRefusalSound)
{
    m.pal(0) = 1;
    m.pal(1) = 5;
    m.iname(1, 125) = kntext(u8"剣");
    m.itemD(1, 125, 0) = 300;
    overBudgetWeapon(126);
    m.mitem(28) = oneByte(2) + std::string(13, '\0') + oneByte(1) + "A";
    openOn(3);
    // Row 1 is item 126, over budget, and row 2 is item 127, unnamed: both refused with the sound,
    // slot 28 unchanged.
    pressRow(1);
    EXPECT_EQ(refusalsHeard(w.desktop), 1) << "the red row";
    pressRow(2);
    EXPECT_EQ(refusalsHeard(w.desktop), 2) << "an unnamed item";
    EXPECT_EQ(m.mitem(28), oneByte(2) + std::string(13, '\0') + oneByte(1) + "A");
    EXPECT_EQ(m.td(1), 124);

    // Row 0 is item 125; the put replaces the slot, closes the list and keeps page 5.
    press(100, 19); // the top of drawn row 0
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mitem(28), fnitemN(m, 125)) << "library item 125 replaces the armour";
    EXPECT_EQ(m.pal(1), 5) << "the page chosen stays";
}

TEST_F(ItemExchangeList, ACopyBackWritesTheSlotsItemIntoTheRow)
{
    // A weapon: price 2 × 255 + 7, rank 3, abilities, derived value, upgrade 9.
    const std::string weapon = bytes({1, 2, 7, 3, 11, 12, 13, 14, 99, 21, 22, 23, 24, 9}) + oneByte(3) + "axe" +
                               "comment";
    const std::string tool = bytes({0, 0, 50, 0, 1, 0, 0, 0, 4, 5, 0, 0, 0, 0}) + oneByte(4) + "herb";
    const std::string scroll = bytes({4, 0, 80, 2, 0, 0, 0, 0, 33, 0, 0, 0, 0, 0}) + oneByte(4) + "fire";
    struct Case {
        std::string record;
        int kind;
        int page;
        int field1;
        int field6;
    };
    const Case cases[] = {{weapon, 1, 6, 9, 3}, {tool, 0, 0, 0, 4}, {scroll, 4, 2, 33, 2}};
    for (const Case& c : cases) {
        m.mitem(26) = c.record;
        m.pal(0) = c.kind;
        m.pal(1) = c.page;
        openOn(1);
        // A context press copies the slot's record into catalogue row 4 of the current tab and
        // page, index 25*page + 4, and leaves the list open.
        contextPress(100, 25 + 15 * 4);
        const int i = 25 * c.page + 4;
        EXPECT_EQ(m.td(1), 124) << "the list stays open";
        // The price is rebuilt as high*255 + low: the weapon's 2 and 7 give 517.
        EXPECT_EQ(m.itemD(c.kind, i, 0), byteAt(c.record, 2) * 255 + byteAt(c.record, 3)) << c.kind;
        EXPECT_EQ(m.itemD(c.kind, i, 1), c.field1) << c.kind;
        EXPECT_EQ(m.itemD(c.kind, i, 6), c.field6) << c.kind;
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(m.itemD(c.kind, i, 2 + t), byteAt(c.record, 5 + t));
            EXPECT_EQ(m.itemD(c.kind, i, 7 + t), byteAt(c.record, 10 + t));
        }
        // The name is the length-prefixed text after the 15-byte head; the comment is all that
        // follows it.
        EXPECT_EQ(m.iname(c.kind, i), piece(c.record, 16, byteAt(c.record, 15)));
        EXPECT_EQ(m.icom(c.kind, i), piece(c.record, 16 + byteAt(c.record, 15), 255));
        press(-3, 0);
    }
    // The weapon case wrote index 25*6 + 4 = 154.
    EXPECT_EQ(m.icom(1, 154), "comment");

    // Another kind's tab, or an empty slot: refused with the sound.
    m.pal(0) = 2;
    openOn(1);
    // Tab 2 does not match the scroll left in slot 26, and the second press finds the slot empty;
    // each is refused with the sound.
    contextPress(100, 25);
    m.mitem(26).clear();
    m.pal(0) = 1;
    contextPress(100, 25);
    EXPECT_EQ(refusalsHeard(w.desktop), 2);
    EXPECT_TRUE(m.iname(2, 150).empty());
}

TEST_F(ItemExchangeList, ACancelWritesNothing)
{
    m.iname(0, 0) = "x";
    m.mitem(25) = "old";
    openOn(0);
    pressReturn();
    // x 450 is right of the rows but inside the window; x 490 is outside and cancels.
    press(450, 100);
    EXPECT_EQ(m.td(1), 124) << "right of the rows: nothing";
    press(490, 100);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mitem(25), "old");
}

} // namespace
