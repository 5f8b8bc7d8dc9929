#include "render/terrain_renderer.h"

#include "state/main_state.h"
#include "render/buffers.h"
#include "render/chip_lists.h"
#include "render/primitives.h"

#include <cstddef>

namespace {

constexpr int kCell = 24;       // a chip in its sheet
constexpr int kHalfCell = 12;   // a half piece in its sheet
constexpr int kPlainChips = 400; // GFfd holds chips 0..399, twenty to a row

// Plain chip c of GFfd scaled to s × s at (x, y), white included; a chip past
// the sheet (or a missing list entry) draws nothing.
void drawPlainChip(MAIN& m, int c, int x, int y, int s, int n)
{
    if (c < 0 || c >= kPlainChips)
        return;
    m.offg(n).drawPicture(m.offp(GFfdBuffer), x, y, s, s, (c % 20) * kCell, (c / 20) * kCell, kCell, kCell);
}

// Where half piece p sits in gffd3, gffd4 and gffd5: three columns of ten.
int halfPieceX(int p) { return (p / 10) * kCell; }
int halfPieceY(int p) { return (p % 10) * kHalfCell; }

} // namespace

// Draws one terrain code as a cell of 24 / zoom pixels; a composite code draws
// its base chip, then its piece over it.
void fnpatu2(MAIN& m, int x, int y, int code, int n, int zoom)
{
    if (zoom < 1 || zoom > 4)
        return; // no cell size and no scratch buffer for it
    const int s = 24 / zoom, h = s / 2;
    Graphics& g = m.offg(n);

    if (code == -1) {
        g.setColor(239, 239, 239);
        g.fillRect(x, y, s, s);
        g.setColor(0, 0, 0);
        return;
    }
    if (code < 0 || code >= kNoTerrainCodes)
        return;
    if (code < kTongariCodes) {
        drawPlainChip(m, code, x, y, s, n);
        return;
    }

    if (code < kTesuriCodes) {
        // A see-through half piece over the upper half; piece 29 over the lower one.
        const int k = code - kTongariCodes, p = k % 30;
        drawPlainChip(m, fndatamcn(m, k / 30, 2), x, y, s, n);
        qzdraw(m, n, HalfCellScratchBuffer - 1 + zoom, gffd3Buffer, x, p == 29 ? y + h : y, halfPieceX(p),
               halfPieceY(p), kCell, kHalfCell);
    } else if (code < kNanameCodes) {
        // An opaque half piece over the lower half: its white covers the base.
        const int k = code - kTesuriCodes, p = k % 30;
        drawPlainChip(m, fndatamcn(m, k / 30, 2), x, y, s, n);
        g.drawPicture(m.offp(gffd4Buffer), x, y + h, s, h, halfPieceX(p), halfPieceY(p), kCell, kHalfCell);
    } else if (code < kKabegiwaCodes) {
        // A see-through whole-cell piece; the two variants sit side by side.
        const int k = code - kNanameCodes, p = k % 150, v = k / 22500;
        drawPlainChip(m, fndatamcn(m, (k / 150) % 150, 0), x, y, s, n);
        qzdraw(m, n, CellScratchBuffer - 1 + zoom, gffd2Buffer, x, y, (p / 10) * 2 * kCell + v * kCell,
               (p % 10) * kCell, kCell, kCell);
    } else {
        // An opaque half piece over the upper half.
        const int k = code - kKabegiwaCodes, p = k % 30;
        drawPlainChip(m, fndatamcn(m, k / 30, 2), x, y, s, n);
        g.drawPicture(m.offp(gffd5Buffer), x, y, s, h, halfPieceX(p), halfPieceY(p), kCell, kHalfCell);
    }
}

// Looks up one position of a chip list; positions outside the list give -1.
int fndatamcn(MAIN&, int i, int list) { return chiplists::chipAt(list, i); }

// Shows a chip list as a grid of eight rows of twenty in the open pop-up;
// positions past the list's end show as grey void cells.
void fnover3(MAIN& m, int list)
{
    for (int r = 0; r < 8; ++r)
        for (int q = 0; q < 20; ++q)
            fnpatu2(m, m.awn(0) + 5 + 24 * q, m.awn(1) + 5 + 24 * r, fndatamcn(m, q + 20 * r, list),
                    PopupLayerBuffer, 1);
}
