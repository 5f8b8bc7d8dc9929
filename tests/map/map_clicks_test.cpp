// Presses on the map view that do not paint: scrolling, location picks, the
// copy-and-paste anchor, the look tool and the map events.

#include "map/map_fixture.h"

#include "app/frame.h"
#include "map/map_clicks.h"
#include "map/map_view.h"
#include "map/scrolling.h"

#include <QTest>

#include <cstdlib>

namespace {

class MapClicks : public MapTest {
protected:
    // Each fixture starts from a composed frame, so scroll tests have a view to shift.
    MapClicks()
    {
        paintTestMap(0, 4, 4);
        // Events all over the map, so that strips that come into view bring some.
        for (int n = 0; n < 200; ++n) {
            m.mida(0, 1, n, 0) = 2000 + n;
            // The multipliers 37 and 11 spread the events over 150 × 150 cells: event 5 sits at
            // (185 % 150, 55) = (35, 55).
            m.mida(0, 1, n, 1) = (n * 37) % 150;
            m.mida(0, 1, n, 2) = (n * 11) % 150;
        }
        fnrver(m);
    }
    // The map view's square of the screen buffer at (x, y).
    QImage view(int x = 0, int y = 0) const { return region(ScreenBuffer, x, y, kViewSize, kViewSize); }
    // Whether the view in the screen buffer is what a freshly composed frame shows.
    bool viewIsAsComposed()
    {
        // The view is taken as scrolling left it, then recomposed and compared, so a shifted
        // picture plus a newly drawn strip must equal a full redraw.
        const QImage scrolled = view();
        fnrver(m);
        return scrolled == view();
    }
};

TEST_F(MapClicks, AContextualPressScrollsTowardItsQuarterOfTheView)
{
    struct Case {
        int x;
        int y;
        int dx;
        int dy;
    };
    // Points on the diagonals show which side wins: (100, 100) scrolls up, (300, 300) right, (100,
    // 380) left, and the corner (479, 0) up.
    const Case cases[] = {
        {240, 0, 0, -1},  {479, 240, 1, 0}, {0, 240, -1, 0},  {240, 479, 0, 1},
        {100, 100, 0, -1}, {300, 300, 1, 0}, {100, 380, -1, 0}, {479, 0, 0, -1},
    };
    for (const Case& c : cases) {
        m.mxy(1) = 50;
        m.mxy(2) = 50;
        // Advancing four ticks keeps the previous press from holding back this one, since a step
        // needs four ticks since the last.
        w.desktop.tickCount += 4;
        rightClick(c.x, c.y);
        EXPECT_EQ(m.mxy(1), 50 + c.dx) << c.x << "," << c.y;
        EXPECT_EQ(m.mxy(2), 50 + c.dy) << c.x << "," << c.y;
    }
    // A Control-click is contextual too.
    m.mxy(2) = 50;
    w.desktop.tickCount += 4;
    click(240, 1, Qt::ControlModifier);
    EXPECT_EQ(m.mxy(2), 49);
}

TEST_F(MapClicks, ScrollingShiftsThePictureAndDrawsOnlyTheNewStrip)
{
    struct Case {
        int zoom;
        bool shift;
        int x;
        int y;
    };
    // Every zoom is covered, each with both Shift states and with all four directions across the
    // cases.
    const Case cases[] = {
        {0, false, 240, 0}, {0, true, 479, 240}, {1, false, 0, 240}, {1, true, 240, 479},
        {2, true, 240, 0},  {2, false, 479, 240}, {3, true, 0, 240},  {3, false, 240, 479},
    };
    for (const Case& c : cases) {
        m.mxy(6) = c.zoom;
        m.mxy(1) = 40;
        m.mxy(2) = 40;
        fnrver(m);
        const QImage before = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
        const std::size_t refreshes = w.desktop.refreshes.size();
        w.desktop.shift = c.shift;
        w.desktop.tickCount += 4;
        rightClick(c.x, c.y);
        w.desktop.shift = false;
        const int moved = std::abs(m.mxy(1) - 40) + std::abs(m.mxy(2) - 40);
        // Shift moves ten, a plain press one; starting at 40, every zoom stays inside its bounds
        // either way.
        EXPECT_EQ(moved, c.shift ? 10 : 1) << c.zoom;
        // Scrolling must not compose a whole frame; it refreshes only the 480 × 480 view.
        EXPECT_FALSE(frameComposedSince(refreshes)) << c.zoom;
        EXPECT_EQ(w.desktop.refreshes.back(), QRect(0, 0, 480, 480)) << c.zoom;
        EXPECT_TRUE(unrefreshedChange(before, refreshes).isEmpty()) << c.zoom;
        EXPECT_TRUE(viewIsAsComposed()) << "zoom " << c.zoom << " shift " << c.shift << " at " << c.x << "," << c.y;
    }
}

TEST_F(MapClicks, ScrollingStopsAtTheOriginBounds)
{
    struct Case {
        int zoom;
        int column;
        int row;
        bool shift;
        void (*scroll)(MAIN&);
        int endColumn;
        int endRow;
    };
    // fnido8 lowers the row, fnido2 raises it, fnido4 lowers the column and fnido6 raises it. At
    // zoom 2, a Shift step from 95 stops at 99. A start of 100 at zoom 3 is already past that
    // zoom's top, 79, so fnido6 leaves it while fnido4 moves it down to 99, or to 90 with Shift.
    const Case cases[] = {
        {0, 0, -5, true, fnido8, 0, -9},    {0, 0, -9, false, fnido8, 0, -9},
        {2, 95, 0, true, fnido6, 99, 0},    {3, 100, 0, false, fnido6, 100, 0},
        {3, 100, 0, false, fnido4, 99, 0},  {3, 100, 0, true, fnido4, 90, 0},
        {0, 135, 0, true, fnido6, 139, 0},  {1, 0, 118, true, fnido2, 0, 119},
        {0, -8, 0, true, fnido4, -9, 0},    {3, 0, 79, false, fnido2, 0, 79},
    };
    for (const Case& c : cases) {
        m.mxy(6) = c.zoom;
        m.mxy(1) = c.column;
        m.mxy(2) = c.row;
        fnrver(m);
        const std::size_t refreshes = w.desktop.refreshes.size();
        w.desktop.shift = c.shift;
        c.scroll(m);
        EXPECT_EQ(m.mxy(1), c.endColumn) << c.zoom << ": " << c.column << "," << c.row;
        EXPECT_EQ(m.mxy(2), c.endRow) << c.zoom << ": " << c.column << "," << c.row;
        // Even a clamped scroll that moves nothing refreshes the view.
        ASSERT_GT(w.desktop.refreshes.size(), refreshes) << "the view reaches the canvas even when nothing moves";
        EXPECT_EQ(w.desktop.refreshes[refreshes], QRect(0, 0, 480, 480));
        EXPECT_TRUE(viewIsAsComposed()) << c.zoom << ": " << c.column << "," << c.row;
    }
    w.desktop.shift = false;
}

TEST_F(MapClicks, AHeldContextualPressScrollsOneStepEveryFourTicks)
{
    m.mxy(1) = 50;
    w.desktop.tickCount = 100;
    QTest::mousePress(canvas(), Qt::RightButton, {}, QPoint(470, 240));
    EXPECT_EQ(m.mxy(1), 51);
    // Pairs of tick and expected column: a step comes only once four ticks have passed since the
    // last, so ticks 104, 108 and 112 step while 102, 106 and 109 do not.
    const int steps[][2] = {{102, 51}, {104, 52}, {106, 52}, {108, 53}, {109, 53}, {112, 54}};
    for (const auto& s : steps) {
        w.desktop.tickCount = s[0];
        QTest::mouseMove(canvas(), QPoint(470, 241 + s[0] % 2));
        EXPECT_EQ(m.mxy(1), s[1]) << "tick " << s[0];
    }
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, QPoint(470, 241));
}

TEST_F(MapClicks, ALocationPopupPicksOrScrollsItsOwnMap)
{
    // With awn(0) at 60 and awn(1) at 40, the pop-up's view sits at canvas point (65, 45), as the
    // refresh below shows.
    m.td(1) = 24;
    m.awn(0) = 60;
    m.awn(1) = 40;
    m.mxy(1) = -9;
    m.mxy(2) = 3;
    m.mxy(6) = 1;
    // With 12-pixel cells, point (5, 479) is view column 0, row 39, giving -9 + 0 and 3 + 39.
    // fnmausmap returns false for this pick and true for the contextual scroll below.
    EXPECT_FALSE(fnmausmap(m, 5, 479));
    EXPECT_EQ(m.td(3), -9) << "no bounds test: the pop-up's confirm tests the cell";
    EXPECT_EQ(m.td(4), 3 + 39);

    // A contextual press scrolls the pop-up's map, at its place on the canvas.
    m.td(3) = 500; // the picked cell out of view, so no mark differs below
    m.ddd(0) = 1;
    const QImage before = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
    const std::size_t refreshes = w.desktop.refreshes.size();
    w.desktop.tickCount += 4;
    // Point (479, 200) lies in the right quarter, so the origin column moves from -9 to -8 and
    // td(4) keeps 42.
    EXPECT_TRUE(fnmausmap(m, 479, 200));
    EXPECT_EQ(m.mxy(1), -8);
    EXPECT_EQ(m.td(4), 42) << "no location picked";
    EXPECT_EQ(w.desktop.refreshes.back(), QRect(65, 45, 480, 480));
    EXPECT_TRUE(unrefreshedChange(before, refreshes).isEmpty());
    // Everything from the second 12-pixel column onward now appears one column further left.
    EXPECT_EQ(region(ScreenBuffer, 65, 45, 480 - 12, 480), before.copy(65 + 12, 45, 480 - 12, 480))
        << "the pop-up's view moved one 12-pixel column left";
    // The pop-up map is drawn into kExpectedScreen at the same place, so the rightmost, newly
    // drawn column can be compared.
    fnomap(m, 65, 45, kExpectedScreen);
    EXPECT_EQ(region(ScreenBuffer, 65 + 468, 45, 12, 480), region(kExpectedScreen, 65 + 468, 45, 12, 480))
        << "the new column";
}

TEST_F(MapClicks, TheCopyToolSetsItsAnchorAnywhere)
{
    // At 24-pixel cells, point (30, 479) is view cell (1, 19), so the anchor becomes (-9 + 1, 140
    // + 19) = (-8, 159).
    m.pal(3) = 5;
    m.mxy(1) = -9;
    m.mxy(2) = 140;
    click(30, 479);
    EXPECT_EQ(m.cvd(0), -8);
    EXPECT_EQ(m.cvd(1), 159);
    // Option makes it the eyedropper instead.
    m.mxy(2) = 0;
    // With Option held, the anchor stays at -8 and pal(3) becomes 0.
    w.desktop.option = true;
    click(24 * 10, 0);
    EXPECT_EQ(m.cvd(0), -8);
    EXPECT_EQ(m.pal(3), 0);
}

TEST_F(MapClicks, TheLookToolOpensTheLookAroundPopup)
{
    paintTestMap(0, 0, 0); // a looping 30-cell map
    m.td(0) = int(ScreenMode::ObjectsMode);
    m.mxy(7) = 1;
    m.mxy(1) = 20;
    m.mxy(2) = 20;
    fnrver(m);
    const QImage screen = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
    // This point is view cell (5, 6), which the pop-up stores as 5 and 6.
    click(5 * 24 + 1, 6 * 24 + 1);
    EXPECT_EQ(m.td(1), 133);
    EXPECT_EQ(m.td(2), 5);
    EXPECT_EQ(m.td(3), 6);
    const int rect[] = {50, 50, 322, 362, 0, 0, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m.awn(i), rect[i]) << i;
    // The screen as it was when the pop-up opened is copied into UnderPopupBuffer.
    EXPECT_EQ(region(UnderPopupBuffer, 0, 0, kCanvasWidth, kCanvasHeight), screen) << "the screen is frozen";
    // Cell (25, 26) keeps paintTestMap's object: 51 % 3 is 0, giving 1 + (75 + 26) % 1280 = 102.
    EXPECT_EQ(m.mapd5(0, 25, 26), (25 + 26) % 3 == 0 ? 1 + (25 * 3 + 26) % 1280 : 0) << "nothing painted";

    // On a looping map a cell beyond the edge is refused; with an outside chip
    // every cell of the view opens it.
    m.td(1) = 0;
    const std::size_t refreshes = w.desktop.refreshes.size();
    // Column 10 from origin 20 is map column 30, beyond a 30-cell looping map, so nothing opens
    // and no frame is composed.
    click(10 * 24 + 1, 1); // map cell (30, 20)
    EXPECT_EQ(m.td(1), 0);
    EXPECT_FALSE(frameComposedSince(refreshes));
    // paintTestMap stores `outside` in mapd2, so 1 gives the map an outside chip, and the same
    // cell then opens the pop-up.
    m.mapd2(0) = 1;
    click(10 * 24 + 1, 1);
    EXPECT_EQ(m.td(1), 133);
    EXPECT_EQ(m.td(2), 10);
}

class MapEvents : public MapClicks {
protected:
    MapEvents()
    {
        // Every event of all 8 areas is moved to column 250, with only page 0 enabled, so only
        // events a test places can be picked.
        m.td(0) = int(ScreenMode::MapEventsMode);
        for (int a = 0; a < 8; ++a)
            for (int n = 0; n < 200; ++n) {
                m.mida(0, a, n, 1) = 250;
                for (int p = 0; p < 16; ++p)
                    m.mids(0, a, n, p) = p == 0;
            }
    }
    // The event number is split into tens and units: select(2, 13) stores 1 in pal(1) and 3 in
    // pal(4), and selected() then gives 400 + 10 + 3 = 413.
    void select(int area, int n)
    {
        m.pal(3) = area;
        m.pal(1) = n / 10;
        m.pal(4) = n % 10;
    }
    int selected() const { return 200 * m.pal(3) + 10 * m.pal(1) + m.pal(4); }
    // Option is held for this one click only, so later plain clicks pick instead of place.
    void optionClick(int x, int y)
    {
        w.desktop.option = true;
        click(x, y);
        w.desktop.option = false;
    }
};

TEST_F(MapEvents, OptionPlacesTheSelectedEventAndAPlainClickPicksTheTopOne)
{
    m.mxy(1) = 10;
    m.mxy(2) = 20;
    select(2, 13);
    std::size_t refreshes = w.desktop.refreshes.size();
    // From origin (10, 20), view cell (4, 5) is map cell (14, 25).
    optionClick(4 * 24 + 3, 5 * 24 + 3);
    EXPECT_EQ(m.mida(0, 2, 13, 1), 14);
    EXPECT_EQ(m.mida(0, 2, 13, 2), 25);
    EXPECT_TRUE(frameComposedSince(refreshes));
    select(1, 190); // a second event on the same cell, of a lower area
    // A point 20 pixels into the same 24-pixel cell still lands on (14, 25).
    optionClick(4 * 24 + 20, 5 * 24 + 20);
    EXPECT_EQ(m.mida(0, 1, 190, 1), 14);

    select(0, 0);
    click(4 * 24 + 3, 5 * 24 + 3);
    EXPECT_EQ(selected(), 2 * 200 + 13) << "the higher area wins";
    select(2, 57);
    optionClick(4 * 24 + 3, 5 * 24 + 3);
    select(0, 0);
    click(4 * 24 + 3, 5 * 24 + 3);
    EXPECT_EQ(selected(), 2 * 200 + 57) << "within an area the higher number wins";

    // Moving the picked event: select it, then place it elsewhere.
    optionClick(1, 1);
    EXPECT_EQ(m.mida(0, 2, 57, 1), 10);
    EXPECT_EQ(m.mida(0, 2, 57, 2), 20);
    click(4 * 24 + 3, 5 * 24 + 3);
    EXPECT_EQ(selected(), 2 * 200 + 13);
}

TEST_F(MapEvents, OnlyEventsOfTheShownPageAndOfAreasZeroToFourArePicked)
{
    // Event 3/5 at (2, 2) is enabled only on page 6.
    m.mida(0, 3, 5, 1) = 2;
    m.mida(0, 3, 5, 2) = 2;
    m.mids(0, 3, 5, 0) = false;
    m.mids(0, 3, 5, 6) = true;
    m.mida(0, 6, 9, 1) = 2; // area 6 is never scanned
    m.mida(0, 6, 9, 2) = 2;
    m.mida(0, 1, 1, 1) = 2;
    m.mida(0, 1, 1, 2) = 2;

    // Selecting 4/199 first shows whether the click changed the selection.
    select(4, 199);
    click(2 * 24, 2 * 24);
    EXPECT_EQ(selected(), 200 + 1) << "page 0 shown: the event of page 6 is not there";
    // The expectations fit a shown page of mxy(5) minus 1: 7 shows page 6, and 0 shows none.
    m.mxy(5) = 7;
    click(2 * 24, 2 * 24);
    EXPECT_EQ(selected(), 3 * 200 + 5);
    m.mxy(5) = 0;
    select(4, 199);
    click(2 * 24, 2 * 24);
    EXPECT_EQ(selected(), 4 * 200 + 199) << "no page shown: nothing is picked";

    // A cell beyond the map arrays takes no event; the frame is composed.
    m.mxy(1) = -9;
    select(3, 5);
    const std::size_t refreshes = w.desktop.refreshes.size();
    optionClick(1, 1);
    EXPECT_EQ(m.mida(0, 3, 5, 1), 2);
    EXPECT_TRUE(frameComposedSince(refreshes));
}

} // namespace
