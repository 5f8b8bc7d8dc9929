#include "render/cell_painter.h"

#include "state/main_state.h"

#include <algorithm>
#include <cstddef>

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
CellPainter::CellPainter(MAIN& m, int target, std::optional<QRect> takeOver)
    : m_(m), target_(target), dst_(m.offp(target))
{
    if (takeOver)
        fillColour_ = dst_.takeFillLater(*takeOver);
    dst_.beginWriting();
    dstW_ = dst_.width();
    dstH_ = dst_.height();
}

// Leaves each scratch buffer with the region of the last copy through it.
CellPainter::~CellPainter()
{
    if (!anyPending_)
        return;
    for (int n = 0; n < int(pending_.size()); ++n)
        settleScratch(n);
}

void CellPainter::fill(int x, int y, int w, int h, QRgb colour)
{
    const QRect area = QRect(x, y, w, h) & QRect(0, 0, dstW_, dstH_);
    for (int ty = area.top(); ty <= area.bottom(); ++ty)
        std::fill_n(dst_.row(ty) + area.left(), area.width(), colour);
}

const ReducedPicture* CellPainter::reduced(int sheet, int factor) { return &m_.offp(sheet).reducedBy(factor); }

// Plain row copies out of the sheet (at its own size) or its reduced copy,
// clipped to both; a see-through copy lays down only the covering runs.
void CellPainter::copyRegion(int sheet, int factor, int sx, int sy, int w, int h, int x, int y, bool seeThrough)
{
    const Picture& src = m_.offp(sheet);
    const bool ownRows = factor == 1 && !seeThrough; // an opaque copy keeps the sheet's pixels as they are
    const ReducedPicture* r = ownRows ? nullptr : reduced(sheet, factor);
    const int srcW = ownRows ? src.width() : r->width, srcH = ownRows ? src.height() : r->height;
    const int lx = sx / factor - x, ly = sy / factor - y; // source column, row = target's + lx, + ly
    const int x0 = std::max({x, 0, -lx}), x1 = std::min({x + w, dstW_, srcW - lx});
    const int y0 = std::max({y, 0, -ly}), y1 = std::min({y + h, dstH_, srcH - ly});
    if (x0 >= x1)
        return;
    for (int ty = y0; ty < y1; ++ty) {
        QRgb* out = dst_.row(ty) + x0;
        if (ownRows)
            std::copy_n(src.constRow(ty + ly) + x0 + lx, x1 - x0, out);
        else if (seeThrough)
            copyCoveringPixels(out, r->row(ty + ly) + x0 + lx, r->runRow(ty + ly) + x0 + lx, x1 - x0);
        else
            std::copy_n(r->row(ty + ly) + x0 + lx, x1 - x0, out);
    }
}

void CellPainter::copyScaled(int sheet, int sx, int sy, int sw, int sh, int x, int y, int w, int h)
{
    const Picture& src = m_.offp(sheet);
    const int f = src.keepsReducedCopies() && &src != &dst_ ? exactFactor(sx, sy, sw, sh, w, h) : 0;
    if (f > 0 && !src.transparent()) {
        if (pending_[std::size_t(sheet)].active)
            settleScratch(sheet);
        copyRegion(sheet, f, sx, sy, w, h, x, y, false);
        return;
    }
    m_.offg(target_).drawPicture(src, x, y, w, h, sx, sy, sw, sh);
}

void CellPainter::throughScratch(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh)
{
    Picture& cell = m_.offp(scratch);
    const Picture& source = m_.offp(sheet);
    const int w = cell.width(), h = cell.height();
    const int f = exactFactor(sx, sy, sw, sh, w, h);
    const bool fast = f > 0 && scratch != target_ && sheet != target_ && sheet != scratch &&
                      source.keepsReducedCopies() && regionInside(source, sx, sy, sw, sh);
    if (!fast) {
        throughScratchStepByStep(scratch, sheet, x, y, sx, sy, sw, sh);
        return;
    }
    if (pending_[std::size_t(sheet)].active)
        settleScratch(sheet);
    copyRegion(sheet, f, sx, sy, w, h, x, y, true);
    pending_[std::size_t(scratch)] = {true, sheet, sx, sy, f};
    anyPending_ = true;
}

// The region into the whole scratch buffer, white included; then the scratch
// buffer into the target with its white see-through. A region reaching past
// the sheet leaves see-through white where the sheet has nothing.
void CellPainter::throughScratchStepByStep(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh)
{
    pending_[std::size_t(scratch)].active = false; // the region written now is the last one
    if (pending_[std::size_t(sheet)].active)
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
    Pending& p = pending_[std::size_t(n)];
    if (!p.active)
        return;
    p.active = false;
    Picture& cell = m_.offp(n);
    const Picture& sheet = m_.offp(p.sheet);
    const int w = cell.width(), h = cell.height();
    cell.beginWriting();
    if (p.factor == 1) {
        for (int j = 0; j < h; ++j)
            std::copy_n(sheet.constRow(p.sy + j) + p.sx, w, cell.row(j));
        return;
    }
    const ReducedPicture& r = sheet.reducedBy(p.factor);
    for (int j = 0; j < h; ++j)
        std::copy_n(r.row(p.sy / p.factor + j) + p.sx / p.factor, w, cell.row(j));
}
