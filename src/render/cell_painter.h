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

#include <QColor>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

struct MAIN;

class CellPainter {
public:
    // A painter into buffer `target`. With `takeOver`, a fill of exactly that
    // area put off by the frame (Picture::fillLater) is taken over: the
    // painter answers its colour (fillColour) and the caller writes the area.
    CellPainter(MAIN& m, int target, std::optional<QRect> takeOver = std::nullopt);
    ~CellPainter();
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    // The colour of the fill taken over, if one was.
    std::optional<QRgb> fillColour() const { return fillColour_; }

    // Terrain code `code` as a cell of 24 / zoom pixels at (x, y) (fnpatu2).
    // With a background, the pixels the terrain leaves uncovered get it.
    void terrain(int x, int y, int code, int zoom, std::optional<QRgb> background);
    // The sheet region (sx, sy, sw, sh) scaled to the scratch buffer's size at
    // (x, y), white see-through, passing through the scratch buffer (qzdraw).
    void throughScratch(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh);
    // Cell (column, row) of a sheet cut in 24-pixel cells, drawn `factor`
    // times smaller through a scratch buffer of that size, white see-through.
    void gridCell(int scratch, int sheet, int column, int row, int factor, int x, int y);
    // Graphic code `code` as a sprite of size × size pixels at (x, y) (fngfnpc).
    void sprite(int x, int y, int code, int size);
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
    static constexpr int kFirstScratch = 28; // the scratch buffers are 28..40
    static constexpr int kScratches = 13;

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
    void copyCell(const Picture& sheet, int factor, int lx, int ly, int w, int h, int x, int y, bool seeThrough);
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
};
