// Painting the map through the canvas: the five brushes at every zoom in the
// terrain, objects and layers screens, drags, and the eyedroppers.

#include "map/map_fixture.h"

#include "app/frame.h"
#include "map/brushes.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Every test starts from test map 0 painted with (4, 1) and a frame already composed with fnrver,
// so each click is measured against a known screen and a known set of map arrays.
class Painting : public MapTest {
protected:
    Painting()
    {
        paintTestMap(0, 4, 1);
        fnrver(m);
    }
    // The canvas point in the middle of view cell (c, r).
    QPoint cellCentre(int c, int r) const
    {
        // Cell size follows the zoom in mxy(6): 24, 12, 8 or 6 pixels. At zoom 2, view cell (5, 6)
        // gives s = 8 and the point (44, 52), well inside the cell at any zoom.
        const int s = 24 / (m.mxy(6) + 1);
        return QPoint(c * s + s / 2, r * s + s / 2);
    }
};

// Whether a brush covers the cell (dx, dy) away from the pressed one.
bool brushCovers(int brush, int dx, int dy)
{
    // Brushes 0 to 2 use the taxicab distance and brushes 3 and 4 use the chessboard distance. The
    // cell (1, 1) has taxi 2 and chess 1, so brushes 2, 3 and 4 cover it and brush 1 does not.
    const int taxi = std::abs(dx) + std::abs(dy), chess = std::max(std::abs(dx), std::abs(dy));
    switch (brush) {
    case 0: return taxi == 0;
    case 1: return taxi <= 1;
    case 2: return taxi <= 2;
    case 3: return chess <= 1;
    case 4: return chess <= 2;
    // Any other brush number covers nothing, which matches the brush 7 case in
    // WhatBlocksOrChangesAStroke.
    default: return false;
    }
}

// Runs 3 screens × 4 zooms × 5 brushes, 60 strokes in all, each on a freshly painted map.
TEST_F(Painting, EveryBrushAtEveryZoomWritesItsCellsAndDrawsThem)
{
    constexpr int kModes[] = {int(ScreenMode::TerrainMode), int(ScreenMode::ObjectsMode), int(ScreenMode::LayersMode)};
    for (int mode : kModes) {
        for (int zoom = 0; zoom < 4; ++zoom) {
            for (int brush = 0; brush < 5; ++brush) {
                paintTestMap(0, 4, 1);
                m.td(0) = mode;
                m.mxy(6) = zoom;
                // The origin moves with the brush number, so each brush's stroke lands on a
                // different set of map cells.
                m.mxy(1) = 10 + brush;
                m.mxy(2) = 20;
                m.pal(1) = brush;
                m.pal(0) = 50; // terrain: chip 50 of page 2 (code 250); objects: 7 of page 1 (object 108)
                m.pal(2) = 2;
                if (mode == int(ScreenMode::ObjectsMode)) {
                    m.pal(0) = 7;
                    m.pal(2) = 1;
                }
                // pal(6) is the value the layers screen writes into mapd4; the layer check below
                // expects 6.
                m.pal(6) = 6;
                fnrver(m);
                const QImage before = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
                const std::size_t refreshes = w.desktop.refreshes.size();

                // The press lands on view cell (5, 6), so the map cell is the origin plus (5, 6).
                // At brush 2 that is (17, 26).
                const int c = 5, r = 6;
                click(cellCentre(c, r).x(), cellCentre(c, r).y());

                const int s = 24 / (zoom + 1);
                // The 7 × 7 window holds the largest brush, which reaches 2 cells, plus a ring of
                // cells that must stay as the fixture left them.
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const int mx = m.mxy(1) + c + dx, my = m.mxy(2) + r + dy;
                        const bool painted = brushCovers(brush, dx, dy);
                        // This formula restates the fixture's terrain pattern. At (17, 26) it
                        // gives (119 + 338) % 400 = 57.
                        const int terrain = painted && mode == int(ScreenMode::TerrainMode) ? 250 : (mx * 7 + my * 13) % 400;
                        // The fixture puts an object on every cell where mx + my is a multiple of
                        // 3 and leaves the other cells empty.
                        const int oldObject = (mx + my) % 3 == 0 ? 1 + (mx * 3 + my) % 1280 : 0;
                        const int object = painted && mode == int(ScreenMode::ObjectsMode) ? 108 : oldObject;
                        const int layer = painted && mode == int(ScreenMode::LayersMode) ? 6 : 0;
                        ASSERT_EQ(m.mapd(0, mx, my), terrain) << mode << "/" << zoom << "/" << brush;
                        ASSERT_EQ(m.mapd5(0, mx, my), object) << mode << "/" << zoom << "/" << brush;
                        ASSERT_EQ(m.mapd4(0, mx, my), layer) << mode << "/" << zoom << "/" << brush;
                        // Only painted cells are compared on screen. The swatch argument is the
                        // layer only in the layers screen.
                        if (painted)
                            ASSERT_EQ(region(ScreenBuffer, (c + dx) * s, (r + dy) * s, s, s),
                                      viewCell(terrain, object, mode == int(ScreenMode::LayersMode) ? layer : 0, zoom + 1))
                                << mode << "/" << zoom << "/" << brush << " cell " << dx << "," << dy;
                    }
                // A stroke redraws just its own cells instead of composing the whole frame, and
                // every pixel it changes lies inside a rectangle it refreshed.
                EXPECT_FALSE(frameComposedSince(refreshes)) << "painting draws only its cells";
                EXPECT_TRUE(unrefreshedChange(before, refreshes).isEmpty()) << mode << "/" << zoom << "/" << brush;
            }
        }
    }
}

TEST_F(Painting, ABrushReachesPastTheViewButDrawsOnlyWhatIsInIt)
{
    // With origin (5, 5), the 5 × 5 brush pressed on view cell (0, 0) covers map cells 3 to 7 on
    // both axes. Columns and rows 3 and 4 lie above and left of the view.
    m.mxy(1) = 5;
    m.mxy(2) = 5;
    m.pal(1) = 4;
    m.pal(0) = 3;
    m.pal(2) = 0;
    fnrver(m);
    const QImage before = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
    const std::size_t refreshes = w.desktop.refreshes.size();
    click(2, 2);
    for (int y = 3; y <= 7; ++y)
        for (int x = 3; x <= 7; ++x)
            EXPECT_EQ(m.mapd(0, x, y), 3) << x << "," << y;
    // (8, 5) lies one cell past the brush's reach, so it keeps the pattern value 56 + 65 = 121.
    EXPECT_EQ(m.mapd(0, 8, 5), (8 * 7 + 5 * 13) % 400);
    // Screen (48, 48) is view cell (2, 2), which is map cell (7, 7), the brush's far corner.
    EXPECT_EQ(region(ScreenBuffer, 48, 48, 24, 24), viewCell(3, m.mapd5(0, 7, 7), 0, 1));
    EXPECT_TRUE(unrefreshedChange(before, refreshes).isEmpty());
    // Everything from view row 3 down lies outside the brush and must be unchanged.
    EXPECT_EQ(region(ScreenBuffer, 0, 72, 480, 480 - 72), before.copy(0, 72, 480, 480 - 72))
        << "the cells outside the view are not drawn";

    // Near the lowest origin the brush finds no cell inside the map arrays.
    m.mxy(1) = -9;
    // At origin (-9, -9) the brush covers map cells -11 to -7 on both axes, none of them inside
    // the arrays, so cell (0, 0) keeps its pattern value 0.
    m.mxy(2) = -9;
    click(2, 2);
    EXPECT_EQ(m.mapd(0, 0, 0), 0);
}

TEST_F(Painting, WhatBlocksOrChangesAStroke)
{
    // Screen (30, 30) is view cell (1, 1), whose pattern terrain is 7 + 13 = 20.
    m.pal(1) = 0;
    // Nothing selected: nothing written.
    m.pal(0) = -1;
    click(30, 30);
    EXPECT_EQ(m.mapd(0, 1, 1), 20);
    // A brush that does not exist paints nothing.
    m.pal(0) = 1;
    m.pal(1) = 7;
    click(30, 30);
    EXPECT_EQ(m.mapd(0, 1, 1), 20);
    // Shift does not erase terrain.
    m.pal(1) = 0;
    w.desktop.shift = true;
    click(30, 30);
    // Shift in the terrain screen paints as usual, writing chip 1.
    EXPECT_EQ(m.mapd(0, 1, 1), 1);

    // Objects: Shift erases; with objects hidden nothing is written.
    m.td(0) = int(ScreenMode::ObjectsMode);
    m.mapd5(0, 1, 0) = 9;
    // Screen (36, 12) is view cell (1, 0). In the objects screen Shift clears its object 9 to 0.
    click(36, 12);
    EXPECT_EQ(m.mapd5(0, 1, 0), 0);
    w.desktop.shift = false;
    m.pal(0) = 4;
    m.pal(2) = 0;
    // With objects hidden the press writes nothing. Once they are shown, chip 4 of page 0 writes
    // object 5, as chip 7 of page 1 writes 108.
    m.mxy(3) = 1;
    click(36, 12);
    EXPECT_EQ(m.mapd5(0, 1, 0), 0);
    m.mxy(3) = 0;
    click(36, 12);
    EXPECT_EQ(m.mapd5(0, 1, 0), 5);

    // Layers: nothing selected writes nothing; Shift has no effect.
    m.td(0) = int(ScreenMode::LayersMode);
    m.pal(6) = -1;
    click(60, 12);
    EXPECT_EQ(m.mapd4(0, 2, 0), 0);
    // Shift does not stop the layers screen from writing pal(6).
    m.pal(6) = 9;
    w.desktop.shift = true;
    click(60, 12);
    EXPECT_EQ(m.mapd4(0, 2, 0), 9);
}

TEST_F(Painting, BeyondASmallMapTheCellIsWrittenWhileTheViewShowsTheOutsideChip)
{
    paintTestMap(0, 0, 6);
    m.mxy(1) = 30;
    m.mxy(2) = 30;
    m.pal(0) = 2;
    m.pal(1) = 0;
    fnrver(m);
    // The press is on view cell (10, 10), which is map cell (40, 40).
    click(10 * 24 + 3, 10 * 24 + 3);
    EXPECT_EQ(m.mapd(0, 40, 40), 2);
    // The array is written, but the screen shows the outside chip 5 there.
    EXPECT_EQ(region(ScreenBuffer, 240, 240, 24, 24), terrainCell(5, 1));
}

TEST_F(Painting, ADragPaintsAtMostOneStepEveryTwoTicks)
{
    m.pal(0) = 77;
    m.pal(1) = 0;
    // The press itself paints at once, before any tick passes.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m.mapd(0, 0, 0), 77);
    w.desktop.tickCount += 1;
    QTest::mouseMove(canvas(), QPoint(29, 5));
    EXPECT_NE(m.mapd(0, 1, 0), 77) << "one tick after the press: dropped";
    w.desktop.tickCount += 1;
    QTest::mouseMove(canvas(), QPoint(53, 5));
    EXPECT_EQ(m.mapd(0, 2, 0), 77);
    // Two ticks after the last paint the move paints again, here on cell (2, 1).
    w.desktop.tickCount += 2;
    QTest::mouseMove(canvas(), QPoint(53, 29));
    EXPECT_EQ(m.mapd(0, 2, 1), 77);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(53, 29));
    w.desktop.tickCount += 2;
    QTest::mouseMove(canvas(), QPoint(77, 29));
    EXPECT_NE(m.mapd(0, 3, 1), 77) << "after the release no drag paints";
}

// A terrain eyedropper case: the code under the cell and the selection it gives.
struct PickCase {
    // The terrain code put under cell (3, 3) before the Option-click.
    int code;
    int tool;    // pal(3)
    int chip;    // pal(0)
    int page;    // pal(2)
    int piece;   // pal(4)
    int base;    // pal(5)
    // Whether painting with the picked selection writes the same code back.
    bool paintsBack;
};

TEST_F(Painting, TheTerrainEyedropperTakesACodeApartAndPaintingBuildsItAgain)
{
    // Each code is a family start plus a base and a piece. For example, 1000 + 30 × 17 + 29 = 1539
    // expects tool 1, base 17 and piece 29, while the page keeps its preset 9.
    const PickCase cases[] = {
        {250, 0, 50, 2, 4, 4, true},
        {0, 0, 0, 0, 4, 4, true},
        {1000 + 30 * 17 + 29, 1, 0, 9, 29, 17, true},
        {5000 + 30 * 99 + 3, 3, 0, 9, 3, 99, true},
        {8000 + 150 * 12 + 149, 2, 0, 9, 149, 12, true},
        {8000 + 22500 + 150 * 144 + 5, 2, 1, 9, 5, 144, true},
        {53000 + 30 * 2 + 7, 4, 0, 9, 7, 2, true},
        {-1, 0, -1, 0, 4, 4, false},   // the void selects nothing: painting writes nothing
        {57000, 5, 0, 9, 4, 4, false}, // past the families: only the chip and the brush reset
    };
    for (const PickCase& c : cases) {
        m.td(0) = int(ScreenMode::TerrainMode);
        m.pal(3) = 5; // the copy-and-paste tool: an Option-click leaves it
        m.pal(1) = 3;
        m.pal(0) = 1;
        m.pal(2) = 9;
        m.pal(4) = 4;
        m.pal(5) = 4;
        m.mapd(0, 3, 3) = c.code;
        // Option turns the press into the eyedropper.
        w.desktop.option = true;
        const std::size_t refreshes = w.desktop.refreshes.size();
        click(3 * 24 + 5, 3 * 24 + 5);
        w.desktop.option = false;
        // The eyedropper composes a full frame, unlike a stroke.
        EXPECT_TRUE(frameComposedSince(refreshes)) << c.code;
        EXPECT_EQ(m.pal(3), c.tool) << c.code;
        EXPECT_EQ(m.pal(0), c.chip) << c.code;
        // In every case the brush goes back to 0, the single cell.
        EXPECT_EQ(m.pal(1), 0) << c.code;
        EXPECT_EQ(m.pal(2), c.page) << c.code;
        EXPECT_EQ(m.pal(4), c.piece) << c.code;
        EXPECT_EQ(m.pal(5), c.base) << c.code;
        if (c.tool == 5)
            continue;
        // The neighbouring cell (4, 3) is painted with the picked selection. The void case selects
        // chip -1, so 123 stays.
        m.mapd(0, 4, 3) = 123;
        click(4 * 24 + 5, 3 * 24 + 5);
        EXPECT_EQ(m.mapd(0, 4, 3), c.paintsBack ? c.code : 123) << c.code;
    }
}

TEST_F(Painting, TheObjectEyedropperTakesTheObjectOfACell)
{
    m.td(0) = int(ScreenMode::ObjectsMode);
    m.pal(0) = 5;
    m.pal(1) = 2;
    m.pal(2) = 0;
    m.mapd5(0, 1, 1) = 250; // chip 49 of page 2
    m.mapd5(0, 2, 1) = 0;
    w.desktop.option = true;
    std::size_t refreshes = w.desktop.refreshes.size();
    // Screen (30, 30) is cell (1, 1). Its object 250 gives chip 49 on page 2, and the brush resets
    // to 0.
    click(30, 30);
    EXPECT_EQ(m.pal(0), 49);
    EXPECT_EQ(m.pal(1), 0);
    EXPECT_EQ(m.pal(2), 2);
    EXPECT_TRUE(frameComposedSince(refreshes));

    refreshes = w.desktop.refreshes.size();
    // Screen (54, 30) is cell (2, 1), which holds no object.
    click(54, 30);
    EXPECT_EQ(m.pal(0), 49) << "a cell without an object changes nothing";
    EXPECT_TRUE(frameComposedSince(refreshes)) << "but the frame is composed all the same";

    // Outside the map arrays both eyedroppers do nothing and ask for the drags.
    m.mxy(1) = -9;
    for (int mode : {int(ScreenMode::TerrainMode), int(ScreenMode::ObjectsMode)}) {
        m.td(0) = mode;
        refreshes = w.desktop.refreshes.size();
        click(5, 5);
        EXPECT_FALSE(frameComposedSince(refreshes)) << mode;
        EXPECT_EQ(m.pal(0), 49) << mode;
    }

    // In the layers screen Option has no meaning: the press paints.
    m.td(0) = int(ScreenMode::LayersMode);
    m.mxy(1) = 0;
    m.pal(6) = 2;
    m.pal(1) = 0;
    // Option is still held here, yet cell (0, 0) gets layer 2.
    click(5, 5);
    EXPECT_EQ(m.mapd4(0, 0, 0), 2);
}

} // namespace
