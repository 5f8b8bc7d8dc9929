// The pop-up pieces of GFiroiro: the window box's four corners, the pointer
// tails of its four edges, and the 24 x 24 arrows of the page widgets and
// the script preview. The program draws the box itself (grey, a grey outer
// rim, a two-pixel black border one pixel in from the edge); every piece here
// continues that border exactly where it meets it.

#include "common.h"
#include "sheet_painters.h"

#include "render/sheet_pieces.h"

#include <cmath>

namespace art {

namespace {

const QRgb kArrowFace = rgb(222, 226, 236);
const QRgb kArrowInk = rgb(36, 52, 96);

// The corners: grey outer rim, two black pixels, grey inside, rounded; white
// (see-through) beyond the curve. Drawn as the top-left corner and mirrored
// for the others.
void corners(QImage& img)
{
    const char* tl[4] = {"WWGG", "WGBB", "GBBB", "GBBG"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const char ch = tl[y][x];
            const QRgb c = ch == 'W' ? kClear : ch == 'B' ? kBlack : kBoxGrey;
            put(img, 216 + x, 24 + y, c);         // top-left
            put(img, 232 + 3 - x, 24 + y, c);     // top-right
            put(img, 216 + x, 40 + 3 - y, c);     // bottom-left
            put(img, 232 + 3 - x, 40 + 3 - y, c); // bottom-right
        }
}

// The pointer tail in its canonical form: 16 wide, 19 high, the box's right
// edge in columns 0..2 (two black border columns, then the grey rim) and the
// pointer reaching out to the right. Where the pointer joins the box the
// border opens, so the pointer's inside flows into the box; its outline runs
// on out of the border.
QImage tailPiece()
{
    QImage t = canvas(16, 19);
    // the pointer: a triangle from the box edge (rows 1..18) to the tip (15, 9)
    const double ax = -1, ay = 0.5, bx = -1, by = 18.5, cx = 15.5, cy = 9.5;
    auto side = [](double px, double py, double x1, double y1, double x2, double y2) {
        // signed distance of (px, py) from the line through the two points,
        // positive on the triangle's inside
        const double nx = y2 - y1, ny = x1 - x2;
        const double len = std::sqrt(nx * nx + ny * ny);
        return ((px - x1) * nx + (py - y1) * ny) / len;
    };
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 16; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double dTop = -side(px, py, ax, ay, cx, cy); // distance inside from the upper edge
            const double dBot = side(px, py, bx, by, cx, cy);  // distance inside from the lower edge
            const double d = std::min(dTop, dBot);
            QRgb c = kClear;
            if (d > 2.0)
                c = kBoxGrey; // inside the pointer
            else if (d > 0.0)
                c = kBlack; // its two-pixel outline
            else if (d > -1.0)
                c = kBoxGrey; // the grey rim outside the outline
            // the box edge itself, where the pointer does not cover it
            if (c == kClear || (d <= 0.0 && x <= 2)) {
                if (x <= 1)
                    c = kBlack;
                else if (x == 2)
                    c = kBoxGrey;
            }
            put(t, x, y, c);
        }
    return t;
}

// One canonical tail turned to each edge.
void tails(QImage& img)
{
    const QImage t = tailPiece();
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb c = get(t, x, y);
            put(img, 16 + x, 48 + y, c);      // right edge: as drawn
            put(img, 0 + 15 - x, 48 + y, c);  // left edge: mirrored
            put(img, 32 + y, 50 + x, c);      // bottom edge: transposed
            put(img, 51 + y, 50 + 15 - x, c); // top edge: transposed and flipped
        }
}

// An arrow button: a raised face with a black frame, like the pop-up's own
// boxes, and a solid triangle pointing down (0), right (1), up (2) or left (3).
void arrow(QImage& img, int x0, int y0, int dir)
{
    bevel(img, x0 + 1, y0 + 1, 22, 22, kArrowFace);
    frame(img, x0, y0, 24, 24, kBlack);
    const int tip = 7, base = 6; // a triangle 13 wide and 7 deep, centred
    for (int k = 0; k < tip; ++k)
        for (int t = -(base - k); t <= base - k; ++t) {
            int x = 12, y = 12;
            switch (dir) {
            case 0: x = 11 + t; y = 8 + k; break;
            case 1: x = 9 + k; y = 11 + t; break;
            case 2: x = 11 + t; y = 15 - k; break;
            default: x = 14 - k; y = 11 + t; break;
            }
            put(img, x0 + x, y0 + y, kArrowInk);
        }
}

} // namespace

// The pieces the pop-ups copy 1:1 from the sheet.
void drawPopupPieces(QImage& img)
{
    arrow(img, kDownArrowPiece.x, kDownArrowPiece.y, 0);   // the preview one page on
    arrow(img, kRightArrowPiece.x, kRightArrowPiece.y, 1); // next page (also the palette's next sub-tool)
    arrow(img, kUpArrowPiece.x, kUpArrowPiece.y, 2);       // the preview one page back, and the list switch
    arrow(img, kLeftArrowPiece.x, kLeftArrowPiece.y, 3);   // previous page (also the palette's previous sub-tool)
    corners(img);
    tails(img);
}

} // namespace art
