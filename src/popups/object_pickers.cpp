#include "popups/object_pickers.h"

#include "movies/step_record.h"
#include "palette/usable_entries.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/movie_steps.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"

namespace {

constexpr int kObjectSheetRows = sheetCellRows(GFOBJBuffer);

// A move picker: its icons' piece of a sheet, laid at (5, 5), is also the
// area that a press picks in.
struct IconStrip {
    PopupKind kind;
    int sheet;
    int sx;
    int sy;
    int w;
    int h;
};
constexpr IconStrip kStrips[] = {
    {PopupKind::ActorMovePopup, GFmvcBuffer, 0, 0, 216, 120},
    {PopupKind::ViewScrollPopup, GFmvcBuffer, 24, 24, 96, 24},
    {PopupKind::MoveFlagPopup, GFmovdBuffer, 0, 24, 72, 24},
};
constexpr int kActorActionsPerRow = 9;

const IconStrip* openStrip(const MAIN& m)
{
    for (const IconStrip& s : kStrips)
        if (popupOpen(m, s.kind))
            return &s;
    return nullptr;
}

constexpr PopupBox stripArea(const IconStrip& s) { return {5, 5, s.w, s.h}; }

} // namespace

// Five strips of the object sheet (page 12 has four), then the two page
// buttons; no mark of the stored object.
void drawObjectPicker(MAIN& m)
{
    clearSheetPage(m);
    for (int r = 0; r < kSheetPageRows; ++r) {
        const int sheetRow = kSheetPageRows * m.awn(4) + r;
        if (within(sheetRow, 0, kObjectSheetRows - 1))
            copyIntoSheetPage(m, GFOBJBuffer, 0, kChipCell * sheetRow, kSheetPageColumns * kChipCell, kChipCell, 0,
                              kChipCell * r);
    }
    showSheetPage(m);
    popupSheetPiece(m, GFiroiroBuffer, kDownArrowPiece.x, kDownArrowPiece.y, kChipCell, kChipCell, kSheetNextPageButton.x, kSheetNextPageButton.y);
    popupSheetPiece(m, GFiroiroBuffer, kUpArrowPiece.x, kUpArrowPiece.y, kChipCell, kChipCell, kSheetPreviousPageButton.x, kSheetPreviousPageButton.y);
}

// An object the editor may use is written at once and closes the picker;
// the page buttons go round.
bool pressObjectPicker(MAIN& m, int x, int y)
{
    if (kSheetPageBox.contains(x, y)) {
        const int code = (x - 5) / kChipCell + kSheetPageColumns * ((y - 5) / kChipCell) + kSheetPageCells * m.awn(4) + 1;
        if (!datatips(m, 1, code - 1))
            return false;
        if (popupOpen(m, PopupKind::ObjectSheetPopup)) {
            writeElementBytes(m, m.td(2), 5, pair255(code));
        } else {
            const int c = m.td(2) % 100, r = m.td(2) / 100;
            if (m.td(2) >= 0 && within(c, 0, kStageCells - 1) && within(r, 0, kStageCells - 1))
                m.miti(c, r) = code + 1; // 0 and 1 are the stage's own: no change, removed
        }
        closePopup(m);
    } else if (kSheetNextPageButton.contains(x, y)) {
        m.awn(4) = m.awn(4) + 1 > kLastObjectPage ? 0 : m.awn(4) + 1;
    } else if (kSheetPreviousPageButton.contains(x, y)) {
        m.awn(4) = m.awn(4) - 1 < 0 ? kLastObjectPage : m.awn(4) - 1;
    }
    return false;
}

// The icons of the kind, and nothing else.
void drawMovePicker(MAIN& m)
{
    const IconStrip* s = openStrip(m);
    if (!s)
        return;
    clearSheetPage(m);
    copyIntoSheetPage(m, s->sheet, s->sx, s->sy, s->w, s->h, 0, 0);
    showSheetPage(m);
}

// A press on an icon stores the value it stands for, counted from 1, and
// closes the picker.
bool pressMovePicker(MAIN& m, int x, int y)
{
    const IconStrip* s = openStrip(m);
    if (!s || !stripArea(*s).contains(x, y))
        return false;
    const int column = (x - 5) / kChipCell, row = (y - 5) / kChipCell;
    switch (s->kind) {
    case PopupKind::ActorMovePopup:
        if (!within(m.td(2), 0, kActorSlots - 1))
            return false;
        m.miti(m.td(2), 0) = kActorActionsPerRow * row + column + 1;
        break;
    case PopupKind::ViewScrollPopup:
        m.miti(kStepFieldsColumn, 0) = column + 1;
        break;
    default:
        m.miti(kStepFieldsColumn, 1) = column + 1;
        break;
    }
    closePopup(m);
    return false;
}
