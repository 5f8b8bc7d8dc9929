#include "render/render_fixture.h"

#include "render/buffers.h"
#include "render/graphic_renderer.h"

#include <climits>

namespace {

// A graphic code and the 24 × 24 region it must draw (sheet 0: nothing).
struct GraphicCase {
    int code;
    int sheet;
    int sx;
    int sy;
};

constexpr GraphicCase kGraphicCases[] = {
    // Objects.
    {0, GFOBJBuffer, 0, 0},
    {21, GFOBJBuffer, 24, 24},
    {1279, GFOBJBuffer, 456, 1512},
    // Moving objects.
    {1500, GFOBJ2Buffer, 0, 0},
    {1521, GFOBJ2Buffer, 24, 24},
    {1559, GFOBJ2Buffer, 456, 48},
    // Moving and standing people share one sheet.
    {2000, GFNPCdBuffer, 0, 0},
    {6000, GFNPCdBuffer, 0, 0},
    {2021, GFNPCdBuffer, 24, 24},
    {6021, GFNPCdBuffer, 24, 24},
    {3459, GFNPCdBuffer, 456, 1728},
    {7459, GFNPCdBuffer, 456, 1728},
    // Cells past the end of their sheet, and codes of no class, draw nothing.
    {1280, 0, 0, 0},
    {1499, 0, 0, 0},
    {1560, 0, 0, 0},
    {1999, 0, 0, 0},
    {3460, 0, 0, 0},
    {5999, 0, 0, 0},
    {7460, 0, 0, 0},
    {9999, 0, 0, 0},
    {-1, 0, 0, 0},
    {10000, 0, 0, 0},
    {INT_MIN, 0, 0, 0},
    {INT_MAX, 0, 0, 0},
};

class RenderGraphic : public RenderTest {};

} // namespace

TEST_F(RenderGraphic, EveryClassDrawsItsCellSeeThroughAtEverySize)
{
    for (const GraphicCase& c : kGraphicCases) {
        for (int size : {24, 12, 8, 6}) {
            const int step = 24 / size, scratch = CellScratchBuffer + step - 1;
            fill(ScreenBuffer, kMarker);
            fill(scratch, kMarker);
            const int x = 300 + size, y = 200 - size;
            fngfnpc(m, x, y, c.code, size, ScreenBuffer);

            int wrong = 0;
            for (int j = -2; j < size + 2; ++j)
                for (int i = -2; i < size + 2; ++i) {
                    QRgb want = kMarker;
                    const bool inside = i >= 0 && j >= 0 && i < size && j < size;
                    if (inside && c.sheet != 0) {
                        const QRgb source = pattern(c.sheet, c.sx + i * step, c.sy + j * step);
                        if (source != kWhitePixel)
                            want = source;
                        // The cell went through the scratch buffer of its size.
                        wrong += at(scratch, i, j) != source;
                    }
                    wrong += at(ScreenBuffer, x + i, y + j) != want;
                }
            EXPECT_EQ(wrong, 0) << "code " << c.code << " size " << size;
            if (c.sheet == 0)
                EXPECT_TRUE(allOf(scratch, QRect(0, 0, size, size), kMarker)) << "code " << c.code;
        }
    }
}

TEST_F(RenderGraphic, DrawnIntoItsOwnScratchBufferTheCellStaysThereWithItsWhite)
{
    // The talk portrait: the cell is taken into buffer 28 to be enlarged.
    fill(CellScratchBuffer, kMarker);
    fngfnpc(m, 0, 0, 2021, 24, CellScratchBuffer);
    int wrong = 0;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i)
            wrong += at(CellScratchBuffer, i, j) != pattern(GFNPCdBuffer, 24 + i, 24 + j);
    EXPECT_EQ(wrong, 0);
}

TEST_F(RenderGraphic, AWhiteCellLeavesTheTargetUnchanged)
{
    fill(GFOBJBuffer, kWhitePixel);
    fngfnpc(m, 50, 50, 5, 24, ScreenBuffer);
    fngfnpc(m, 90, 50, 5, 6, ScreenBuffer);
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(40, 40, 100, 40), kMarker));
}

// Sheets laid out cell by cell for quick copies are kept; a change of the
// sheet must show in the next drawing of the same cell.
TEST_F(RenderGraphic, SpritesFollowChangesOfTheirSheets)
{
    for (const int code : {21, 1521, 2021})
        for (int size : {24, 12, 8, 6}) {
            const int sheet = code < 1500 ? GFOBJBuffer : code < 2000 ? GFOBJ2Buffer : GFNPCdBuffer;
            fngfnpc(m, 40, 40, code, size, ScreenBuffer); // laid out and kept
            const QRgb colour = qRgb(20 + size, 40, code % 200);
            fill(sheet, colour);
            fngfnpc(m, 40, 40, code, size, ScreenBuffer);
            EXPECT_TRUE(allOf(ScreenBuffer, QRect(40, 40, size, size), colour)) << "code " << code << " size " << size;
        }
}

TEST_F(RenderGraphic, SizeWithoutAScratchBufferDrawsNothing)
{
    for (int size : {0, -6, 4, 25, 48}) {
        fill(OverlayBuffer, kMarker);
        fngfnpc(m, 10, 10, 21, size, ScreenBuffer);
        EXPECT_TRUE(allOf(OverlayBuffer, QRect(0, 0, 30, 30), kMarker)) << "size " << size;
    }
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(0, 0, 100, 100), kMarker));
}
