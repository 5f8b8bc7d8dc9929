#include "render/terrain_renderer.h"

#include "render/chip_cell.h"
#include "state/main_state.h"
#include "render/buffers.h"
#include "render/cell_painter.h"
#include "render/chip_lists.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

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

namespace {

// The piece a composite code draws over its base chip, at a zoom: the region
// w × h at (lx, ly) of its sheet reduced by the zoom, `dy` rows down the cell;
// a see-through piece passes through a scratch buffer, an opaque one has none.
struct Piece {
    int sheet;
    int lx;
    int ly;
    int w;
    int h;
    int dy;
    int scratch; // 0 for an opaque piece
};

// The piece of a composite code (kTongariCodes <= code < kNoTerrainCodes) at
// a zoom whose cell is s pixels and half cell h.
Piece pieceOf(int code, int zoom, int s, int h)
{
    if (code < kTesuriCodes) {
        // A see-through half piece over the upper half; piece 29 over the lower one.
        const int p = (code - kTongariCodes) % 30;
        return {gffd3Buffer, (p / 10) * s, (p % 10) * h, s, h, p == 29 ? h : 0, HalfCellScratchBuffer - 1 + zoom};
    }
    if (code < kNanameCodes) {
        // An opaque half piece over the lower half: its white covers the base.
        const int p = (code - kTesuriCodes) % 30;
        return {gffd4Buffer, (p / 10) * s, (p % 10) * h, s, h, h, 0};
    }
    if (code < kKabegiwaCodes) {
        // A see-through whole-cell piece; the two variants sit side by side.
        const int k = code - kNanameCodes, p = k % 150, v = k / 22500;
        return {gffd2Buffer, ((p / 10) * 2 + v) * s, (p % 10) * s, s, s, 0, CellScratchBuffer - 1 + zoom};
    }
    // An opaque half piece over the upper half.
    const int p = (code - kKabegiwaCodes) % 30;
    return {gffd5Buffer, (p / 10) * s, (p % 10) * h, s, h, 0, 0};
}

constexpr int kTerrainSheets[] = {GFfdBuffer, gffd2Buffer, gffd3Buffer, gffd4Buffer, gffd5Buffer};
constexpr std::size_t kComposedBytes = std::size_t(4) << 20; // kept per zoom at most
constexpr int kNotMade = ComposedZoom::kNotMade;
constexpr int kCannotMake = ComposedZoom::kCannotMake;

} // namespace

namespace {

// The composite cells of every zoom, and the terrain sheets they were made from.
struct ComposedCells {
    std::array<const Picture*, std::size(kTerrainSheets)> sheets{};
    std::array<std::uint64_t, std::size(kTerrainSheets)> generations{};
    std::array<ComposedZoom, 4> zooms;
};

ComposedCells& composedCells()
{
    static auto* const cells = new ComposedCells; // kept for the program's life
    return *cells;
}

} // namespace

// What the last painter into a buffer found, kept while no sheet or buffer
// changed, so painters made for one cell each do not look it all up again.
struct ComposedUse {
    const MAIN* m = nullptr;
    int target = -1;
    std::uint64_t epoch = 0;
    unsigned known = 0; // bit zoom - 1
    std::array<ComposedZoom*, 4> zooms{};
};

// The composite cells this painter may use at a zoom, found once per painter.
ComposedZoom* CellPainter::composedZoom(int zoom)
{
    if (!(composedMask_ >> (zoom - 1) & 1u)) {
        composedMask_ |= 1u << (zoom - 1);
        static ComposedUse last;
        if (last.m != &m_ || last.target != target_ || last.epoch != Picture::sheetEpoch())
            last.known = 0;
        if (!(last.known >> (zoom - 1) & 1u)) {
            last.zooms[std::size_t(zoom - 1)] = findComposedZoom(zoom);
            if (last.m != &m_ || last.target != target_ || last.epoch != Picture::sheetEpoch())
                last.known = 0;
            last.m = &m_;
            last.target = target_;
            last.epoch = Picture::sheetEpoch();
            last.known |= 1u << (zoom - 1);
        }
        composed_[std::size_t(zoom - 1)] = last.zooms[std::size_t(zoom - 1)];
    }
    return composed_[std::size_t(zoom - 1)];
}

// A painter uses the composite cells when it would lay each piece down by
// plain row copies from the sheets' reduced copies: then a cell made ahead
// holds what its copies would write.
ComposedZoom* CellPainter::findComposedZoom(int zoom)
{
    const int s = kChipCell / zoom, h = s / 2;
    const int half = HalfCellScratchBuffer - 1 + zoom, whole = CellScratchBuffer - 1 + zoom;
    if (scratchSize(half) != QSize(s, h) || scratchSize(whole) != QSize(s, s) || half == target_ || whole == target_)
        return nullptr;
    if (!view(GFfdBuffer, zoom, false).fast || view(GFfdBuffer, zoom, false).transparent ||
        !view(gffd2Buffer, zoom, true).fast || !view(gffd3Buffer, zoom, true).fast ||
        !view(gffd4Buffer, zoom, false).fast || !view(gffd5Buffer, zoom, false).fast)
        return nullptr;
    ComposedCells& cells = composedCells();
    for (std::size_t i = 0; i < std::size(kTerrainSheets); ++i) {
        const Picture& sheet = m_.offp(kTerrainSheets[i]);
        if (cells.sheets[i] != &sheet || cells.generations[i] != sheet.generation()) {
            for (ComposedZoom& z : cells.zooms)
                z.clear();
            for (std::size_t j = 0; j < std::size(kTerrainSheets); ++j) {
                cells.sheets[j] = &m_.offp(kTerrainSheets[j]);
                cells.generations[j] = cells.sheets[j]->generation();
            }
            break;
        }
    }
    ComposedZoom& z = cells.zooms[std::size_t(zoom - 1)];
    z.size = s;
    return &z;
}

int CellPainter::composedSlot(ComposedZoom& z, int code, int chip, int zoom)
{
    int& slot = z.slotOf[std::size_t(code - kTongariCodes)];
    if (slot != kNotMade)
        return slot;
    const int s = z.size, h = s / 2;
    const SheetView base = view(GFfdBuffer, zoom, false);
    const Piece piece = pieceOf(code, zoom, s, h);
    const SheetView top = view(piece.sheet, zoom, piece.scratch != 0);
    const bool inside = (chip % 20 + 1) * kChipCell <= base.sheetWidth &&
                        (chip / 20 + 1) * kChipCell <= base.sheetHeight && piece.lx + piece.w <= top.width &&
                        piece.ly + piece.h <= top.height && (piece.lx + piece.w) * zoom <= top.sheetWidth &&
                        (piece.ly + piece.h) * zoom <= top.sheetHeight;
    if (!inside)
        return slot = kCannotMake;
    if ((std::size_t(z.used) + 1) * z.slotWords() * sizeof(QRgb) > kComposedBytes) {
        z.clear();
        return composedSlot(z, code, chip, zoom);
    }
    QRgb* cell = z.add({piece.scratch, piece.sheet, piece.lx, piece.ly});
    const QRgb* chipRows = base.pixels + std::size_t((chip / 20) * s) * std::size_t(base.width) + (chip % 20) * s;
    for (int j = 0; j < s; ++j)
        std::copy_n(chipRows + std::size_t(j) * std::size_t(base.width), s, cell + j * s);
    for (int j = 0; j < piece.h; ++j) {
        const QRgb* in = top.pixels + std::size_t(piece.ly + j) * std::size_t(top.width) + piece.lx;
        QRgb* out = cell + (piece.dy + j) * s;
        for (int i = 0; i < piece.w; ++i)
            if (piece.scratch == 0 || in[i] != 0xFFFFFFFFu) // white of a see-through piece shows the base
                out[i] = in[i];
    }
    slot = z.used - 1;
    return slot;
}

// Draws one terrain code as a cell of 24 / zoom pixels; a composite code draws
// its base chip, then its piece over it.
void fnpatu2(MAIN& m, int x, int y, int code, int n, int zoom) { CellPainter(m, n).terrain(x, y, code, zoom, {}); }

// The void is a grey fill that leaves the buffer's colour black; a plain chip
// past the sheet (or a missing list entry) draws nothing, and leaves the
// background showing where one is given.
void CellPainter::reserveComposed(int zoom, int cells)
{
    if (zoom < 1 || zoom > 4)
        return;
    ComposedZoom* z = composedZoom(zoom);
    const std::size_t cellBytes = z ? z->slotWords() * sizeof(QRgb) : 0;
    if (z && (std::size_t(z->used) + std::size_t(std::max(cells, 0))) * cellBytes > kComposedBytes)
        z->clear();
}

int CellPainter::findComposedSlot(int code, int zoom)
{
    if (zoom < 1 || zoom > 4 || code < kTongariCodes || code >= kNoTerrainCodes)
        return -1;
    ComposedZoom* z = composedZoom(zoom);
    if (!z)
        return -1;
    const int slot = slotOf(*z, code, zoom);
    return slot >= 0 ? slot : -1;
}

// The slot of a composite code's cell, made on first use (kCannotMake where
// it cannot be made ahead).
int CellPainter::slotOf(ComposedZoom& z, int code, int zoom)
{
    int& slot = z.slotOf[std::size_t(code - kTongariCodes)];
    if (slot != kNotMade)
        return slot;
    const int chip = baseChip(code);
    return chip >= 0 && chip < kPlainChips ? composedSlot(z, code, chip, zoom) : (slot = kCannotMake);
}

void CellPainter::terrain(int x, int y, int code, int zoom, std::optional<QRgb> background)
{
    if (zoom < 1 || zoom > 4)
        return; // no cell size and no scratch buffer for it
    // The sheets' cells and half cells drawn `zoom` times smaller.
    const int s = kChipCell / zoom, h = s / 2;
    const bool composite = code >= kTongariCodes && code < kNoTerrainCodes;
    if (composite) {
        // The cell made ahead, and the scratch buffer its piece passed through.
        ComposedZoom* z = composedMask_ >> (zoom - 1) & 1u ? composed_[std::size_t(zoom - 1)] : composedZoom(zoom);
        if (z) {
            if (const int slot = slotOf(*z, code, zoom); slot >= 0) {
                copyComposed(z->cell(slot), s, x, y);
                noteComposed(z->cell(slot), s, zoom);
                return;
            }
        }
    }
    if (code == -1) {
        fill(x, y, s, s, kVoidGrey);
        m_.offg(target_).setColor(0, 0, 0);
        return;
    }
    const int chip = code >= 0 && code < kNoTerrainCodes ? baseChip(code) : -1;
    const bool drawsChip = chip >= 0 && chip < kPlainChips;
    if (background && !(drawsChip && coversCell(GFfdBuffer, (chip % 20 + 1) * kChipCell, (chip / 20 + 1) * kChipCell)))
        fill(x, y, s, s, *background);
    if (drawsChip)
        zoomedCopy(GFfdBuffer, zoom, (chip % 20) * s, (chip / 20) * s, s, s, x, y);
    if (!composite)
        return;
    const Piece piece = pieceOf(code, zoom, s, h);
    if (piece.scratch != 0)
        zoomedThroughScratch(piece.scratch, piece.sheet, zoom, piece.lx, piece.ly, piece.w, piece.h, x, y + piece.dy);
    else
        zoomedCopy(piece.sheet, zoom, piece.lx, piece.ly, piece.w, piece.h, x, y + piece.dy);
}

// Looks up one position of a chip list; positions outside the list give -1.
int fndatamcn(MAIN&, int i, int list) { return chiplists::chipAt(list, i); }

// Shows a chip list as a grid of eight rows of twenty in the open pop-up;
// positions past the list's end show as grey void cells.
void fnover3(MAIN& m, int list)
{
    for (int r = 0; r < 8; ++r)
        for (int q = 0; q < 20; ++q)
            fnpatu2(m, m.awn(0) + 5 + kChipCell * q, m.awn(1) + 5 + kChipCell * r, fndatamcn(m, q + 20 * r, list),
                    PopupLayerBuffer, 1);
}
