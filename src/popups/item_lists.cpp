#include "popups/item_lists.h"

#include "items/item_kinds.h"
#include "popups/list_mapping.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/world_sizes.h"
#include "tables/movement_names.h"

namespace {

// Both families: two columns of 25 slots of 250 × 20, fifty a page, the page
// widget under them.
constexpr ListGrid kGrid{2, 25, 250};
constexpr int kSlotsPerPage = 50;
constexpr int kPageRow = 510;

// The scenario item list over four pages.
constexpr int kItemPages = 4;
// The item search's current choice beside the page widget, and its "enter".
constexpr PopupBox kChoiceBox{145, 510, 220, 20};
constexpr int kEnterX = 370;
constexpr int kEnterY = 510;

// The item record's byte 1 is the item kind; its packed text from
// kRecordNameByte holds the name first.
constexpr int kRecordKindByte = 1;

// Compact movement codes from 45 name movement code + 53.
constexpr int kLastPlainCode = 44;
constexpr int kStarredCodeShift = 53;

// Whether the open list chooses the item of the item search.
bool searching(const MAIN& m) { return m.td(1) == int(PopupKind::ItemForSearchPopup); }

// "n番 kind：name", or "n番は empty" for an empty slot.
std::string itemText(const MAIN& m, int n)
{
    const std::string& record = m.mitem(n);
    if (record.empty())
        return std::to_string(n) + kntext(u8"番は empty");
    const std::string name = knmojid(piece(record, kRecordNameByte, byteLength(record)), 0);
    return std::to_string(n) + kntext(u8"番 ") + knitem(byteAt(record, kRecordKindByte)) + kntext(u8"：") + name;
}

// Whether n numbers a slot of the scenario item list.
bool isScenarioItem(int n) { return n >= 0 && n < kScenarioItems; }

// The shortened list of the open movement kind: 0 for the command, 1 for the
// element; and its number of pages.
int movementList(const MAIN& m) { return m.td(1) - int(PopupKind::MoveForScriptPopup); }
int movementPages(const MAIN& m) { return movementList(m) == kMovementsForScript ? 3 : 2; }

// The movement number a slot's value names.
int shownMovement(int list, int value)
{
    return list == kMovementsForElement && value > kLastPlainCode ? value + kStarredCodeShift : value;
}

} // namespace

// Every slot of the page holds an item, an empty one included.
void drawItemList(MAIN& m)
{
    for (int c = 0; c < kGrid.columns; ++c)
        for (int r = 0; r < kGrid.rows; ++r) {
            const int n = kGrid.slot(c, r) + kSlotsPerPage * m.td(2);
            if (!isScenarioItem(n))
                continue;
            popupOutline(m, kGrid.cell(c, r));
            popupText(m, itemText(m, n), kGrid.textX(c), kGrid.textY(r));
        }
    drawPageWidget(m, kPageRow, std::to_string(m.td(2) + 1) + kntext(u8"/4"));
    if (!searching(m))
        return;
    popupOutline(m, kChoiceBox);
    if (isScenarioItem(m.td(3)))
        popupText(m, itemText(m, m.td(3)), kChoiceBox.x + 5, kChoiceBox.y + 15);
    drawEnterButton(m, kEnterX, kEnterY);
}

// The item gain command and the item elements take the first pick; the item
// search keeps choosing until "enter" (or Return, Enter).
bool pressItemList(MAIN& m, int x, int y)
{
    if (searching(m) && (x == kEnterPress || enterButton(kEnterX, kEnterY).contains(x, y))) {
        if (isScenarioItem(m.td(3)))
            m.akend = m.td(3);
        m.td(1) = 0;
        return false;
    }
    if (const int step = pageArrowAt(x, y, kPageRow)) {
        m.td(2) = steppedPage(m.td(2), step, kItemPages);
        return false;
    }
    const int slot = kGrid.slotAt(x, y);
    if (slot < 0)
        return false;
    const int n = slot + kSlotsPerPage * m.td(2);
    if (!isScenarioItem(n))
        return false;
    switch (popupKind(m)) {
    case PopupKind::ItemForScriptPopup:
        setEditedScriptByte(m, m.td(3), n);
        m.td(1) = 0;
        break;
    case PopupKind::ItemForElementPopup:
        setElementByte(m, m.td(3), m.td(4), n);
        m.td(1) = 0;
        break;
    default:
        m.td(3) = n; // the item search's choice so far
        break;
    }
    return false;
}

// A slot that kncheck leaves empty shows neither box nor text.
void drawMovementList(MAIN& m)
{
    const int list = movementList(m);
    for (int c = 0; c < kGrid.columns; ++c)
        for (int r = 0; r < kGrid.rows; ++r) {
            const int value = kncheck(list, kGrid.slot(c, r) + kSlotsPerPage * m.td(2));
            if (value < 0)
                continue;
            popupOutline(m, kGrid.cell(c, r));
            popupText(m, fnomainevM(shownMovement(list, value)), kGrid.textX(c), kGrid.textY(r));
        }
    drawPageWidget(m, kPageRow, pageCounter(m.td(2), movementPages(m)));
}

// The value kncheck gives is stored: the element keeps the compact code, not
// the movement number its slot shows.
bool pressMovementList(MAIN& m, int x, int y)
{
    if (const int step = pageArrowAt(x, y, kPageRow)) {
        m.td(2) = steppedPage(m.td(2), step, movementPages(m));
        return false;
    }
    const int slot = kGrid.slotAt(x, y);
    if (slot < 0)
        return false;
    const int list = movementList(m);
    const int value = kncheck(list, slot + kSlotsPerPage * m.td(2));
    if (value < 0)
        return false;
    if (list == kMovementsForScript)
        setEditedScriptByte(m, m.td(3), value);
    else
        setElementByte(m, m.td(3), m.td(4), value);
    m.td(1) = 0;
    return false;
}
