#include "render/terrain_renderer.h"

#include "state/main_state.h"
#include "render/buffers.h"
#include "render/cell_painter.h"
#include "render/chip_lists.h"

#include <cstddef>

namespace {

constexpr int kCell = 24;       // a chip in its sheet
constexpr int kPlainChips = 400; // GFfd holds chips 0..399, twenty to a row
constexpr QRgb kVoidGrey = 0xFFEFEFEFu;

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
void fnpatu2(MAIN& m, int x, int y, int code, int n, int zoom) { CellPainter(m, n).terrain(x, y, code, zoom, {}); }

// The void is a grey fill that leaves the buffer's colour black; a plain chip
// past the sheet (or a missing list entry) draws nothing, and leaves the
// background showing where one is given.
void CellPainter::terrain(int x, int y, int code, int zoom, std::optional<QRgb> background)
{
    if (zoom < 1 || zoom > 4)
        return; // no cell size and no scratch buffer for it
    // The sheets' cells and half cells drawn `zoom` times smaller.
    const int s = kCell / zoom, h = s / 2;
    if (code == -1) {
        fill(x, y, s, s, kVoidGrey);
        m_.offg(target_).setColor(0, 0, 0);
        return;
    }
    const int chip = code >= 0 && code < kNoTerrainCodes ? baseChip(code) : -1;
    const bool drawsChip = chip >= 0 && chip < kPlainChips;
    if (background && !(drawsChip && coversCell(GFfdBuffer, (chip % 20 + 1) * kCell, (chip / 20 + 1) * kCell)))
        fill(x, y, s, s, *background);
    if (drawsChip)
        zoomedCopy(GFfdBuffer, zoom, (chip % 20) * s, (chip / 20) * s, s, s, x, y);
    if (code < kTongariCodes || code >= kNoTerrainCodes)
        return;

    if (code < kTesuriCodes) {
        // A see-through half piece over the upper half; piece 29 over the lower one.
        const int p = (code - kTongariCodes) % 30;
        zoomedThroughScratch(HalfCellScratchBuffer - 1 + zoom, gffd3Buffer, zoom, (p / 10) * s, (p % 10) * h, s, h,
                             x, p == 29 ? y + h : y);
    } else if (code < kNanameCodes) {
        // An opaque half piece over the lower half: its white covers the base.
        const int p = (code - kTesuriCodes) % 30;
        zoomedCopy(gffd4Buffer, zoom, (p / 10) * s, (p % 10) * h, s, h, x, y + h);
    } else if (code < kKabegiwaCodes) {
        // A see-through whole-cell piece; the two variants sit side by side.
        const int k = code - kNanameCodes, p = k % 150, v = k / 22500;
        zoomedThroughScratch(CellScratchBuffer - 1 + zoom, gffd2Buffer, zoom, ((p / 10) * 2 + v) * s, (p % 10) * s,
                             s, s, x, y);
    } else {
        // An opaque half piece over the upper half.
        const int p = (code - kKabegiwaCodes) % 30;
        zoomedCopy(gffd5Buffer, zoom, (p / 10) * s, (p % 10) * h, s, h, x, y);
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
