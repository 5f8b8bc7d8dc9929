#include "popups/graphic_pickers.h"

#include "palette/usable_entries.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "state/special_events.h"
#include "state/world_sizes.h"

#include <string>

namespace {

// One of the four sheets a picker shows (awn(5)): the buffer it is drawn
// from, its pages (five sheet rows each) and rows, the graphic code of its
// first cell and the caption before the page counter.
struct PickerSheet {
    int buffer;
    int lastPage;
    int rowsShown;
    int sheetRows;
    int firstCode;
    const char8_t* caption;
};

constexpr PickerSheet kSheets[] = {
    {GFOBJBuffer, kLastObjectPage, 5, sheetCellRows(GFOBJBuffer), 0, u8"動かないオブジェ("},
    {GFNPCdBuffer, 14, 5, sheetCellRows(GFNPCdBuffer), 2000, u8"動く人("},
    {GFNPCdBuffer, 14, 5, sheetCellRows(GFNPCdBuffer), 6000, u8"動かない人("},
    {GFOBJ2Buffer, 0, 3, sheetCellRows(GFOBJ2Buffer), 1500, u8"動くオブジェ("},
};
constexpr int kSheetCount = 4;
constexpr int kMovingObjectSheet = 3;

constexpr PopupBox kNextSheet{29, 130, kChipCell, kChipCell};
constexpr PopupBox kPreviousSheet{77, 130, kChipCell, kChipCell};
// The buttons' icons in GFiroiro, in the order of the buttons above.
constexpr SheetPiece kButtonIcons[] = {kDownArrowPiece, kRightArrowPiece, kUpArrowPiece, kLeftArrowPiece};
// The moving-object cells that no picker accepts (1540..1543), and the one
// that the companion picker refuses too (1544).
constexpr PopupBox kRefusedMovingObjects{5, 53, 4 * kChipCell, kChipCell};
constexpr PopupBox kInvisibleEventCell{101, 53, kChipCell, kChipCell};

constexpr int kCaptionX = 150;
constexpr int kCaptionY = 145;

// The sheet shown, or nothing for a tab number no button gives.
const PickerSheet* shownSheet(const MAIN& m)
{
    return within(m.awn(5), 0, kSheetCount - 1) ? &kSheets[m.awn(5)] : nullptr;
}

// The picked code as the records keep it: a base-255 pair.
void writePicked(MAIN& m, int v)
{
    const std::string pair = pair255(v);
    const int target = m.td(2);
    switch (popupKind(m)) {
    case PopupKind::MapEventGraphicPopup:
        if (within(m.mxy(0), 0, kMaps - 1) && within(m.pal(3), 0, kEventAreas - 1) &&
            within(target, 0, kEventsPerArea - 1))
            m.mida(m.mxy(0), m.pal(3), target, 0) = v;
        break;
    case PopupKind::ElementGraphicPopup:
        writeElementBytes(m, target, 2, pair);
        break;
    case PopupKind::ActorGraphicPopup:
        if (within(target, 0, 29))
            m.miti(target, 0) = v;
        break;
    case PopupKind::CompanionGraphicPopup:
        if (within(target, 0, 9))
            m.npcc(target, 9) = writtenOver(m.npcc(target, 9), kCompanionGraphicByte, pair);
        break;
    case PopupKind::ElementGraphicAltPopup:
        writeElementBytes(m, target, 6, pair);
        break;
    case PopupKind::MessageGraphicPopup:
        // The face picture follows the five text fields from byte 2, however
        // long those texts are.
        if (editableElement(m, target))
            writeElementBytes(m, target, knmoji2(piece(m.evea(target), 2, byteLength(m.evea(target)))) + 1, pair);
        break;
    case PopupKind::HeaderMessageGraphicPopup:
        // The same after the four line targets: the texts start at byte 6.
        if (editableElement(m, target))
            writeElementBytes(m, target, knmoji2(piece(m.evea(target), 6, byteLength(m.evea(target)))) + 5, pair);
        break;
    case PopupKind::PortraitGraphicPopup:
        if (m.mitim.empty())
            m.mitim = std::string(5, '\0') + pair; // five empty text fields
        else
            m.mitim = writtenOver(m.mitim, knmoji2(m.mitim), pair);
        break;
    default:
        break;
    }
}

} // namespace

// The page is composed row by row and shown in one copy; then the caption, the
// greyed cells of the moving-object sheet and the four buttons.
void drawGraphicPicker(MAIN& m)
{
    if (const PickerSheet* sheet = shownSheet(m)) {
        clearSheetPage(m);
        for (int r = 0; r < sheet->rowsShown; ++r) {
            const int sheetRow = kSheetPageRows * m.awn(4) + r;
            if (within(sheetRow, 0, sheet->sheetRows - 1))
                copyIntoSheetPage(m, sheet->buffer, 0, kChipCell * sheetRow, kSheetPageColumns * kChipCell, kChipCell, 0,
                                  kChipCell * r);
        }
        showSheetPage(m);
        popupText(m,
                 kntext(sheet->caption) + std::to_string(m.awn(4) + 1) + "/" + std::to_string(sheet->lastPage + 1) +
                     ")",
                 kCaptionX, kCaptionY);
        if (m.awn(5) == kMovingObjectSheet) {
            popupGreyOut(m, kRefusedMovingObjects);
            if (popupOpen(m, PopupKind::CompanionGraphicPopup))
                popupGreyOut(m, kInvisibleEventCell);
        }
    }
    const PopupBox buttons[] = {kSheetNextPageButton, kNextSheet, kSheetPreviousPageButton, kPreviousSheet};
    for (int i = 0; i < 4; ++i)
        popupSheetPiece(m, GFiroiroBuffer, kButtonIcons[i].x, kButtonIcons[i].y, kChipCell, kChipCell, buttons[i].x,
                        buttons[i].y);
}

// A sprite the pop-up may use is written and closes the picker; the buttons
// turn pages round and switch sheets round, each sheet from its first page.
bool pressGraphicPicker(MAIN& m, int x, int y)
{
    const PickerSheet* sheet = shownSheet(m);
    if (kSheetPageBox.contains(x, y)) {
        if (!sheet)
            return false;
        const int c = (x - kSheetPageBox.x) / kChipCell, r = (y - kSheetPageBox.y) / kChipCell;
        const int v = c + kSheetPageColumns * r + kSheetPageCells * m.awn(4) + sheet->firstCode;
        if (!datatips(m, 1, v))
            return false;
        writePicked(m, v);
        closePopup(m);
    } else if (kNextSheet.contains(x, y)) {
        m.awn(5) = (m.awn(5) + 1) % kSheetCount;
        m.awn(4) = 0;
    } else if (kPreviousSheet.contains(x, y)) {
        m.awn(5) = (m.awn(5) + kSheetCount - 1) % kSheetCount;
        m.awn(4) = 0;
    } else if (kSheetNextPageButton.contains(x, y) && sheet) {
        m.awn(4) = m.awn(4) + 1 > sheet->lastPage ? 0 : m.awn(4) + 1;
    } else if (kSheetPreviousPageButton.contains(x, y) && sheet) {
        m.awn(4) = m.awn(4) - 1 < 0 ? sheet->lastPage : m.awn(4) - 1;
    }
    return false;
}
