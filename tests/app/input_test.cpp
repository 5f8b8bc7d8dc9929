// Routing of presses, drags and keys.

#include "app/input.h"
#include "state/modifiers.h"
#include "state/popup_life.h"
#include "app/startup.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

class Input : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
    void SetUp() override { Event_Open(m); }
    // A press anywhere on the title screen enters the terrain screen, so tests that need an
    // editing screen call this first.
    void leaveTitle() { MAP_MouseDown(m, 400, 300, false); }
};

TEST_F(Input, ThePressRegionsTileTheCanvas)
{
    leaveTitle();
    // Each case gives the mode, a canvas point, the region expected to take it, and the point
    // relative to that region's corner.
    struct Case {
        int mode, x, y;
        PressTarget target;
        int rx, ry;
    };
    // Traced offsets: the main panel starts at x 480, so (879, 529) becomes (399, 529); the map
    // bar starts at y 480, so y 529 becomes 49; the palette starts at y 530, so (879, 649) becomes
    // (879, 119). In MoviesMode the map square goes to the left area and the map bar reaches
    // nothing.
    const Case cases[] = {
        {int(ScreenMode::TerrainMode), 0, 0, PressTarget::MapView, 0, 0},
        {int(ScreenMode::TerrainMode), 479, 479, PressTarget::MapView, 479, 479},
        {int(ScreenMode::MapEventsMode), 479, 479, PressTarget::MapView, 479, 479},
        {int(ScreenMode::MoviesMode), 479, 479, PressTarget::LeftArea, 479, 479},
        {int(ScreenMode::ItemDatabaseMode), 0, 0, PressTarget::LeftArea, 0, 0},
        {int(ScreenMode::TerrainMode), 0, 480, PressTarget::MapBar, 0, 0},
        {int(ScreenMode::LayersMode), 479, 529, PressTarget::MapBar, 479, 49},
        {int(ScreenMode::MoviesMode), 479, 529, PressTarget::Nothing, 479, 49},
        {int(ScreenMode::TerrainMode), 480, 0, PressTarget::MainPanel, 0, 0},
        {int(ScreenMode::SpecialEventsMode), 879, 529, PressTarget::MainPanel, 399, 529},
        {int(ScreenMode::TerrainMode), 480, 479, PressTarget::MainPanel, 0, 479},
        {int(ScreenMode::TerrainMode), 0, 530, PressTarget::Palette, 0, 0},
        {int(ScreenMode::MoviesMode), 879, 649, PressTarget::Palette, 879, 119},
    };
    for (const Case& c : cases) {
        m.td(0) = c.mode;
        const PressRoute r = routePress(m, c.x, c.y);
        EXPECT_EQ(r.target, c.target) << c.mode << " " << c.x << "," << c.y;
        EXPECT_EQ(r.x, c.rx) << c.x << "," << c.y;
        EXPECT_EQ(r.y, c.ry) << c.x << "," << c.y;
    }
}

TEST_F(Input, AnOpenPopupTakesEveryPressRelativeToItsCorner)
{
    leaveTitle();
    m.td(1) = 60;
    m.awn(0) = 100;
    m.awn(1) = 50;
    // With the pop-up's corner at (100, 50), a press at (10, 600) becomes (-90, 550); points
    // outside the box are not clipped but passed on with negative offsets.
    const PressRoute r = routePress(m, 10, 600);
    EXPECT_EQ(r.target, PressTarget::Popup);
    EXPECT_EQ(r.x, -90);
    EXPECT_EQ(r.y, 550);
    const PressRoute corner = routePress(m, 100, 50);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    // The title screen takes the press before any pop-up.
    m.td(0) = int(ScreenMode::TitleMode);
    EXPECT_EQ(routePress(m, 10, 600).target, PressTarget::TitleScreen);
}

TEST_F(Input, TheFirstPressLoadsTheSheetsAndEntersTheTerrainScreen)
{
    w.desktop.tickCount = 500;
    // The true flag is checked below through fnakey(m, 1), and the tick count of 500 is expected
    // to be copied into tttime.
    const bool handled = MAP_MouseDown(m, 870, 640, true);
    EXPECT_FALSE(handled);
    EXPECT_EQ(m.td(0), int(ScreenMode::TerrainMode));
    EXPECT_EQ(m.pal(0), -1);
    EXPECT_EQ(m.ddd(0), 1) << "a contextual press is remembered";
    EXPECT_TRUE(fnakey(m, 1));
    EXPECT_EQ(m.tttime, 500);
    // The sheet load fills each listed buffer, while buffers 37 and 38 are expected to stay null.
    for (int n : {3, 6, 21, 26, 28, 31, 35, 36, 39, 40})
        EXPECT_FALSE(m.offp(n).isNull()) << n;
    EXPECT_TRUE(m.offp(37).isNull());
    EXPECT_TRUE(m.offp(38).isNull());
    EXPECT_EQ(m.offp(6).width(), 480);
    EXPECT_EQ(m.offp(21).height(), 1752);
    EXPECT_TRUE(m.offp(28).transparent());
    EXPECT_FALSE(m.offp(6).transparent());
    EXPECT_EQ(m.offp(40).width(), 72);
}

TEST_F(Input, ControlHeldMakesAPressContextual)
{
    leaveTitle();
    // Only the press made while control is held is reported as contextual; the next press without
    // it clears the flag again.
    w.desktop.control = true;
    MAP_MouseDown(m, 600, 10, false);
    EXPECT_TRUE(fnakey(m, 1));
    w.desktop.control = false;
    MAP_MouseDown(m, 600, 10, false);
    EXPECT_FALSE(fnakey(m, 1));
}

TEST_F(Input, UnhandledPressesRecomposeTheFrame)
{
    leaveTitle();
    m.td(0) = int(ScreenMode::MoviesMode);
    const auto before = w.desktop.refreshes.size();
    // In MoviesMode the map bar routes to nothing, so the press comes back unhandled and must
    // still add exactly one refresh.
    EXPECT_FALSE(MAP_MouseDown(m, 10, 500, false)); // the map bar reaches no handler here
    EXPECT_EQ(w.desktop.refreshes.size(), before + 1);
}

TEST_F(Input, APressOutsideAPopupClosesIt)
{
    leaveTitle();
    m.mxy(0) = 2;
    m.td(1) = 60;
    // The box opens at (100, 50), so x 99 is one column left of it; that press must close the
    // pop-up and bring mxy(0) back to the 2 it held when daiawn ran, even though it was changed to
    // 4 in between.
    daiawn(m, 100, 50, 200, 100, -1);
    m.mxy(0) = 4;
    MAP_MouseDown(m, 99, 60, false);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mxy(0), 2);
}

TEST_F(Input, DragsAreThrottledToOneEveryTwoTicks)
{
    leaveTitle();
    m.tttime = 100;
    // A drag is acted on only when the tick count is at least two past tttime; at 101 the stamp
    // stays at 100, and at 102 it is renewed even though x 480 misses the map.
    w.desktop.tickCount = 101;
    MAP_MouseDrag(m, 10, 10);
    EXPECT_EQ(m.tttime, 100) << "one tick after the stamp is dropped";
    w.desktop.tickCount = 102;
    MAP_MouseDrag(m, 480, 10);
    EXPECT_EQ(m.tttime, 102) << "two ticks after it is acted on, also off the map";
}

TEST_F(Input, DragsReachTheMapOfALocationPopupFromItsCorner)
{
    leaveTitle();
    // A location pop-up at (60, 40) draws its map at (65, 45); a drag on that
    // map reaches the map handler, which notes the cell under it in td(3), td(4).
    m.td(1) = 21;
    m.awn(0) = 60;
    m.awn(1) = 40;
    struct Case {
        int x, y;
        bool reaches;
        int column, row;
    };
    // Cells are 24 pixels, so (65 + 72, 45 + 48) lands on column 3, row 2, and 479 pixels in gives
    // 479 / 24 = 19. Column 64, or 480 pixels past the map's corner, falls outside the map, and
    // td(3) and td(4) keep the -7 marker.
    const Case cases[] = {
        {65, 45, true, 0, 0},          {65 + 3 * 24, 45 + 2 * 24, true, 3, 2},
        {65 + 479, 45 + 479, true, 19, 19}, {64, 45, false, 0, 0},
        {65 + 480, 45, false, 0, 0},   {65, 45 + 480, false, 0, 0},
        {10, 10, false, 0, 0},
    };
    int tick = 100;
    for (const Case& c : cases) {
        m.td(3) = -7;
        m.td(4) = -7;
        m.tttime = tick;
        // Advancing the tick count by two before every drag lets each case pass the throttle.
        tick += 2;
        w.desktop.tickCount = tick;
        MAP_MouseDrag(m, c.x, c.y);
        EXPECT_EQ(m.td(3), c.reaches ? c.column : -7) << c.x << "," << c.y;
        EXPECT_EQ(m.td(4), c.reaches ? c.row : -7) << c.x << "," << c.y;
        EXPECT_EQ(m.tttime, tick) << "the stamp is renewed in every case";
    }
}

TEST_F(Input, DigitKeysReachTheChipMemoryOfTheirNumber)
{
    leaveTitle();
    for (int n = 0; n <= 9; ++n)
        m.qzmap(n) = 10 * n + 1;
    m.td(0) = int(ScreenMode::ObjectsMode);
    m.td(1) = 130;
    for (int n = 0; n <= 9; ++n) {
        Event_KeyDown(m, '0' + n);
        // With ObjectsMode and 130 in td(1), digit n is expected to put 0 in td(6) and memory n in
        // td(4).
        EXPECT_EQ(m.td(6), 0) << n;
        EXPECT_EQ(m.td(4), 10 * n + 1) << n;
    }
    // Without a terrain-palette pop-up a digit does nothing outside the terrain screen.
    m.td(1) = 0;
    m.td(4) = -7;
    Event_KeyDown(m, '5');
    EXPECT_EQ(m.td(4), -7);
}

TEST_F(Input, FnakeyReadsTheModifiers)
{
    w.desktop.shift = true;
    w.desktop.option = true;
    EXPECT_TRUE(fnakey(m, 0));
    // Index 0 follows shift and index 2 follows option; the out-of-range indexes 5 and -1 answer
    // false instead of failing.
    EXPECT_TRUE(fnakey(m, 2));
    EXPECT_FALSE(fnakey(m, 5));
    EXPECT_FALSE(fnakey(m, -1));
    w.desktop.shift = false;
    EXPECT_FALSE(fnakey(m, 0));
}

TEST_F(Input, KeysRecomposeOnlyWhereTheyAct)
{
    leaveTitle();
    struct Case {
        int mode, popup, key;
        bool recomposes;
    };
    // Digits recompose in the terrain screen or with 60, 130 or 131 in td(1); keys 13 and 3
    // recompose only with 60; 'a' never does. Event_KeyDown returns false in every case.
    const Case cases[] = {
        {int(ScreenMode::TerrainMode), 0, '3', true},
        {int(ScreenMode::TerrainMode), 60, '0', true},
        {int(ScreenMode::ObjectsMode), 0, '3', false},
        {int(ScreenMode::ObjectsMode), 131, '9', true},
        {int(ScreenMode::MoviesMode), 130, '5', true},
        {int(ScreenMode::ObjectsMode), 0, 13, false},
        {int(ScreenMode::ObjectsMode), 60, 13, true},
        {int(ScreenMode::ObjectsMode), 60, 3, true},
        {int(ScreenMode::TerrainMode), 0, 'a', false},
        {int(ScreenMode::TerrainMode), 60, 'a', false},
    };
    for (const Case& c : cases) {
        m.td(0) = c.mode;
        m.td(1) = c.popup;
        // Reset before each case, so a value left by an earlier key cannot carry into the next.
        m.awn(2) = 100;
        m.awn(3) = 100;
        const auto before = w.desktop.refreshes.size();
        EXPECT_FALSE(Event_KeyDown(m, c.key));
        EXPECT_EQ(w.desktop.refreshes.size() > before, c.recomposes) << c.mode << " " << c.popup << " " << c.key;
    }
}

} // namespace
