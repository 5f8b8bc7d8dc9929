/*
 * Drives the real main window through Qt test clicks and keys, placed at offsets from the pop-up's
 * corner, and reads pixels back from the composed screen buffer. open records that corner from
 * awn(0) and awn(1), so presses and reads keep using it after the pop-up closes. The text and
 * sheet checks draw their expectation into buffer kExpectedScreen and compare it with the screen
 * buffer pixel by pixel.
 */
#include "popups/popup_fixture.h"

#include "app/frame.h"
#include "app/startup.h"
#include "render/buffers.h"
#include "state/byte_text.h"

#include <QTest>

PopupTest::PopupTest()
{
    window.show();
    // Runs after the window is shown. The click then brings the editor past its opening screen.
    Event_Open(m);
    QTest::mouseClick(window.MAP(), Qt::LeftButton, {}, QPoint(300, 200)); // loads the sheets
    kngazou(m, kCanvasWidth, kCanvasHeight, kExpectedScreen, 0);
}

void PopupTest::open(PopupKind kind, int x, int y, int tail)
{
    openPopup(m, kind, x, y, tail);
    // The corner is read back from awn rather than taken from the arguments, because opening can
    // move a box up to fit the canvas.
    cornerX = m.awn(0);
    cornerY = m.awn(1);
    fnrver(m);
}

void PopupTest::press(int x, int y)
{
    QTest::mouseClick(window.MAP(), Qt::LeftButton, {}, QPoint(cornerX + x, cornerY + y));
}

void PopupTest::contextPress(int x, int y)
{
    QTest::mouseClick(window.MAP(), Qt::RightButton, {}, QPoint(cornerX + x, cornerY + y));
}

void PopupTest::pressReturn() { QTest::keyClick(&window, Qt::Key_Return); }
void PopupTest::pressEnter() { QTest::keyClick(&window, Qt::Key_Enter); }

QRgb PopupTest::at(int x, int y) const { return canvasAt(cornerX + x, cornerY + y); }

QRgb PopupTest::canvasAt(int x, int y) const
{
    // Flushes first so drawing not yet pushed to the image is seen.
    m.offg(ScreenBuffer).flush();
    return m.offp(ScreenBuffer).pixel(x, y);
}

bool PopupTest::textAt(std::string_view bytes, int x, int y, int width, QRgb ink)
{
    Graphics& g = m.offg(kExpectedScreen);
    // 239 grey is kGrey, the pop-up's fill, so pixels around the glyphs compare equal.
    g.setColor(239, 239, 239);
    g.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    g.setColor(QColor::fromRgb(ink));
    const int cx = cornerX + x, cy = cornerY + y;
    g.drawString(bytes, cx, cy);
    g.flush();
    m.offg(ScreenBuffer).flush();
    // Width 30 on a text 60 pixels wide compares only its first 30 columns.
    const int w = width > 0 ? std::min(width, g.stringWidth(bytes)) : g.stringWidth(bytes);
    bool inked = false;
    // Compares the band from 11 rows above the baseline to 1 below. Any differing pixel fails, and
    // a band with no ink also fails, so an empty string never matches.
    for (int py = cy - 11; py <= cy + 1; ++py)
        for (int px = cx; px < cx + w; ++px) {
            const QRgb expected = m.offp(kExpectedScreen).pixel(px, py);
            if (m.offp(ScreenBuffer).pixel(px, py) != expected)
                return false;
            inked = inked || expected != kGrey;
        }
    return inked;
}

bool PopupTest::textAt(std::u8string_view text, int x, int y, int width, QRgb ink)
{
    return textAt(kntext(text), x, y, width, ink);
}

bool PopupTest::inkAt(std::u8string_view text, int x, int y, QRgb ink)
{
    const std::string& bytes = kntext(text);
    Graphics& g = m.offg(kExpectedScreen);
    g.setColor(255, 255, 255);
    g.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    g.setColor(0, 0, 0);
    const int cx = cornerX + x, cy = cornerY + y;
    g.drawString(bytes, cx, cy);
    g.flush();
    bool any = false;
    // Only pixels that the black-on-white drawing inks are checked, in the band from 14 above the
    // baseline to 4 below; the rest of the frame is ignored.
    for (int py = cy - 14; py <= cy + 4; ++py)
        for (int px = cx; px < cx + g.stringWidth(bytes); ++px) {
            if (m.offp(kExpectedScreen).pixel(px, py) == kWhite)
                continue;
            any = true;
            if (canvasAt(px, py) != ink)
                return false;
        }
    return any;
}

bool PopupTest::blankAt(int x, int y, int w, int h) const
{
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (at(px, py) != kGrey)
                return false;
    return true;
}

bool PopupTest::outlineAt(PopupBox box, QRgb colour) const
{
    // For box {10, 321, 40, 40}: corners at x 10 and 49 and y 321 and 360, middles at x 30 and y
    // 341.
    const int r = box.x + box.w - 1, b = box.y + box.h - 1, mx = box.x + box.w / 2, my = box.y + box.h / 2;
    for (auto [px, py] : {std::pair{box.x, box.y}, {r, box.y}, {box.x, b}, {r, b}, {mx, box.y}, {mx, b},
                          {box.x, my}, {r, my}})
        if (at(px, py) != colour)
            return false;
    return true;
}

bool PopupTest::sheetPieceAtCanvas(int sheet, int sx, int sy, int w, int h, int x, int y) const
{
    bool any = false;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const QRgb c = m.offp(sheet).pixel(sx + i, sy + j);
            // White in the sheet is skipped. A piece that is all white returns false.
            if (c == kWhite)
                continue;
            any = true;
            if (canvasAt(x + i, y + j) != c)
                return false;
        }
    return any;
}

bool PopupTest::sheetPieceAt(int sheet, int sx, int sy, int w, int h, int x, int y) const
{
    return sheetPieceAtCanvas(sheet, sx, sy, w, h, cornerX + x, cornerY + y);
}
