// Frame composition and the title screen.

#include "state/byte_text.h"
#include "app/frame.h"
#include "app/startup.h"
#include "render/sheets.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

// The background grey that every frame starts from; white pixels of the title picture come out as
// this grey because the picture is drawn with white as see-through.
constexpr QRgb kGrey = 0xFFEFEFEFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// Each test starts after Event_Open, so the title screen is already composed in ScreenBuffer
// before the test body runs.
class Frame : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
    void SetUp() override { Event_Open(m); }
};

TEST_F(Frame, TheTitlePictureIsDrawnWithWhiteSeeThrough)
{
    const Picture* title = titleG();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->width(), 128);
    ASSERT_EQ(title->height(), 124);
    EXPECT_TRUE(title->transparent());
    const Picture& screen = m.offp(ScreenBuffer);
    for (int y = 0; y < 124; ++y) {
        for (int x = 0; x < 128; ++x) {
            const QRgb source = title->pixel(x, y);
            // A white source pixel lets the grey background show through, and every other pixel
            // must be copied unchanged to its place offset by (388, 202).
            const QRgb expected = source == kWhite ? kGrey : source;
            ASSERT_EQ(screen.pixel(388 + x, 202 + y), expected) << x << "," << y;
        }
    }
    // The picture covers columns 388 to 515 and rows 202 to 325, so column 387 and the corner
    // (516, 326) lie one pixel outside it and must stay grey.
    EXPECT_EQ(screen.pixel(387, 202), kGrey);
    EXPECT_EQ(screen.pixel(516, 326), kGrey);
}

TEST_F(Frame, TheTitleLinesSitWhereTheLayoutPutsThem)
{
    Graphics& g = m.offg(ScreenBuffer);
    const std::string& title = kntext(u8"Ostrevane editer");
    // Left edge of a line centred in a 910-pixel span; for example, a string 200 pixels wide
    // starts at (910 - 200) / 2 = 355.
    const int left = (910 - g.stringWidth(title)) / 2;
    // Something dark is drawn just right of the title line's left edge, on its
    // baseline row or above it, and nothing left of it on that row.
    auto darkIn = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (qGray(m.offp(ScreenBuffer).pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // Ink within 13 columns of the computed edge, and none in the 20 columns before it, pins the
    // line's start to the centred position.
    EXPECT_TRUE(darkIn(left, left + 12, 360, 371));
    EXPECT_FALSE(darkIn(left - 20, left - 1, 360, 371));
    EXPECT_TRUE(darkIn(430, 440, 385, 395)) << "ver 0.51";
    const int platformLeft = (910 - g.stringWidth(kntext(u8"for Macintosh"))) / 2;
    EXPECT_TRUE(darkIn(platformLeft, platformLeft + 12, 400, 410)) << "the platform line";
    EXPECT_FALSE(darkIn(platformLeft - 20, platformLeft - 1, 400, 410)) << "the platform line is centred";
    EXPECT_TRUE(darkIn(715, 730, 615, 625)) << "the credit line";
    EXPECT_TRUE(darkIn(10, 20, 490, 500)) << "the tips block";
    EXPECT_TRUE(darkIn(22, 40, 625, 635)) << "the last tips line";
    EXPECT_FALSE(darkIn(0, 879, 0, 190)) << "nothing above the title picture";
}

TEST_F(Frame, EveryFrameStartsGreyAndEmptiesThePopupLayer)
{
    // Both layers are first filled with other colours, so the checks below can only pass if fnrver
    // repaints them.
    m.td(0) = int(ScreenMode::TerrainMode);
    m.offg(PopupLayerBuffer).setColor(1, 2, 3);
    m.offg(PopupLayerBuffer).fillRect(0, 0, 880, 650);
    m.offg(ScreenBuffer).setColor(9, 9, 9);
    m.offg(ScreenBuffer).fillRect(0, 0, 880, 650);
    fnrver(m);
    // After recomposing, the far corner of the screen is grey again, the pop-up layer is white,
    // and the pen is left black.
    EXPECT_EQ(m.offp(ScreenBuffer).pixel(879, 649), kGrey);
    EXPECT_EQ(m.offp(PopupLayerBuffer).pixel(500, 500), kWhite);
    EXPECT_EQ(m.offg(ScreenBuffer).color(), QColor(0, 0, 0));
    // The last refresh sent to the desktop covers the whole 880 by 650 canvas.
    EXPECT_EQ(w.desktop.refreshes.back(), QRect(0, 0, 880, 650));
}

TEST_F(Frame, TheTitleScreenIsDrawnAloneWhateverPopupIsSet)
{
    // The fixture never leaves the title screen, so a pop-up kind of 60 and a dark buffer
    // underneath must still leave the screen's corner grey.
    m.td(1) = 60;
    m.offg(UnderPopupBuffer).setColor(1, 2, 3);
    m.offg(UnderPopupBuffer).fillRect(0, 0, 880, 650);
    fnrver(m);
    EXPECT_EQ(m.offp(ScreenBuffer).pixel(0, 0), kGrey);
}

} // namespace
