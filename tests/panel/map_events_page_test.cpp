// The map events page and its script area, pressed on the real main window.

#include "panel/panel_fixture.h"

#include "state/byte_text.h"

#include <QDir>

namespace {

// Each test starts on the map events page. pressRow aims at list row i, with rows 35 points tall
// from y 100; x picks the part of the row, 100 for the text and 25 or 30 for the sprite.
class MapEventsPageTest : public PanelTest {
protected:
    MapEventsPageTest() { enter(ScreenMode::MapEventsMode); }

    void pressRow(int i, Keys k = {}, int x = 100) { press(x, 100 + 35 * i + 10, k); }
    // The selected event's page flags as a 16-bit mask, flag 0 the lowest bit.
    int flags(int map, int area, int n) const
    {
        // Bit p of the mask is page flag p of event n in area `area` of map `map`, so 0xFFFF means
        // all sixteen flags are set.
        int mask = 0;
        for (int p = 0; p < 16; ++p)
            mask |= int(m.mids(map, area, n, p)) << p;
        return mask;
    }
};

TEST_F(MapEventsPageTest, ANewWorldListsUnplacedNamelessEvents)
{
    // Row i of the first list page shows event number i at x 480, and its position and name at x
    // 535, 15 points apart.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(shows(std::to_string(i), 480, 115 + 35 * i));
        EXPECT_TRUE(shows(sj(u8"未配置"), 535, 112 + 35 * i)) << i;
        EXPECT_TRUE(shows(sj(u8"名無し"), 535, 127 + 35 * i)) << i;
    }
    EXPECT_TRUE(shows(sj(u8"♪"), 670, 410));
    EXPECT_FALSE(shows(sj(u8"♪"), 690, 410));
    EXPECT_TRUE(shows(sj(u8"内容貼り"), 820, 40)) << "an empty script offers the paste box";
}

TEST_F(MapEventsPageTest, AreasPagesAndRowsChooseTheEvent)
{
    // The listed event is list page pal(1) times 10 plus the row, taken from area pal(3) of map
    // mxy(0). So event 53 of area 2 on map 1 shows on row 3 of list page 5.
    m.mxy(0) = 1;
    m.mida(1, 2, 53, 1) = 249;
    m.mida(1, 2, 53, 2) = 7;
    m.mido(1, 2, 53) = sj(u8"門番");
    // Area buttons are 15 points wide from x 30, so x 63 picks area 2. The press at x 10, y 175
    // then falls on row 2.
    press(30 + 15 * 2 + 3, 55);
    EXPECT_EQ(m.pal(3), 2);
    press(10, 175);
    EXPECT_EQ(m.pal(4), 2);
    m.pal(5) = 6;
    // List page buttons are 15 points wide from x 0, in two lines, the second giving pages 10 to
    // 19. So x 77 on the first line is page 5, and x 149 at y 99 is page 19.
    press(15 * 5 + 2, 72);
    EXPECT_EQ(m.pal(1), 5);
    press(149, 99);
    EXPECT_EQ(m.pal(1), 19);
    press(0, 70);
    EXPECT_EQ(m.pal(1), 0);
    press(75, 80);
    EXPECT_EQ(m.pal(5), 6) << "areas and list pages keep the script page";
    pressRow(3);
    EXPECT_EQ(m.pal(4), 3);
    EXPECT_EQ(m.pal(5), 0);
    EXPECT_TRUE(shows(sj(u8"x=249 / y=7"), 535, 112 + 35 * 3));
    EXPECT_TRUE(shows(sj(u8"門番"), 535, 127 + 35 * 3));
    // y 449 is still inside row 9, whose 35 points end at 450.
    press(5, 449);
    EXPECT_EQ(m.pal(4), 9);
    press(15 * 9, 85);
    EXPECT_EQ(m.pal(1), 19);
    // Row 9 on list page 19 is event 199.
    EXPECT_TRUE(shows("199", 480, 115 + 35 * 9));
}

TEST_F(MapEventsPageTest, ModifiersOnARowUnplaceRenameOrShowTheEvent)
{
    m.mxy(0) = 0;
    m.mida(0, 0, 4, 1) = 12;
    m.mida(0, 0, 4, 2) = 30;
    // With all three modifiers held, Shift wins: x becomes 250, the value read as unplaced, y is
    // kept, and no graphic picker opens.
    pressRow(4, {true, true, true});
    EXPECT_EQ(m.mida(0, 0, 4, 1), 250) << "Shift comes first";
    EXPECT_EQ(m.mida(0, 0, 4, 2), 30);
    EXPECT_EQ(m.td(1), 0);

    m.mido(0, 0, 5) = sj(u8"村長");
    // Option with a contextual press on the sprite part opens rename dialog mode 70 instead of the
    // picker. Emptying the field stores an empty name, which is drawn as the nameless text.
    pressRow(5, {false, true, true}, 30);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 70);
    EXPECT_EQ(dialogLimit(), 8);
    EXPECT_EQ(field(0), sj(u8"村長"));
    type(0, u8"");
    pressOK();
    EXPECT_EQ(m.mido(0, 0, 5), "");
    EXPECT_TRUE(shows(sj(u8"名無し"), 535, 127 + 35 * 5));
    EXPECT_EQ(m.td(1), 0) << "no graphic picker with a modifier";
}

TEST_F(MapEventsPageTest, AContextualPressBringsTheViewToTheEventInsideTheMap)
{
    m.wlg(0) = 4; // 150 cells
    struct Case {
        int x, y, zoom;
        int originX, originY;
    };
    // At zoom 0 the view is 20 cells across, and at zoom 1 it is 40. The origin is the event's
    // cell minus half the view width, clamped between 0 and the map size minus the view width. So
    // x 60 gives 50, and x 149 at zoom 1 gives 129, clamped to 110.
    const Case cases[] = {
        {3, 140, 0, 0, 130},   // at the left edge the view starts at the map's first column
        {60, 70, 0, 50, 60},   // ten cells in
        {149, 149, 0, 130, 130},
        {149, 5, 1, 110, 0},   // forty cells across at the second zoom
    };
    for (const Case& c : cases) {
        m.mxy(6) = c.zoom;
        m.mida(0, 0, 0, 1) = c.x;
        m.mida(0, 0, 0, 2) = c.y;
        pressRow(0, kContextual);
        EXPECT_EQ(m.mxy(1), c.originX) << c.x << "," << c.y;
        EXPECT_EQ(m.mxy(2), c.originY) << c.x << "," << c.y;
    }
    m.wlg(0) = 0; // 30 cells: the view never scrolls past the small map
    m.mxy(6) = 0;
    // On the 30-cell map, x 29 minus 10 would be 19, which clamps to 30 − 20 = 10.
    m.mida(0, 0, 0, 1) = 29;
    pressRow(0, kContextual);
    EXPECT_EQ(m.mxy(1), 10);
    m.mida(0, 0, 0, 1) = 250;
    m.mxy(1) = 3;
    pressRow(0, kContextual);
    EXPECT_EQ(m.mxy(1), 3) << "an unplaced event leaves the view";
}

TEST_F(MapEventsPageTest, TheSpriteOpensTheGraphicPicker)
{
    // Row 6 of list page 1 is event 16, which the picker receives in td(2); td(1) set to 1 marks
    // the graphic picker as the open pop-up.
    press(1 + 15, 72); // list page 1
    pressRow(6, {}, 25);
    ASSERT_EQ(m.td(1), 1);
    EXPECT_EQ(m.td(2), 16);
    EXPECT_EQ(m.awn(0), 5);
    EXPECT_EQ(m.awn(1), 80 + 35 * 6);
    EXPECT_EQ(m.awn(2), 490);
    EXPECT_EQ(m.awn(3), 160);
    EXPECT_EQ(m.awn(6), 30);
}

TEST_F(MapEventsPageTest, PageFlagsToggleOneByOneOrAll)
{
    // Flag cells are 20 points wide from x 190, in two lines of eight starting at y 385 and 415.
    // So x 250 on the second line is flag 11, and x 349 is flag 15. A new event already has flag 0
    // set.
    press(190 + 20 * 3, 385 + 30 + 2);
    EXPECT_EQ(flags(0, 0, 0), 0b1 | (1 << 11));
    EXPECT_TRUE(shows(sj(u8"♪"), 670 + 60, 440));
    press(349, 444);
    EXPECT_EQ(flags(0, 0, 0), 0b1 | (1 << 11) | (1 << 15));
    // The cell at x 375 sets all sixteen flags from its upper half and clears them all from its
    // lower half.
    press(375, 400);
    EXPECT_EQ(flags(0, 0, 0), 0xFFFF);
    press(375, 444);
    EXPECT_EQ(flags(0, 0, 0), 0);
    press(360, 400); // between the flags and the all-flags cell: the script area
    EXPECT_EQ(flags(0, 0, 0), 0);
}

TEST_F(MapEventsPageTest, TheButtonBoxFollowsTheScript)
{
    const QDir app(w.desktop.applicationFolder());
    // The stored events pop-up, td(1) 174, lists the eventdb folder, so the folder is made first.
    app.mkdir("eventdb");
    press(340, 10);
    ASSERT_EQ(m.td(1), 174) << "an empty script opens the stored events";
    EXPECT_EQ(m.td(3), 0);
    EXPECT_EQ(m.td(4), -1);
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(m.awn(0), 220);
    EXPECT_EQ(m.awn(1), 5);
    EXPECT_EQ(m.awn(6), 20);
    press(-470, 640); // outside the pop-up: it closes
    ASSERT_EQ(m.td(1), 0);

    // A one-line script using element record 0 makes the button box offer saving and copying. At x
    // 340, y 27 opens nothing, while y 40 takes the temporary copy, so copyev(2) holds the
    // script's three bytes.
    m.evea(0) = std::string("\x04", 1);
    m.midc(0, 0, 0) = std::string("\x01\x00\x00", 3);
    enter(ScreenMode::MapEventsMode);
    EXPECT_TRUE(shows(sj(u8"一時保存"), 820, 47));
    press(340, 27);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(played("oto122.wav"), 0);
    press(340, 40);
    EXPECT_EQ(played("oto122.wav"), 1) << "the temporary copy sounds";
    EXPECT_EQ(m.copyev(2).size(), 3u);
    press(340, 52);
    EXPECT_EQ(m.td(1), 0) << "the strip under the buttons belongs to the lines";
}

} // namespace
