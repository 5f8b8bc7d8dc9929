// The palette of the terrain, objects and layers screens: sheet pages, the
// brushes, the sub-tools with the family panel, and the chip memory boxes,
// pressed on the real canvas and painted onto the map.

#include "palette/palette_fixture.h"

#include "render/buffers.h"
#include "render/terrain_renderer.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"

#include <set>
#include <utility>

namespace {

using M = ScreenMode;

// The view is scrolled to the map's corner so that pressMap(c, r) hits map cell (c, r).
class ChipPalette : public PaletteTest {
protected:
    ChipPalette()
    {
        paintTestMap(0, 1, 0);
        m.mxy(1) = 0;
        m.mxy(2) = 0;
        m.mxy(6) = 0;
    }
    // Presses the centre of sheet cell `cell` of the page shown.
    void pressCell(int cell) { press(24 * (cell % 20) + 12, 24 * (cell / 20) + 12); }
    void pressBrush(int brush) { press(530, 24 * brush + 12); }
    void pressPreviousPage() { press(500, 20); }
    void pressNextPage() { press(500, 92); }
    void pressNextSubTool() { press(500, 45); }
    void pressPreviousSubTool() { press(500, 70); }
    // Presses the centre of map view cell (c, r).
    void pressMap(int c, int r) { click(24 * c + 12, 24 * r + 12); }

    // The cells of map 0 whose terrain now differs from the test map's.
    std::set<std::pair<int, int>> changedTerrain() const
    {
        // The test map holds (x * 7 + y * 13) % 400 in each cell, so any other value is a painted
        // cell.
        std::set<std::pair<int, int>> cells;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 60; ++y)
                if (m.mapd(0, x, y) != (x * 7 + y * 13) % 400)
                    cells.insert({x, y});
        return cells;
    }
};

TEST_F(ChipPalette, TheTerrainScreenShowsTheChipPageAndItsTools)
{
    enter(M::TerrainMode);
    EXPECT_EQ(m.pal(0), -1) << "no chip chosen yet: no frame on the sheet";
    EXPECT_TRUE(showsSheet(GFfdBuffer, 0, 0, 0, 530, 480, 120));
    EXPECT_TRUE(showsSheet(GFiroiroBuffer, 168, 24, 490, 540, 24, 24)) << "previous page";
    EXPECT_TRUE(showsSheet(GFiroiroBuffer, 144, 24, 490, 564, 24, 24)) << "next sub-tool";
    EXPECT_TRUE(showsSheet(GFiroiroBuffer, 192, 24, 490, 588, 24, 24)) << "previous sub-tool";
    EXPECT_TRUE(showsSheet(GFiroiroBuffer, 120, 24, 490, 612, 24, 24)) << "next page";
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(showsSheet(GFiroiroBuffer, 24 * i, 24, 520, 530 + 24 * i, 24, 24)) << "brush " << i;
    EXPECT_TRUE(redFrame(520, 530, 24, 24)) << "brush 0";
    EXPECT_TRUE(textShows(u8"↑『control』か『右クリック』で登録", 610, 640));

    // Each chip memory box shows its terrain code inside a red frame, its
    // digit above.
    for (int i = 0; i < 10; ++i)
        m.qzmap(i) = i == 4 ? kTongariCodes + 3 + 30 * 7 : 10 * i;
    fnrver(m);
    for (int i = 0; i < 10; ++i) {
        const int x = 600 + 24 * i;
        EXPECT_TRUE(redFrame(x, 600, 24, 24)) << i;
        EXPECT_EQ(region(ScreenBuffer, x + 1, 601, 22, 22), terrainCell(m.qzmap(i), 1).copy(1, 1, 22, 22)) << i;
        EXPECT_TRUE(textShows(std::to_string(i), x + 10, 600)) << i;
    }
}

TEST_F(ChipPalette, ChipsArePickedPageByPageAndPaintedWithEachBrush)
{
    enter(M::TerrainMode);
    // The counts come from a 60 x 60 scan around (10, 10), so a brush footprint is counted in
    // full.
    const int cells[] = {1, 5, 13, 9, 25}; // the map cells each brush paints
    for (int page = 0; page < 4; ++page) {
        if (page > 0) {
            pressNextPage();
            EXPECT_EQ(m.pal(0), 0) << "a page change chooses its first chip";
            EXPECT_TRUE(redFrame(0, 530, 24, 24)) << page;
        }
        EXPECT_EQ(m.pal(2), page);
        EXPECT_TRUE(showsSheet(GFfdBuffer, 24, 120 * page, 24, 530, 456, 120)) << page;

        pressCell(41);
        EXPECT_EQ(m.pal(0), 41);
        EXPECT_TRUE(redFrame(24, 578, 24, 24));
        for (int brush = 0; brush < 5; ++brush) {
            paintTestMap(0, 1, 0);
            pressBrush(brush);
            EXPECT_EQ(m.pal(1), brush);
            EXPECT_TRUE(redFrame(520, 530 + 24 * brush, 24, 24));
            pressMap(10, 10);
            const auto changed = changedTerrain();
            EXPECT_EQ(int(changed.size()), cells[brush]) << "page " << page << " brush " << brush;
            EXPECT_TRUE(changed.count({10, 10}));
            for (const auto& [x, y] : changed)
                EXPECT_EQ(m.mapd(0, x, y), 41 + 100 * page);
        }
        pressCell(3);
        // Picking a chip resets the brush.
        EXPECT_EQ(m.pal(1), 0) << "choosing a chip goes back to the one-cell brush";
    }
    pressNextPage();
    EXPECT_EQ(m.pal(2), 0) << "past the last page the first comes back";
    pressPreviousPage();
    EXPECT_EQ(m.pal(2), 3);
}

TEST_F(ChipPalette, PageButtonsWrapAtEachSheetsLastPage)
{
    struct Case {
        M mode;
        int last;
        int sheet;
    };
    for (const Case& c : {Case{M::TerrainMode, 3, GFfdBuffer}, Case{M::ObjectsMode, 12, GFOBJBuffer},
                          Case{M::LayersMode, 3, GFfdBuffer}}) {
        enter(c.mode);
        pressBrush(2);
        // From page 0, previous wraps to the sheet's last page. The page change also resets the
        // chip and the brush to 0.
        pressPreviousPage();
        EXPECT_EQ(m.pal(2), c.last) << int(c.mode);
        EXPECT_EQ(m.pal(0), 0);
        EXPECT_EQ(m.pal(1), 0);
        pressPreviousPage();
        EXPECT_EQ(m.pal(2), c.last - 1);
        EXPECT_TRUE(showsSheet(c.sheet, 24, 120 * (c.last - 1), 24, 530, 456, 120)) << int(c.mode);
        pressNextPage();
        pressNextPage();
        EXPECT_EQ(m.pal(2), 0) << int(c.mode);
    }
}

TEST_F(ChipPalette, RefusedCellsAndEmptyPlacesChangeNothing)
{
    enter(M::ObjectsMode);
    pressCell(5);
    pressBrush(3);
    // An empty object cell is refused, and the chip and the brush stay as they were.
    pressCell(77); // an empty cell of the object sheet
    EXPECT_EQ(m.pal(0), 5);
    EXPECT_EQ(m.pal(1), 3);

    enter(M::TerrainMode);
    pressNextPage();
    pressCell(7);
    pressCell(25); // chip 125, reserved
    EXPECT_EQ(m.pal(0), 7);

    for (M mode : {M::TerrainMode, M::ObjectsMode, M::LayersMode}) {
        enter(mode);
        pressCell(6);
        pressBrush(1);
        // These presses lie between the sheet and the tool buttons and must not change any of
        // pal(0) to pal(3).
        for (int x : {480, 489, 544, 599})
            for (int y : {5, 50, 110})
                press(x, y);
        EXPECT_EQ(m.pal(0), 6) << int(mode);
        EXPECT_EQ(m.pal(1), 1) << int(mode);
        EXPECT_EQ(m.pal(2), 0) << int(mode);
        EXPECT_EQ(m.pal(3), 0) << int(mode);
    }
}

TEST_F(ChipPalette, ObjectsArePickedFromTheirPageAndPainted)
{
    enter(M::ObjectsMode);
    pressNextPage();
    pressNextPage();
    EXPECT_TRUE(showsSheet(GFOBJBuffer, 24, 240, 24, 530, 456, 24)) << "page 2 of the object sheet";
    pressCell(45);
    pressMap(3, 4);
    // Object codes are cell + 100 * page + 1: 45 + 200 + 1 = 246.
    EXPECT_EQ(m.mapd5(0, 3, 4), 45 + 200 + 1);

    // The memory boxes belong to the terrain screen only.
    const int before = m.qzmap(2);
    // Both the store and the recall press are ignored here. The chip stays 45 and the boxes are
    // not drawn.
    rightPress(660, 80);
    press(660, 80);
    EXPECT_EQ(m.qzmap(2), before);
    EXPECT_EQ(m.pal(0), 45);
    EXPECT_TRUE(allGrey(QRect(600, 580, 240, 70)));
}

TEST_F(ChipPalette, TheLayersScreenPicksChipsAndPaintsItsLayer)
{
    enter(M::LayersMode);
    EXPECT_TRUE(showsSheet(GFfdBuffer, 24, 0, 24, 530, 456, 120));
    EXPECT_TRUE(redFrame(0, 530, 24, 24)) << "chip 0 is chosen on entering";
    pressCell(44);
    EXPECT_EQ(m.pal(0), 44);
    EXPECT_TRUE(allGrey(QRect(490, 564, 24, 48))) << "no sub-tool buttons";
    // The brush paints the layer number in pal(6) and not the chip. Brush 1 covers the cell and
    // its four neighbours, and the diagonal (6, 6) stays 0.
    m.pal(6) = 3; // the layer table of the panel chooses the layer
    pressBrush(1);
    pressMap(5, 5);
    for (auto [x, y] : {std::pair{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}})
        EXPECT_EQ(m.mapd4(0, x, y), 3) << x << "," << y;
    EXPECT_EQ(m.mapd4(0, 6, 6), 0);
}

TEST_F(ChipPalette, SubToolButtonsCycleAndEmptyTheSelection)
{
    enter(M::TerrainMode);
    // Each press moves pal(3) through 1 to 5 and back to 0, and clears the chip, brush, page and
    // piece registers.
    for (int expected : {1, 2, 3, 4, 5, 0}) {
        m.pal(0) = 1;
        m.pal(1) = 2;
        m.pal(2) = 3;
        m.pal(4) = 7;
        m.pal(5) = 9;
        pressNextSubTool();
        EXPECT_EQ(m.pal(3), expected);
        for (int i : {0, 1, 2, 4, 5})
            EXPECT_EQ(m.pal(i), 0) << "register " << i << " after sub-tool " << expected;
    }
    for (int expected : {5, 4, 3, 2, 1, 0}) {
        pressPreviousSubTool();
        EXPECT_EQ(m.pal(3), expected);
    }
}

TEST_F(ChipPalette, AFamilyPieceIsPickedThroughItsListAndPainted)
{
    enter(M::TerrainMode);
    pressNextSubTool(); // トンガリ
    EXPECT_TRUE(allGrey(QRect(0, 554, 480, 16))) << "no sheet under the family panel";
    EXPECT_TRUE(allGrey(QRect(490, 540, 24, 24))) << "no page buttons";

    // The piece cell opens the list of pieces, pointing at it.
    press(10, 50);
    // td(2) to td(4) tell the list which table to show, where it points and which of the two cells
    // asked.
    expectPopup(PopupKind::TerrainVariantPopup, 0, 350, 490, 202, 1005);
    EXPECT_EQ(m.td(2), 1);
    EXPECT_EQ(m.td(3), 29);
    EXPECT_EQ(m.td(4), 0);
    // The list stores the picked piece and closes, as its clicks do.
    m.pal(4) = 7;
    closePopup(m);
    press(30, 45);
    expectPopup(PopupKind::TerrainVariantPopup, 0, 350, 490, 202, 1029);
    EXPECT_EQ(m.td(2), 2);
    EXPECT_EQ(m.td(3), 99);
    EXPECT_EQ(m.td(4), 1);
    m.pal(5) = 11;
    closePopup(m);
    fnrver(m);

    // A family code is its family's base code plus the piece, plus 30 times the base: 7 + 30 * 11
    // here.
    const int code = kTongariCodes + 7 + 30 * 11;
    EXPECT_EQ(region(ScreenBuffer, 1, 531, 22, 22), terrainCell(code, 1).copy(1, 1, 22, 22)) << "the preview";
    EXPECT_TRUE(redFrame(0, 530, 24, 24));
    EXPECT_EQ(region(ScreenBuffer, 0, 570, 24, 24), terrainCell(fndatamcn(m, 7, 1), 1)) << "the piece";
    EXPECT_EQ(region(ScreenBuffer, 24, 570, 24, 24), terrainCell(fndatamcn(m, 11, 2), 1)) << "the base";

    // The brushes do not respond: family chips paint one cell at a time.
    pressBrush(4);
    // The brush press is ignored, so pal(1) stays 0 and exactly one cell changes.
    EXPECT_EQ(m.pal(1), 0);
    pressMap(8, 9);
    EXPECT_EQ(m.mapd(0, 8, 9), code);
    EXPECT_EQ(changedTerrain().size(), 1u);

    // Nothing else on the panel responds; the page buttons neither.
    for (auto [x, y] : {std::pair{70, 50}, {10, 100}, {300, 10}, {500, 20}})
        press(x, y);
    // td(1) = 0 shows that no list opened again.
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(4), 7);
    EXPECT_EQ(m.pal(5), 11);
}

TEST_F(ChipPalette, TheNanameFamilyHasTwoVariants)
{
    enter(M::TerrainMode);
    pressNextSubTool();
    pressNextSubTool(); // ナナメ
    press(30, 45);
    EXPECT_EQ(m.td(2), 0) << "pieces and bases come from list 0";
    EXPECT_EQ(m.td(3), 144);
    EXPECT_EQ(m.td(4), 1);
    closePopup(m);
    press(10, 45);
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(m.td(3), 144);
    EXPECT_EQ(m.td(4), 0);
    closePopup(m);
    m.pal(4) = 5;
    m.pal(5) = 6;

    // The variant boxes set pal(0) to 1 or 0. Variant 1 paints variant 0's code plus 22500.
    press(30, 10);
    EXPECT_EQ(m.pal(0), 1);
    fnrver(m);
    // Naname codes use 150 per base: 5 + 150 * 6.
    const int variant0 = kNanameCodes + 5 + 150 * 6;
    EXPECT_EQ(region(ScreenBuffer, 0, 530, 24, 24), terrainCell(variant0, 1));
    EXPECT_TRUE(redFrame(24, 530, 24, 24));
    EXPECT_EQ(region(ScreenBuffer, 25, 531, 22, 22), terrainCell(variant0 + 22500, 1).copy(1, 1, 22, 22));
    pressMap(2, 2);
    EXPECT_EQ(m.mapd(0, 2, 2), variant0 + 22500);
    press(10, 10);
    EXPECT_EQ(m.pal(0), 0);
    pressMap(3, 2);
    EXPECT_EQ(m.mapd(0, 3, 2), variant0);
}

TEST_F(ChipPalette, ChipMemoryBoxesStoreAndRecall)
{
    enter(M::TerrainMode);
    pressNextPage();
    pressCell(12);
    rightPress(600 + 24 * 3 + 5, 75); // store into memory 3
    // Chip 12 on page 1 is stored as 12 + 100 * 1 = 112. Recalling it brings back both the page
    // and the chip.
    EXPECT_EQ(m.qzmap(3), 112);
    pressPreviousPage();
    press(600 + 24 * 3 + 5, 92); // recall it
    EXPECT_EQ(m.pal(0), 12);
    EXPECT_EQ(m.pal(2), 1);

    // A family code in a box recalls its sub-tool, piece and base: 4 + 30 * 2 gives piece 4 and
    // base 2.
    m.qzmap(8) = kKabegiwaCodes + 4 + 30 * 2;
    press(600 + 24 * 8 + 20, 80);
    EXPECT_EQ(m.pal(3), 4) << "a recalled family chip switches to its sub-tool";
    EXPECT_EQ(m.pal(4), 4);
    EXPECT_EQ(m.pal(5), 2);
}

} // namespace
