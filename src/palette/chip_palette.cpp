// The palette of the terrain, objects and layers screens: a page of the
// terrain or object sheet with its page buttons, the five brushes, and on the
// terrain screen the sub-tools (the four terrain families and the
// copy-and-paste tool) and the ten chip memory boxes. What it produces is the
// selection in pal that the map painter reads.

#include "palette/palettes.h"

#include "map/chip_memories.h"
#include "map/terrain_selection.h"
#include "palette/block_copy.h"
#include "palette/palette_strip.h"
#include "palette/usable_entries.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"

#include <string>

namespace {

using M = ScreenMode;

// The buttons beside the sheet (strip coordinates) and their pictures in GFiroiro.
constexpr int kButtonX = 490;
constexpr int kPreviousPageY = 10, kNextSubToolY = 34, kPreviousSubToolY = 58, kNextPageY = 82;
constexpr SheetPiece kNextPagePicture = kDownArrowPiece, kNextSubToolPicture = kRightArrowPiece,
                     kPreviousPagePicture = kUpArrowPiece, kPreviousSubToolPicture = kLeftArrowPiece;

// The brush column and the chip memory boxes.
constexpr int kBrushX = 520;
constexpr int kBrushes = 5;
constexpr int kMemoryX = 600, kMemoryY = 70, kMemories = 10;

// The family panel: the preview at (0, 0) (ナナメ: variant 1 at (24, 0)), the
// piece at (0, 40), the base at (24, 40).
constexpr int kFamilyCellY = 40;
constexpr int kSubTools = 6;

// The chip lists of a family's pieces and bases, as TerrainVariantPopup shows
// them, with the last index that may be picked.
struct FamilyLists {
    int pieceList;
    int lastPiece;
    int baseList;
    int lastBase;
};

// By sub-tool 1..4: トンガリ, ナナメ, テスリ, カベギワ.
constexpr FamilyLists kFamilies[] = {
    {1, 29, 2, 99},
    {0, 144, 0, 144},
    {3, 28, 2, 99},
    {4, 25, 2, 99},
};

// The pointer tails of TerrainVariantPopup: down at the piece cell or the base cell.
constexpr int kPieceTail = 1005, kBaseTail = 1029;

bool familyTool(int tool) { return tool >= TongariTool && tool <= KabegiwaTool; }

const FamilyLists& familyLists(int tool) { return kFamilies[tool - TongariTool]; }

int lastPage(const MAIN& m) { return inScreenMode(m, M::ObjectsMode) ? kLastObjectPage : kLastTerrainPage; }

// Draws a 24 × 24 piece of GFiroiro at strip (x, y).
void drawPart(MAIN& m, SheetPiece piece, int x, int y)
{
    m.offg(ScreenBuffer)
        .drawPicture(m.offp(GFiroiroBuffer), x, kStripTop + y, kChipCell, kChipCell, piece.x, piece.y, kChipCell,
                     kChipCell);
}

// The page pal(2) of the object sheet or the terrain sheet, and its page buttons.
void drawSheetPage(MAIN& m)
{
    const int sheet = inScreenMode(m, M::ObjectsMode) ? GFOBJBuffer : GFfdBuffer;
    m.offg(ScreenBuffer)
        .drawPicture(m.offp(sheet), 0, kStripTop, kSheetPageWidth, kSheetPageHeight, 0, kSheetPageHeight * m.pal(2), kSheetPageWidth,
                     kSheetPageHeight);
    drawPart(m, kPreviousPagePicture, kButtonX, kPreviousPageY);
    drawPart(m, kNextPagePicture, kButtonX, kNextPageY);
}

// The chip a family would paint, its piece and its base.
void drawFamilyPanel(MAIN& m)
{
    const FamilyLists& lists = familyLists(m.pal(3));
    fnpatu2(m, 0, kStripTop + kFamilyCellY, fndatamcn(m, m.pal(4), lists.pieceList), ScreenBuffer, 1);
    fnpatu2(m, kChipCell, kStripTop + kFamilyCellY, fndatamcn(m, m.pal(5), lists.baseList), ScreenBuffer, 1);
    if (m.pal(3) == NanameTool) {
        const int variant0 = kNanameCodes + m.pal(4) + kNanamePiecesPerBase * m.pal(5);
        fnpatu2(m, 0, kStripTop, variant0, ScreenBuffer, 1);
        fnpatu2(m, kChipCell, kStripTop, variant0 + kNanameVariantCodes, ScreenBuffer, 1);
    } else {
        fnpatu2(m, 0, kStripTop, terrainCodeOfSelection(m), ScreenBuffer, 1);
    }
}

// The sub-tool buttons and the ten chip memories with their digits.
void drawTerrainTools(MAIN& m)
{
    drawPart(m, kNextSubToolPicture, kButtonX, kNextSubToolY);
    drawPart(m, kPreviousSubToolPicture, kButtonX, kPreviousSubToolY);
    Graphics& g = m.offg(ScreenBuffer);
    for (int i = 0; i < kMemories; ++i) {
        const int x = kMemoryX + kChipCell * i;
        g.drawString(std::to_string(i), x + 10, kStripTop + kMemoryY);
        fnpatu2(m, x, kStripTop + kMemoryY, m.qzmap(i), ScreenBuffer, 1);
        knakawaku(m, x, kStripTop + kMemoryY, kChipCell - 1, kChipCell - 1, ScreenBuffer);
    }
    g.drawString(kntext(u8"↑『control』か『右クリック』で登録"), 610, kStripTop + 110);
}

// Steps pal(2) by one page with wrap-around; the first chip and the
// one-cell brush are chosen.
void turnPage(MAIN& m, int step)
{
    const int last = lastPage(m);
    int page = m.pal(2) + step;
    if (page < 0)
        page = last;
    else if (page > last)
        page = 0;
    m.pal(2) = page;
    m.pal(0) = 0;
    m.pal(1) = 0;
}

// Steps the sub-tool with wrap-around and empties the selection.
void stepSubTool(MAIN& m, int step)
{
    m.pal(3) = ((m.pal(3) + step) % kSubTools + kSubTools) % kSubTools;
    for (int i : {0, 1, 2, 4, 5})
        m.pal(i) = 0;
}

// Opens the list of a family's pieces (x 0..23) or bases (x 24..47).
void openFamilyList(MAIN& m, int x)
{
    const FamilyLists& lists = familyLists(m.pal(3));
    const bool base = x >= kChipCell;
    m.td(2) = base ? lists.baseList : lists.pieceList;
    m.td(3) = base ? lists.lastBase : lists.lastPiece;
    m.td(4) = base ? 1 : 0;
    openPopup(m, PopupKind::TerrainVariantPopup, 0, 350, base ? kBaseTail : kPieceTail);
}

// A press on the panel of the active sub-tool; it always leaves the
// one-cell brush.
void pressSubToolPanel(MAIN& m, int x, int y)
{
    if (m.pal(3) == CopyPasteTool)
        pressBlockPanel(m, x, y);
    else if (m.pal(3) == NanameTool && x <= 2 * kChipCell - 1 && y <= kChipCell - 1)
        m.pal(0) = x / kChipCell;
    else if (x <= 2 * kChipCell - 1 && y >= kFamilyCellY && y <= kFamilyCellY + kChipCell - 1 && familyTool(m.pal(3)))
        openFamilyList(m, x);
    m.pal(1) = 0;
}

} // namespace

// The sheet area, the terrain screen's tools, the red frames on the chosen
// cell and the chosen brush, and the brush column.
void drawChipPalette(MAIN& m)
{
    const bool terrain = inScreenMode(m, M::TerrainMode);
    const int tool = terrain ? m.pal(3) : PlainChipsTool;
    if (tool == PlainChipsTool)
        drawSheetPage(m);
    else if (familyTool(tool))
        drawFamilyPanel(m);
    else if (tool == CopyPasteTool)
        drawBlockPanel(m);
    if (terrain)
        drawTerrainTools(m);
    if (m.pal(0) >= 0)
        knakawaku(m, (m.pal(0) % kSheetPageColumns) * kChipCell, kStripTop + (m.pal(0) / kSheetPageColumns) * kChipCell, kChipCell - 1,
                  kChipCell - 1, ScreenBuffer);
    for (int i = 0; i < kBrushes; ++i)
        drawPart(m, brushPiece(i), kBrushX, kChipCell * i);
    knakawaku(m, kBrushX, kStripTop + kChipCell * m.pal(1), kChipCell - 1, kChipCell - 1, ScreenBuffer);
}

// The first test that matches decides: chip memories, page buttons,
// sub-tool buttons, the sub-tool's panel, the brushes, the sheet.
void pressChipPalette(MAIN& m, int x, int y)
{
    const bool terrain = inScreenMode(m, M::TerrainMode);
    const bool onButtons = x >= kButtonX && x <= kButtonX + kChipCell - 1;
    if (terrain && x >= kMemoryX && x <= kMemoryX + kChipCell * kMemories - 1 && y >= kMemoryY &&
        y <= kMemoryY + kChipCell - 1) {
        fnsetmapc(m, (x - kMemoryX) / kChipCell);
    } else if (m.pal(3) == PlainChipsTool && onButtons && y >= kPreviousPageY && y <= kPreviousPageY + kChipCell - 1) {
        turnPage(m, -1);
    } else if (m.pal(3) == PlainChipsTool && onButtons && y >= kNextPageY && y <= kNextPageY + kChipCell - 1) {
        turnPage(m, +1);
    } else if (terrain && onButtons && y >= kNextSubToolY && y <= kPreviousSubToolY + kChipCell - 1) {
        stepSubTool(m, y < kPreviousSubToolY ? +1 : -1);
    } else if (terrain && m.pal(3) > PlainChipsTool) {
        pressSubToolPanel(m, x, y);
    } else if (x >= kSheetPageWidth) {
        if (x >= kBrushX && x <= kBrushX + kChipCell - 1)
            m.pal(1) = y / kChipCell;
    } else {
        const int cell = x / kChipCell + kSheetPageColumns * (y / kChipCell);
        if (datatips(m, m.td(0) % 2, cell + kSheetPageCells * m.pal(2))) {
            m.pal(0) = cell;
            m.pal(1) = 0;
        }
    }
}
