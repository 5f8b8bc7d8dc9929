// The tab bar of the main panel: which press enters which screen mode, the
// start values each mode gets, and the red frame of the current tab.

#include "panel/panel_fixture.h"

#include "state/byte_text.h"

#include <QDir>
#include <QFile>

namespace {

// Opaque red, the colour of the current tab's outline and of chosen rows.
constexpr QRgb kRed = 0xFFFF0000u;

TEST_F(PanelTest, TheTabBoxEndsAtItsEdges)
{
    struct Case {
        int x, y;
        ScreenMode expected;
    };
    // Tabs span panel x 40 to 309 and y 0 to 29, 30 points each. A press just outside, at x 39, x
    // 310 or y 30, leaves the layers mode entered before it.
    const Case cases[] = {
        {40, 0, ScreenMode::TerrainMode},      {69, 29, ScreenMode::TerrainMode},
        {70, 0, ScreenMode::ObjectsMode},      {309, 29, ScreenMode::ItemDatabaseMode},
        {39, 15, ScreenMode::LayersMode},      {310, 15, ScreenMode::LayersMode},
        {100, 30, ScreenMode::LayersMode},
    };
    for (const Case& c : cases) {
        enter(ScreenMode::LayersMode);
        press(c.x, c.y);
        EXPECT_EQ(m.td(0), int(c.expected)) << c.x << "," << c.y;
    }
}

TEST_F(PanelTest, EveryTabEntersItsModeWithItsStartValuesAndFrame)
{
    struct Case {
        ScreenMode mode;
        int pal0, pal3, pal6;
    };
    const Case cases[] = {
        {ScreenMode::TerrainMode, -1, 0, 0},      {ScreenMode::ObjectsMode, -1, 0, 0},
        {ScreenMode::LayersMode, 0, 0, -1},       {ScreenMode::MapEventsMode, 0, 0, 0},
        {ScreenMode::MoviesMode, 0, 0, 0},        {ScreenMode::SpecialEventsMode, 0, 0, 0},
        {ScreenMode::ScenarioItemsMode, 0, 0, 0}, {ScreenMode::ItemCatalogueMode, 0, 1, 0},
        {ScreenMode::ItemDatabaseMode, 0, 0, 0},
    };
    // A tab press enters its mode the same way with any modifier held.
    for (const Keys keys : {Keys{}, kShift, kOption, kContextual}) {
        for (const Case& c : cases) {
            for (int i = 0; i <= 6; ++i)
                m.pal(i) = 5;
            enter(c.mode, keys);
            const int t = int(c.mode);
            EXPECT_EQ(m.td(0), t);
            // Layers mode starts pal(6) at -1, the terrain and objects modes start pal(0) at -1,
            // and the item catalogue starts pal(3) at 1; the other checked registers start at 0.
            EXPECT_EQ(m.pal(0), c.pal0) << t;
            EXPECT_EQ(m.pal(1), 0) << t;
            EXPECT_EQ(m.pal(2), 0) << t;
            EXPECT_EQ(m.pal(3), c.pal3) << t;
            EXPECT_EQ(m.pal(4), 0) << t;
            EXPECT_EQ(m.pal(6), c.pal6) << t;
            // the current tab's outline is red on its four sides, the others not
            for (int tab = 0; tab < 9; ++tab) {
                const bool current = tab == t;
                // Canvas x 520 + 30 · tab and 549 + 30 · tab are the tab's left and right edges,
                // and x 535 + 30 · tab is its middle on the top and bottom lines.
                EXPECT_EQ(at(520 + 30 * tab, 15) == kRed, current) << "tab " << tab << " in mode " << t;
                EXPECT_EQ(at(549 + 30 * tab, 15) == kRed, current) << "tab " << tab << " in mode " << t;
            }
            EXPECT_EQ(at(535 + 30 * t, 0), kRed);
            EXPECT_EQ(at(535 + 30 * t, 29), kRed);
        }
    }
}

TEST_F(PanelTest, ATabPressEntersTheModeAgain)
{
    enter(ScreenMode::MapEventsMode);
    // A list page, a row and a script page are all chosen before re-entering, to show that a
    // second press on the current tab resets all three.
    press(120, 80);  // list page 8
    press(10, 170);  // row 2
    m.pal(5) = 4;
    enter(ScreenMode::MapEventsMode);
    EXPECT_EQ(m.pal(1), 0);
    EXPECT_EQ(m.pal(4), 0);
    EXPECT_EQ(m.pal(5), 0);

    enter(ScreenMode::LayersMode);
    press(10, 60);
    EXPECT_EQ(m.pal(6), 0);
    enter(ScreenMode::LayersMode);
    EXPECT_EQ(m.pal(6), -1) << "the layer row is unmarked again";

    m.mov(3, 0) = std::string(1, '\0');
    enter(ScreenMode::MoviesMode);
    press(50, 95); // movie 3
    EXPECT_EQ(m.pal(1), 3);
    enter(ScreenMode::MoviesMode);
    EXPECT_EQ(m.pal(1), 0);
    EXPECT_EQ(m.pal(2), 0);
}

TEST_F(PanelTest, SwitchingKeepsTheMapAndTheView)
{
    // The map and view registers mxy 0, 1, 2 and 6 must survive every tab press.
    m.mxy(0) = 2;
    m.mxy(1) = 30;
    m.mxy(2) = 40;
    m.mxy(6) = 1;
    for (int t = 0; t < 9; ++t) {
        enter(ScreenMode(t));
        EXPECT_EQ(m.mxy(0), 2);
        EXPECT_EQ(m.mxy(1), 30);
        EXPECT_EQ(m.mxy(2), 40);
        EXPECT_EQ(m.mxy(6), 1);
    }
}

TEST_F(PanelTest, PagelessModesAnswerNoPressBelowTheTabs)
{
    for (const ScreenMode mode : {ScreenMode::ObjectsMode, ScreenMode::ScenarioItemsMode}) {
        enter(mode);
        const QImage before = m.offp(ScreenBuffer).image().copy(480, 30, 400, 500);
        // The press grid, 41 by 37 points apart, covers the panel below the tabs. No press may
        // change the mode, open a pop-up or redraw the 400 × 500 area.
        for (int y = 40; y < 530; y += 37)
            for (int x = 0; x < 400; x += 41)
                press(x, y);
        EXPECT_EQ(m.td(0), int(mode));
        EXPECT_EQ(m.td(1), 0);
        EXPECT_EQ(m.offp(ScreenBuffer).image().copy(480, 30, 400, 500), before);
    }
}

TEST_F(PanelTest, ThePanelUnderAPopupIsTheOneBeforeThePress)
{
    enter(ScreenMode::MapEventsMode);
    const QImage before = m.offp(ScreenBuffer).image().copy(480, 0, 400, 530);
    press(30, 170); // row 2's sprite: the graphic picker; the frame moves only after it closes
    ASSERT_EQ(m.td(1), 1);
    // UnderPopupBuffer must hold the panel as it was before the press that opened the picker.
    EXPECT_EQ(m.offp(UnderPopupBuffer).image().copy(480, 0, 400, 530), before);
}

} // namespace
