// The map overlays: the picked location of a location pop-up and the block of
// the copy-and-paste tool, composed into the frame or drawn after a scroll step.

#include "map/map_fixture.h"

#include "state/byte_text.h"
#include "app/frame.h"
#include "map/map_view.h"
#include "map/overlays.h"
#include "map/scrolling.h"
#include "render/buffers.h"

#include <string>

namespace {

class Overlays : public MapTest {
protected:
    Overlays() { paintTestMap(0, 4, 1); }

    // Composes a location pop-up's map as the pop-up drawing does, into a
    // cleared pop-up layer.
    void composeLocationPopup(int kind)
    {
        m.td(1) = kind;
        m.awn(0) = 60;
        m.awn(1) = 40;
        m.offg(PopupLayerBuffer).setColor(255, 255, 255);
        m.offg(PopupLayerBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
        m.offg(PopupLayerBuffer).setColor(0, 0, 0);
        fnomap(m, 65, 45, PopupLayerBuffer);
    }
    // Whether a text shows at (x, baseline y) of the pop-up layer as the
    // buffer's font draws it over the map bar, whose look-tool button is
    // covered grey inside a pop-up.
    bool popupTextShows(const std::string& text, int x, int y)
    {
        Graphics& g = m.offg(kExpectedScreen);
        g.drawPicture(m.offp(GFmapSBuffer), 65, 525);
        g.setColor(239, 239, 239);
        g.fillRect(65 + 330, 525 + 10, 30, 30);
        g.setColor(0, 0, 0);
        g.setFont(QStringLiteral("Osaka"));
        g.drawString(text, x, y);
        const int w = g.stringWidth(text) + 2;
        return region(PopupLayerBuffer, x - 1, y - 11, w, 14) == region(kExpectedScreen, x - 1, y - 11, w, 14);
    }
    // Whether the cs × cs outline at (x, y) of buffer n is red all round.
    bool redFrameAt(int n, int x, int y, int cs)
    {
        for (int i = 0; i < cs; ++i)
            if (at(n, x + i, y) != kRed || at(n, x + i, y + cs - 1) != kRed || at(n, x, y + i) != kRed ||
                at(n, x + cs - 1, y + i) != kRed)
                return false;
        return at(n, x + cs, y) != kRed && at(n, x + 1, y + 1) != kRed;
    }
};

TEST_F(Overlays, ALocationPopupShowsThePickedPlaceUnderAndOnItsMap)
{
    m.mxy(0) = 2;
    m.mxy(1) = -9;
    m.mxy(2) = 0;
    m.td(3) = -3;
    m.td(4) = 5;
    composeLocationPopup(24);
    EXPECT_TRUE(popupTextShows(kntext(u8"MAP") + "2", 400, 540));
    EXPECT_TRUE(popupTextShows(kntext(u8"X軸") + "-3", 440, 540));
    EXPECT_TRUE(popupTextShows(kntext(u8"Y軸") + "5", 490, 540));
    EXPECT_TRUE(redFrameAt(PopupLayerBuffer, 65 + 6 * 24, 45 + 5 * 24, 24));

    m.mxy(6) = 3;
    composeLocationPopup(23);
    EXPECT_TRUE(redFrameAt(PopupLayerBuffer, 65 + 6 * 6, 45 + 5 * 6, 6)) << "a 6 × 6 frame at zoom 3";

    // A picked cell out of view gets no mark; the line stays.
    m.td(3) = 200;
    composeLocationPopup(21);
    EXPECT_TRUE(popupTextShows(kntext(u8"X軸") + "200", 440, 540));
    for (int y = 45; y < 45 + 480; ++y)
        for (int x = 65; x < 65 + 480; ++x)
            ASSERT_NE(at(PopupLayerBuffer, x, y), kRed) << x << "," << y;

    // A number that opens no location picker, such as 39, shows neither.
    m.td(3) = -3;
    composeLocationPopup(39);
    EXPECT_FALSE(popupTextShows(kntext(u8"X軸") + "-3", 440, 540));
    EXPECT_FALSE(redFrameAt(PopupLayerBuffer, 65 + 6 * 6, 45 + 5 * 6, 6));
}

TEST_F(Overlays, AScrollStepInALocationPopupMovesTheMarkWithTheMap)
{
    m.mxy(1) = 0;
    m.mxy(2) = 0;
    m.td(3) = 4;
    m.td(4) = 7;
    composeLocationPopup(24);
    m.offg(ScreenBuffer).drawPicture(m.offp(PopupLayerBuffer), 0, 0);
    const std::size_t refreshes = w.desktop.refreshes.size();
    fnido6(m);
    EXPECT_TRUE(redFrameAt(ScreenBuffer, 65 + 3 * 24, 45 + 7 * 24, 24));
    EXPECT_EQ(w.desktop.refreshes.back(), QRect(65 + 3 * 24, 45 + 7 * 24, 24, 24));
    EXPECT_GT(w.desktop.refreshes.size(), refreshes + 1);
}

TEST_F(Overlays, TheCopyToolShowsItsAnchorAndItsBlock)
{
    m.pal(3) = 5;
    m.pal(0) = 0;
    m.cvd(0) = 0;
    m.cvd(1) = 0;
    m.cvd(2) = 4;
    m.cvd(3) = 2;
    fnrver(m);
    EXPECT_TRUE(redFrameAt(ScreenBuffer, 0, 0, 72) == false) << "the block is 120 × 72, not square";
    for (int x = 0; x < 120; ++x) {
        ASSERT_EQ(at(ScreenBuffer, x, 0), kRed) << x;
        ASSERT_EQ(at(ScreenBuffer, x, 71), kRed) << x;
    }
    for (int y = 0; y < 72; ++y) {
        ASSERT_EQ(at(ScreenBuffer, 0, y), kRed) << y;
        ASSERT_EQ(at(ScreenBuffer, 119, y), kRed) << y;
    }
    EXPECT_NE(at(ScreenBuffer, 120, 0), kRed);
    EXPECT_NE(at(ScreenBuffer, 0, 72), kRed);

    // The copy icon over the anchor cell, 23 × 23, its white see-through.
    QImage cell = viewCell(m.mapd(0, 0, 0), m.mapd5(0, 0, 0), 0, 1);
    QImage icon = cell.copy(0, 0, 23, 23);
    overlaySheetCell(icon, m.offp(GFnorimonoBuffer), 192, 0);
    EXPECT_EQ(region(ScreenBuffer, 1, 1, 22, 22), icon.copy(1, 1, 22, 22));
    EXPECT_EQ(region(ScreenBuffer, 1, 23, 22, 1), cell.copy(1, 23, 22, 1)) << "the icon's last row is the cell's";

    // Paste mode: blue, the clipboard's size, the paste icon.
    m.pal(0) = 1;
    m.cvd(6) = 2;
    m.cvd(7) = 3;
    fnrver(m);
    EXPECT_EQ(at(ScreenBuffer, 71, 95), kBlue);
    EXPECT_EQ(at(ScreenBuffer, 71, 0), kBlue);
    EXPECT_NE(at(ScreenBuffer, 72, 0), kBlue);
    EXPECT_NE(at(ScreenBuffer, 119, 0), kRed);
    icon = cell.copy(0, 0, 23, 23);
    overlaySheetCell(icon, m.offp(GFnorimonoBuffer), 216, 0);
    EXPECT_EQ(region(ScreenBuffer, 1, 1, 22, 22), icon.copy(1, 1, 22, 22));

    // Another sub-tool: the overlay is gone from the next frame.
    m.pal(3) = 0;
    fnrver(m);
    EXPECT_EQ(region(ScreenBuffer, 0, 0, 24, 24), cell);
    EXPECT_NE(at(ScreenBuffer, 71, 95), kBlue);
}

TEST_F(Overlays, AnAnchorOutOfViewLeavesOnlyThePartOfTheBlockThatReachesIn)
{
    m.pal(3) = 5;
    m.pal(0) = 0;
    m.mxy(6) = 1; // 12-pixel cells
    m.cvd(0) = -2;
    m.cvd(1) = 1;
    m.cvd(2) = 4;
    m.cvd(3) = 0;
    fnrver(m);
    for (int x = 0; x < 36; ++x)
        ASSERT_EQ(at(ScreenBuffer, x, 12), kRed) << x;
    EXPECT_EQ(at(ScreenBuffer, 35, 23), kRed);
    EXPECT_NE(at(ScreenBuffer, 36, 12), kRed);
    EXPECT_EQ(region(ScreenBuffer, 1, 13, 10, 10),
              viewCell(m.mapd(0, 0, 1), m.mapd5(0, 0, 1), 0, 2).copy(1, 1, 10, 10))
        << "no icon: the anchor is out of view";
}

TEST_F(Overlays, ScrollingKeepsTheBlockWhereAComposedFrameHasIt)
{
    m.pal(3) = 5;
    m.pal(0) = 1;
    m.cvd(6) = 6;
    m.cvd(7) = 3;
    struct Case {
        void (*scroll)(MAIN&);
        int dx; // where the anchor lies: just beyond the edge the view moves to
        int dy;
    };
    const Case cases[] = {{fnido8, 3, -1}, {fnido2, 3, 0}, {fnido4, -1, 3}, {fnido6, 0, 3}};
    for (int zoom = 0; zoom < 4; ++zoom)
        for (const Case& c : cases) {
            const int n = 20 * (zoom + 1);
            m.mxy(6) = zoom;
            m.mxy(1) = 10;
            m.mxy(2) = 10;
            m.cvd(0) = 10 + (c.dx == 0 ? n : c.dx);
            m.cvd(1) = 10 + (c.dy == 0 ? n : c.dy);
            fnrver(m);
            const QImage before = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
            const std::size_t refreshes = w.desktop.refreshes.size();
            c.scroll(m); // brings the anchor into view with the new strip
            EXPECT_TRUE(unrefreshedChange(before, refreshes).isEmpty());
            const QImage scrolled = region(ScreenBuffer, 0, 0, kViewSize, kViewSize);
            fnrver(m);
            EXPECT_EQ(scrolled, region(ScreenBuffer, 0, 0, kViewSize, kViewSize))
                << "zoom " << zoom << " anchor " << m.cvd(0) << "," << m.cvd(1);
        }
}

} // namespace
