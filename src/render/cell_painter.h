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

#include <QColor>
#include <QRect>

#include <array>
#include <optional>

struct MAIN;
class Picture;
struct ReducedPicture;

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
    void terrain(int x, int y, int code, int zoom);
    // The sheet region (sx, sy, sw, sh) scaled to the scratch buffer's size at
    // (x, y), white see-through, passing through the scratch buffer (qzdraw).
    void throughScratch(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh);
    // Whether terrain code `code` covers every pixel of its cell: the void
    // and every code drawn over a plain chip of the sheet do.
    bool terrainCovers(int code);
    // Graphic code `code` as a sprite of size × size pixels at (x, y) (fngfnpc).
    void sprite(int x, int y, int code, int size);
    // Fills w × h pixels at (x, y) with a colour, leaving the buffer's
    // drawing colour as it was.
    void fill(int x, int y, int w, int h, QRgb colour);

private:
    struct Pending {
        bool active = false;
        int sheet = 0;
        int sx = 0;
        int sy = 0;
        int factor = 1;
    };

    // The sheet region (sx, sy) drawn `factor` times smaller, w × h, at (x, y).
    void copyRegion(int sheet, int factor, int sx, int sy, int w, int h, int x, int y, bool seeThrough);
    // Draws the region straight from the sheet, scaled, as the buffer's copy does.
    void copyScaled(int sheet, int sx, int sy, int sw, int sh, int x, int y, int w, int h);
    const ReducedPicture* reduced(int sheet, int factor);
    // Writes a scratch buffer's last region now.
    void settleScratch(int n);
    // A copy through a scratch buffer one step after another, as the buffers do it.
    void throughScratchStepByStep(int scratch, int sheet, int x, int y, int sx, int sy, int sw, int sh);

    MAIN& m_;
    int target_;
    Picture& dst_;
    int dstW_ = 0;
    int dstH_ = 0;
    std::optional<QRgb> fillColour_;
    std::array<Pending, 41> pending_{};
    bool anyPending_ = false;
};
