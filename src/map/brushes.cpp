#include "map/brushes.h"

#include "state/modifiers.h"
#include "state/main_state.h"
#include "map/map_view.h"
#include "map/terrain_selection.h"
#include "platform/desktop.h"

#include <QRect>

#include <span>

namespace {

struct Offset {
    int dx;
    int dy;
};

// The cells of each brush around the pressed one, in painting order: a block
// row by row from its top row, each row from left to right.
constexpr Offset kDot[] = {{0, 0}};
constexpr Offset kPlus[] = {{-1, 0}, {0, -1}, {0, 0}, {1, 0}, {0, 1}};
constexpr Offset kDiamond[] = {{-2, 0}, {0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                               {1, 0},  {-1, 1}, {0, 1},   {1, 1},  {2, 0},  {0, 2}};
constexpr Offset kSquare3[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Offset kSquare5[] = {
    {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-2, -1}, {-1, -1}, {0, -1}, {1, -1},
    {2, -1},  {-2, 0},  {-1, 0}, {0, 0},  {1, 0},  {2, 0},   {-2, 1},  {-1, 1}, {0, 1},
    {1, 1},   {2, 1},   {-2, 2}, {-1, 2}, {0, 2},  {1, 2},   {2, 2}};

constexpr std::span<const Offset> kBrushes[] = {kDot, kPlus, kDiamond, kSquare3, kSquare5};

// The cells of brush b, none for a brush number that does not exist.
std::span<const Offset> brushCells(int b)
{
    if (b < 0 || b >= int(std::size(kBrushes)))
        return {};
    return kBrushes[b];
}

// How far the largest brush reaches from the pressed cell.
constexpr int kBrushReach = 2;

} // namespace

// Writes one cell by the screen mode; nothing selected writes nothing, and
// Shift erases objects (only while they are shown).
void fnkaku(MAIN& m, int c, int r)
{
    const int mx = m.mxy(1) + c, my = m.mxy(2) + r;
    if (!inMapArrays(mx, my))
        return;
    const int map = m.mxy(0);
    switch (screenMode(m)) {
    case ScreenMode::TerrainMode:
        if (m.pal(0) >= 0)
            m.mapd(map, mx, my) = terrainCodeOfSelection(m);
        break;
    case ScreenMode::ObjectsMode:
        if (m.mxy(3) != 0)
            break;
        if (fnakey(m, 0))
            m.mapd5(map, mx, my) = 0;
        else if (m.pal(0) >= 0)
            m.mapd5(map, mx, my) = m.pal(0) + 100 * m.pal(2) + 1;
        break;
    case ScreenMode::LayersMode:
        if (m.pal(6) >= 0)
            m.mapd4(map, mx, my) = m.pal(6);
        break;
    default:
        break;
    }
    const int n = viewCellsAcross(m);
    if (c >= 0 && c < n && r >= 0 && r < n) {
        fnpatu(m, c, r, 0, 0, ScreenBuffer);
        fnpatuigf(m, c, r, 0, 0, 0, 0, ScreenBuffer);
    }
}

// Runs the brush's cells through the painter, then shows the square of cells
// it may have drawn, cut to the view.
void paintWithBrush(MAIN& m, int c, int r)
{
    for (const Offset& o : brushCells(m.pal(1)))
        fnkaku(m, c + o.dx, r + o.dy);
    const int cs = viewCellSize(m);
    const QRect painted = QRect((c - kBrushReach) * cs, (r - kBrushReach) * cs, (2 * kBrushReach + 1) * cs,
                                (2 * kBrushReach + 1) * cs) &
                          QRect(0, 0, kViewSize, kViewSize);
    if (!painted.isEmpty())
        m.desktop.refreshCanvas(painted);
}
