/*
 * Supplies the checks used by the pop-up tests, all run against the real composed frame. The
 * constructor gives the two movie sheets their own colour pattern. open() paints a grey screen,
 * opens the pop-up and records its corner from the awn registers. It then renders once as a
 * body-less window to snapshot windowAlone_, and again as the real kind. Every check reads pixels
 * at offsets from that corner and flushes the screen buffer first, so open() must run before any
 * press or check.
 */
#include "popups/chip_popup_fixture.h"

#include "app/frame.h"
#include "render/buffers.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"

#include <QTest>

#include <algorithm>

namespace {

// The movie sheets get a pattern of their own, apart from the map tests'.
void patternMovieSheets(MAIN& m)
{
    // Each sheet gets its own slot, so the colour is (slot << 18) + y * width + x + 1: pixel (0,
    // 0) of the first sheet is 5242881 and of the second 5505025. A pixel is white wherever (x +
    // 2y) % 5 == 0, for example (0, 0), (5, 0) and (3, 1).
    int slot = 20;
    for (int n : {GFmvcBuffer, GFmovdBuffer}) {
        // The sheet's graphics are flushed before its image is written directly, so no earlier
        // drawing is still pending over the pattern.
        m.offg(n).flush();
        QImage& img = m.offp(n).image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y,
                             (x + 2 * y) % 5 == 0 ? kWhite : 0xFF000000u | QRgb((slot << 18) + y * img.width() + x + 1));
        ++slot;
    }
}

} // namespace

ChipPopupTest::ChipPopupTest() { patternMovieSheets(m); }

void ChipPopupTest::open(PopupKind kind, int x, int y, int tail)
{
    // The screen frozen under the pop-up is plain grey, so that what shows
    // through the white of a picture in the body is never mistaken for it.
    Graphics& screen = m.offg(ScreenBuffer);
    screen.setColor(239, 239, 239);
    screen.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    // The drawing colour goes back to black before the opener draws.
    screen.setColor(0, 0, 0);
    openPopup(m, kind, x, y, tail);
    // The corner is read once, at opening; every later offset is taken from it, even if the
    // pop-up's registers change.
    cornerX = m.awn(0);
    cornerY = m.awn(1);
    // Kind 9 is opened by nothing and has no body: the window alone.
    m.td(1) = 9;
    // The body-less render must come before the real one, and td(1) must be restored afterwards;
    // otherwise presses and later renders would act on kind 9.
    fnrver(m);
    m.offg(ScreenBuffer).flush();
    windowAlone_ = m.offp(ScreenBuffer).image().copy();
    m.td(1) = int(kind);
    fnrver(m);
}

void ChipPopupTest::press(int x, int y) { click(cornerX + x, cornerY + y); }
void ChipPopupTest::contextPress(int x, int y) { rightClick(cornerX + x, cornerY + y); }

void ChipPopupTest::stepAt(int x, int y, bool shift, bool contextual)
{
    w.desktop.shift = shift;
    if (contextual)
        contextPress(x, y);
    else
        press(x, y);
    // Shift is cleared again so that the next press is plain.
    w.desktop.shift = false;
}

void ChipPopupTest::pressReturn() { QTest::keyClick(&window, Qt::Key_Return); }

QRgb ChipPopupTest::px(int x, int y) const
{
    // Pending drawing reaches the picture only after a flush, so reading without one could return
    // the previous frame.
    m.offg(ScreenBuffer).flush();
    return m.offp(ScreenBuffer).pixel(cornerX + x, cornerY + y);
}

bool ChipPopupTest::textAt(std::string_view bytes, int x, int y, QRgb ink) const
{
    // The expected text is drawn black on white, so a glyph pixel is exactly the pixel that reads
    // kBlack here.
    Graphics& g = m.offg(kExpectedScreen);
    g.setColor(255, 255, 255);
    g.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    g.setColor(0, 0, 0);
    g.setFont(QStringLiteral("Osaka"));
    const int ox = cornerX + x, oy = cornerY + y;
    g.drawString(bytes, ox, oy);
    g.flush();
    m.offg(ScreenBuffer).flush();
    const QImage& expected = m.offp(kExpectedScreen).image();
    const QImage& frame = m.offp(ScreenBuffer).image();
    // The glyphs' bounds, and every glyph pixel black in the frame.
    int left = kCanvasWidth, right = -1, top = kCanvasHeight, bottom = -1;
    // The scan runs from 20 rows above the baseline to 7 below it, over the text's width plus 2;
    // with oy = 100 that covers rows 80 to 107.
    for (int j = std::max(0, oy - 20); j < std::min(kCanvasHeight, oy + 8); ++j)
        for (int i = ox; i < std::min(kCanvasWidth, ox + g.stringWidth(bytes) + 2); ++i) {
            if (expected.pixel(i, j) != kBlack)
                continue;
            if (frame.pixel(i, j) != ink)
                return false;
            left = std::min(left, i);
            right = std::max(right, i);
            top = std::min(top, j);
            bottom = std::max(bottom, j);
        }
    // No black pixel was found, so the text has no glyphs; instead the 11 rows up to the baseline
    // must hold no ink of that colour.
    if (right < 0) {
        // A text of spaces: no ink of that colour where it would stand.
        for (int j = oy - 10; j <= oy; ++j)
            for (int i = ox; i < ox + g.stringWidth(bytes); ++i)
                if (frame.pixel(i, j) == ink)
                    return false;
        return true;
    }
    // Inside the glyphs' bounding box, any ink-coloured pixel that is not part of a glyph means
    // other text overlaps.
    for (int j = top; j <= bottom; ++j)
        for (int i = left; i <= right; ++i)
            if (expected.pixel(i, j) != kBlack && frame.pixel(i, j) == ink)
                return false;
    return true;
}

bool ChipPopupTest::textAt(std::u8string_view text, int x, int y, QRgb ink) const
{
    return textAt(kntext(text), x, y, ink);
}

bool ChipPopupTest::pieceAt(int sheet, int sx, int sy, int w, int h, int x, int y, bool whiteSeeThrough) const
{
    const Picture& src = m.offp(sheet);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const QRgb s = src.pixel(sx + i, sy + j);
            const QRgb f = px(x + i, y + j);
            // Coloured source pixels must match exactly. White ones are compared with the
            // window-alone snapshot only when whiteSeeThrough is set, and are skipped otherwise.
            if (s != kWhite ? f != s : whiteSeeThrough && f != underBody(x + i, y + j))
                return false;
        }
    return true;
}

bool ChipPopupTest::blankAt(int x, int y, int w, int h) const
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (px(x + i, y + j) != underBody(x + i, y + j))
                return false;
    return true;
}

bool ChipPopupTest::filledAt(int x, int y, int w, int h, QRgb colour) const
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (px(x + i, y + j) != colour)
                return false;
    return true;
}

bool ChipPopupTest::outlineAt(int x, int y, int w, int h, QRgb colour) const
{
    // Only the edges are checked: the top and bottom rows, then the left and right columns; the
    // inside may hold anything.
    for (int i = 0; i < w; ++i)
        if (px(x + i, y) != colour || px(x + i, y + h - 1) != colour)
            return false;
    for (int j = 0; j < h; ++j)
        if (px(x, y + j) != colour || px(x + w - 1, y + j) != colour)
            return false;
    return true;
}

bool ChipPopupTest::terrainAt(int code, int x, int y, bool framed)
{
    const QImage cell = terrainCell(code, 1);
    const int ring = framed ? 1 : 0;
    // The cell is read as 24 by 24. When framed, the outermost ring is skipped, so i and j run
    // from 1 to 22.
    for (int j = ring; j < 24 - ring; ++j)
        for (int i = ring; i < 24 - ring; ++i) {
            const QRgb c = cell.pixel(i, j);
            // White pixels and the one fixed colour are not compared, so whatever lies under them
            // may show.
            if (c != kWhite && c != 0xFF123456u && px(x + i, y + j) != c)
                return false;
        }
    return true;
}
