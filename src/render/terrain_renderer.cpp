#include "render/terrain_renderer.h"

#include "state/main_state.h"
#include "render/buffers.h"
#include "render/cell_painter.h"
#include "render/chip_lists.h"

#include <cstddef>

namespace {

constexpr int kCell = 24;       // a chip in its sheet
constexpr int kHalfCell = 12;   // a half piece in its sheet
constexpr int kPlainChips = 400; // GFfd holds chips 0..399, twenty to a row
constexpr QRgb kVoidGrey = 0xFFEFEFEFu;

// Where half piece p sits in gffd3, gffd4 and gffd5: three columns of ten.
int halfPieceX(int p) { return (p / 10) * kCell; }
int halfPieceY(int p) { return (p % 10) * kHalfCell; }

// The base chip of a composite terrain code (-1 where its list has none);
// a plain code is its own chip.
int baseChip(int code)
{
    if (code < kTongariCodes)
        return code;
    if (code < kNanameCodes || code >= kKabegiwaCodes) {
        const int first = code < kTesuriCodes ? kTongariCodes : code < kNanameCodes ? kTesuriCodes : kKabegiwaCodes;
        return chiplists::chipAt(2, (code - first) / 30);
    }
    return chiplists::chipAt(0, ((code - kNanameCodes) / 150) % 150);
}

} // namespace

// Draws one terrain code as a cell of 24 / zoom pixels; a composite code draws
// its base chip, then its piece over it.
void fnpatu2(MAIN& m, int x, int y, int code, int n, int zoom) { CellPainter(m, n).terrain(x, y, code, zoom); }

// The void is a grey fill that leaves the buffer's colour black; a plain chip
// past the sheet (or a missing list entry) draws nothing.
void CellPainter::terrain(int x, int y, int code, int zoom)
{
    if (zoom < 1 || zoom > 4)
        return; // no cell size and no scratch buffer for it
    const int s = 24 / zoom, h = s / 2;
    if (code == -1) {
        fill(x, y, s, s, kVoidGrey);
        m_.offg(target_).setColor(0, 0, 0);
        return;
    }
    if (code < 0 || code >= kNoTerrainCodes)
        return;
    const int chip = baseChip(code);
    if (chip >= 0 && chip < kPlainChips)
        copyScaled(GFfdBuffer, (chip % 20) * kCell, (chip / 20) * kCell, kCell, kCell, x, y, s, s);
    if (code < kTongariCodes)
        return;

    if (code < kTesuriCodes) {
        // A see-through half piece over the upper half; piece 29 over the lower one.
        const int p = (code - kTongariCodes) % 30;
        throughScratch(HalfCellScratchBuffer - 1 + zoom, gffd3Buffer, x, p == 29 ? y + h : y, halfPieceX(p),
                       halfPieceY(p), kCell, kHalfCell);
    } else if (code < kNanameCodes) {
        // An opaque half piece over the lower half: its white covers the base.
        const int p = (code - kTesuriCodes) % 30;
        copyScaled(gffd4Buffer, halfPieceX(p), halfPieceY(p), kCell, kHalfCell, x, y + h, s, h);
    } else if (code < kKabegiwaCodes) {
        // A see-through whole-cell piece; the two variants sit side by side.
        const int k = code - kNanameCodes, p = k % 150, v = k / 22500;
        throughScratch(CellScratchBuffer - 1 + zoom, gffd2Buffer, x, y, (p / 10) * 2 * kCell + v * kCell,
                       (p % 10) * kCell, kCell, kCell);
    } else {
        // An opaque half piece over the upper half.
        const int p = (code - kKabegiwaCodes) % 30;
        copyScaled(gffd5Buffer, halfPieceX(p), halfPieceY(p), kCell, kHalfCell, x, y, s, h);
    }
}

// The void fills its cell, and so does every code with a chip of the sheet
// under it; codes past the sheet or with no base chip leave some of it.
bool CellPainter::terrainCovers(int code)
{
    const int chip = code >= -1 && code < kNoTerrainCodes ? baseChip(code) : -1;
    const Picture& chips = m_.offp(GFfdBuffer);
    return code == -1 || (chip >= 0 && chip < kPlainChips && (chip % 20 + 1) * kCell <= chips.width() &&
                          (chip / 20 + 1) * kCell <= chips.height());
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
