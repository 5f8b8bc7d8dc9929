// The palette's parts of the UI-parts sheet GFiroiro: the five brushes at
// (24i, 24) and the tab at (70, 51) that stands on the map bar above the
// strip. The arrow buttons at (120..192, 24) (down: next page, right: next
// sub-tool, up: previous page, left: previous sub-tool) are the pop-ups'
// page arrows too and are drawn with the pop-up pieces.

#include "palette_parts.h"

#include "common.h"

#include "render/sheet_pieces.h"

#include <cmath>

namespace art {

namespace {

// A 24 x 24 raised button face.
void buttonFace(QImage& img, int x0, int y0)
{
    fill(img, x0, y0, 24, 24, kButtonFace);
    hline(img, x0, x0 + 23, y0, rgb(250, 250, 246));
    vline(img, x0, y0, y0 + 23, rgb(250, 250, 246));
    hline(img, x0, x0 + 23, y0 + 23, rgb(110, 116, 130));
    vline(img, x0 + 23, y0, y0 + 23, rgb(110, 116, 130));
    hline(img, x0 + 1, x0 + 22, y0 + 22, rgb(170, 176, 190));
    vline(img, x0 + 22, y0 + 1, y0 + 22, rgb(170, 176, 190));
}

// Brush i shows the cells it paints on a 5 x 5 grid: 0 one cell, 1 a plus,
// 2 a diamond of radius 2, 3 a 3 x 3 square, 4 a 5 x 5 square.
void brush(QImage& img, int x0, int y0, int i)
{
    buttonFace(img, x0, y0);
    for (int gy = -2; gy <= 2; ++gy)
        for (int gx = -2; gx <= 2; ++gx) {
            bool on = false;
            switch (i) {
            case 0: on = gx == 0 && gy == 0; break;
            case 1: on = std::abs(gx) + std::abs(gy) <= 1; break;
            case 2: on = std::abs(gx) + std::abs(gy) <= 2; break;
            case 3: on = std::abs(gx) <= 1 && std::abs(gy) <= 1; break;
            case 4: on = true; break;
            }
            const int px = x0 + 3 + (gx + 2) * 4, py = y0 + 3 + (gy + 2) * 4;
            if (on) {
                fill(img, px, py, 3, 3, kButtonInk);
                put(img, px, py, rgb(90, 120, 190));
            } else {
                put(img, px + 1, py + 1, rgb(170, 176, 192));
            }
        }
}

// The palette tab: a tab with rounded top corners that stands on the right
// end of the map bar; the label is drawn by the program at (12, 14).
void paletteTab(QImage& img)
{
    const int x0 = 70, y0 = 51, w = 106, h = 21;
    fill(img, x0, y0, w, h, kMapBarBack); // the map bar shows around the tab's corners
    const QRgb face = rgb(239, 239, 239), edge = rgb(120, 116, 104);
    fill(img, x0 + 2, y0, w - 4, h, face);
    fill(img, x0, y0 + 2, w, h - 2, face);
    put(img, x0 + 1, y0 + 1, face);
    put(img, x0 + w - 2, y0 + 1, face);
    hline(img, x0 + 2, x0 + w - 3, y0, edge);
    vline(img, x0, y0 + 2, y0 + h - 1, edge);
    vline(img, x0 + w - 1, y0 + 2, y0 + h - 1, edge);
    put(img, x0 + 1, y0 + 1, edge);
    put(img, x0 + w - 2, y0 + 1, edge);
    hline(img, x0 + 2, x0 + w - 3, y0 + 1, rgb(252, 250, 240));
    // a small coloured mark left of where the label goes
    fill(img, x0 + 4, y0 + 7, 5, 5, rgb(90, 140, 200));
    frame(img, x0 + 4, y0 + 7, 5, 5, rgb(40, 70, 120));
}

} // namespace

void drawPaletteParts(QImage& img)
{
    for (int i = 0; i < 5; ++i)
        brush(img, brushPiece(i).x, brushPiece(i).y, i);
    paletteTab(img);
}

} // namespace art
