// The event search: which script lines match each search kind, how the walk
// counts and pages through the events, and the six search buttons that
// start it.

#include "palette/event_search.h"

#include "dialog/entry_dialog.h"
#include "palette/palette_fixture.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using M = ScreenMode;

// A script line: a control command (b1 >= 100) or a reference to element e.
struct Line {
    int b1;
    int b2;
};
Line element(int e) { return {e / 255, e % 255}; }
Line command(int code, int parameter) { return {code, parameter}; }

// A script of the given lines: byte 1 their number, then two bytes a line.
std::string script(const std::vector<Line>& lines)
{
    std::string s = oneByte(int(lines.size()));
    for (const Line& l : lines)
        s += oneByte(l.b1) + oneByte(l.b2);
    return s;
}

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

class EventSearch : public ::testing::Test {
protected:
    // Runs a search of kind `kind` as its pop-up's opening does.
    void search(PopupKind kind)
    {
        m.td(1) = int(kind);
        m.td(2) = 0;
        fnmauspalken(m, 0);
        fnmauspalken(m, 1);
    }
    bool line(PopupKind kind, Line l)
    {
        m.td(1) = int(kind);
        return fnmauspalken2(m, l.b1, l.b2);
    }
    // The event ids of the hit list, in order.
    std::vector<int> hitIds() const
    {
        std::vector<int> ids;
        for (int p = 1; p + 2 <= int(m.gomi.size()); p += 3)
            ids.push_back(pairAt256(m.gomi, p));
        return ids;
    }

    TestWorld w;
    MAIN& m = *w.m;
};

TEST_F(EventSearch, TheCommandSearchFindsTheChosenChip)
{
    m.evea(5) = bytes({0, 1, 2});
    m.evea(300) = bytes({42});
    m.evea(301) = bytes({47, 0});
    m.pal(0) = 11; // the item gain command
    EXPECT_TRUE(line(PopupKind::ChipSearchPopup, command(111, 0)));
    EXPECT_TRUE(line(PopupKind::ChipSearchPopup, command(111, 200)));
    EXPECT_FALSE(line(PopupKind::ChipSearchPopup, command(112, 0)));
    EXPECT_FALSE(line(PopupKind::ChipSearchPopup, element(5)));
    m.pal(0) = 32; // element type 0
    EXPECT_TRUE(line(PopupKind::ChipSearchPopup, element(5)));
    EXPECT_FALSE(line(PopupKind::ChipSearchPopup, element(6))) << "an empty record is no element of type 0";
    EXPECT_FALSE(line(PopupKind::ChipSearchPopup, command(100, 5)));
    m.pal(0) = 74; // element type 42
    EXPECT_TRUE(line(PopupKind::ChipSearchPopup, element(300)));
    m.pal(0) = 79;
    EXPECT_TRUE(line(PopupKind::ChipSearchPopup, element(301)));
    m.pal(0) = 31; // the delete tool finds nothing
    for (int b1 : {100, 121, 131, 0})
        EXPECT_FALSE(line(PopupKind::ChipSearchPopup, {b1, 0})) << b1;
}

TEST_F(EventSearch, ReferencesPastThePoolMatchNothing)
{
    m.pal(0) = 32;
    m.evea(10199) = bytes({0});
    EXPECT_TRUE(line(PopupKind::ChipSearchPopup, element(10199)));
    for (Line l : {element(10200), Line{99, 254}, Line{99, 255}})
        EXPECT_FALSE(line(PopupKind::ChipSearchPopup, l)) << l.b1 << "," << l.b2;
}

TEST_F(EventSearch, TheLinkSearchFindsCallsAndControlsOfTheSelectedEvent)
{
    // The map-events panel has event 35 of area 1 on map 2 selected.
    m.mxy(0) = 2;
    m.pal(3) = 1;
    m.pal(1) = 3;
    m.pal(4) = 5;
    m.evea(1) = bytes({6, 2, 1, 35, 9});
    m.evea(2) = bytes({30, 2, 1, 35});
    m.evea(3) = bytes({7, 2, 1, 35});
    m.evea(4) = bytes({6, 2, 1, 34});
    m.evea(7) = bytes({6, 0, 0, 0});
    m.evea(8) = bytes({6, 0});
    EXPECT_TRUE(line(PopupKind::LinkSearchPopup, element(1)));
    EXPECT_TRUE(line(PopupKind::LinkSearchPopup, element(2)));
    EXPECT_FALSE(line(PopupKind::LinkSearchPopup, element(3)));
    EXPECT_FALSE(line(PopupKind::LinkSearchPopup, element(4)));
    EXPECT_FALSE(line(PopupKind::LinkSearchPopup, command(106, 2)));

    m.tev(12) = script({element(2)});
    m.midc(0, 4, 199) = script({element(1), element(3)});
    search(PopupKind::LinkSearchPopup);
    EXPECT_EQ(hitIds(), (std::vector<int>{999, 5012}));

    // Event (0, 0, 0): a record that stops short does not stand for it.
    m.mxy(0) = 0;
    m.pal(3) = 0;
    m.pal(1) = 0;
    m.pal(4) = 0;
    EXPECT_TRUE(line(PopupKind::LinkSearchPopup, element(7)));
    EXPECT_FALSE(line(PopupKind::LinkSearchPopup, element(8)));
}

TEST_F(EventSearch, TheTextSearchLooksIntoTheTextsOfMessagesChoicesAndNotices)
{
    const std::string knight = kntext(u8"騎士");
    m.evea(1) = oneByte(3) + packFields({"a", "b", "c", "d", kntext(u8"老いた騎士")});
    m.evea(2) = oneByte(16) + bytes({1, 2, 3, 4}) + packFields({"x", kntext(u8"騎士団")});
    m.evea(3) = oneByte(47) + packFields({"", kntext(u8"騎士")});
    m.evea(4) = oneByte(47) + packFields({"", "", kntext(u8"騎士")}); // a third field is not searched
    m.evea(5) = oneByte(4) + packFields({kntext(u8"騎士")});
    m.evea(6) = oneByte(3) + packFields({"a", "b", "c", "d", "e", kntext(u8"騎士")}); // a sixth field neither
    m.evea(9) = oneByte(3) + oneByte(200) + kntext(u8"騎士"); // a field that promises more than there is
    m.aken = knight;
    for (int e : {1, 2, 3, 9})
        EXPECT_TRUE(line(PopupKind::TextSearchPopup, element(e))) << e;
    for (int e : {4, 5, 6, 7})
        EXPECT_FALSE(line(PopupKind::TextSearchPopup, element(e))) << e;
    EXPECT_FALSE(line(PopupKind::TextSearchPopup, {100 + knight[0] % 20, 0}));

    // Byte-wise: the search text may begin inside a two-byte character.
    m.aken = piece(knight, 2, 2);
    EXPECT_TRUE(line(PopupKind::TextSearchPopup, element(1)));
    m.aken.clear();
    EXPECT_FALSE(line(PopupKind::TextSearchPopup, element(1))) << "an empty search text finds nothing";
}

TEST_F(EventSearch, TheItemSearchFindsEveryUseOfTheItem)
{
    m.akend = 7;
    m.evea(1) = bytes({8, 0, 7});
    m.evea(2) = bytes({10, 3, 1, 2, 7, 9});  // the third of three goods
    m.evea(3) = bytes({10, 2, 1, 2, 7});     // 7 lies past the goods' count
    m.evea(4) = bytes({17, 0, 0, 7});
    m.evea(5) = bytes({29, 0, 0, 0, 7});
    m.evea(6) = bytes({31, 0, 0, 0, 0, 0, 2, 7, 0, 1, 7, 0}); // condition 1 names item 7
    m.evea(7) = bytes({31, 0, 0, 0, 0, 0, 2, 0, 7});          // a kind-2 condition does not
    m.evea(8) = bytes({10, 5, 7});  // five goods promised, one there
    EXPECT_TRUE(line(PopupKind::ItemSearchPopup, command(111, 7)));
    EXPECT_FALSE(line(PopupKind::ItemSearchPopup, command(111, 8)));
    EXPECT_FALSE(line(PopupKind::ItemSearchPopup, command(112, 7)));
    for (int e : {1, 2, 4, 5, 6, 8})
        EXPECT_TRUE(line(PopupKind::ItemSearchPopup, element(e))) << e;
    for (int e : {3, 7, 9})
        EXPECT_FALSE(line(PopupKind::ItemSearchPopup, element(e))) << e;

    // Item 0 is not found in bytes a record does not have.
    m.akend = 0;
    m.evea(10) = bytes({8, 0});
    m.evea(11) = bytes({10, 4, 3});
    EXPECT_FALSE(line(PopupKind::ItemSearchPopup, element(10)));
    EXPECT_FALSE(line(PopupKind::ItemSearchPopup, element(11)));
}

TEST_F(EventSearch, NothingMatchesWithoutASearchPopup)
{
    m.evea(1) = bytes({0});
    m.pal(0) = 32;
    for (int kind : {0, 157, 160, 172, 174})
        EXPECT_FALSE(line(PopupKind(kind), element(1))) << kind;
}

TEST_F(EventSearch, CountsEventsAndLinesAndListsTheFirstPage)
{
    m.pal(0) = 6; // the music command
    m.midc(2, 1, 35) = script({command(106, 1), command(106, 2), command(100, 0), command(106, 3),
                               command(106, 4), command(106, 5)});
    m.tev(0) = script({command(106, 0)});
    m.tev(27) = script({command(106, 0), command(106, 9)});
    m.tev(5) = script({command(106, 0)}); // an encounter group is not searched
    m.tev(4) = script({command(106, 0)});
    m.midc(0, 5, 0) = script({command(106, 0)}); // nor areas past the fifth
    search(PopupKind::ChipSearchPopup);
    EXPECT_EQ(m.td(3), 3);
    EXPECT_EQ(m.td(4), 8);
    EXPECT_EQ(m.td(5), 0);
    EXPECT_EQ(m.td(6), -1);
    EXPECT_EQ(m.gomi, bytes({2235 / 256, 2235 % 256, 5, 5000 / 256, 5000 % 256, 1, 5027 / 256, 5027 % 256, 2}));
    EXPECT_EQ(m.td(2), 0) << "a page that is not full leaves the start";
}

TEST_F(EventSearch, AnEmptySearchFindsNothing)
{
    m.pal(0) = 6;
    m.td(3) = 9;
    m.gomi = "old";
    search(PopupKind::ChipSearchPopup);
    EXPECT_EQ(m.td(3), 0);
    EXPECT_EQ(m.td(4), 0);
    EXPECT_TRUE(m.gomi.empty());
}

TEST_F(EventSearch, PagesHoldFifteenEvents)
{
    m.pal(0) = 6;
    for (int n = 0; n < 16; ++n)
        m.midc(1, 2, 10 * n) = script({command(106, n)});
    search(PopupKind::ChipSearchPopup);
    EXPECT_EQ(m.td(3), 16);
    ASSERT_EQ(hitIds().size(), 15u);
    EXPECT_EQ(hitIds().front(), 1400);
    EXPECT_EQ(hitIds().back(), 1540);
    EXPECT_EQ(m.td(2), 1541) << "the next page starts after the fifteenth";

    // The pop-up's paging: the next page from where this one ended.
    m.td(5) = 1;
    fnmauspalken(m, 1);
    EXPECT_EQ(hitIds(), (std::vector<int>{1550}));
    EXPECT_EQ(m.td(2), 1541);

    // With exactly fifteen the page is full, and the walk stops there.
    m.midc(1, 2, 150) = "";
    search(PopupKind::ChipSearchPopup);
    EXPECT_EQ(m.td(3), 15);
    EXPECT_EQ(hitIds().size(), 15u);
    EXPECT_EQ(m.td(2), 1541);
}

TEST_F(EventSearch, TheWalkStopsAtAScriptsEndAndAfterAHundredLines)
{
    m.pal(0) = 32; // element type 0, which evea(0) holds
    m.evea(0) = bytes({0, 4});
    // Byte 1 promises five lines; only one is there. The missing ones are
    // not read as references to element 0.
    m.midc(0, 0, 1) = oneByte(5) + bytes({0, 0});
    // Byte 1 says 120 and 120 lines are there: only 100 are examined.
    std::vector<Line> lines(120, element(0));
    std::string longScript = script(lines);
    m.midc(0, 0, 2) = longScript;
    search(PopupKind::ChipSearchPopup);
    EXPECT_EQ(m.td(3), 2);
    EXPECT_EQ(m.td(4), 101);
    EXPECT_EQ(m.gomi, bytes({0, 1, 1, 0, 2, 100}));
}

TEST_F(EventSearch, ANewSearchStartsFromTheFirstEvent)
{
    m.pal(0) = 6;
    m.midc(0, 0, 3) = script({command(106, 0)});
    m.td(2) = 4000;
    m.td(1) = int(PopupKind::ChipSearchPopup);
    fnmauspalken(m, 1);
    EXPECT_TRUE(m.gomi.empty()) << "a page walks from td(2) on";
    m.td(2) = -5;
    fnmauspalken(m, 1);
    EXPECT_EQ(hitIds(), (std::vector<int>{3}));
}

// The buttons on the map-events screen's strip.
class SearchButtons : public PaletteTest {
protected:
    SearchButtons()
    {
        enter(M::MapEventsMode);
        m.pal(0) = 6;
        m.midc(0, 0, 3) = script({command(106, 0), command(106, 1)});
    }
    void expectResults(PopupKind kind, int tail)
    {
        expectPopup(kind, 220, 5, 600, 610, tail);
        EXPECT_EQ(m.td(5), 0);
        EXPECT_EQ(m.td(6), -1);
    }
};

TEST_F(SearchButtons, EachSearchOpensItsResultsOnTheFirstPage)
{
    m.td(7) = 4;
    press(540, 90);
    expectResults(PopupKind::ChipSearchPopup, 1350);
    EXPECT_EQ(m.td(3), 1);
    EXPECT_EQ(m.td(4), 2);
    EXPECT_EQ(m.gomi, bytes({0, 3, 2}));
    EXPECT_EQ(m.td(7), 4) << "the preview keeps its page";
    closePopup(m);

    m.evea(1) = bytes({6, 0, 0, 7});
    m.midc(4, 4, 0) = script({element(1)});
    m.pal(4) = 7;
    press(610, 75);
    expectResults(PopupKind::LinkSearchPopup, 1470);
    EXPECT_EQ(m.gomi, bytes({4800 / 256, 4800 % 256, 1}));
    closePopup(m);

    m.evea(2) = oneByte(3) + packFields({kntext(u8"宝箱")});
    m.tev(20) = script({element(2)});
    m.aken = kntext(u8"宝");
    press(799, 114);
    expectResults(PopupKind::TextSearchPopup, 1560);
    EXPECT_EQ(m.gomi, bytes({5020 / 256, 5020 % 256, 1}));
    closePopup(m);

    m.akend = 9;
    m.midc(3, 0, 0) = script({command(111, 9)});
    press(879, 80);
    expectResults(PopupKind::ItemSearchPopup, 0);
    EXPECT_EQ(m.gomi, bytes({3000 / 256, 3000 % 256, 1}));
}

TEST_F(SearchButtons, TheItemButtonOpensTheItemListAtTheCurrentChoice)
{
    m.akend = 42;
    m.td(2) = 3;
    press(815, 80);
    expectPopup(PopupKind::ItemForSearchPopup, 350, 60, 510, 540, 1470);
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(m.td(3), 42);
}

TEST_F(SearchButtons, TheTextButtonAsksForTheSearchText)
{
    EntryDialog& dialog = entryDialog();
    for (const std::string& text : {std::string(), kntext(u8"古城")}) {
        m.aken = text;
        press(740, 90);
        ASSERT_TRUE(dialog.isOpen());
        EXPECT_EQ(dialog.ddd2(0), int(DialogMode::SearchTextEntry));
        EXPECT_EQ(dialog.ddd2(2), 20);
        EXPECT_TRUE(dialog.fieldShown(0));
        EXPECT_EQ(dialog.fieldText(0), text.empty() ? kntext(u8"検索する文章を代入") : text);
        EXPECT_FALSE(dialog.fieldShown(1));
        EXPECT_EQ(m.td(1), 0) << "no pop-up opens";
        dialog.Event_Close();
    }
}

TEST_F(SearchButtons, PressesBesideTheButtonsDoNothing)
{
    for (int x : {480, 489, 600, 609, 720, 729, 800, 809})
        press(x, 90);
    for (int y : {74, 115, 0, 119})
        press(540, y);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.pal(0), 6);
}

} // namespace
