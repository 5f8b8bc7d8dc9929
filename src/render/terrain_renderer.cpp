#include "render/terrain_renderer.h"

#include "app/main_state.h"
#include "render/buffers.h"
#include "render/primitives.h"

#include <cstddef>

namespace {

constexpr int kCell = 24;       // a chip in its sheet
constexpr int kHalfCell = 12;   // a half piece in its sheet
constexpr int kPlainChips = 400; // GFfd holds chips 0..399, twenty to a row
constexpr int kNone = -1;

// The chips of lists 0 and 2, ten places a row; list 0 reads positions
// 0..144 of it, list 2 positions 62..161.
constexpr int kSharedChips[][10] = {
    {310, 330, 309, 329, 263, 283, 268, 288, 267, 287},
    {266, 286, 265, 285, 264, 284, 157, 149, 180, 293},
    {220, 340, 341, 342, 343, 344, 345, 346, 347, 189},
    {229, 169, 269, 209, 200, 140, 137, 397, 396, 327},
    {294, 314, 138, 158, 150, 170, 190, 210, 230, 250},
    {270, 181, 201, 221, 241, 320, 321, 322, 323, 324},
    {325, 326, 308, 328, 312, 133, 134, 0, 32, 44},
    {34, 42, 50, 37, 38, 60, 61, 62, 63, 64},
    {65, 66, 67, 68, 73, 74, 75, 76, 77, 78},
    {69, 70, 71, 72, 83, 84, 51, 52, 53, 54},
    {79, 80, 81, 82, 55, 56, 57, 58, 59, 85},
    {86, 87, 88, 89, 90, 91, 92, 93, 94, 95},
    {96, 97, 98, 99, 100, 101, 102, 105, 106, 107},
    {108, 109, 110, 111, 112, 113, 114, 115, 116, 117},
    {118, 119, 120, 121, 122, 221, 190, 150, 181, 158},
    {241, 210, 170, 201, 321, 323, 322, 320, 326, 324},
    {325, 327, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
};
constexpr int kNanameListLength = 145; // list 0
constexpr int kBaseListStart = 62;     // list 2 starts at this shared position
constexpr int kBaseListLength = 100;

// List 1: the chips that offer the トンガリ pieces.
constexpr int kTongariChips[][10] = {
    {294, 314, 293, 347, 346, 345, 344, 343, 157, 149},
    {180, 293, 220, 340, 341, 342, 343, 344, 345, 346},
    {347, 189, 229, 249, 269, 209, 200, 240, 314, 221},
};
// List 3: the chips that offer the テスリ pieces.
constexpr int kTesuriChips[][10] = {
    {221, 190, 150, 181, 158, 241, 210, 170, 201, 321},
    {323, 322, 320, 326, 324, 325, 138, 270, 250, 230},
    {143, 144, 145, 147, 232, 233, 142, 178, 327, kNone},
};
// List 4: the chips that offer the カベギワ pieces.
constexpr int kKabegiwaChips[][10] = {
    {220, 189, 149, 180, 157, 240, 209, 169, 200, 341},
    {343, 342, 340, 346, 344, 345, 137, 269, 249, 229},
    {347, 293, 294, 314, 396, 397, kNone, kNone, kNone, kNone},
};

// Entry `position` of a table of ten-place rows, or -1 past its last row.
template <std::size_t Rows>
int entryAt(const int (&rows)[Rows][10], int position)
{
    if (position < 0 || std::size_t(position / 10) >= Rows)
        return kNone;
    return rows[position / 10][position % 10];
}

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
int fndatamcn(MAIN&, int i, int list)
{
    switch (list) {
    case 0:
        return i < kNanameListLength ? entryAt(kSharedChips, i) : kNone;
    case 1:
        return entryAt(kTongariChips, i);
    case 2:
        return i >= 0 && i < kBaseListLength ? entryAt(kSharedChips, i + kBaseListStart) : kNone;
    case 3:
        return entryAt(kTesuriChips, i);
    case 4:
        return entryAt(kKabegiwaChips, i);
    default:
        return kNone;
    }
}

// Shows a chip list as a grid of eight rows of twenty in the open pop-up;
// positions past the list's end show as grey void cells.
void fnover3(MAIN& m, int list)
{
    for (int r = 0; r < 8; ++r)
        for (int q = 0; q < 20; ++q)
            fnpatu2(m, m.awn(0) + 5 + 24 * q, m.awn(1) + 5 + 24 * r, fndatamcn(m, q + 20 * r, list),
                    PopupLayerBuffer, 1);
}
