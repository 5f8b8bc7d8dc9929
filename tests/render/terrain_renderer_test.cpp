#include "render/render_fixture.h"

#include "render/buffers.h"
#include "render/terrain_renderer.h"

#include <QImage>

#include <climits>

namespace {

enum class Place { None, UpperHalf, LowerHalf, WholeCell };

// What one terrain code must draw: its base chip (-1: none) and its piece,
// the piece given by its sheet, the top-left corner of its region in that
// sheet, where in the cell it goes, and whether its white is see-through.
struct TerrainCase {
    int code;
    int baseChip;
    int pieceSheet;
    int sx;
    int sy;
    Place place;
    bool seeThrough;
};

constexpr TerrainCase kTerrainCases[] = {
    // Plain chips.
    {0, 0, 0, 0, 0, Place::None, false},
    {21, 21, 0, 0, 0, Place::None, false},
    {399, 399, 0, 0, 0, Place::None, false},
    // トンガリ: base from list 2, see-through half piece over the upper half,
    // piece 29 over the lower half.
    {1000, 308, gffd3Buffer, 0, 0, Place::UpperHalf, true},
    {1029, 308, gffd3Buffer, 48, 108, Place::LowerHalf, true},
    {1000 + 30 * 5 + 14, 0, gffd3Buffer, 24, 48, Place::UpperHalf, true},
    {1000 + 30 * 99 + 28, 327, gffd3Buffer, 48, 96, Place::UpperHalf, true},
    // テスリ: opaque half piece over the lower half.
    {5000, 308, gffd4Buffer, 0, 0, Place::LowerHalf, false},
    {5000 + 30 * 7 + 13, 44, gffd4Buffer, 24, 36, Place::LowerHalf, false},
    {7999, 327, gffd4Buffer, 48, 108, Place::LowerHalf, false},
    // ナナメ: base from list 0, see-through whole-cell piece in two variants.
    {8000, 310, gffd2Buffer, 0, 0, Place::WholeCell, true},
    {30500, 310, gffd2Buffer, 24, 0, Place::WholeCell, true},
    {8000 + 149, 310, gffd2Buffer, 672, 216, Place::WholeCell, true},
    {8000 + 150 * 144 + 37, 122, gffd2Buffer, 144, 168, Place::WholeCell, true},
    {30500 + 150 * 17 + 149, 149, gffd2Buffer, 696, 216, Place::WholeCell, true},
    // カベギワ: opaque half piece over the upper half.
    {53000, 308, gffd5Buffer, 0, 0, Place::UpperHalf, false},
    {53000 + 30 * 99 + 29, 327, gffd5Buffer, 48, 108, Place::UpperHalf, false},
    // Base positions with no list entry draw their piece alone.
    {4000, -1, gffd3Buffer, 0, 0, Place::UpperHalf, true},
    {4999, -1, gffd3Buffer, 0, 108, Place::UpperHalf, true},
    {8000 + 150 * 145, -1, gffd2Buffer, 0, 0, Place::WholeCell, true},
    {52999, -1, gffd2Buffer, 696, 216, Place::WholeCell, true},
    {56999, -1, gffd5Buffer, 0, 108, Place::UpperHalf, false},
    // Plain chips past the sheet, and codes of no range, draw nothing.
    {400, -1, 0, 0, 0, Place::None, false},
    {999, -1, 0, 0, 0, Place::None, false},
    {57000, -1, 0, 0, 0, Place::None, false},
    {99999, -1, 0, 0, 0, Place::None, false},
    {-2, -1, 0, 0, 0, Place::None, false},
    {INT_MIN, -1, 0, 0, 0, Place::None, false},
    {INT_MAX, -1, 0, 0, 0, Place::None, false},
};

class RenderTerrain : public RenderTest {
protected:
    // The pixels around the cell at (x, y) as they must be after drawing
    // the case at this zoom: a two-pixel margin of untouched marker around it.
    QImage expected(const TerrainCase& c, int zoom) const
    {
        const int s = 24 / zoom, h = s / 2;
        QImage img(s + 4, s + 4, QImage::Format_RGB32);
        img.fill(kMarker);
        auto put = [&](int i, int j, QRgb colour, bool seeThrough) {
            if (!(seeThrough && colour == kWhitePixel))
                img.setPixel(2 + i, 2 + j, colour);
        };
        if (c.baseChip >= 0)
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i)
                    put(i, j, pattern(GFfdBuffer, c.baseChip % 20 * 24 + i * zoom, c.baseChip / 20 * 24 + j * zoom),
                        false);
        const int top = c.place == Place::LowerHalf ? h : 0;
        const int rows = c.place == Place::WholeCell ? s : h;
        if (c.place != Place::None)
            for (int j = 0; j < rows; ++j)
                for (int i = 0; i < s; ++i)
                    put(i, top + j, pattern(c.pieceSheet, c.sx + i * zoom, c.sy + j * zoom), c.seeThrough);
        return img;
    }

    // The pixels around the cell drawn at (x, y).
    QImage drawn(int x, int y, int zoom) const
    {
        const int s = 24 / zoom;
        return m.offp(ScreenBuffer).image().copy(x - 2, y - 2, s + 4, s + 4);
    }
};

// The first pixel where two pictures of one size differ, for the message.
std::string firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at (" + std::to_string(x - 2) + ", " + std::to_string(y - 2) + "): " +
                       std::to_string(a.pixel(x, y) & 0xFFFFFF) + " instead of " +
                       std::to_string(b.pixel(x, y) & 0xFFFFFF);
    return "nowhere";
}

} // namespace

TEST_F(RenderTerrain, EveryRangeDrawsItsRegionsAtEveryZoom)
{
    for (const TerrainCase& c : kTerrainCases) {
        for (int zoom = 1; zoom <= 4; ++zoom) {
            fill(ScreenBuffer, kMarker);
            const int x = 100 + 7 * zoom, y = 40 + 3 * zoom;
            fnpatu2(m, x, y, c.code, ScreenBuffer, zoom);
            const QImage want = expected(c, zoom);
            const QImage got = drawn(x, y, zoom);
            EXPECT_TRUE(got == want) << "code " << c.code << " zoom " << zoom << ": differs "
                                     << firstDifference(got, want);
            EXPECT_TRUE(allOf(ScreenBuffer, QRect(0, 0, 880, 30), kMarker)) << "code " << c.code;
            EXPECT_EQ(colourOf(ScreenBuffer), 0xFF000000u) << "code " << c.code;
        }
    }
}

TEST_F(RenderTerrain, SeeThroughPiecesPassThroughTheScratchBufferOfTheirZoom)
{
    struct ScratchCase {
        int code;
        int firstScratch; // the scratch buffer of zoom 1
        int sheet;
        int sx;
        int sy;
    };
    constexpr ScratchCase cases[] = {
        {1029, HalfCellScratchBuffer, gffd3Buffer, 48, 108},
        {30500, CellScratchBuffer, gffd2Buffer, 24, 0},
    };
    for (const ScratchCase& c : cases) {
        for (int zoom = 1; zoom <= 4; ++zoom) {
            const int scratch = c.firstScratch + zoom - 1;
            fnpatu2(m, 0, 0, c.code, ScreenBuffer, zoom);
            const Picture& p = m.offp(scratch);
            bool same = true;
            for (int j = 0; j < p.height(); ++j)
                for (int i = 0; i < p.width(); ++i)
                    same = same && p.pixel(i, j) == pattern(c.sheet, c.sx + i * zoom, c.sy + j * zoom);
            EXPECT_TRUE(same) << "code " << c.code << " zoom " << zoom << " scratch " << scratch;
        }
    }
}

// Composite cells drawn once are kept; a change of the base sheet or of the
// piece's sheet must show in the next drawing of the same code.
TEST_F(RenderTerrain, CompositeCellsFollowChangesOfTheirSheets)
{
    constexpr TerrainCase cases[] = {
        {1000, 308, gffd3Buffer, 0, 0, Place::UpperHalf, true},
        {5000 + 30 * 7 + 13, 44, gffd4Buffer, 24, 36, Place::LowerHalf, false},
        {30500, 310, gffd2Buffer, 24, 0, Place::WholeCell, true},
        {53000, 308, gffd5Buffer, 0, 0, Place::UpperHalf, false},
    };
    for (const TerrainCase& c : cases)
        for (int zoom = 1; zoom <= 4; ++zoom) {
            const int s = 24 / zoom, h = s / 2;
            fnpatu2(m, 100, 40, c.code, ScreenBuffer, zoom); // made and kept
            for (const int sheet : {int(GFfdBuffer), c.pieceSheet}) {
                Graphics& g = m.offg(sheet);
                g.setColor(sheet == GFfdBuffer ? 30 : 200, 60 + zoom, 90);
                g.fillRect(0, 0, m.offp(sheet).width(), m.offp(sheet).height());
                g.setColor(0, 0, 0);
            }
            fnpatu2(m, 100, 40, c.code, ScreenBuffer, zoom);
            const QRgb base = m.offp(GFfdBuffer).pixel(0, 0), piece = m.offp(c.pieceSheet).pixel(0, 0);
            const int top = c.place == Place::LowerHalf ? h : 0, rows = c.place == Place::WholeCell ? s : h;
            bool same = true;
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i)
                    same = same && at(ScreenBuffer, 100 + i, 40 + j) == (j >= top && j < top + rows ? piece : base);
            EXPECT_TRUE(same) << "code " << c.code << " zoom " << zoom; // each zoom paints other colours
        }
}

TEST_F(RenderTerrain, VoidIsAGreySquareAndLeavesTheColourBlack)
{
    for (int zoom = 1; zoom <= 4; ++zoom) {
        fill(ScreenBuffer, kMarker);
        const int s = 24 / zoom;
        m.offg(ScreenBuffer).setColor(10, 20, 30);
        fnpatu2(m, 200, 100, -1, ScreenBuffer, zoom);
        EXPECT_TRUE(allOf(ScreenBuffer, QRect(200, 100, s, s), kVoidGrey)) << "zoom " << zoom;
        EXPECT_TRUE(allOf(ScreenBuffer, QRect(200 + s, 100, 2, s), kMarker)) << "zoom " << zoom;
        EXPECT_TRUE(allOf(ScreenBuffer, QRect(200, 100 + s, s, 2), kMarker)) << "zoom " << zoom;
        EXPECT_EQ(colourOf(ScreenBuffer), 0xFF000000u);
    }
}

TEST_F(RenderTerrain, ZoomWithoutACellSizeDrawsNothing)
{
    for (int zoom : {0, 5, -1}) {
        fnpatu2(m, 10, 10, 8000, ScreenBuffer, zoom);
        fnpatu2(m, 10, 10, -1, ScreenBuffer, zoom);
    }
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(0, 0, 60, 60), kMarker));
}

TEST_F(RenderTerrain, CellsAtTheBufferEdgeAreClipped)
{
    fnpatu2(m, 870, 640, 21, ScreenBuffer, 1);
    fnpatu2(m, -12, -12, 1000, ScreenBuffer, 1);
    EXPECT_EQ(at(ScreenBuffer, 879, 649), pattern(GFfdBuffer, 24 + 9, 24 + 9));
    EXPECT_EQ(at(ScreenBuffer, 0, 0), pattern(GFfdBuffer, 308 % 20 * 24 + 12, 308 / 20 * 24 + 12));
}

TEST(RenderChipLists, PositionsGiveTheirChips)
{
    TestWorld w;
    MAIN& m = *w.m;
    struct Case {
        int i;
        int list;
        int chip;
    };
    constexpr Case cases[] = {
        // List 0: the shared table up to position 144 only.
        {0, 0, 310}, {9, 0, 287}, {10, 0, 266}, {62, 0, 308}, {144, 0, 122}, {145, 0, -1}, {150, 0, -1},
        {161, 0, -1}, {200, 0, -1},
        // List 2: the shared table from position 62, 100 positions.
        {0, 2, 308}, {1, 2, 328}, {5, 2, 0}, {8, 2, 34}, {82, 2, 122}, {99, 2, 327}, {100, 2, -1},
        // Lists 1, 3 and 4: three rows each, with empty places at the end.
        {0, 1, 294}, {10, 1, 180}, {29, 1, 221}, {30, 1, -1},
        {0, 3, 221}, {28, 3, 327}, {29, 3, -1}, {30, 3, -1},
        {0, 4, 220}, {25, 4, 397}, {26, 4, -1}, {29, 4, -1},
        // Other lists, and positions before the first.
        {0, 5, -1}, {0, -1, -1}, {-1, 0, -1}, {-1, 1, -1}, {-1, 2, -1}, {-62, 2, -1}, {-10, 4, -1},
        {INT_MAX, 2, -1}, {INT_MIN, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fndatamcn(m, c.i, c.list), c.chip) << "position " << c.i << " of list " << c.list;
}

TEST(RenderChipLists, EveryEntryIsAChipOfTheSheet)
{
    TestWorld w;
    for (int list = 0; list <= 4; ++list)
        for (int i = 0; i < 200; ++i) {
            const int chip = fndatamcn(*w.m, i, list);
            EXPECT_TRUE(chip == -1 || (chip >= 0 && chip <= 397)) << "position " << i << " of list " << list;
        }
}

TEST_F(RenderTerrain, ChipListGridShowsEntriesAndGreyVoids)
{
    struct Case {
        int list;
        int chips;
    };
    for (Case c : {Case{3, 29}, Case{0, 145}, Case{2, 100}, Case{1, 30}, Case{4, 26}, Case{7, 0}}) {
        fill(PopupLayerBuffer, kWhitePixel);
        m.awn(0) = 100;
        m.awn(1) = 60;
        fnover3(m, c.list);
        int chips = 0, voids = 0;
        for (int r = 0; r < 8; ++r)
            for (int q = 0; q < 20; ++q) {
                const int x = 105 + 24 * q, y = 65 + 24 * r;
                const int chip = fndatamcn(m, q + 20 * r, c.list);
                if (chip < 0) {
                    voids += allOf(PopupLayerBuffer, QRect(x, y, 24, 24), kVoidGrey);
                    continue;
                }
                bool same = true;
                for (int j = 0; j < 24; ++j)
                    for (int i = 0; i < 24; ++i)
                        same = same && at(PopupLayerBuffer, x + i, y + j) ==
                                           pattern(GFfdBuffer, chip % 20 * 24 + i, chip / 20 * 24 + j);
                chips += same;
            }
        EXPECT_EQ(chips, c.chips) << "list " << c.list;
        EXPECT_EQ(voids, 160 - c.chips) << "list " << c.list;
        // Nothing outside the grid.
        EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(100, 60, 485, 5), kWhitePixel));
        EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(100, 60, 5, 197), kWhitePixel));
        EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(585, 60, 5, 197), kWhitePixel));
        EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(100, 257, 485, 5), kWhitePixel));
    }
}
