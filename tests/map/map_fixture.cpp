/*
 * Sets up the shared map-test fixture and its helpers for building expected pictures and checking
 * canvas refreshes. The constructor opens the editor and clicks past the title screen; only after
 * that click are the listed sheets overwritten with the test pattern, since the click is what
 * loads them. Expected cells are drawn with fnpatu2 into kExpectedCell, and sheet cells are then
 * laid over them with white as see-through. Pixels are always read after flushing the buffer's
 * painter. Refresh checks scan the desktop's recorded refresh list from an index the caller takes
 * before acting.
 */
#include "map/map_fixture.h"

#include "app/startup.h"
#include "render/buffers.h"
#include "render/terrain_renderer.h"

#include <QTest>

#include <iterator>

namespace {

// Each sheet's position in this list is added at bit 20 of every colour in that sheet, so one
// sheet's pattern differs from the next.
constexpr int kPatternedSheets[] = {GFfdBuffer,   gffd2Buffer,    gffd3Buffer,      gffd4Buffer,
                                    gffd5Buffer,  GFiroiroBuffer, GFNPCdBuffer,     GFOBJBuffer,
                                    GFOBJ2Buffer, GFmapSBuffer,   GFnorimonoBuffer};

void patternSheets(MAIN& m)
{
    for (int slot = 0; slot < int(std::size(kPatternedSheets)); ++slot) {
        const int n = kPatternedSheets[slot];
        // Pending drawing is flushed before the image is written pixel by pixel, as region does
        // before it reads.
        m.offg(n).flush();
        QImage& img = m.offp(n).image();
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            // Pixel (0, 0) is white because 0 % 5 is 0; pixel (1, 0) of slot 0 gets 0xFF000000 |
            // 2.
            for (int x = 0; x < img.width(); ++x)
                line[x] = (x + 2 * y) % 5 == 0 ? kWhite
                                                : 0xFF000000u | QRgb((slot << 20) + y * img.width() + x + 1);
        }
    }
}

} // namespace

MapTest::MapTest()
{
    window.show();
    Event_Open(m);
    click(300, 200); // the title screen: loads the sheets, enters the terrain screen
    patternSheets(m);
    // The two buffers the tests draw expected pictures into are set up with kngazou, at 24 × 24
    // and at canvas size.
    kngazou(m, 24, 24, kExpectedCell, 0);
    kngazou(m, kCanvasWidth, kCanvasHeight, kExpectedScreen, 0);
}

void MapTest::click(int x, int y, Qt::KeyboardModifiers mods)
{
    QTest::mouseClick(canvas(), Qt::LeftButton, mods, QPoint(x, y));
}

void MapTest::rightClick(int x, int y) { QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(x, y)); }

void MapTest::drag(QPoint from, std::initializer_list<QPoint> path)
{
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    for (const QPoint& p : path) {
        // Each move is two ticks later than the last, so timed repeats inside the editor see time
        // pass.
        w.desktop.tickCount += 2;
        QTest::mouseMove(canvas(), p);
    }
    // Releases at the last point of the path, or at `from` when the path is empty.
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, path.size() ? *(std::end(path) - 1) : from);
}

void MapTest::paintTestMap(int map, int sizeClass, int outside)
{
    m.wlg(map) = sizeClass;
    m.mapd2(map) = outside;
    for (int x = 0; x < kMapCells; ++x)
        for (int y = 0; y < kMapCells; ++y) {
            // Cell (1, 2) gets terrain code (7 + 26) % 400 = 33 and, since (1 + 2) % 3 is 0,
            // object 1 + (3 + 2) % 1280 = 6.
            m.mapd(map, x, y) = (x * 7 + y * 13) % 400;
            m.mapd5(map, x, y) = (x + y) % 3 == 0 ? 1 + (x * 3 + y) % 1280 : 0;
            m.mapd4(map, x, y) = 0;
        }
}

QImage MapTest::terrainCell(int code, int zoom)
{
    // Zoom 1 gives 24-pixel cells and zoom 2 gives 12-pixel cells.
    const int s = 24 / zoom;
    m.offg(kExpectedCell).flush();
    // An unusual fill colour makes any pixel that fnpatu2 leaves undrawn show up in comparisons.
    m.offp(kExpectedCell).image().fill(0xFF123456u);
    fnpatu2(m, 0, 0, code, kExpectedCell, zoom);
    return region(kExpectedCell, 0, 0, s, s);
}

void MapTest::overlaySheetCell(QImage& cell, const Picture& sheet, int sx, int sy)
{
    const int s = cell.width();
    for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i) {
            // For s = 12, cell pixel i reads sheet pixel sx + 2i, so every other sheet pixel is
            // taken.
            const QRgb c = sheet.pixel(sx + i * 24 / s, sy + j * 24 / s);
            if (c != kWhite)
                cell.setPixel(i, j, c);
        }
}

QImage MapTest::viewCell(int code, int object, int swatch, int zoom)
{
    QImage cell = terrainCell(code, zoom);
    if (object > 0)
        overlaySheetCell(cell, m.offp(GFOBJBuffer), 24 * ((object - 1) % 20), 24 * ((object - 1) / 20));
    if (swatch > 0)
        overlaySheetCell(cell, m.offp(GFiroiroBuffer), 24 * swatch, 0);
    return cell;
}

QImage MapTest::region(int n, int x, int y, int w, int h) const
{
    m.offg(n).flush();
    return m.offp(n).image().copy(x, y, w, h);
}

bool MapTest::allGrey(const QRect& area) const
{
    const QImage img = region(ScreenBuffer, area.x(), area.y(), area.width(), area.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != kGrey)
                return false;
    return true;
}

// Compares row by row against `before`, which must match the screen buffer's size. Each differing
// pixel is tested against every refresh from `firstRefresh` on, and the result is the bounding
// rectangle of the pixels no refresh covered.
QRect MapTest::unrefreshedChange(const QImage& before, std::size_t firstRefresh) const
{
    m.offg(ScreenBuffer).flush();
    const QImage& now = m.offp(ScreenBuffer).image();
    QRect changed;
    for (int y = 0; y < now.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        for (int x = 0; x < now.width(); ++x) {
            if (a[x] == b[x])
                continue;
            bool refreshed = false;
            for (std::size_t i = firstRefresh; i < w.desktop.refreshes.size() && !refreshed; ++i)
                refreshed = w.desktop.refreshes[i].contains(x, y);
            if (!refreshed)
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// A refresh of exactly the whole canvas counts as a composed frame; a scroll's 480 × 480 refresh
// does not.
bool MapTest::frameComposedSince(std::size_t firstRefresh) const
{
    for (std::size_t i = firstRefresh; i < w.desktop.refreshes.size(); ++i)
        if (w.desktop.refreshes[i] == QRect(0, 0, kCanvasWidth, kCanvasHeight))
            return true;
    return false;
}
