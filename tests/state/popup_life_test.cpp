// The pop-up life cycle: opening over a frozen screen, the saved view, closing.

#include "app/frame.h"
#include "state/popup_life.h"
#include "app/startup.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

class PopupLife : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
    void SetUp() override
    {
        // Each test starts from an opened editor on the terrain screen.
        Event_Open(m);
        m.td(0) = int(ScreenMode::TerrainMode);
    }
    void paintScreen(int r, int g, int b)
    {
        m.offg(ScreenBuffer).setColor(r, g, b);
        // Fills the whole 880×650 buffer, so the corner pixel (879, 649) shows whether the full
        // screen was copied.
        m.offg(ScreenBuffer).fillRect(0, 0, 880, 650);
    }
};

TEST_F(PopupLife, OpeningSavesTheViewAndFreezesTheScreen)
{
    for (int i = 0; i <= 6; ++i)
        m.mxy(i) = i + 1;
    paintScreen(10, 20, 30);
    m.td(1) = 21;
    // daiawn stores its position and size in awn(0..3) and its last argument in awn(6). It copies
    // the view mxy(0..6) into awn(10..16) and copies the screen under the pop-up.
    daiawn(m, 60, 40, 490, 540, -1);
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(m.awn(10 + i), i + 1);
    EXPECT_EQ(m.awn(0), 60);
    EXPECT_EQ(m.awn(1), 40);
    EXPECT_EQ(m.awn(2), 490);
    EXPECT_EQ(m.awn(3), 540);
    EXPECT_EQ(m.awn(6), -1);
    EXPECT_EQ(m.offp(UnderPopupBuffer).pixel(879, 649), qRgb(10, 20, 30));

    // Inside the pop-up the user switches to map 3 and zooms in; closing undoes it.
    m.mxy(0) = 3;
    m.mxy(6) = 2;
    // Closing clears td(1) and the position awn(0..1), and restores mxy(0..6) from awn(10..16).
    closePopup(m);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.awn(0), 0);
    EXPECT_EQ(m.awn(1), 0);
    EXPECT_EQ(m.awn(2), 490) << "the size stays until the next opening";
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(m.mxy(i), i + 1);
}

TEST_F(PopupLife, TheMovieListsKeepTheFirstFrozenScreen)
{
    paintScreen(1, 2, 3);
    m.td(1) = 151;
    daiawn(m, 10, 10, 100, 100, -1);
    // Stands in for the palette, which draws the screen into the under-pop-up buffer on its own.
    m.offg(UnderPopupBuffer).drawPicture(m.offp(ScreenBuffer), 0, 0); // the palette copies it itself
    paintScreen(9, 9, 9);
    m.td(1) = 152;
    // Reopening, first as 152 and then as 151, must not copy the later 9,9,9 screen over the first
    // frozen one.
    daiawn(m, 10, 10, 100, 100, -1);
    m.td(1) = 151;
    daiawn(m, 10, 10, 100, 100, -1);
    EXPECT_EQ(m.offp(UnderPopupBuffer).pixel(5, 5), qRgb(1, 2, 3));
}

TEST_F(PopupLife, FramesShowTheFrozenScreenWhileAPopupIsOpen)
{
    paintScreen(10, 20, 30);
    m.td(1) = 60;
    daiawn(m, 100, 50, 200, 100, -1);
    // While a pop-up is open, a frame draws the frozen screen instead of a fresh one.
    fnrver(m);
    EXPECT_EQ(m.offp(ScreenBuffer).pixel(0, 0), qRgb(10, 20, 30));
    closePopup(m);
    fnrver(m);
    // After closing, the frame is drawn normally again, starting from its grey background.
    EXPECT_EQ(m.offp(ScreenBuffer).pixel(0, 0), qRgb(239, 239, 239)) << "the normal frame starts grey";
}

TEST_F(PopupLife, DaimapSaveAndRestoreIsTheIdentity)
{
    for (int i = 0; i <= 8; ++i)
        m.mxy(i) = 10 + i;
    // daimap(0) saves mxy(0..8) and daimap(1) puts them back, so the pair leaves the view
    // unchanged.
    daimap(m, 0);
    daimap(m, 1);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(m.mxy(i), 10 + i);
}

TEST_F(PopupLife, FnclsClosesWithoutRestoringAndReentersTheMode)
{
    m.td(0) = int(ScreenMode::TitleMode);
    m.td(1) = 30;
    m.awn(0) = 77;
    m.awn(10) = 4;
    m.mxy(0) = 2;
    m.mxy(1) = 40;
    m.mxy(5) = 0;
    // fncls clears td(1) and resets mxy without reading the saved view. awn(0) and the screen mode
    // stay as they were.
    fncls(m);
    EXPECT_EQ(m.td(0), int(ScreenMode::TitleMode));
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.awn(0), 77);
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(1), 0);
    EXPECT_EQ(m.mxy(5), 1);
}

} // namespace
