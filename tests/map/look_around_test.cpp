// The look-around preview: the 13 × 13 cells around the look centre, seen
// from the centre's layer, across the edges of a looping map.

#include "map/map_fixture.h"

#include "app/frame.h"
#include "map/look_around.h"
#include "render/buffers.h"

namespace {

class LookAround : public MapTest {
protected:
    // Opens the preview with the look tool through the canvas, with the map
    // view at zoom 1 (12-pixel cells) and the clicked view cell on the centre.
    void openAt(int cx, int cy)
    {
        m.mxy(6) = 1;
        m.mxy(7) = 1;
        m.mxy(1) = cx - 7;
        m.mxy(2) = cy - 7;
        m.td(1) = 0;
        fnrver(m);
        click(7 * 12 + 2, 7 * 12 + 2);
        ASSERT_EQ(m.td(1), 133);
    }
    // Draws the preview as the pop-up drawing does: every cell, then the sprites.
    void drawPreview()
    {
        m.offg(PopupLayerBuffer).setColor(255, 255, 255);
        m.offg(PopupLayerBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
        for (int b = 0; b <= 12; ++b)
            for (int a = 0; a <= 12; ++a)
                fnpatu3(m, a, b);
        fnpatuigf2(m, m.td(2) - 6, m.td(3) - 6, 12, 12, m.awn(0) + 149 - 24 * m.td(2),
                   m.awn(1) + 149 - 24 * m.td(3));
    }
    QImage previewCell(int a, int b) const { return region(PopupLayerBuffer, 55 + 24 * a, 55 + 24 * b, 24, 24); }
    // Map cell (x, y) as the preview shows it uncovered.
    QImage ownCell(int x, int y) { return viewCell(m.mapd(0, x, y), m.mapd5(0, x, y), 0, 1); }
    void placeEvent(int n, int x, int y)
    {
        m.mida(0, 0, n, 0) = 2000 + n;
        m.mida(0, 0, n, 1) = x;
        m.mida(0, 0, n, 2) = y;
    }
    QImage withSprite(QImage cell, int n)
    {
        overlaySheetCell(cell, m.offp(GFNPCdBuffer), 24 * (n % 20), 24 * (n / 20));
        return cell;
    }
};

TEST_F(LookAround, ALoopingMapContinuesAcrossItsEdges)
{
    paintTestMap(0, 0, 0);
    placeEvent(1, 26, 2);
    placeEvent(2, 24, 3);
    openAt(2, 2);
    drawPreview();
    EXPECT_EQ(previewCell(0, 6), withSprite(ownCell(26, 2), 1)) << "column 26 sits left of column 0";
    EXPECT_EQ(previewCell(4, 6), ownCell(0, 2));
    EXPECT_EQ(previewCell(6, 0), ownCell(2, 26));
    EXPECT_EQ(previewCell(12, 12), ownCell(8, 8));
    // Column 24 lies two columns left of the window once carried across.
    for (int b = 0; b <= 12; ++b)
        for (int a = 0; a <= 12; ++a)
            if (!(a == 0 && b == 6))
                EXPECT_EQ(previewCell(a, b), ownCell((2 + a - 6 + 30) % 30, (2 + b - 6 + 30) % 30)) << a << "," << b;

    m.td(1) = 0;
    placeEvent(3, 3, 10);
    openAt(28, 10);
    drawPreview();
    for (int a = 8; a <= 12; ++a)
        EXPECT_EQ(previewCell(a, 5), ownCell(a - 8, 9)) << a;
    EXPECT_EQ(previewCell(11, 6), withSprite(ownCell(3, 10), 3));
}

TEST_F(LookAround, BeyondAMapThatDoesNotLoopTheOutsideChipShows)
{
    paintTestMap(0, 1, 8); // 60 cells, outside chip 7
    openAt(2, 2);
    m.mxy(3) = 1; // objects hidden in the map view: the preview still shows them
    m.mxy(6) = 3; // and it keeps 24-pixel cells
    drawPreview();
    for (int b = 0; b <= 12; ++b)
        for (int a = 0; a <= 12; ++a) {
            const bool outside = a < 4 || b < 4;
            EXPECT_EQ(previewCell(a, b), outside ? terrainCell(7, 1) : ownCell(a - 4, b - 4)) << a << "," << b;
        }
}

TEST_F(LookAround, TheCentresLayerDecidesWhatIsCovered)
{
    paintTestMap(0, 1, 8);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            m.mapd4(0, x, y) = x >= 3 && y >= 3 ? 3 : 0;
    m.mapd3(0, 0, 0) = 55;
    placeEvent(4, 4, 4);  // on layer 3: shown
    placeEvent(5, 1, 4);  // on layer 0: covered, not shown
    openAt(4, 4);
    drawPreview();
    EXPECT_EQ(previewCell(0, 0), terrainCell(55, 1)) << "outside the map: layer 0's picture";
    EXPECT_EQ(previewCell(3, 6), terrainCell(55, 1)) << "a layer-0 cell: its picture, no event";
    EXPECT_EQ(previewCell(6, 6), withSprite(ownCell(4, 4), 4));
    EXPECT_EQ(previewCell(12, 12), ownCell(10, 10));

    // Layer 0 without a picture: its cells show their own terrain and the
    // outside shows the outside chip.
    m.mapd3(0, 0, 0) = -1;
    drawPreview();
    EXPECT_EQ(previewCell(0, 0), terrainCell(7, 1));
    EXPECT_EQ(previewCell(3, 6), withSprite(ownCell(1, 4), 5));

    // No event page shown: no sprites.
    m.mxy(5) = 0;
    drawPreview();
    EXPECT_EQ(previewCell(6, 6), ownCell(4, 4));
}

TEST_F(LookAround, ACentreOutsideTheMapSeesFromLayerZero)
{
    paintTestMap(0, 0, 8);
    m.mapd4(0, 0, 0) = 2;
    m.mapd3(0, 2, 0) = 66;
    m.mapd4(0, 1, 0) = 5; // a layer without a picture
    openAt(-3, 2);
    EXPECT_TRUE(knwhan(m, 29, 29));
    EXPECT_FALSE(knwhan(m, 30, 0));
    EXPECT_FALSE(knwhan(m, 0, -1));
    drawPreview();
    EXPECT_EQ(previewCell(9, 4), terrainCell(66, 1));
    EXPECT_EQ(previewCell(10, 4), ownCell(1, 0));
    EXPECT_EQ(previewCell(9, 5), ownCell(0, 1));
    EXPECT_EQ(previewCell(0, 6), terrainCell(7, 1));
}

} // namespace
