// The map view: cells, objects, layer pictures and swatches, event sprites and
// the marks of the map bar, drawn by the frame composition.

#include "map/map_fixture.h"

#include "state/byte_text.h"
#include "app/frame.h"
#include "map/map_view.h"
#include "render/buffers.h"

#include <string>

namespace {

class MapView : public MapTest {
protected:
    // Places map event (0, area, n) on a cell with a graphic code, present on
    // event page `page` only.
    void placeEvent(int area, int n, int x, int y, int code, int page)
    {
        m.mida(0, area, n, 0) = code;
        m.mida(0, area, n, 1) = x;
        m.mida(0, area, n, 2) = y;
        for (int p = 0; p < 16; ++p)
            m.mids(0, area, n, p) = p == page;
    }
    // Lays the sprite of a graphic code (objects and people only) over a cell.
    void overlaySprite(QImage& cell, int code)
    {
        const int sheet = code >= 2000 ? GFNPCdBuffer : GFOBJBuffer;
        const int n = code >= 2000 ? code - 2000 : code;
        overlaySheetCell(cell, m.offp(sheet), 24 * (n % 20), 24 * (n / 20));
    }
};

TEST_F(MapView, EveryCellShowsItsTerrainObjectAndSpritesAtEveryZoom)
{
    paintTestMap(0, 1, 6); // 60 cells a side, outside chip 5
    placeEvent(0, 0, 2, 3, 2005, 0);
    placeEvent(1, 7, 2, 3, 45, 0);    // later on the same cell: drawn on top
    placeEvent(0, 1, 4, 4, 2010, 3);  // on another page: not drawn
    placeEvent(4, 199, 70, 70, 17, 0); // outside the map but inside 0..149: over the outside chip

    struct Case {
        int zoom;
        int ox;
        int oy;
    };
    const Case cases[] = {{0, -9, -9}, {1, 0, 0}, {2, 20, -5}, {3, 0, 0}, {3, 60, 55}};
    for (const Case& c : cases) {
        m.mxy(6) = c.zoom;
        m.mxy(1) = c.ox;
        m.mxy(2) = c.oy;
        fnrver(m);
        const int s = 24 / (c.zoom + 1), n = 20 * (c.zoom + 1);
        int mismatches = 0;
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col) {
                const int mx = c.ox + col, my = c.oy + r;
                const bool inside = mx >= 0 && mx < 60 && my >= 0 && my < 60;
                QImage cell = inside ? viewCell(m.mapd(0, mx, my), m.mapd5(0, mx, my), 0, c.zoom + 1)
                                     : viewCell(5, 0, 0, c.zoom + 1);
                if (mx == 2 && my == 3) {
                    overlaySprite(cell, 2005);
                    overlaySprite(cell, 45);
                }
                if (mx == 70 && my == 70)
                    overlaySprite(cell, 17);
                if (region(ScreenBuffer, col * s, r * s, s, s) != cell)
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "zoom " << c.zoom << " origin " << c.ox << "," << c.oy;
    }
}

TEST_F(MapView, BeyondALoopingMapTheViewShowsTheVoid)
{
    paintTestMap(0, 0, 0);
    m.mxy(1) = -9;
    m.mxy(2) = 25;
    fnrver(m);
    EXPECT_EQ(region(ScreenBuffer, 0, 0, 24, 24), terrainCell(-1, 1)) << "left of the map";
    EXPECT_EQ(region(ScreenBuffer, 9 * 24, 0, 24, 24), viewCell(m.mapd(0, 0, 25), m.mapd5(0, 0, 25), 0, 1));
    EXPECT_EQ(region(ScreenBuffer, 9 * 24, 5 * 24, 24, 24), terrainCell(-1, 1))
        << "the view does not wrap: below row 29 is void";
}

TEST_F(MapView, TheLayerViewHidesOtherLayersAndTheLayersScreenShowsSwatches)
{
    paintTestMap(0, 0, 1);
    const int terrain = m.mapd(0, 0, 0);
    m.mapd5(0, 0, 0) = 33;
    struct Case {
        int mode;
        int layerView;  // mxy(4)
        int layer;      // of the cell
        int picture;    // the layer's picture, -1 none
        int objectsOff; // mxy(3)
        int shownTerrain;
        int shownObject;
        int swatch;
    };
    const Case cases[] = {
        {int(ScreenMode::TerrainMode), 3, 2, 7, 0, terrain, 33, 0},    // the layer the view is in
        {int(ScreenMode::TerrainMode), 3, 5, 9, 0, 9, 0, 0},           // another layer with a picture
        {int(ScreenMode::TerrainMode), 3, 5, -1, 0, terrain, 33, 0},   // another layer without one
        {int(ScreenMode::TerrainMode), 0, 5, 9, 0, terrain, 33, 0},    // no layer view
        {int(ScreenMode::TerrainMode), 0, 0, 9, 1, terrain, 0, 0},     // objects hidden
        {int(ScreenMode::LayersMode), 0, 4, 9, 0, terrain, 33, 4},     // swatch over the terrain
        {int(ScreenMode::LayersMode), 1, 4, 9, 0, 9, 0, 4},            // swatch over the layer picture
        {int(ScreenMode::LayersMode), 0, 0, 9, 0, terrain, 33, 0},     // layer 0 has no swatch
        {int(ScreenMode::ObjectsMode), 0, 4, 9, 0, terrain, 33, 0},    // no swatches outside the layers screen
        {int(ScreenMode::MapEventsMode), 11 - 1, 9, 9, 0, terrain, 33, 0}, // the view inside layer 9
    };
    for (const Case& c : cases) {
        m.td(0) = c.mode;
        m.mxy(4) = c.layerView;
        m.mxy(3) = c.objectsOff;
        m.mapd4(0, 0, 0) = c.layer;
        for (int l = 0; l < 10; ++l)
            m.mapd3(0, l, 0) = -1;
        m.mapd3(0, c.layer, 0) = c.picture;
        fnrver(m);
        EXPECT_EQ(region(ScreenBuffer, 0, 0, 24, 24), viewCell(c.shownTerrain, c.shownObject, c.swatch, 1))
            << "mode " << c.mode << " view " << c.layerView << " layer " << c.layer;
    }
}

// After the view, the cell scratch buffer of the zoom holds the last sprite
// drawn in event order, even when later cells pass their objects through it
// and the last event's code draws nothing.
TEST_F(MapView, TheCellScratchBufferEndsWithTheLastSpriteDrawn)
{
    paintTestMap(0, 1, 6); // objects on every cell
    placeEvent(0, 0, 2, 3, 2005, 0);
    placeEvent(0, 1, 1, 1, 45, 0);   // the last sprite drawn, on an early cell
    placeEvent(3, 5, 4, 4, 1561, 0); // last in event order, but past its sheet: draws nothing
    for (int zoom : {0, 3}) {
        m.mxy(6) = zoom;
        fnrver(m);
        const int f = zoom + 1;
        const Picture& scratch = m.offp(CellScratchBuffer + zoom);
        const Picture& sheet = m.offp(GFOBJBuffer);
        bool same = scratch.width() == 24 / f && scratch.height() == 24 / f;
        for (int j = 0; j < scratch.height(); ++j)
            for (int i = 0; i < scratch.width(); ++i)
                same = same && scratch.pixel(i, j) == sheet.pixel(24 * 5 + i * f, 24 * 2 + j * f);
        EXPECT_TRUE(same) << "zoom " << zoom;
    }
}

TEST_F(MapView, SpritesFollowTheShownPageAndIgnoreTheSwitches)
{
    paintTestMap(0, 0, 1);
    placeEvent(2, 5, 1, 1, 2021, 4);
    m.mapd4(0, 1, 1) = 3;
    m.mapd3(0, 3, 0) = 11;
    m.mxy(4) = 1; // the cell is hidden by the layer view
    m.mxy(3) = 1; // objects hidden
    QImage withSprite = viewCell(11, 0, 0, 1);
    overlaySprite(withSprite, 2021);
    for (int shown : {0, 1, 5, 16}) {
        m.mxy(5) = shown;
        fnrver(m);
        EXPECT_EQ(region(ScreenBuffer, 24, 24, 24, 24), shown == 5 ? withSprite : viewCell(11, 0, 0, 1))
            << "page shown " << shown;
    }
}

TEST_F(MapView, ASpriteWindowDrawsOnlyTheEventsInsideItAtTheGivenCorner)
{
    // The repaint of one cell or one strip draws the sprites of that window
    // only, placed from the view origin and the corner it is given.
    m.mxy(6) = 1; // 12-pixel cells
    m.mxy(1) = 10;
    m.mxy(2) = 20;
    m.mxy(5) = 1;
    for (int a = 0; a < 8; ++a)
        for (int n = 0; n < 200; ++n)
            m.mida(0, a, n, 1) = 250;
    struct Case {
        int area;
        int n;
        int x;
        int y;
        int page;
        bool drawn;
    };
    // The window: view columns 3..5 and row 4, that is map columns 13..15, row 24.
    const Case cases[] = {
        {0, 1, 13, 24, 0, true},   {0, 2, 15, 24, 0, true},  {7, 3, 14, 24, 0, true}, // ends included, area 7 too
        {0, 4, 12, 24, 0, false},  {0, 5, 16, 24, 0, false}, {0, 6, 14, 23, 0, false},
        {0, 7, 14, 25, 0, false},  {0, 8, 14, 24, 1, false}, // another page
    };
    for (const Case& c : cases)
        placeEvent(c.area, c.n, c.x, c.y, 2000 + 20 * c.n + c.n, c.page);

    Graphics& layer = m.offg(PopupLayerBuffer);
    layer.setColor(255, 255, 255);
    layer.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    fnpatuigf(m, 3, 4, 2, 0, 65, 45, PopupLayerBuffer);

    QImage expected(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    expected.fill(kWhite);
    for (const Case& c : cases) {
        if (!c.drawn)
            continue;
        QImage cell(12, 12, QImage::Format_RGB32);
        cell.fill(kWhite);
        overlaySprite(cell, 2000 + 20 * c.n + c.n);
        const int px = 65 + 12 * (c.x - 10), py = 45 + 12 * (c.y - 20);
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i)
                expected.setPixel(px + i, py + j, cell.pixel(i, j));
    }
    EXPECT_EQ(region(PopupLayerBuffer, 0, 0, kCanvasWidth, kCanvasHeight), expected);
    EXPECT_NE(region(PopupLayerBuffer, 65 + 36, 45 + 48, 12, 12), region(PopupLayerBuffer, 0, 0, 12, 12))
        << "the first event of the window is drawn";
}

TEST_F(MapView, TheMapBarMarksTheViewState)
{
    // The marks drawn where they belong: the bar's picture with the text over
    // it, as the screen buffer's font draws it.
    auto markShows = [&](int x, const std::string& text) {
        m.offg(kExpectedScreen).drawPicture(m.offp(GFmapSBuffer), 0, 480);
        m.offg(kExpectedScreen).setColor(0, 0, 0);
        m.offg(kExpectedScreen).setFont(QStringLiteral("Osaka"));
        m.offg(kExpectedScreen).drawString(text, x, 515);
        return region(ScreenBuffer, x - 2, 500, 34, 20) == region(kExpectedScreen, x - 2, 500, 34, 20);
    };
    struct Case {
        int index;
        int value;
        int x;
        std::string text;
    };
    const Case cases[] = {
        {3, 0, 177, "on"}, {3, 1, 175, "off"}, {4, 0, 220, kntext(u8"×")}, {4, 10, 220, "9"},
        {5, 0, 260, kntext(u8"×")}, {5, 1, 260, "0"}, {5, 16, 260, "15"}, {6, 3, 305, "4"},
    };
    for (const Case& c : cases) {
        m.mxy(c.index) = c.value;
        fnrver(m);
        EXPECT_TRUE(markShows(c.x, c.text)) << "mxy(" << c.index << ") = " << c.value;
    }

    for (int map = 0; map < 5; ++map) {
        m.mxy(0) = map;
        fnrver(m);
        const int left = 10 + 30 * map;
        EXPECT_EQ(at(ScreenBuffer, left, 490), kRed);
        EXPECT_EQ(at(ScreenBuffer, left + 29, 519), kRed);
        EXPECT_NE(at(ScreenBuffer, left + 30, 490), kRed) << "a 30 × 30 frame";
    }

    // The look tool: nothing, a red frame, or the grey square inside a pop-up.
    m.mxy(7) = 0;
    fnrver(m);
    EXPECT_EQ(region(ScreenBuffer, 330, 490, 30, 30), region(GFmapSBuffer, 330, 10, 30, 30));
    m.mxy(7) = 1;
    fnrver(m);
    EXPECT_EQ(at(ScreenBuffer, 330, 490), kRed);
    EXPECT_EQ(at(ScreenBuffer, 359, 519), kRed);
    m.td(1) = 39; // an open pop-up without a location line over the bar
    m.awn(0) = 60;
    m.awn(1) = 40;
    m.offg(PopupLayerBuffer).setColor(255, 255, 255);
    m.offg(PopupLayerBuffer).fillRect(0, 0, 880, 650);
    fnomap(m, 65, 45, PopupLayerBuffer);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(at(PopupLayerBuffer, 65 + 330 + x, 45 + 490 + y), kGrey) << x << "," << y;
    EXPECT_EQ(m.offg(PopupLayerBuffer).color(), QColor(0, 0, 0));
}

TEST_F(MapView, ALocationPopupGetsTheMapOnTheSpecialEventsScreenToo)
{
    paintTestMap(0, 0, 1);
    m.td(0) = int(ScreenMode::SpecialEventsMode);
    m.td(1) = 24;
    m.td(3) = 500; // picked far away: no mark
    m.offg(PopupLayerBuffer).setColor(255, 255, 255);
    m.offg(PopupLayerBuffer).fillRect(0, 0, 880, 650);
    fnomap(m, 105, 45, PopupLayerBuffer);
    EXPECT_EQ(region(PopupLayerBuffer, 105 + 48, 45 + 24, 24, 24), viewCell(m.mapd(0, 2, 1), m.mapd5(0, 2, 1), 0, 1));
    EXPECT_EQ(region(PopupLayerBuffer, 105, 45 + 480, 480, 50).pixel(100, 45),
              region(GFmapSBuffer, 0, 0, 480, 50).pixel(100, 45))
        << "the map bar under it";
}

} // namespace
