#include "popups/terrain_palettes.h"

#include "map/chip_memories.h"
#include "palette/usable_entries.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/movie_steps.h"
#include "state/popup_life.h"

#include <algorithm>
#include <string>

namespace {

// The registers: td(2) the target, td(3) the part the chip area chooses
// (0 the piece P1, 1 the base P2), td(4) the plain chip or P1, td(5) the page
// or P2, td(6) the family.
enum Family : int { PlainChips = 0, Naname = 1, Tesuri = 2, Tongari = 3, Kabegiwa = 4 };
constexpr int kFamilies = 5;
constexpr int kBasePart = 1;

// A composite family: its name, the chip lists of its piece and base, and
// how its code is made: first + P1 + perBase × P2.
struct CompositeFamily {
    const char8_t* name;
    int pieceList;
    int baseList;
    int firstCode;
    int perBase;
};
constexpr CompositeFamily kComposites[kFamilies] = {
    {u8"通常地形", -1, -1, 0, 0},
    {u8"ナナメ", 0, 0, 8000, 150},
    {u8"テスリ", 3, 2, 5000, 30},
    {u8"トンガリ", 1, 2, 1000, 30},
    {u8"カベギワ", 4, 2, 53000, 30},
};
// The code of a ナナメ selection with variant 1.
constexpr int kNanameVariantOne = 30500;

constexpr int kPlainPages = kLastTerrainPage + 1;
constexpr int kLastPlainCode = kTongariCodes - 1;
constexpr int kVoid = -1;

constexpr PopupBox kChipArea{5, 5, 480, 192};
constexpr PopupBox kPieceBox{490, 30, kChipCell, kChipCell};  // page back in the plain family
constexpr PopupBox kBaseBox{490, 80, kChipCell, kChipCell};   // page forward in the plain family
constexpr PopupBox kFamilyButton{500, 170, kChipCell, kChipCell};
constexpr PopupBox kOkBox{490, 130, kChipCell, kChipCell};
constexpr PopupBox kSecondOkBox{514, 130, kChipCell, kChipCell};
// The memories: two columns of five cells, 0..4 and 5..9.
constexpr PopupBox memoryColumn(int c) { return {560 + 50 * c, 23, kChipCell, 5 * kChipCell}; }
constexpr int kMemoriesPerColumn = 5;

// GFiroiro's arrow and cycle buttons.
constexpr SheetPiece kForwardIcon = kDownArrowPiece;
constexpr SheetPiece kFamilyIcon = kRightArrowPiece;
constexpr SheetPiece kBackIcon = kUpArrowPiece;

constexpr int kChipCodeByte = 5; // of a chip change element, two bytes

bool compositeFamily(int f) { return within(f, Naname, Kabegiwa); }

// The chip list that the chip area shows for a composite family.
int chipAreaList(const MAIN& m)
{
    const CompositeFamily& f = kComposites[m.td(6)];
    if (m.td(6) == Naname || m.td(3) != kBasePart)
        return f.pieceList;
    return f.baseList;
}

// The code that the OK box shows, variant 1 for the second ナナメ box.
int selectedCode(const MAIN& m, bool secondVariant)
{
    if (m.td(6) == PlainChips)
        return m.td(4);
    const CompositeFamily& f = kComposites[m.td(6)];
    return (secondVariant ? kNanameVariantOne : f.firstCode) + m.td(4) + f.perBase * m.td(5);
}

// Whether the registers describe a selection the palette can show.
bool selectionReadable(MAIN& m)
{
    if (!within(m.td(3), 0, kBasePart))
        return false;
    if (m.td(6) == PlainChips)
        return within(m.td(5), 0, kPlainPages - 1) && within(m.td(4), kVoid, kLastPlainCode);
    if (!compositeFamily(m.td(6)))
        return false;
    const CompositeFamily& f = kComposites[m.td(6)];
    return fndatamcn(m, m.td(4), f.pieceList) >= 0 && fndatamcn(m, m.td(5), f.baseList) >= 0;
}

// The stage cell a movie palette writes to, or -1.
int stageColumn(const MAIN& m) { return m.td(2) >= 0 && within(m.td(2) % 100, 0, kStageCells - 1) ? m.td(2) % 100 : -1; }
int stageRow(const MAIN& m) { return m.td(2) >= 0 && within(m.td(2) / 100, 0, kStageCells - 1) ? m.td(2) / 100 : -1; }

// Once, when the palette first shows: registers it cannot read (left by an
// earlier pop-up, or a code no palette page holds) become a selection it can.
// The movie's palette starts from the stage cell's current code; the element's
// palette keeps a plain chip but shows a page of the sheet, and shows the
// plain chips for a code of no family.
void settleOpenedPalette(MAIN& m)
{
    if (m.awn(5) != 0)
        return;
    m.awn(5) = 1;
    if (selectionReadable(m))
        return;
    if (!within(m.td(3), 0, kBasePart))
        m.td(3) = 0;
    if (popupOpen(m, PopupKind::TerrainPalettePopup) && m.td(6) == PlainChips &&
        within(m.td(4), kVoid, kLastPlainCode)) {
        m.td(5) = std::clamp(m.td(5), 0, kPlainPages - 1);
        return;
    }
    m.td(6) = PlainChips;
    m.td(4) = 0;
    m.td(5) = 0;
    if (popupOpen(m, PopupKind::TerrainPaletteMoviePopup) && stageColumn(m) >= 0 && stageRow(m) >= 0 &&
        m.miti(stageColumn(m), stageRow(m)) > 0) {
        loadIntoTerrainPalette(m, m.miti(stageColumn(m), stageRow(m)) - 1);
        if (!selectionReadable(m)) {
            m.td(6) = PlainChips;
            m.td(4) = 0;
            m.td(5) = 0;
        }
    }
}

// Writes the code into the target and closes the palette.
void confirmCode(MAIN& m, int code)
{
    if (code + 1 <= 0)
        return; // a negative plain chip: nothing to write
    if (popupOpen(m, PopupKind::TerrainPalettePopup)) {
        writeElementBytes(m, m.td(2), kChipCodeByte, pair255(code));
    } else if (stageColumn(m) >= 0 && stageRow(m) >= 0) {
        m.miti(stageColumn(m), stageRow(m)) = code + 1; // 0 leaves the cell as it is
    }
    closePopup(m);
}

// A chip of the plain page, where usable.
void pickPlainChip(MAIN& m, int column, int row)
{
    const int n = column + kSheetPageColumns * row + kSheetPageCells * m.td(5);
    if (row < kSheetPageRows && datatips(m, 0, n))
        m.td(4) = n;
}

// An entry of the list the chip area shows, for the part chosen.
void pickListEntry(MAIN& m, int column, int row)
{
    const int n = column + kSheetPageColumns * row;
    if (fndatamcn(m, n, chipAreaList(m)) < 0)
        return;
    if (m.td(3) == kBasePart)
        m.td(5) = n;
    else
        m.td(4) = n;
}

// The plain family: the page, its arrows, the chosen chip and the family's name.
void drawPlainFamily(MAIN& m)
{
    if (within(m.td(5), 0, kPlainPages - 1))
        popupSheetPiece(m, GFfdBuffer, 0, kSheetPageHeight * m.td(5), kChipArea.w, kSheetPageRows * kChipCell, kChipArea.x, kChipArea.y);
    popupSheetPiece(m, GFiroiroBuffer, kForwardIcon.x, kForwardIcon.y, kChipCell, kChipCell, kBaseBox.x, kBaseBox.y);
    popupSheetPiece(m, GFiroiroBuffer, kBackIcon.x, kBackIcon.y, kChipCell, kChipCell, kPieceBox.x, kPieceBox.y);
    popupText(m, kntext(u8"選択ＯＫ"), 500, 120);
    fnpatu2(m, m.awn(0) + kOkBox.x, m.awn(1) + kOkBox.y, m.td(4), PopupLayerBuffer, 1);
    popupText(m, kntext(u8"通常地形"), 30, 210);
}

// A composite family: the list, the piece and base boxes, the OK box (two
// for ナナメ), the family's name, and the red frame on the part chosen.
void drawCompositeFamily(MAIN& m)
{
    popupText(m, kntext(u8"P1"), 500, 20);
    popupText(m, kntext(u8"P2"), 500, 70);
    popupText(m, kntext(u8"合成ＯＫ"), 500, 120);
    if (compositeFamily(m.td(6))) {
        const CompositeFamily& f = kComposites[m.td(6)];
        fnover3(m, chipAreaList(m));
        const int x = m.awn(0), y = m.awn(1);
        fnpatu2(m, x + kPieceBox.x, y + kPieceBox.y, fndatamcn(m, m.td(4), f.pieceList), PopupLayerBuffer, 1);
        fnpatu2(m, x + kBaseBox.x, y + kBaseBox.y, fndatamcn(m, m.td(5), f.baseList), PopupLayerBuffer, 1);
        fnpatu2(m, x + kOkBox.x, y + kOkBox.y, selectedCode(m, false), PopupLayerBuffer, 1);
        if (m.td(6) == Naname)
            fnpatu2(m, x + kSecondOkBox.x, y + kSecondOkBox.y, selectedCode(m, true), PopupLayerBuffer, 1);
        popupText(m, kntext(f.name), 30, 210);
    }
    knakawaku(m, m.awn(0) + kPieceBox.x, m.awn(1) + kPieceBox.y + 50 * m.td(3), kChipCell - 1, kChipCell - 1,
              PopupLayerBuffer);
}

} // namespace

// The family's part, then the chip memories with their keys, the note that
// they are not stored here, and the family button.
void drawTerrainPalette(MAIN& m)
{
    settleOpenedPalette(m);
    if (m.td(6) == PlainChips)
        drawPlainFamily(m);
    else
        drawCompositeFamily(m);
    for (int n = 0; n < 10; ++n) {
        const int c = n / kMemoriesPerColumn, r = n % kMemoriesPerColumn;
        const PopupBox column = memoryColumn(c);
        popupText(m, std::to_string(n), column.x - 10, 40 + kChipCell * r);
        fnpatu2(m, m.awn(0) + column.x, m.awn(1) + column.y + kChipCell * r, m.qzmap(n), PopupLayerBuffer, 1);
        knakawaku(m, m.awn(0) + column.x, m.awn(1) + column.y + kChipCell * r, kChipCell - 1, kChipCell - 1,
                  PopupLayerBuffer);
    }
    popupText(m, kntext(u8"↑"), 590, 158);
    popupText(m, kntext(u8"※登録は不可"), 560, 170);
    popupSheetPiece(m, GFiroiroBuffer, kFamilyIcon.x, kFamilyIcon.y, kChipCell, kChipCell, kFamilyButton.x, kFamilyButton.y);
}

// Regions in a fixed order: chip area, the two part (or page) boxes, the
// family button, the memories (loaded, never stored), the OK boxes.
bool pressTerrainPalette(MAIN& m, int x, int y)
{
    settleOpenedPalette(m);
    const bool plain = m.td(6) == PlainChips;
    if (kChipArea.contains(x, y)) {
        const int column = (x - kChipArea.x) / kChipCell, row = (y - kChipArea.y) / kChipCell;
        if (plain)
            pickPlainChip(m, column, row);
        else if (compositeFamily(m.td(6)))
            pickListEntry(m, column, row);
    } else if (kPieceBox.contains(x, y)) {
        if (plain)
            m.td(5) = m.td(5) - 1 < 0 ? kPlainPages - 1 : m.td(5) - 1;
        else
            m.td(3) = 0;
    } else if (kBaseBox.contains(x, y)) {
        if (plain)
            m.td(5) = (m.td(5) + 1) % kPlainPages;
        else
            m.td(3) = kBasePart;
    } else if (kFamilyButton.contains(x, y)) {
        m.td(6) = (m.td(6) + 1) % kFamilies;
        m.td(4) = 0;
        m.td(5) = 0;
    } else if (memoryColumn(0).contains(x, y) || memoryColumn(1).contains(x, y)) {
        const int c = memoryColumn(0).contains(x, y) ? 0 : 1;
        fnsetmapc(m, kMemoriesPerColumn * c + (y - memoryColumn(c).y) / kChipCell);
    } else if (kOkBox.contains(x, y)) {
        if (plain || compositeFamily(m.td(6)))
            confirmCode(m, selectedCode(m, false));
    } else if (kSecondOkBox.contains(x, y)) {
        if (m.td(6) == Naname)
            confirmCode(m, selectedCode(m, true));
    }
    return false;
}

// The chip list of the sub-tool's part, and nothing else.
void drawTerrainVariants(MAIN& m) { fnover3(m, m.td(2)); }

// An entry of the list becomes the sub-tool's piece (td(4) = 0) or base.
bool pressTerrainVariants(MAIN& m, int x, int y)
{
    if (!kChipArea.contains(x, y))
        return false;
    const int n = (x - kChipArea.x) / kChipCell + kSheetPageColumns * ((y - kChipArea.y) / kChipCell);
    if (n > m.td(3) || fndatamcn(m, n, m.td(2)) < 0 || !within(m.td(4), 0, 1))
        return false;
    m.pal(4 + m.td(4)) = n;
    closePopup(m);
    return false;
}
