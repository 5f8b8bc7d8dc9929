// Presses on the map bar under the map view, through the canvas.

#include "map/map_fixture.h"

#include "map/map_bar.h"

namespace {

// Every bar press goes through the canvas, with bar point y shifted down by 480 because the bar
// lies under the 480-pixel map view.
class MapBar : public MapTest {
protected:
    // A press on the bar at bar point (x, y), plain or contextual.
    void press(int x, int y, bool contextual = false)
    {
        // The refresh count is taken before the press, so frameComposedSince looks only at
        // refreshes that this press caused.
        const std::size_t refreshes = w.desktop.refreshes.size();
        if (contextual)
            rightClick(x, 480 + y);
        else
            click(x, 480 + y);
        EXPECT_TRUE(frameComposedSince(refreshes)) << "every bar press recomposes the frame";
    }
};

TEST_F(MapBar, TheMapButtonsSwitchTheCurrentMap)
{
    struct Case {
        int x;
        int y;
        int map; // -1: unchanged
    };
    // The points probe the button edges, and the cases fit 30-pixel map buttons starting at x 10
    // over rows 10 to 39: x 69 selects map 1, x 70 selects map 2, and x 9, x 160, row 9 and row 40
    // miss.
    const Case cases[] = {{10, 10, 0}, {159, 39, 4}, {70, 25, 2}, {69, 25, 1}, {160, 20, -1},
                          {40, 9, -1}, {40, 40, -1}, {9, 20, -1}};
    for (const Case& c : cases) {
        // Resetting mxy(0) to 3 before every press makes a missed button show up as 3.
        m.mxy(0) = 3;
        press(c.x, c.y);
        EXPECT_EQ(m.mxy(0), c.map < 0 ? 3 : c.map) << c.x << "," << c.y;
    }
    // Pop-ups 21 and 23 pick places on the current map: their map buttons do
    // nothing; in pop-up 24 they switch the map the pop-up shows.
    for (int kind : {21, 23, 24}) {
        m.td(1) = kind;
        m.mxy(0) = 3;
        // Called directly with bar coordinates: (15, 15) lies on the map 0 button.
        fnmausmap2(m, 15, 15);
        EXPECT_EQ(m.mxy(0), kind == 24 ? 0 : 3) << kind;
    }
}

TEST_F(MapBar, TheSwitchesAndSteppers)
{
    press(170, 10);
    EXPECT_EQ(m.mxy(3), 1);
    press(199, 39);
    EXPECT_EQ(m.mxy(3), 0);

    // Each plain press at x 225 raises mxy(4) by one, and the press after 10 wraps it to 0.
    for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) {
        press(225, 20);
        EXPECT_EQ(m.mxy(4), expected);
    }
    press(210, 20, true);
    EXPECT_EQ(m.mxy(4), 10) << "a contextual press on 0 wraps to 10";

    m.mxy(5) = 0;
    // With Shift held, each stepper press moves by ten.
    w.desktop.shift = true;
    press(250, 20);
    EXPECT_EQ(m.mxy(5), 10);
    press(279, 20);
    EXPECT_EQ(m.mxy(5), 0) << "10 + 10 passes 16 and wraps to 0";

    // Whatever the start, ten steps are clamped: up lands on 0 and a contextual press lands on 3.
    for (int start : {0, 1, 3}) {
        m.mxy(6) = start;
        press(300, 20);
        EXPECT_EQ(m.mxy(6), 0) << "Shift: ten steps pass the top";
        m.mxy(6) = start;
        press(300, 20, true);
        EXPECT_EQ(m.mxy(6), 3) << "contextual Shift: ten steps pass the bottom";
    }
    w.desktop.shift = false;
}

// From zoom 0, a press raises mxy(6) to 1, and the origin column 130 is pulled down to 119. A
// contextual press wraps to zoom 3, where row 100 becomes 79 and the low end -9 is left alone.
TEST_F(MapBar, ZoomingOutPullsTheOriginBackIntoRange)
{
    m.mxy(6) = 0;
    m.mxy(1) = 130;
    m.mxy(2) = 5;
    press(290, 10);
    EXPECT_EQ(m.mxy(6), 1);
    EXPECT_EQ(m.mxy(1), 119);
    EXPECT_EQ(m.mxy(2), 5);

    m.mxy(6) = 0;
    m.mxy(1) = -9;
    m.mxy(2) = 100;
    press(319, 39, true);
    EXPECT_EQ(m.mxy(6), 3);
    EXPECT_EQ(m.mxy(1), -9) << "the low end holds";
    EXPECT_EQ(m.mxy(2), 79);
}

TEST_F(MapBar, TheLookToolTogglesOnlyWithoutAPopup)
{
    press(330, 10);
    EXPECT_EQ(m.mxy(7), 1);
    press(359, 39);
    EXPECT_EQ(m.mxy(7), 0);
    press(360, 20);
    EXPECT_EQ(m.mxy(7), 0) << "past the button";
    // With td(1) set to 24, the pop-up kind used above, the look button is ignored.
    m.td(1) = 24;
    fnmausmap2(m, 340, 20);
    EXPECT_EQ(m.mxy(7), 0);
}

TEST_F(MapBar, PressesBesideTheButtonsChangeNothing)
{
    // The gaps between the buttons, the bar's right end, and the rows above
    // and below the buttons.
    const QPoint gaps[] = {{5, 20},   {160, 20}, {169, 20}, {200, 20}, {209, 20}, {240, 20}, {249, 20},
                           {280, 20}, {289, 20}, {320, 20}, {329, 20}, {360, 20}, {479, 49}, {300, 9},
                           {185, 40}, {225, 0},  {265, 49}, {345, 9}};
    // These values are distinct and reset before every press, so any change to any mxy slot shows.
    const int view[] = {2, 5, 7, 0, 4, 9, 2, 0};
    for (const QPoint& p : gaps) {
        for (int i = 0; i < 8; ++i)
            m.mxy(i) = view[i];
        press(p.x(), p.y());
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(m.mxy(i), view[i]) << "mxy(" << i << ") after a press at " << p.x() << "," << p.y();
    }
}

TEST_F(MapBar, OtherScreensHaveNoMapBar)
{
    // Even outside the terrain screen, press still expects a composed frame.
    m.td(0) = int(ScreenMode::MoviesMode);
    m.mxy(3) = 0;
    press(180, 20);
    EXPECT_EQ(m.mxy(3), 0);
}

} // namespace
