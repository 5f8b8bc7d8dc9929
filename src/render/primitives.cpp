#include "render/primitives.h"

#include "state/main_state.h"
#include "render/buffers.h"
#include "render/cell_painter.h"

#include <QPoint>

#include <array>
#include <iterator>

namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

// The colours of the picture composition pop-up's shapes, by number.
constexpr Rgb kShapeColours[] = {
    {239, 239, 239}, // 0
    {0, 0, 0},       // 1
    {237, 26, 61},   // 2
    {0, 154, 214},   // 3
    {0, 128, 0},     // 4
    {255, 212, 0},   // 5
    {245, 130, 32},  // 6
    {245, 143, 152}, // 7
    {167, 87, 168},  // 8
    {144, 215, 236}, // 9
    {134, 74, 43},   // 10
    {15, 84, 116},   // 11
    {178, 210, 53},  // 12
};
constexpr Rgb kEraseGrey{192, 192, 192};

Rgb shapeColour(int c)
{
    if (c < 0 || c >= int(std::size(kShapeColours)))
        return kEraseGrey;
    return kShapeColours[c];
}

struct Corner {
    int pieceX;
    int pieceY;
    bool right;
    bool bottom;
};

// The window box's corner pieces in GFiroiro, in drawing order.
constexpr Corner kBoxCorners[] = {
    {216, 24, false, false}, // top-left
    {232, 24, true, false},  // top-right
    {216, 40, false, true},  // bottom-left
    {232, 40, true, true},   // bottom-right
};

} // namespace

// Copies a sheet region through a see-through scratch buffer, skipping its white.
void qzdraw(MAIN& m, int target, int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh)
{
    CellPainter(m, target).throughScratch(scratch, sheet, x, y, sx, sy, sw, sh);
}

// Clears the whole buffer to white (see-through in a transparent buffer).
void Qznuru(MAIN& m, int n)
{
    Graphics& g = m.offg(n);
    g.setColor(255, 255, 255);
    g.fillRect(0, 0, m.offp(n).width(), m.offp(n).height());
    g.setColor(0, 0, 0);
}

// The red selection frame; callers pass the framed size minus one.
void knakawaku(MAIN& m, int x, int y, int w, int h, int n)
{
    Graphics& g = m.offg(n);
    g.setColor(255, 0, 0);
    g.drawRect(x, y, w + 1, h + 1);
    g.setColor(0, 0, 0);
}

// A triangle in the buffer's current colour, corners joined in argument order.
void knsankaku(MAIN& m, int x1, int y1, int x2, int y2, int x3, int y3, int filled, int n)
{
    const std::array<QPoint, 3> corners{QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3)};
    if (filled != 0)
        m.offg(n).fillPolygon(corners);
    else
        m.offg(n).drawPolygon(corners);
}

// Empties the shape layer and picks the colour of the next shape.
void fnover4(MAIN& m, int c)
{
    Graphics& g = m.offg(OverlayBuffer);
    g.setColor(255, 255, 255);
    g.fillRect(0, 0, 480, 480);
    const Rgb colour = shapeColour(c);
    g.setColor(colour.r, colour.g, colour.b);
}

// The grey window box: a grey body, rounded corner pieces, and a black border
// two pixels thick one pixel in from the edge.
void fnwaku(MAIN& m, int x, int y, int w, int h, int n)
{
    Graphics& g = m.offg(n);
    g.setColor(239, 239, 239);
    g.fillRect(x + 3, y + 3, w - 6, h - 6);
    g.fillRect(x + 4, y, w - 8, 4);
    g.fillRect(x + 4, y + h - 4, w - 8, 4);
    g.fillRect(x, y + 4, 4, h - 8);
    g.fillRect(x + w - 4, y + 4, 4, h - 8);
    g.setColor(0, 0, 0);

    for (const Corner& c : kBoxCorners) {
        const int cx = c.right ? x + w - 4 : x;
        const int cy = c.bottom ? y + h - 4 : y;
        qzdraw(m, n, CornerScratchBuffer, GFiroiroBuffer, cx, cy, c.pieceX, c.pieceY, 4, 4);
    }

    g.fillRect(x + 4, y + 1, w - 8, 2);
    g.fillRect(x + 4, y + h - 3, w - 8, 2);
    g.fillRect(x + 1, y + 4, 2, h - 8);
    g.fillRect(x + w - 3, y + 4, 2, h - 8);
}
