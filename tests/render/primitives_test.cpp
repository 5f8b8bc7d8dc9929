/*
 * Tests the drawing primitives on the RenderTest fixture's buffers. knakawaku draws a red frame
 * and Qznuru clears a buffer. fnover4 clears the overlay and sets its pen from a colour index, and
 * knsankaku draws a triangle. fnwaku draws a grey window box with corner pieces taken from
 * GFiroiro, and qzdraw copies sheet regions through the scratch buffers, which set the scale. The
 * checks assume ScreenBuffer starts filled with kMarker and compare against the fixture's pattern
 * for sheet pixels. Most primitives are also checked to leave the target's pen black afterwards.
 */
#include "render/render_fixture.h"

#include "render/buffers.h"
#include "render/primitives.h"

namespace {

constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlack = 0xFF000000u;
// The grey used for the body and the outer edge line of a window box drawn by fnwaku.
constexpr QRgb kBoxGrey = 0xFFEFEFEFu;

class RenderPrimitives : public RenderTest {};

} // namespace

// The width and height given to knakawaku are inclusive, so the far edges are at x + w and y + h.
// For example, 48 + 23 = 71 and 24 + 23 = 47 give a 24 × 24 frame. The second call gives 200 + 149
// = 349 and 100 + 34 = 134.
TEST_F(RenderPrimitives, SelectionFrameOutlinesExactlyTheCell)
{
    knakawaku(m, 48, 24, 23, 23, ScreenBuffer);
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(48, 24, 24, 1), kRed));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(48, 47, 24, 1), kRed));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(48, 24, 1, 24), kRed));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(71, 24, 1, 24), kRed));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(49, 25, 22, 22), kMarker));
    // The next cells to the right and below are not touched.
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(72, 24, 1, 25), kMarker));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(48, 48, 25, 1), kMarker));
    // The frame is drawn in red, but the buffer's pen is black again once knakawaku returns.
    EXPECT_EQ(colourOf(ScreenBuffer), kBlack);

    knakawaku(m, 200, 100, 149, 34, ScreenBuffer);
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(200, 134, 150, 1), kRed));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(349, 100, 1, 35), kRed));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(350, 100, 1, 36), kMarker));
}

// Qznuru fills all 880 × 650 pixels with white and resets the pen to black. Because
// PopupLayerBuffer is transparent, drawing it over ScreenBuffer afterwards changes nothing.
TEST_F(RenderPrimitives, ClearingMakesATransparentBufferWhollySeeThrough)
{
    fill(PopupLayerBuffer, kRed);
    m.offg(PopupLayerBuffer).setColor(1, 2, 3);
    Qznuru(m, PopupLayerBuffer);
    EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(0, 0, 880, 650), kWhitePixel));
    EXPECT_EQ(colourOf(PopupLayerBuffer), kBlack);
    m.offg(ScreenBuffer).drawPicture(m.offp(PopupLayerBuffer), 0, 0);
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(0, 0, 880, 650), kMarker));
}

// fnover4 turns indices 0 to 13 into fixed colours. Any index outside that range, such as -1 or
// 1000, gives the same grey as 13. Every call first clears the 480 × 480 overlay to white.
TEST_F(RenderPrimitives, ShapeLayerIsClearedAndTakesItsShapeColour)
{
    struct Case {
        int colour;
        QRgb rgb;
    };
    constexpr Case cases[] = {
        {0, qRgb(239, 239, 239)},  {1, qRgb(0, 0, 0)},      {2, qRgb(237, 26, 61)},   {3, qRgb(0, 154, 214)},
        {4, qRgb(0, 128, 0)},      {5, qRgb(255, 212, 0)},  {6, qRgb(245, 130, 32)},  {7, qRgb(245, 143, 152)},
        {8, qRgb(167, 87, 168)},   {9, qRgb(144, 215, 236)}, {10, qRgb(134, 74, 43)}, {11, qRgb(15, 84, 116)},
        {12, qRgb(178, 210, 53)},  {13, qRgb(192, 192, 192)}, {-1, qRgb(192, 192, 192)},
        {1000, qRgb(192, 192, 192)},
    };
    for (const Case& c : cases) {
        fill(OverlayBuffer, kRed);
        fnover4(m, c.colour);
        EXPECT_TRUE(allOf(OverlayBuffer, QRect(0, 0, 480, 480), kWhitePixel)) << "colour " << c.colour;
        EXPECT_EQ(colourOf(OverlayBuffer), c.rgb) << "colour " << c.colour;
    }
}

TEST_F(RenderPrimitives, TriangleIsOutlinedOrFilledInTheCurrentColour)
{
    // Any nonzero flag fills the triangle, including 7 and -1. The corners are (10, 10), (40, 10)
    // and (10, 40), so (25, 25) lies on the slanted edge and (17, 17) inside it. (30, 30) is
    // outside, because 30 + 30 is more than 50.
    for (int filled : {0, 1, 7, -1}) {
        fnover4(m, 2);
        knsankaku(m, 10, 10, 40, 10, 10, 40, filled, OverlayBuffer);
        const QRgb shape = qRgb(237, 26, 61);
        // Corners and edges always.
        EXPECT_EQ(at(OverlayBuffer, 10, 10), shape);
        EXPECT_EQ(at(OverlayBuffer, 40, 10), shape);
        EXPECT_EQ(at(OverlayBuffer, 10, 40), shape);
        EXPECT_EQ(at(OverlayBuffer, 25, 10), shape);
        EXPECT_EQ(at(OverlayBuffer, 10, 25), shape);
        EXPECT_EQ(at(OverlayBuffer, 25, 25), shape);
        // The inside only when filled; nothing outside.
        EXPECT_EQ(at(OverlayBuffer, 17, 17), filled != 0 ? shape : kWhitePixel) << "filled " << filled;
        EXPECT_EQ(at(OverlayBuffer, 30, 30), kWhitePixel);
        EXPECT_EQ(at(OverlayBuffer, 9, 9), kWhitePixel);
        EXPECT_EQ(colourOf(OverlayBuffer), shape);
    }
}

TEST_F(RenderPrimitives, WindowBoxHasGreyBodyBlackBorderAndSheetCorners)
{
    const int x = 100, y = 50, w = 60, h = 40;
    // Corner pieces whose own corners are white, all else patterned.
    for (QPoint piece : {QPoint(216, 24), QPoint(232, 24), QPoint(216, 40), QPoint(232, 40)})
        for (QPoint p : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 3), QPoint(3, 3)}) {
            m.offg(GFiroiroBuffer).setColor(255, 255, 255);
            m.offg(GFiroiroBuffer).setPixel(piece.x() + p.x(), piece.y() + p.y());
        }
    // The pen is set to another colour first, so the last check shows that fnwaku resets it to
    // black.
    m.offg(ScreenBuffer).setColor(1, 2, 3);
    fnwaku(m, x, y, w, h, ScreenBuffer);

    // Straight edges from the outside in: grey, black, black, grey.
    for (int i = 4; i < w - 4; ++i) {
        const QRgb top[] = {kBoxGrey, kBlack, kBlack, kBoxGrey};
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(at(ScreenBuffer, x + i, y + d), top[d]) << "top " << i << " " << d;
            EXPECT_EQ(at(ScreenBuffer, x + i, y + h - 1 - d), top[d]) << "bottom " << i << " " << d;
        }
    }
    for (int j = 4; j < h - 4; ++j) {
        const QRgb side[] = {kBoxGrey, kBlack, kBlack, kBoxGrey};
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(at(ScreenBuffer, x + d, y + j), side[d]) << "left " << j << " " << d;
            EXPECT_EQ(at(ScreenBuffer, x + w - 1 - d, y + j), side[d]) << "right " << j << " " << d;
        }
    }
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(x + 4, y + 4, w - 8, h - 8), kBoxGrey));
    // Nothing outside the box.
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(x - 1, y - 1, w + 2, 1), kMarker));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(x - 1, y + h, w + 2, 1), kMarker));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(x - 1, y, 1, h), kMarker));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(x + w, y, 1, h), kMarker));

    // Corners: the sheet's pieces, see-through where white: the outermost
    // pixel shows what was under the box, the innermost the grey body.
    struct Corner {
        QPoint piece;
        QPoint place;
        QPoint outer;
    };
    // outer is the pixel of each piece that sits on the box's outer corner. For example, the
    // top-right piece is placed at (x + w - 4, y), and its outer pixel is (3, 0).
    const Corner corners[] = {
        {{216, 24}, {x, y}, {0, 0}},
        {{232, 24}, {x + w - 4, y}, {3, 0}},
        {{216, 40}, {x, y + h - 4}, {0, 3}},
        {{232, 40}, {x + w - 4, y + h - 4}, {3, 3}},
    };
    for (const Corner& c : corners)
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const QRgb piece = at(GFiroiroBuffer, c.piece.x() + i, c.piece.y() + j);
                QRgb want = piece;
                if (piece == kWhitePixel)
                    want = QPoint(i, j) == c.outer ? kMarker : (QPoint(3 - i, 3 - j) == c.outer ? kBoxGrey : kMarker);
                EXPECT_EQ(at(ScreenBuffer, c.place.x() + i, c.place.y() + j), want)
                    << "corner at " << c.place.x() << ", " << c.place.y() << " pixel " << i << ", " << j;
            }
    EXPECT_EQ(colourOf(ScreenBuffer), kBlack);
}

// qzdraw copies region (sx, sy, sw, sh) of a sheet to (x, y) through the given scratch buffer, and
// that buffer sets the scale. CellScratchBuffer + 3 turns 24 × 24 into 6 × 6, and
// HalfCellScratchBuffer + 3 turns 24 × 12 into 6 × 3. The region at sx 24 is all white, so nothing
// lands. The region at sx 48 is solid only in its top 12 rows, which gives 24 × 12 at full size
// and 12 × 6 at half size.
TEST_F(RenderPrimitives, CellCopyScalesToTheScratchSizeAndSkipsWhite)
{
    // A region with no white, a white one, and a mixed one, in GFiroiro.
    fill(GFiroiroBuffer, kWhitePixel);
    m.offg(GFiroiroBuffer).setColor(10, 20, 30);
    m.offg(GFiroiroBuffer).fillRect(0, 0, 24, 24);
    m.offg(GFiroiroBuffer).fillRect(48, 0, 24, 12);
    const QRgb solid = qRgb(10, 20, 30);

    struct Case {
        int scratch;
        int sx;
        int sy;
        int sw;
        int sh;
        QRect covered; // relative to the place drawn at; empty: nothing lands
    };
    const Case cases[] = {
        {CellScratchBuffer, 0, 0, 24, 24, QRect(0, 0, 24, 24)},
        {CellScratchBuffer + 3, 0, 0, 24, 24, QRect(0, 0, 6, 6)},
        {HalfCellScratchBuffer + 3, 0, 0, 24, 12, QRect(0, 0, 6, 3)},
        {CellScratchBuffer + 1, 24, 0, 24, 24, QRect()},
        {CellScratchBuffer, 48, 0, 24, 24, QRect(0, 0, 24, 12)},
        {CellScratchBuffer + 1, 48, 0, 24, 24, QRect(0, 0, 12, 6)},
    };
    for (const Case& c : cases) {
        fill(ScreenBuffer, kMarker);
        qzdraw(m, ScreenBuffer, c.scratch, GFiroiroBuffer, 300, 200, c.sx, c.sy, c.sw, c.sh);
        int wrong = 0;
        // The checked area reaches two pixels beyond the largest copy on every side, so any spill
        // past the covered rectangle is counted as wrong.
        for (int j = -2; j < 30; ++j)
            for (int i = -2; i < 30; ++i)
                wrong += at(ScreenBuffer, 300 + i, 200 + j) != (c.covered.contains(i, j) ? solid : kMarker);
        EXPECT_EQ(wrong, 0) << "scratch " << c.scratch << " region " << c.sx << ", " << c.sy;
    }
}

// When the target is its own scratch buffer, the whole region stays there, white pixels included,
// so every kMarker pixel is replaced.
TEST_F(RenderPrimitives, CellCopyIntoItsOwnScratchKeepsTheRegionThere)
{
    fill(CellScratchBuffer, kMarker);
    qzdraw(m, CellScratchBuffer, CellScratchBuffer, GFOBJBuffer, 0, 0, 48, 24, 24, 24);
    int wrong = 0;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i)
            wrong += at(CellScratchBuffer, i, j) != pattern(GFOBJBuffer, 48 + i, 24 + j);
    EXPECT_EQ(wrong, 0);
}

TEST_F(RenderPrimitives, CellCopyReachingPastTheSheetDrawsOnlyWhatTheSheetHolds)
{
    // An earlier cell is left in the scratch buffer; the part of the region
    // below the sheet's last row must not bring it back.
    qzdraw(m, ScreenBuffer, CellScratchBuffer, GFOBJ2Buffer, 0, 0, 0, 0, 24, 24);
    fill(ScreenBuffer, kMarker);
    // The region starts at row 60, and only its first 12 rows (60 to 71) are expected from the
    // sheet. Rows from 72 down must show kMarker instead of what the earlier cell left in the
    // scratch buffer.
    qzdraw(m, ScreenBuffer, CellScratchBuffer, GFOBJ2Buffer, 100, 100, 48, 60, 24, 24);
    int wrong = 0;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i) {
            QRgb want = kMarker;
            if (j < 12 && pattern(GFOBJ2Buffer, 48 + i, 60 + j) != kWhitePixel)
                want = pattern(GFOBJ2Buffer, 48 + i, 60 + j);
            wrong += at(ScreenBuffer, 100 + i, 100 + j) != want;
        }
    EXPECT_EQ(wrong, 0);

    // Wholly outside: nothing at all.
    fill(ScreenBuffer, kMarker);
    qzdraw(m, ScreenBuffer, CellScratchBuffer + 1, GFOBJBuffer, 10, 10, 0, 1536, 24, 24);
    // A region starting at sy 1536, or spanning -24 to -1 across, holds no sheet pixels, so
    // neither copy draws anything.
    qzdraw(m, ScreenBuffer, CellScratchBuffer + 1, GFOBJBuffer, 10, 10, -24, 0, 24, 24);
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(0, 0, 40, 40), kMarker));
}
