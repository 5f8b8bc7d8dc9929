#pragma once

// Draws sheet cells into one buffer many at a time: terrain codes, sprites and
// see-through cell copies through a scratch buffer, each a few row copies from
// the sheets' reduced copies, with white skipped a run at a time. The
// renderers (fnpatu2, fngfnpc, qzdraw) draw one cell through a painter of
// their own; the map view draws a whole view or strip through one.
//
// A copy through a scratch buffer leaves the sheet region in that scratch
// buffer. The painter writes each scratch buffer once, when it is done, with
// the region of the last copy through it, so the scratch buffers end as if
// every copy had passed through them. While a painter lives, only it draws
// into its target and into the scratch buffers.

#include "platform/picture.h"
#include "render/buffers.h"
#include "render/composed_cells.h"
#include "render/row_copies.h"
#include "render/sheet_list.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>

struct MAIN;

class CellPainter {
public:
    // A painter into buffer `target`. With `takeOver`, a fill of exactly that
    // area put off by the frame (Picture::fillLater) is taken over: the
    // painter answers its colour (fillColour) and the caller writes the area.
    CellPainter(MAIN& m, int target);
    CellPainter(MAIN& m, int target, const QRect& takeOver);
    ~CellPainter();
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    // The colour of the fill taken over, if one was.
    std::optional<QRgb> fillColour() const { return fillColour_; }

    // Terrain code `code` as a cell of 24 / zoom pixels at (x, y) (fnpatu2).
    // With a background, the pixels the terrain leaves uncovered get it.
    void terrain(int x, int y, int code, int zoom, std::optional<QRgb> background);
    // Terrain drawn many cells at a time (the map view): `composedSlotOf` finds
    // each code's composite cell made ahead, all before any is drawn, and
    // `terrainFromSlot` draws the code from it, or the long way where it has
    // none (slot -1). `reserveComposed` first makes room for `cells` codes to
    // come, so that no cell made ahead is forgotten before it is drawn.
    void reserveComposed(int zoom, int cells);
    int composedSlotOf(int code, int zoom)
    {
        if (zoom >= 1 && zoom <= 4 && code >= kTongariCodes && code < kNoTerrainCodes &&
            (composedMask_ >> (zoom - 1) & 1u)) {
            const ComposedZoom* z = composed_[std::size_t(zoom - 1)];
            if (!z)
                return -1;
            const int slot = z->slotOf[std::size_t(code - kTongariCodes)];
            if (slot != ComposedZoom::kNotMade)
                return slot >= 0 ? slot : -1;
        }
        return findComposedSlot(code, zoom);
    }
    int findComposedSlot(int code, int zoom);
    void terrainFromSlot(int slot, int x, int y, int code, int zoom, std::optional<QRgb> background)
    {
        const ComposedZoom* z = slot >= 0 && zoom >= 1 && zoom <= 4 ? composed_[std::size_t(zoom - 1)] : nullptr;
        if (!z || slot >= z->used) {
            terrain(x, y, code, zoom, background);
            return;
        }
        copyComposed(z->cell(slot), z->size, x, y);
        noteComposed(z->cell(slot), z->size, zoom);
    }

    // What the map view's quick loop copies by itself, where its whole block
    // lies inside the target: the target's pixels, the composite cells of a
    // zoom (null pixels where this painter cannot use them), and grid cells.
    // Each copy it makes is then noted, so the scratch buffers end as if the
    // painter had made it.
    bool holds(const QRect& area) const { return QRect(0, 0, dstW_, dstH_).contains(area); }
    QRgb* targetPixels(int x, int y) { return dstBits_ + std::size_t(y) * std::size_t(dstW_) + std::size_t(x); }
    std::size_t targetStride() const { return std::size_t(dstW_); }
    struct ComposedView {
        const QRgb* pixels;    // slot × words: the cell's size × size pixels, then its scratch record
        std::size_t slotWords;
        int used;
    };
    ComposedView composedView(int zoom) const
    {
        const ComposedZoom* z = zoom >= 1 && zoom <= 4 && (composedMask_ >> (zoom - 1) & 1u)
                                    ? composed_[std::size_t(zoom - 1)]
                                    : nullptr;
        return z ? ComposedView{z->pixels.data(), z->slotWords(), z->used} : ComposedView{nullptr, 0, 0};
    }
    // Notes the composite cell whose pixels `cell` of size × size were just
    // copied at a zoom.
    void noteComposed(const QRgb* cell, int size, int zoom)
    {
        const ComposedZoom::Through piece = ComposedZoom::throughAfter(cell, size);
        if (piece.scratch != 0) {
            pending_[std::size_t(piece.scratch - kFirstScratch)] = {piece.sheet, piece.lx, piece.ly, zoom};
            pendingMask_ |= 1u << (piece.scratch - kFirstScratch);
        }
    }
    // The sheet region (sx, sy, sw, sh) scaled to the scratch buffer's size at
    // (x, y), white see-through, passing through the scratch buffer (qzdraw).
    void throughScratch(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh);
    // Cell (column, row) of a sheet cut in 24-pixel cells, drawn `factor`
    // times smaller through a scratch buffer of that size, white see-through.
    void gridCell(int scratch, int sheet, int column, int row, int factor, int x, int y);
    // A sheet cut in 24-pixel cells, looked up once for many gridCell copies
    // through one scratch buffer at one factor (the map view's objects).
    struct Grid {
        int scratch;
        int sheet;
        int factor;
        int size;                  // 24 / factor
        const QRgb* pixels;        // the cells one after another; null where cells go the long way
        int columns;               // whole cells the sheet holds across and down
        int rows;
    };
    Grid grid(int scratch, int sheet, int factor);
    // The same as gridCell(g.scratch, g.sheet, column, row, g.factor, x, y).
    void gridCell(const Grid& g, int column, int row, int x, int y)
    {
        const int s = g.size;
        if (const QRgb* cell = gridPixels(g, column, row);
            cell && x >= 0 && y >= 0 && x <= dstW_ - s && y <= dstH_ - s) {
            // A grid's size is a cell size, so no runs are read.
            rowcopies::coverBlock(targetPixels(x, y), targetStride(), cell, nullptr, std::size_t(s), s, s);
            noteGridCell(g, column, row);
            return;
        }
        gridCell(g.scratch, g.sheet, column, row, g.factor, x, y);
    }
    // A grid cell's size × size pixels, rows one after another, or null where
    // it goes the long way; and the note of a copy of it made by the caller.
    static const QRgb* gridPixels(const Grid& g, int column, int row)
    {
        return g.pixels && column >= 0 && row >= 0 && column < g.columns && row < g.rows
                   ? g.pixels + std::size_t(row * g.columns + column) * std::size_t(g.size * g.size)
                   : nullptr;
    }
    void noteGridCell(const Grid& g, int column, int row)
    {
        pending_[std::size_t(g.scratch - kFirstScratch)] = {g.sheet, column * g.size, row * g.size, g.factor};
        pendingMask_ |= 1u << (g.scratch - kFirstScratch);
    }
    // Graphic code `code` as a sprite of size × size pixels at (x, y) (fngfnpc).
    void sprite(int x, int y, int code, int size);
    // How many classes of graphic codes there are (graphic_renderer.cpp).
    static constexpr int kSpriteClasses = 4;
    // Whether graphic code `code` draws a sprite at all (and so passes
    // through a scratch buffer).
    static bool drawsSprite(int code);
    // Fills w × h pixels at (x, y) with a colour, leaving the buffer's
    // drawing colour as it was.
    void fill(int x, int y, int w, int h, QRgb colour);

private:
    // The last copy through a scratch buffer, not yet written into it: the
    // region's corner in the sheet reduced by `factor`.
    struct Pending {
        int sheet;
        int lx;
        int ly;
        int factor;
    };
    // Claims the target for the writes to come.
    void claimTarget();
    static constexpr int kFirstScratch = kFirstScratchBuffer;
    static constexpr int kScratches = kLastScratchBuffer - kFirstScratchBuffer + 1;
    static constexpr int kSheets = kLastSheetBuffer + 1; // buffers up to the last sheet buffer

    // A sheet as this painter copies from it: its rows at a factor, opaque or
    // see-through (with the runs), looked up once per painter. Sheets do not
    // change while a painter lives.
    struct SheetView {
        const QRgb* pixels;
        const std::uint8_t* runs; // see-through views only
        int width;
        int height;
        int sheetWidth;           // the sheet at its own size
        int sheetHeight;
        bool fast;                // drawsFast: pixels and runs are set
        bool transparent;         // the sheet's white is see-through
    };
    // A painter uses a few of the sheets' views, so it keeps the last ones it
    // looked up in a small table by their number; a view is handed out by
    // value, since a later look-up may take its place.
    SheetView view(int sheet, int factor, bool seeThrough)
    {
        const int i = (sheet * 4 + factor - 1) * 2 + (seeThrough ? 1 : 0);
        const std::size_t k = std::size_t(i) % kKeptViews;
        if (!(keptViewMask_ >> k & 1u) || keptViews_[k].number != i)
            resolveView(sheet, factor, seeThrough, i);
        return keptViews_[k].view;
    }
    void resolveView(int sheet, int factor, bool seeThrough, int i);
    static bool viewable(int sheet, int factor) { return sheet >= 0 && sheet < kSheets && factor >= 1 && factor <= 4; }

    // The composite terrain cells of one zoom, kept between painters (see
    // terrain_renderer.cpp); null where this painter cannot use them.
    ComposedZoom* composedZoom(int zoom);
    ComposedZoom* findComposedZoom(int zoom);
    // The slot of a composite code's cell at a zoom, made on first use; -1
    // when the cell cannot be made ahead (it leaves pixels uncovered).
    int composedSlot(ComposedZoom& z, int code, int chip, int zoom);
    int slotOf(ComposedZoom& z, int code, int zoom);

    // A composite cell of s × s pixels made ahead, laid down at (x, y).
    void copyComposed(const QRgb* cell, int s, int x, int y)
    {
        if (x >= 0 && y >= 0 && x <= dstW_ - s && y <= dstH_ - s)
            rowcopies::copyBlock(targetPixels(x, y), targetStride(), cell, std::size_t(s), s, s);
        else
            copyComposedClipped(cell, s, x, y);
    }
    void copyComposedClipped(const QRgb* cell, int s, int x, int y);

    // Whether sheet buffer n is drawn from its reduced copies: it keeps them,
    // is opaque, and is not the target.
    bool drawsFast(const Picture& sheet) const
    {
        return sheet.keepsReducedCopies() && !sheet.transparent() && &sheet != &dst_;
    }
    // Whether an opaque sheet holds its region up to (right, bottom), so a
    // copy of it covers the whole of its place.
    bool coversCell(int sheet, int right, int bottom);
    // The size of scratch buffer n (28..40).
    QSize scratchSize(int n);
    bool isPending(int n) const
    {
        return n >= kFirstScratch && n < kFirstScratch + kScratches && (pendingMask_ >> (n - kFirstScratch) & 1u);
    }

    // The region at (lx, ly) of the sheet reduced by `factor`, w × h, at
    // (x, y): row copies clipped to the target and the sheet.
    void copyCell(const SheetView& sheet, int lx, int ly, int w, int h, int x, int y);
    // A copy through a scratch buffer of the region w × h at (lx, ly) of the
    // sheet reduced by `factor`, the scratch buffer being w × h.
    void cellThroughScratch(int scratch, int sheet, int factor, int lx, int ly, int w, int h, int x, int y);
    // A cell or half cell of a sheet at a zoom, the region w × h at (lx, ly)
    // of the sheet reduced by `factor`: through a scratch buffer, or opaque.
    void zoomedThroughScratch(int scratch, int sheet, int factor, int lx, int ly, int w, int h, int x, int y);
    void zoomedCopy(int sheet, int factor, int lx, int ly, int w, int h, int x, int y);
    // Writes a scratch buffer's last region now.
    void settleScratch(int n);
    // A copy through a scratch buffer one step after another, as the buffers do it.
    void throughScratchStepByStep(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh);

    MAIN& m_;
    int target_;
    Picture& dst_;
    int dstW_ = 0;
    int dstH_ = 0;
    QRgb* dstBits_ = nullptr;
    std::optional<QRgb> fillColour_;
    // Which scratch buffers wait for their last copy (bit n - 28), and what it was.
    unsigned pendingMask_ = 0;
    std::array<Pending, kScratches> pending_;
    // Which scratch sizes were looked up (bit n - 28).
    unsigned scratchMask_ = 0;
    std::array<QSize, kScratches> scratchSizes_;
    // Which sheet views were looked up (bit i of view(...)), and them.
    static constexpr std::size_t kKeptViews = 32;
    struct KeptView {
        int number;
        SheetView view;
    };
    std::uint32_t keptViewMask_ = 0;
    std::array<KeptView, kKeptViews> keptViews_;
    // The sprite classes' sheets as grids, looked up on first use (bit k).
    unsigned spriteGridMask_ = 0;
    std::array<Grid, kSpriteClasses> spriteGrids_;
    // Which zooms' composite cells were looked up (bit zoom - 1), and them.
    unsigned composedMask_ = 0;
    std::array<ComposedZoom*, 4> composed_{};
};
