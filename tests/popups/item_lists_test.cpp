// The scenario item and movement pickers: their slots as drawn, paging, and
// the value each kind writes.

#include "popups/popup_fixture.h"

#include "state/byte_text.h"
#include "tables/movement_names.h"

namespace {

using K = PopupKind;

// Fixture for the item and movement pickers: it puts a map-event script and one filled item record
// in place. Its openers set the td registers the tests read back: td(2) is the page, and td(3) and
// td(4) say where a pick goes (for the search, td(3) is the current choice).
class ItemLists : public PopupTest {
protected:
    ItemLists()
    {
        // A map event's script: an item gain command and a movement command.
        m.td(0) = int(ScreenMode::MapEventsMode);
        m.mxy(0) = 0;
        m.pal(3) = 1;
        m.pal(1) = 0;
        m.pal(4) = 2;
        // The script the script kinds edit; edited() reads the same slot back, so each pick shows
        // as a change of one byte among these five.
        m.midc(0, 1, 2) = script();
        // Item 12 is a weapon named X; item 7 is empty.
        std::string record(14, '\0');
        record[0] = 1;
        // Only item 12 gets a record, so every other slot draws as empty, as items 7, 49 and 150
        // do below.
        m.mitem(12) = record + '\x01' + "X";
    }
    static std::string script() { return std::string("\x02\x6F\x09\x6E\x09", 5); }
    const std::string& edited() { return m.midc(0, 1, 2); }
    void openItems(PopupKind kind)
    {
        m.td(2) = 0;
        // td(3) is the script byte to write for the script kind (byteAt counts from 1, so 3 is the
        // third byte), the current choice for the search, and element slot 40 for the element
        // kind.
        m.td(3) = kind == K::ItemForScriptPopup ? 3 : kind == K::ItemForSearchPopup ? m.akend : 40;
        m.td(4) = 3;
        // Reset on each open, so every element check starts from a third byte of 5; td(4) = 3
        // names that byte.
        m.evea(40) = std::string("\x08\x00\x05", 3);
        open(kind, 160, 40, 30);
    }
    void openMoves(PopupKind kind, int page)
    {
        // Six bytes, so td(4) = 6 can address the last one, which the element tests read back.
        m.evea(41) = std::string("\x1E\x00\x00\x05\x01\x07", 6);
        m.td(2) = page;
        // td(3) is byte 5 of the script for the command list and element slot 41 for the element
        // list.
        m.td(3) = kind == K::MoveForScriptPopup ? 5 : 41;
        m.td(4) = 6;
        open(kind, 160, 40, 30);
    }
};

TEST_F(ItemLists, ItemSlotsShowEveryItemFilledOrEmpty)
{
    openItems(K::ItemForScriptPopup);
    // Slots are 20 pixels tall, 25 to a column and two columns wide, so a page holds 50 items:
    // item 7 is column 0 row 7, and item 49 is column 1 row 24.
    EXPECT_TRUE(textAt(u8"7番は empty", 10, 20 + 20 * 7));
    EXPECT_TRUE(outlineAt({5, 5 + 20 * 7, 250, 20}));
    EXPECT_TRUE(textAt("12" + kntext(u8"番 ") + kntext(u8"武器") + kntext(u8"：") + "X", 10, 20 + 20 * 12));
    EXPECT_TRUE(textAt(u8"49番は empty", 260, 20 + 20 * 24));
    // 200 items at 50 a page make four pages.
    EXPECT_TRUE(textAt(u8"1/4", 90, 525));
    // (40, 515) is the previous-page button and (60, 515) the next one; both wrap round.
    press(40, 515);
    EXPECT_EQ(m.td(2), 3) << "previous from the first page is the last";
    // Page 3 starts at item 150.
    EXPECT_TRUE(textAt(u8"150番は empty", 10, 20));
    EXPECT_TRUE(textAt(u8"4/4", 90, 525));
    press(60, 515);
    EXPECT_EQ(m.td(2), 0) << "next from the last page is the first";
}

TEST_F(ItemLists, EachItemKindWritesThePickedNumber)
{
    // The item gain command: the script's parameter byte, first and last page.
    openItems(K::ItemForScriptPopup);
    press(20, 10);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(edited(), std::string("\x02\x6F\x00\x6E\x09", 5));
    openItems(K::ItemForScriptPopup);
    press(40, 515);
    // On the last page, (504, 504) is column 1 row 24, which is slot 49, so item 150 + 49 = 199
    // lands in the script's third byte.
    press(504, 504);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(byteAt(edited(), 3), 199);

    // An item element: byte td(4) of its record.
    openItems(K::ItemForElementPopup);
    press(260, 30); // slot 26
    // Column 1 row 1 is slot 25 + 1 = 26, which becomes the third byte of the element record.
    EXPECT_EQ(m.evea(40), std::string("\x08\x00\x1A", 3));
    openItems(K::ItemForElementPopup);
    press(40, 515);
    // x 255 is already column 1 and y 485 is row 24, the same slot 49 as above.
    press(255, 485);
    EXPECT_EQ(m.evea(40), std::string("\x08\x00\xC7", 3)) << "199 from the last page";

    // Clicks on no control: the margin past the grid, Return.
    openItems(K::ItemForScriptPopup);
    // x 505 lies past the second column's right edge and y 505 below row 24, so neither press
    // picks.
    press(505, 30);
    press(30, 505);
    pressReturn();
    // The script list does not answer Return, so it stays open and the byte keeps the 199 written
    // earlier in this test.
    EXPECT_EQ(m.td(1), int(K::ItemForScriptPopup));
    EXPECT_EQ(byteAt(edited(), 3), 199);
}

TEST_F(ItemLists, TheItemSearchChoosesUntilEnter)
{
    // The search opens with td(3) = akend as its choice.
    m.akend = 0;
    openItems(K::ItemForSearchPopup);
    EXPECT_TRUE(outlineAt({145, 510, 220, 20}));
    EXPECT_TRUE(textAt(u8"0番は empty", 150, 525)) << "the choice it opened with";
    EXPECT_TRUE(outlineAt({370, 510, 50, 20}));
    EXPECT_TRUE(textAt(u8"enter", 380, 525));
    // In the search, a press on a slot only moves the choice into td(3) and the read-out; the list
    // stays open.
    press(20, 5 + 20 * 7 + 3);
    press(20, 5 + 20 * 12 + 3);
    EXPECT_EQ(m.td(1), int(K::ItemForSearchPopup));
    EXPECT_EQ(m.td(3), 12);
    EXPECT_TRUE(textAt("12" + kntext(u8"番 ") + kntext(u8"武器") + kntext(u8"：") + "X", 150, 525));
    EXPECT_EQ(m.akend, 0) << "nothing is taken before enter";
    // Only this enter box or Return copies td(3) into akend.
    press(375, 515);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.akend, 12);

    // Return takes the choice like the button; outside drops it.
    openItems(K::ItemForSearchPopup);
    press(20, 5 + 20 * 3 + 3);
    pressReturn();
    EXPECT_EQ(m.akend, 3);
    openItems(K::ItemForSearchPopup);
    press(20, 5 + 20 * 9 + 3);
    // A press left of the window closes the search without taking item 9, so akend keeps 3.
    press(-5, 10);
    EXPECT_EQ(m.akend, 3);
}

TEST_F(ItemLists, MovementSlotsFollowTheShortenedList)
{
    // The command list's last page: 118 movements end in column 0, row 17.
    openMoves(K::MoveForScriptPopup, 2);
    // Page 3 covers slots 100 to 149, but only slots 100 to 117 hold entries, so everything from
    // row 18 of column 0 onward is blank.
    EXPECT_TRUE(textAt(fnomainevM(123), 10, 20));
    EXPECT_TRUE(textAt(fnomainevM(142), 10, 20 + 20 * 17));
    EXPECT_TRUE(blankAt(6, 5 + 20 * 18 + 1, 248, 20 * 7 - 2));
    EXPECT_TRUE(blankAt(256, 6, 248, 498)) << "column 1 is empty";
    EXPECT_TRUE(textAt(u8"3/3", 90, 525));
    // Column 1 is empty on this page, so the press leaves the list open.
    press(300, 30);
    EXPECT_EQ(m.td(1), int(K::MoveForScriptPopup)) << "an empty slot";
    press(20, 5 + 20 * 17 + 5);
    EXPECT_EQ(m.td(1), 0);
    // The command list writes the entry number into byte 5 of the script: 142 for slot 117.
    EXPECT_EQ(byteAt(m.midc(0, 1, 2), 5), 142);

    // Its pages go round: previous from 1 is 3, next from 3 is 1.
    openMoves(K::MoveForScriptPopup, 0);
    // There are three pages here, so previous from page 0 gives td(2) = 2.
    press(40, 515);
    EXPECT_EQ(m.td(2), 2);
    press(60, 515);
    EXPECT_EQ(m.td(2), 0);
    press(20, 10);
    EXPECT_EQ(byteAt(m.midc(0, 1, 2), 5), 0);
}

TEST_F(ItemLists, TheElementListStoresTheCompactCodeItsSlotStandsFor)
{
    openMoves(K::MoveForElementPopup, 0);
    EXPECT_TRUE(textAt(fnomainevM(99), 260, 20 + 20 * 20)) << "slot 45 names movement 99";
    EXPECT_TRUE(textAt(u8"1/2", 90, 525));
    // Column 1 row 20 is slot 45. kncheck maps it to 46 (see the mapping test), and that number
    // lands in the record's sixth byte.
    press(300, 5 + 20 * 20 + 5);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(41), std::string("\x1E\x00\x00\x05\x01\x2E", 6)) << "code 46";

    openMoves(K::MoveForElementPopup, 1);
    EXPECT_TRUE(textAt(fnomainevM(109), 10, 20));
    EXPECT_TRUE(textAt(fnomainevM(142), 260, 20 + 20 * 5));
    // Page 1 starts at slot 50, so column 1 row 6 is slot 81, past the 81 entries (slots 0 to 80)
    // of list 1.
    press(300, 5 + 20 * 6 + 5);
    EXPECT_EQ(m.td(1), int(K::MoveForElementPopup)) << "slot 81 is empty";
    // The element list has two pages, so next from page 1 wraps to 0.
    press(60, 515);
    EXPECT_EQ(m.td(2), 0) << "next from the last page is the first";
    press(40, 515);
    EXPECT_EQ(m.td(2), 1);
    // Column 1 row 5 is slot 80, the last slot shown, which kncheck maps to 89.
    press(260, 5 + 20 * 5 + 5);
    EXPECT_EQ(byteAt(m.evea(41), 6), 89);
}

} // namespace
