// Composed frames and scrolled views against a plain reference: a composer
// written only for these tests that works out every pixel of the map view on
// its own, from the sheets and the world, one pixel at a time. The frames of
// the editor must match it byte for byte over a varied world: every zoom,
// every terrain family and the codes that draw nothing, objects, layer views
// and swatches, event sprites of every class, origins past every edge, a
// looping map, scrolling to each bound and past the map's edge, and the
// scratch cells the map view leaves behind.

#include "support/test_desktop.h"

#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "state/screen_modes.h"
#include "app/frame.h"
#include "app/input.h"
#include "app/startup.h"
#include "map/map_bar.h"
#include "map/map_view.h"
#include "map/overlays.h"
#include "map/scrolling.h"
#include "palette/palette_strip.h"
#include "panel/panel_frame.h"
#include "popups/popup_frame.h"
#include "render/buffers.h"
#include "render/chip_lists.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr QRgb kGreyPixel = 0xFFEFEFEFu;  // 239, 239, 239: the frame's background and the void
constexpr QRgb kWhitePixel = 0xFFFFFFFFu; // see-through in a copy through a scratch cell
constexpr int kView = 480;                // the map view is 480 pixels square

// The sheets the map view reads from.
constexpr int kViewSheets[] = {GFfdBuffer,     gffd2Buffer,  gffd3Buffer, gffd4Buffer, gffd5Buffer,
                               GFiroiroBuffer, GFNPCdBuffer, GFOBJBuffer, GFOBJ2Buffer};

// A pixel a copy lays down, or nothing where it leaves the target as it was.
using Pixel = std::optional<QRgb>;

// Pixel (x, y) of a buffer read straight from its image; nothing outside it.
Pixel sheetPixel(const MAIN& m, int sheet, int x, int y)
{
    const QImage& p = m.offp(sheet).image();
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height())
        return std::nullopt;
    return reinterpret_cast<const QRgb*>(p.constScanLine(y))[x] | 0xFF000000u;
}

// A see-through pixel: white lays nothing down.
Pixel seeThrough(Pixel p) { return p && *p == kWhitePixel ? std::nullopt : p; }

// The chip at position i of chip list `list`, straight from the table of lists.
int listChip(int list, int i)
{
    using namespace chiplists;
    switch (list) {
    case 0:
        return i >= 0 && i <= 144 ? kSharedChips[i / 10][i % 10] : -1;
    case 2:
        return i >= 0 && i <= 99 ? kSharedChips[(i + 62) / 10][(i + 62) % 10] : -1;
    default:
        return -1;
    }
}

// The pixel that terrain `code` shows at (i, j) of a cell of s pixels.
Pixel terrainPixel(const MAIN& m, int code, int i, int j, int s)
{
    const int f = 24 / s, h = s / 2;
    const auto plain = [&](int chip) -> Pixel {
        if (chip < 0 || chip >= 400)
            return std::nullopt;
        return sheetPixel(m, GFfdBuffer, (chip % 20) * 24 + i * f, (chip / 20) * 24 + j * f);
    };
    if (code == -1)
        return kGreyPixel;
    if (code < 0 || code >= 57000)
        return std::nullopt;
    if (code < 1000)
        return plain(code);
    if (code < 5000) { // トンガリ: a see-through half piece over the upper half, piece 29 over the lower
        const int k = code - 1000, p = k % 30;
        const int top = p == 29 ? h : 0;
        Pixel piece;
        if (j >= top && j < top + h)
            piece = seeThrough(sheetPixel(m, gffd3Buffer, (p / 10) * 24 + i * f, (p % 10) * 12 + (j - top) * f));
        return piece ? piece : plain(listChip(2, k / 30));
    }
    if (code < 8000) { // テスリ: an opaque half piece over the lower half
        const int k = code - 5000, p = k % 30;
        if (j >= h)
            return sheetPixel(m, gffd4Buffer, (p / 10) * 24 + i * f, (p % 10) * 12 + (j - h) * f);
        return plain(listChip(2, k / 30));
    }
    if (code < 53000) { // ナナメ: a see-through whole cell, two variants side by side
        const int k = code - 8000, p = k % 150, v = k / 22500;
        const Pixel piece =
            seeThrough(sheetPixel(m, gffd2Buffer, (p / 10) * 48 + v * 24 + i * f, (p % 10) * 24 + j * f));
        return piece ? piece : plain(listChip(0, (k / 150) % 150));
    }
    const int k = code - 53000, p = k % 30; // カベギワ: an opaque half piece over the upper half
    if (j < h)
        return sheetPixel(m, gffd5Buffer, (p / 10) * 24 + i * f, (p % 10) * 12 + j * f);
    return plain(listChip(2, k / 30));
}

// The see-through pixel (i, j) of the 24-pixel cell at (sx, sy) of a sheet
// drawn s pixels square.
Pixel cellPixel(const MAIN& m, int sheet, int sx, int sy, int i, int j, int s)
{
    const int f = 24 / s;
    return seeThrough(sheetPixel(m, sheet, sx + i * f, sy + j * f));
}

// Where graphic code `code` lies: its sheet and cell, or nothing.
struct SpriteCell {
    int sheet;
    int cell;
};
std::optional<SpriteCell> spriteCell(int code)
{
    if (code >= 0 && code <= 1499)
        return code < 1280 ? std::optional<SpriteCell>({GFOBJBuffer, code}) : std::nullopt;
    if (code >= 1500 && code <= 1999)
        return code - 1500 < 60 ? std::optional<SpriteCell>({GFOBJ2Buffer, code - 1500}) : std::nullopt;
    if (code >= 2000 && code <= 5999)
        return code - 2000 < 1460 ? std::optional<SpriteCell>({GFNPCdBuffer, code - 2000}) : std::nullopt;
    if (code >= 6000 && code <= 9999)
        return code - 6000 < 1460 ? std::optional<SpriteCell>({GFNPCdBuffer, code - 6000}) : std::nullopt;
    return std::nullopt;
}

// What one view cell shows, read from the world as the map view is described.
struct CellContent {
    int terrain;
    int object; // 0 none
    int swatch; // 0 none
};
CellContent cellContent(const MAIN& m, int column, int row)
{
    const int map = m.mxy(0), X = m.mxy(1) + column, Y = m.mxy(2) + row;
    const int last = 30 * m.wlg(map) + 29;
    if (X < 0 || X > last || Y < 0 || Y > last)
        return {m.mapd2(map) - 1, 0, 0};
    const int layer = m.mapd4(map, X, Y);
    const int picture = m.mapd3(map, layer, 0);
    const bool hidden = m.mxy(4) != 0 && picture != -1 && layer != m.mxy(4) - 1;
    CellContent c{hidden ? picture : m.mapd(map, X, Y), 0, 0};
    if (!hidden && m.mxy(3) == 0)
        c.object = m.mapd5(map, X, Y);
    if (m.td(0) == 2)
        c.swatch = layer;
    return c;
}

// The sprites on each view cell, in the order the events are visited.
std::vector<std::vector<SpriteCell>> spritesByCell(const MAIN& m)
{
    const int n = 20 * (m.mxy(6) + 1);
    std::vector<std::vector<SpriteCell>> cells(std::size_t(n * n));
    if (m.mxy(5) == 0)
        return cells;
    const int map = m.mxy(0), page = m.mxy(5) - 1;
    for (int a = 0; a < 8; ++a)
        for (int e = 0; e < 200; ++e) {
            const int column = m.mida(map, a, e, 1) - m.mxy(1), row = m.mida(map, a, e, 2) - m.mxy(2);
            if (!m.mids(map, a, e, page) || column < 0 || column >= n || row < 0 || row >= n)
                continue;
            if (const auto sprite = spriteCell(m.mida(map, a, e, 0)))
                cells[std::size_t(row * n + column)].push_back(*sprite);
        }
    return cells;
}

// The pixels `area` of the 480 × 480 map view worked out one by one over a
// background of the view's size; the other pixels keep the background.
QImage referenceView(const MAIN& m, const QImage& background, const QRect& area = QRect(0, 0, kView, kView))
{
    QImage out = background.convertToFormat(QImage::Format_RGB32);
    const int s = 24 / (m.mxy(6) + 1), n = 20 * (m.mxy(6) + 1);
    const auto sprites = spritesByCell(m);
    std::vector<CellContent> cells;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            cells.push_back(cellContent(m, column, row));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int column = x / s, row = y / s, i = x % s, j = y % s;
            const CellContent& c = cells[std::size_t(row * n + column)];
            Pixel p = terrainPixel(m, c.terrain, i, j, s);
            const int o = c.object - 1;
            if (c.object > 0)
                if (const Pixel q = cellPixel(m, GFOBJBuffer, 24 * (o % 20), 24 * (o / 20), i, j, s))
                    p = q;
            if (c.swatch > 0)
                if (const Pixel q = cellPixel(m, GFiroiroBuffer, 24 * c.swatch, 0, i, j, s))
                    p = q;
            for (const SpriteCell& sprite : sprites[std::size_t(row * n + column)])
                if (const Pixel q =
                        cellPixel(m, sprite.sheet, 24 * (sprite.cell % 20), 24 * (sprite.cell / 20), i, j, s))
                    p = q;
            if (p)
                out.setPixel(x, y, *p);
        }
    return out;
}

// The region (sx, sy) of a sheet as a scratch cell of w × h holds it after a
// copy through it: every pixel, white included; white past the sheet.
QImage scratchRegion(const MAIN& m, int sheet, int sx, int sy, int w, int h, int f)
{
    QImage out(w, h, QImage::Format_RGB32);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.setPixel(i, j, sheetPixel(m, sheet, sx + i * f, sy + j * f).value_or(kWhitePixel));
    return out;
}

// The picture of buffer n.
QImage picture(MAIN& m, int n)
{
    m.offg(n).flush();
    return m.offp(n).image().copy();
}

// Puts a picture into another at (x, y).
void putInto(QImage& target, const QImage& part, int x, int y)
{
    for (int j = 0; j < part.height(); ++j)
        std::copy_n(reinterpret_cast<const QRgb*>(part.constScanLine(j)), part.width(),
                    reinterpret_cast<QRgb*>(target.scanLine(y + j)) + x);
}

// Fills the whole of buffer n with one colour, straight through its image.
void fillPixels(MAIN& m, int n, QRgb colour)
{
    m.offg(n).flush();
    m.offp(n).image().fill(colour);
}

// Puts a picture into buffer n at (x, y), straight through its image.
void putPixels(MAIN& m, int n, const QImage& part, int x, int y)
{
    m.offg(n).flush();
    putInto(m.offp(n).image(), part, x, y);
}

// Whether the `area` of picture a equals the same-sized area at `from` of b.
bool sameArea(const QImage& a, const QRect& area, const QImage& b, QPoint from)
{
    for (int j = 0; j < area.height(); ++j) {
        const QRgb* row = reinterpret_cast<const QRgb*>(a.constScanLine(area.top() + j)) + area.left();
        if (!std::equal(row, row + area.width(), reinterpret_cast<const QRgb*>(b.constScanLine(from.y() + j)) + from.x()))
            return false;
    }
    return true;
}

// Whether two pictures of one size are equal outside the square `hole`.
bool sameOutside(const QImage& a, const QImage& b, const QRect& hole)
{
    const QRect all = a.rect();
    const QRect parts[] = {QRect(0, 0, all.width(), hole.top()),
                           QRect(0, hole.bottom() + 1, all.width(), all.height() - hole.bottom() - 1),
                           QRect(0, hole.top(), hole.left(), hole.height()),
                           QRect(hole.right() + 1, hole.top(), all.width() - hole.right() - 1, hole.height())};
    for (const QRect& part : parts)
        if (!(part & all).isEmpty() && !sameArea(a, part & all, b, (part & all).topLeft()))
            return false;
    return true;
}

// The first pixel where two pictures differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "different sizes";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                       QString::number(a.pixel(x, y), 16).toStdString() + " instead of " +
                       QString::number(b.pixel(x, y), 16).toStdString();
    return "none";
}

// A terrain code picked from every family and from the codes that draw
// nothing or only in part, spread over the cells by a hash of the cell.
int variedTerrain(int x, int y)
{
    const int h = (x * 73 + y * 151 + x * y * 7) % 997;
    const int piece = h % 30, base = h % 140;
    switch (h % 16) {
    case 0: return -1;                              // the void inside the map
    case 1: return 400 + h % 600;                   // past the chip sheet: nothing
    case 2: return 57000 + h * 11;                  // no terrain range: nothing
    case 3: return 1000 + 29 + 30 * (h % 100);      // トンガリ piece 29, the lower half
    case 4: return 1000 + piece + 30 * base;        // トンガリ, bases past list 2 too
    case 5: return 5000 + piece + 30 * (h % 100);   // テスリ
    case 6: return 5000 + piece + 30 * (100 + h % 3); // テスリ with no base chip
    case 7: return 8000 + h % 150 + 150 * (h % 150);  // ナナメ variant 0, bases past list 0 too
    case 8: return 30500 + h % 150 + 150 * (h % 145); // ナナメ variant 1
    case 9: return 53000 + piece + 30 * base;       // カベギワ
    default: return h % 400;                        // a plain chip
    }
}

class FrameReference : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        Event_Open(m);
        MAP_MouseDown(m, 10, 10, false); // the title screen: loads the sheets, enters the terrain screen
        if (GetParam())
            patternSheets();
        buildWorld();
    }

    // With the parameter set, the sheets hold a pattern of our own instead of
    // the artwork: every colour unique, and white wherever (x + 2y) mod 5 is 0,
    // so every cell mixes see-through and covering pixels.
    void patternSheets()
    {
        int slot = 0;
        for (const int n : kViewSheets) {
            m.offg(n).flush();
            QImage& img = m.offp(n).image();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    img.setPixel(x, y, (x + 2 * y) % 5 == 0 ? kWhitePixel
                                                           : 0xFF000000u | QRgb((slot << 20) + y * img.width() + x + 1));
            ++slot;
        }
    }

    // Map 0: 90 cells with an outside chip; map 1: 30 cells that loop. Every
    // terrain family, objects inside and past the object sheet, all ten
    // layers with and without pictures, and events of every graphic class on
    // several pages, inside, outside and beyond the map, two on one cell.
    void buildWorld()
    {
        m.wlg(0) = 2;
        m.mapd2(0) = 58; // outside chip 57
        m.wlg(1) = 0;
        m.mapd2(1) = 0; // loops: void beyond the edge
        for (int map = 0; map < 2; ++map) {
            for (int x = 0; x < kMapCells; ++x)
                for (int y = 0; y < kMapCells; ++y) {
                    m.mapd(map, x, y) = variedTerrain(x + 31 * map, y);
                    const int h = (x * 29 + y * 13 + map) % 11;
                    m.mapd5(map, x, y) = h < 3 ? 1 + (x * 37 + y * 11) % 1280 : h == 3 ? 1281 + x * y % 2700 : 0;
                    m.mapd4(map, x, y) = (x / 3 + y / 4 + map) % 10;
                }
            for (int layer = 0; layer < 10; ++layer)
                m.mapd3(map, layer, 0) = layer % 3 == 0 ? -1 : 20 * layer + map;
        }
        const int codes[] = {0, 21, 1279, 1280, 1499, 1500, 1559, 1560, 2000, 2021, 3459, 3460,
                             6000, 7459, 7460, 9999, 10000, -1, 45, 2500};
        int i = 0;
        for (int map = 0; map < 2; ++map)
            for (int a = 0; a < 8; ++a)
                for (int e = 0; e < 200; e += 3) {
                    const int code = codes[i % std::size(codes)];
                    m.mida(map, a, e, 0) = code;
                    m.mida(map, a, e, 1) = a >= 5 ? 250 : (e * 7 + a * 3 + i) % 100;
                    m.mida(map, a, e, 2) = (e * 11 + a) % 100;
                    for (int p = 0; p < 16; ++p)
                        m.mids(map, a, e, p) = (e + p + a) % 3 == 0;
                    ++i;
                }
        // Two events on one cell: the later one is on top.
        for (const int e : {1, 2}) {
            m.mida(0, 4, e, 0) = e == 1 ? 2005 : 45;
            m.mida(0, 4, e, 1) = 3;
            m.mida(0, 4, e, 2) = 4;
            m.mids(0, 4, e, 0) = true;
        }
    }

    // The frame the editor should compose now, built step by step: the grey
    // background and the emptied pop-up layer set pixel by pixel, the map view
    // from the reference, and the bar, the overlays, the panel and the palette
    // drawn over it by their painters, in the frame's order. Leaves the
    // result in buffers 0 and 1.
    void composeReferenceFrame()
    {
        fillPixels(m, ScreenBuffer, kGreyPixel);
        fillPixels(m, PopupLayerBuffer, kWhitePixel);
        if (m.td(1) > 0) {
            putPixels(m, ScreenBuffer, picture(m, UnderPopupBuffer), 0, 0);
            fnover(m);
            return;
        }
        putPixels(m, ScreenBuffer, referenceView(m, picture(m, ScreenBuffer).copy(0, 0, kView, kView)), 0, 0);
        drawMapBar(m, 0, kView, ScreenBuffer);
        fnover2(m, true);
        fnomain(m);
        fnopal(m);
    }

    // Composes the frame with the editor and with the reference; both
    // buffers must match byte for byte.
    void expectFrameMatches(const std::string& what)
    {
        fnrver(m);
        const QImage screen = picture(m, ScreenBuffer), layer = picture(m, PopupLayerBuffer);
        composeReferenceFrame();
        const QImage wantScreen = picture(m, ScreenBuffer), wantLayer = picture(m, PopupLayerBuffer);
        EXPECT_TRUE(screen == wantScreen) << what << ": " << firstDifference(screen, wantScreen);
        EXPECT_TRUE(layer == wantLayer) << what << ": pop-up layer: " << firstDifference(layer, wantLayer);
    }

    void setView(int map, int zoom, int ox, int oy)
    {
        m.mxy(0) = map;
        m.mxy(6) = zoom;
        m.mxy(1) = ox;
        m.mxy(2) = oy;
    }

    TestWorld w;
    MAIN& m = *w.m;
};

TEST_P(FrameReference, MapViewFramesAtEveryZoomAndOrigin)
{
    struct Case {
        int map, zoom, ox, oy;
    };
    const Case cases[] = {
        {0, 0, 0, 0},    {0, 0, -9, -9},  {0, 0, 80, 75},  {0, 0, 139, 139}, {0, 1, 3, -4},  {0, 1, 60, 60},
        {0, 2, -9, 40},  {0, 2, 45, 99},  {0, 3, 0, 0},    {0, 3, 30, 20},   {0, 3, 79, 79}, {1, 0, -9, -9},
        {1, 0, 20, 20},  {1, 1, -5, 10},  {1, 2, 0, 0},    {1, 3, -9, -9},   {1, 3, 79, 0},  {0, 0, 200, -40},
    };
    for (const Case& c : cases) {
        setView(c.map, c.zoom, c.ox, c.oy);
        expectFrameMatches("map " + std::to_string(c.map) + " zoom " + std::to_string(c.zoom) + " origin (" +
                           std::to_string(c.ox) + ", " + std::to_string(c.oy) + ")");
    }
}

TEST_P(FrameReference, LayerViewsObjectsSwatchesAndEventPages)
{
    struct Case {
        int mode, zoom, layerView, objectsHidden, page;
    };
    const Case cases[] = {
        {0, 0, 3, 0, 1}, {0, 1, 10, 0, 2},  {0, 3, 1, 1, 0}, {2, 0, 0, 0, 1},
        {2, 2, 5, 0, 4}, {2, 3, 10, 1, 16}, {1, 1, 0, 1, 1}, {3, 2, 7, 0, 3},
    };
    for (const Case& c : cases) {
        fnmausmainsb(m, c.mode);
        setView(0, c.zoom, 5, 7);
        m.mxy(4) = c.layerView;
        m.mxy(3) = c.objectsHidden;
        m.mxy(5) = c.page;
        expectFrameMatches("mode " + std::to_string(c.mode) + " zoom " + std::to_string(c.zoom) + " layer view " +
                           std::to_string(c.layerView) + " objects hidden " + std::to_string(c.objectsHidden) +
                           " page " + std::to_string(c.page));
    }
}

TEST_P(FrameReference, FramesAfterAPopUpDrewAndWithOneOpen)
{
    setView(0, 1, 2, 2);
    expectFrameMatches("before the pop-up");
    openPopup(m, PopupKind::MapLocationPopup, 100, 40, 0);
    expectFrameMatches("pop-up open");
    // Whatever the pop-up left in its layer is gone in the next frame.
    m.offg(PopupLayerBuffer).setColor(10, 20, 30);
    m.offg(PopupLayerBuffer).fillRect(200, 100, 50, 60);
    closePopup(m);
    expectFrameMatches("pop-up closed");
    expectFrameMatches("the frame after");
}

// Scrolls with the editor and checks the view against the picture it had,
// shifted, with the strip that came into view from the reference; the rest
// of the screen must not change.
class ScrollReference : public FrameReference {
protected:
    // One step in a direction (8 up, 6 right, 4 left, 2 down), with Shift or not.
    void step(int direction, bool shift)
    {
        const QImage before = picture(m, ScreenBuffer);
        const int s = 24 / (m.mxy(6) + 1);
        const int oldX = m.mxy(1), oldY = m.mxy(2);
        w.desktop.shift = shift;
        switch (direction) {
        case 8: fnido8(m); break;
        case 6: fnido6(m); break;
        case 4: fnido4(m); break;
        default: fnido2(m); break;
        }
        w.desktop.shift = false;
        const int dx = (m.mxy(1) - oldX) * s, dy = (m.mxy(2) - oldY) * s;
        const std::string what = "step " + std::to_string(direction) + (shift ? " with Shift" : "") + " to (" +
                                 std::to_string(m.mxy(1)) + ", " + std::to_string(m.mxy(2)) + ") at zoom " +
                                 std::to_string(m.mxy(6));
        m.offg(ScreenBuffer).flush();
        const QImage& got = m.offp(ScreenBuffer).image();
        // Outside the view nothing changed.
        EXPECT_TRUE(sameOutside(got, before, QRect(vx, vy, kView, kView))) << what << ": outside the view";
        // The part of the view that stays visible moved against the origin.
        const QRect kept = QRect(0, 0, kView, kView) & QRect(-dx, -dy, kView, kView);
        EXPECT_TRUE(sameArea(got, kept.translated(vx, vy), before, kept.topLeft() + QPoint(vx + dx, vy + dy)))
            << what << ": the kept part";
        // The strip that came into view is the reference's, drawn over what
        // the screen held there.
        const QRect strip = dx != 0 ? QRect(dx > 0 ? kView - dx : 0, 0, std::abs(dx), kView)
                                    : QRect(0, dy > 0 ? kView - dy : 0, kView, std::abs(dy));
        if (!strip.isEmpty()) {
            const QImage fresh = referenceView(m, before.copy(vx, vy, kView, kView), strip);
            EXPECT_TRUE(sameArea(got, strip.translated(vx, vy), fresh, strip.topLeft())) << what << ": the strip";
        }
        ASSERT_FALSE(w.desktop.refreshes.empty());
        EXPECT_EQ(w.desktop.refreshes.back(), QRect(vx, vy, kView, kView));
    }

    int vx = 0, vy = 0; // the view's corner in the screen buffer
};

TEST_P(ScrollReference, ScrollingToEveryBoundAndPastTheEdgeOfALoopingMap)
{
    struct Case {
        int map, zoom;
    };
    for (const Case c : {Case{1, 0}, Case{1, 1}, Case{1, 2}, Case{1, 3}, Case{0, 1}, Case{0, 3}}) {
        const int bound = 159 - 20 * (c.zoom + 1);
        setView(c.map, c.zoom, 3, 4);
        fnrver(m);
        // Left and up to the lower bound and a step past it, then right and
        // down past the map's edge to the upper bound and a step past it.
        for (const int direction : {4, 8})
            for (int i = 0; i < 4; ++i)
                step(direction, i == 0);
        EXPECT_EQ(m.mxy(1), -9);
        EXPECT_EQ(m.mxy(2), -9);
        for (const int direction : {6, 2}) {
            while ((direction == 6 ? m.mxy(1) : m.mxy(2)) < bound - 5)
                step(direction, true);
            for (int i = 0; i < 5; ++i)
                step(direction, i == 3);
        }
        EXPECT_EQ(m.mxy(1), bound);
        EXPECT_EQ(m.mxy(2), bound);
        step(8, false);
        step(4, true);
    }
}

TEST_P(ScrollReference, ScrollingTheViewOfALocationPopUp)
{
    setView(0, 2, 10, 10);
    fnrver(m);
    openPopup(m, PopupKind::MapLocationPopup, 60, 30, 0);
    fnrver(m);
    vx = m.awn(0) + 5;
    vy = m.awn(1) + 5;
    for (const int direction : {6, 2, 4, 8, 6, 6, 2})
        step(direction, direction == 2);
}

// The scratch cells keep what the last copy through them left: after the
// map view, the cell and half-cell scratch buffers of the zoom hold the last
// object, swatch, sprite or piece the view drew through them.
TEST_P(FrameReference, MapViewLeavesTheLastCopiedCellInItsScratchBuffers)
{
    for (int zoom = 0; zoom < 4; ++zoom) {
        fnmausmainsb(m, zoom % 2 == 0 ? 2 : 0);
        setView(0, zoom, 4 * zoom - 3, 2 * zoom);
        m.mxy(5) = zoom == 3 ? 0 : 1;
        const int s = 24 / (zoom + 1), n = 20 * (zoom + 1), f = zoom + 1;
        const int cellScratch = CellScratchBuffer + zoom, halfScratch = HalfCellScratchBuffer + zoom;
        QImage wantCell = picture(m, cellScratch), wantHalf = picture(m, halfScratch);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const CellContent cc = cellContent(m, c, r);
                if (cc.terrain >= 1000 && cc.terrain < 5000) {
                    const int p = (cc.terrain - 1000) % 30;
                    wantHalf = scratchRegion(m, gffd3Buffer, (p / 10) * 24, (p % 10) * 12, s, s / 2, f);
                }
                if (cc.terrain >= 8000 && cc.terrain < 53000) {
                    const int k = cc.terrain - 8000, p = k % 150;
                    wantCell = scratchRegion(m, gffd2Buffer, (p / 10) * 48 + (k / 22500) * 24, (p % 10) * 24, s, s, f);
                }
                if (cc.object > 0)
                    wantCell = scratchRegion(m, GFOBJBuffer, 24 * ((cc.object - 1) % 20), 24 * ((cc.object - 1) / 20),
                                             s, s, f);
                if (cc.swatch > 0)
                    wantCell = scratchRegion(m, GFiroiroBuffer, 24 * cc.swatch, 0, s, s, f);
            }
        // The sprites come after every cell, in the order the events are visited.
        if (m.mxy(5) != 0)
            for (int a = 0; a < 8; ++a)
                for (int e = 0; e < 200; ++e) {
                    const int ex = m.mida(0, a, e, 1) - m.mxy(1), ey = m.mida(0, a, e, 2) - m.mxy(2);
                    if (!m.mids(0, a, e, m.mxy(5) - 1) || ex < 0 || ex >= n || ey < 0 || ey >= n)
                        continue;
                    if (const auto sprite = spriteCell(m.mida(0, a, e, 0)))
                        wantCell = scratchRegion(m, sprite->sheet, 24 * (sprite->cell % 20),
                                                 24 * (sprite->cell / 20), s, s, f);
                }
        fnomap(m, 0, 0, ScreenBuffer);
        EXPECT_TRUE(picture(m, cellScratch) == wantCell) << "zoom " << zoom;
        EXPECT_TRUE(picture(m, halfScratch) == wantHalf) << "zoom " << zoom;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, FrameReference, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Patterned" : "Artwork"; });
INSTANTIATE_TEST_SUITE_P(Sheets, ScrollReference, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Patterned" : "Artwork"; });

} // namespace
