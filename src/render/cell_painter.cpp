#include "render/cell_painter.h"

#include "render/chip_cell.h"
#include "state/main_state.h"
#include "render/row_copies.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace rowcopies;

namespace {

// Whether the region (sx, sy, sw, sh) lies wholly inside the picture.
bool regionInside(const Picture& p, int sx, int sy, int sw, int sh)
{
    return sx >= 0 && sy >= 0 && sw >= 0 && sh >= 0 && sx <= p.width() - sw && sy <= p.height() - sh;
}

// The whole factor by which a region of sw × sh is drawn at w × h from a
// corner (sx, sy), when its reduced copy holds it exactly; 0 otherwise.
int exactFactor(int sx, int sy, int sw, int sh, int w, int h)
{
    if (w <= 0 || h <= 0)
        return 0;
    const int f = sw / w;
    return f >= 1 && f <= 4 && sw == f * w && sh == f * h && sx % f == 0 && sy % f == 0 ? f : 0;
}

} // namespace

// Takes over the frame's put-off fill when asked, then claims the target for
// the writes to come.
CellPainter::CellPainter(MAIN& m, int target) : m_(m), target_(target), dst_(m.offp(target)) { claimTarget(); }

CellPainter::CellPainter(MAIN& m, int target, const QRect& takeOver) : m_(m), target_(target), dst_(m.offp(target))
{
    fillColour_ = dst_.takeFillLater(takeOver); // before the claim, which would lay the fill down
    claimTarget();
}

void CellPainter::claimTarget()
{
    dst_.beginWriting();
    dstW_ = dst_.width();
    dstH_ = dst_.height();
    dstBits_ = dstH_ > 0 ? dst_.row(0) : nullptr;
}

// Leaves each scratch buffer with the region of the last copy through it.
CellPainter::~CellPainter()
{
    while (pendingMask_ != 0)
        settleScratch(kFirstScratch + std::countr_zero(pendingMask_));
}

void CellPainter::fill(int x, int y, int w, int h, QRgb colour)
{
    const QRect area = QRect(x, y, w, h) & QRect(0, 0, dstW_, dstH_);
    for (int ty = area.top(); ty <= area.bottom(); ++ty)
        std::fill_n(dstBits_ + std::size_t(ty) * std::size_t(dstW_) + area.left(), area.width(), colour);
}

QSize CellPainter::scratchSize(int n)
{
    const std::size_t i = std::size_t(n - kFirstScratch);
    if (!(scratchMask_ >> i & 1u)) {
        scratchMask_ |= 1u << i;
        const Picture& p = m_.offp(n);
        scratchSizes_[i] = QSize(p.width(), p.height());
    }
    return scratchSizes_[i];
}

// Looks a sheet's rows up once: an opaque copy at its own size keeps the
// sheet's pixels as they are, every other copy reads its reduced copy.
void CellPainter::resolveView(int sheet, int factor, bool seeThrough, int i)
{
    const std::size_t k = std::size_t(i) % kKeptViews;
    keptViewMask_ |= std::uint32_t(1) << k;
    keptViews_[k].number = i;
    const Picture& p = m_.offp(sheet);
    SheetView& v = keptViews_[k].view;
    v = SheetView{nullptr, nullptr, 0, 0, p.width(), p.height(), drawsFast(p), p.transparent()};
    if (!v.fast)
        return;
    if (factor == 1 && !seeThrough) {
        v.pixels = p.constBits();
        v.width = p.width();
        v.height = p.height();
        return;
    }
    const ReducedPicture& r = p.reducedBy(factor);
    v.pixels = r.pixels;
    v.runs = seeThrough ? r.runs.data() : nullptr;
    v.width = r.width;
    v.height = r.height;
}

// Plain row copies out of a sheet's view, clipped to it and to the target; a
// see-through view lays down only the covering pixels.
void CellPainter::copyCell(const SheetView& sheet, int lx, int ly, int w, int h, int x, int y)
{
    const int dx = lx - x, dy = ly - y; // source column, row = target's + dx, + dy
    const int x0 = std::max({x, 0, -dx}), x1 = std::min({x + w, dstW_, sheet.width - dx});
    const int y0 = std::max({y, 0, -dy}), y1 = std::min({y + h, dstH_, sheet.height - dy});
    const int n = x1 - x0, rows = y1 - y0;
    if (n <= 0 || rows <= 0)
        return;
    const std::size_t from = std::size_t(y0 + dy) * std::size_t(sheet.width) + std::size_t(x0 + dx);
    const QRgb* in = sheet.pixels + from;
    QRgb* out = dstBits_ + std::size_t(y0) * std::size_t(dstW_) + std::size_t(x0);
    const std::size_t outStride = std::size_t(dstW_), inStride = std::size_t(sheet.width);
    if (!sheet.runs)
        copyBlock(out, outStride, in, inStride, n, rows);
    else
        coverBlock(out, outStride, in, sheet.runs + from, inStride, n, rows);
}

namespace {

// A sheet's reduced copy rearranged cell by cell, each cell's s × s pixels in
// one piece of memory, so a cell copy reads two or three cache lines instead
// of one per row. Kept per sheet and factor for the pictures' generation it
// was made from.
struct CellsInARow {
    std::uint64_t generation = 0;
    int columns = 0;
    int rows = 0;
    std::vector<QRgb> pixels; // cell (row × columns + column) × s × s
};

// Those of sheet `sheet` (0 .. sheets - 1) at a factor 1..4.
CellsInARow& cellsInARow(int sheets, int sheet, int factor)
{
    static auto* const all = new std::vector<CellsInARow>(std::size_t(sheets * 4)); // kept for the program's life
    return (*all)[std::size_t(sheet * 4 + factor - 1)];
}

} // namespace

// The sheet's cells one after another when gridCell's quick way gives what
// the long way gives: the scratch buffer has the cell's size, neither it nor
// the sheet is the target, and the cell lies inside the sheet.
CellPainter::Grid CellPainter::grid(int scratch, int sheet, int factor)
{
    Grid g{scratch, sheet, factor, factor >= 1 && factor <= 4 ? kChipCell / factor : 0, nullptr, 0, 0};
    if (g.size == 0 || scratch < kFirstScratch || scratch >= kFirstScratch + kScratches || scratch == target_ ||
        !viewable(sheet, factor) || scratchSize(scratch) != QSize(g.size, g.size))
        return g;
    const SheetView v = view(sheet, factor, true);
    if (!v.fast)
        return g;
    const int s = g.size;
    const std::uint64_t generation = m_.offp(sheet).generation();
    CellsInARow& cells = cellsInARow(kSheets, sheet, factor);
    if (cells.generation != generation || cells.pixels.empty()) {
        cells.generation = generation;
        cells.columns = std::min(v.sheetWidth / kChipCell, v.width / s);
        cells.rows = std::min(v.sheetHeight / kChipCell, v.height / s);
        cells.pixels.resize(std::size_t(cells.columns) * std::size_t(cells.rows) * std::size_t(s * s));
        QRgb* out = cells.pixels.data();
        for (int r = 0; r < cells.rows; ++r)
            for (int c = 0; c < cells.columns; ++c)
                for (int j = 0; j < s; ++j, out += s)
                    std::copy_n(v.pixels + std::size_t(r * s + j) * std::size_t(v.width) + std::size_t(c * s), s, out);
    }
    if (cells.pixels.empty())
        return g;
    g.pixels = cells.pixels.data();
    g.columns = cells.columns;
    g.rows = cells.rows;
    return g;
}

// A composite cell clipped at the target's edges.
void CellPainter::copyComposedClipped(const QRgb* cell, int s, int x, int y)
{
    copyCell(SheetView{cell, nullptr, s, s, 0, 0, true, false}, 0, 0, s, s, x, y);
}

void CellPainter::throughScratch(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh)
{
    if (scratch >= kFirstScratch && scratch < kFirstScratch + kScratches) {
        const QSize size = scratchSize(scratch);
        if (const int f = exactFactor(sx, sy, sw, sh, size.width(), size.height())) {
            cellThroughScratch(scratch, sheet, f, sx / f, sy / f, size.width(), size.height(), x, y);
            return;
        }
    }
    throughScratchStepByStep(scratch, sheet, x, y, sx, sy, sw, sh);
}

// The fast way when it gives what the step-by-step way gives: the region lies
// inside a sheet with reduced copies, and neither the sheet nor the scratch
// buffer is the target. The region is w × h at (lx, ly) of the sheet reduced
// by `factor`, and the scratch buffer is w × h.
void CellPainter::cellThroughScratch(int scratch, int sheet, int factor, int lx, int ly, int w, int h, int x, int y)
{
    const int sx = lx * factor, sy = ly * factor, sw = w * factor, sh = h * factor;
    const std::optional<SheetView> source =
        viewable(sheet, factor) ? std::optional<SheetView>(view(sheet, factor, true)) : std::nullopt;
    if (!source || !source->fast || scratch == target_ || sx < 0 || sy < 0 || sx + sw > source->sheetWidth ||
        sy + sh > source->sheetHeight) {
        throughScratchStepByStep(scratch, sheet, x, y, sx, sy, sw, sh);
        return;
    }
    copyCell(*source, lx, ly, w, h, x, y);
    pending_[std::size_t(scratch - kFirstScratch)] = {sheet, lx, ly, factor};
    pendingMask_ |= 1u << (scratch - kFirstScratch);
}

// A cell (or half cell) of a sheet through a scratch buffer of its size at a
// zoom: the region w × h at (lx, ly) of the sheet reduced by `factor`.
void CellPainter::zoomedThroughScratch(int scratch, int sheet, int factor, int lx, int ly, int w, int h, int x, int y)
{
    if (scratchSize(scratch) == QSize(w, h))
        cellThroughScratch(scratch, sheet, factor, lx, ly, w, h, x, y);
    else
        throughScratch(scratch, sheet, x, y, lx * factor, ly * factor, w * factor, h * factor);
}

// An opaque cell (or half cell) of a sheet at a zoom: the region w × h at
// (lx, ly) of the sheet reduced by `factor`.
void CellPainter::zoomedCopy(int sheet, int factor, int lx, int ly, int w, int h, int x, int y)
{
    if (viewable(sheet, factor)) {
        if (const SheetView source = view(sheet, factor, false); source.fast) {
            copyCell(source, lx, ly, w, h, x, y);
            return;
        }
    }
    m_.offg(target_).drawPicture(m_.offp(sheet), x, y, w, h, lx * factor, ly * factor, w * factor, h * factor);
}

bool CellPainter::coversCell(int sheet, int right, int bottom)
{
    if (!viewable(sheet, 1)) {
        const Picture& source = m_.offp(sheet);
        return !source.transparent() && right <= source.width() && bottom <= source.height();
    }
    const SheetView source = view(sheet, 1, false);
    return !source.transparent && right <= source.sheetWidth && bottom <= source.sheetHeight;
}

void CellPainter::gridCell(int scratch, int sheet, int column, int row, int factor, int x, int y)
{
    if (factor < 1 || factor > 4) {
        throughScratch(scratch, sheet, x, y, column * kChipCell, row * kChipCell, kChipCell, kChipCell);
        return;
    }
    const int s = kChipCell / factor;
    zoomedThroughScratch(scratch, sheet, factor, column * s, row * s, s, s, x, y);
}

// The region into the whole scratch buffer, white included; then the scratch
// buffer into the target with its white see-through. A region reaching past
// the sheet leaves see-through white where the sheet has nothing.
void CellPainter::throughScratchStepByStep(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh)
{
    if (isPending(scratch)) // the region written now is the last one
        pendingMask_ &= ~(1u << (scratch - kFirstScratch));
    if (isPending(sheet))
        settleScratch(sheet);
    Picture& cell = m_.offp(scratch);
    const int w = cell.width(), h = cell.height();
    const Picture& source = m_.offp(sheet);
    Graphics& g = m_.offg(scratch);
    if (!regionInside(source, sx, sy, sw, sh)) {
        const QColor kept = g.color();
        g.setColor(255, 255, 255);
        g.fillRect(0, 0, w, h);
        g.setColor(kept);
    }
    g.drawPicture(source, 0, 0, w, h, sx, sy, sw, sh);
    if (scratch == target_ && x == 0 && y == 0)
        return; // the region stays in the scratch buffer
    m_.offg(target_).drawPicture(cell, x, y, w, h, 0, 0, w, h);
}

// Writes a scratch buffer's last region: every pixel, white included, as the
// sheet's opaque copy into it lays them down.
void CellPainter::settleScratch(int n)
{
    if (!isPending(n))
        return;
    pendingMask_ &= ~(1u << (n - kFirstScratch));
    const Pending& p = pending_[std::size_t(n - kFirstScratch)];
    Picture& cell = m_.offp(n);
    const Picture& sheet = m_.offp(p.sheet);
    const int w = cell.width(), h = cell.height();
    cell.beginWriting();
    if (h <= 0)
        return;
    if (p.factor == 1) {
        copyBlock(cell.row(0), std::size_t(w), sheet.constRow(p.ly) + p.lx, std::size_t(sheet.width()), w, h);
        return;
    }
    const ReducedPicture& r = sheet.reducedBy(p.factor);
    copyBlock(cell.row(0), std::size_t(w), r.row(p.ly) + p.lx, std::size_t(r.width), w, h);
}
