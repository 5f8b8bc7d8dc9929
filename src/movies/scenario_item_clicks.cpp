#include "movies/scenario_item_clicks.h"

#include "map/scenario_item_list.h"
#include "render/chip_cell.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"

namespace {

constexpr int kPages = kScenarioItems / kItemRowsPerPage;
constexpr int kRowRight = kItemRowLeft + kItemRowPressWidth - 1;
constexpr int kLastRowBottom = kItemRowTop + kItemRowStep * kItemRowsPerPage - 1;

// Whether (x, y) lies on the page arrow whose top is `top`.
bool onArrow(int x, int y, int top)
{
    return x >= kItemPageArrowLeft && x < kItemPageArrowLeft + kItemPageArrowSize && y >= top &&
           y < top + kItemPageArrowSize;
}

// A row of the list: the pop-ups get the row, and find the slot through the
// page, which cannot change while they are open.
void pressRow(MAIN& m, int row)
{
    const int slot = kItemRowsPerPage * m.pal(2) + row;
    if (slot < 0 || slot >= m.mitem.extent(0))
        return;
    if (fnakey(m, 2)) {
        if (m.mitem(slot).empty())
            return;
        m.td(2) = row;
        openPopup(m, PopupKind::ItemDetailPopup, 150, kItemRowStep * row + 13, 3005);
    } else if (fnakey(m, 0)) {
        m.mitem(slot).clear();
    } else {
        m.td(2) = row;
        openPopup(m, PopupKind::ItemExchangePopup, 150, 13, 3005 + kItemRowStep * row);
    }
}

} // namespace

// The arrows first, then the rows; modifiers count only on a row.
void pressScenarioItemList(MAIN& m, int x, int y)
{
    if (onArrow(x, y, kItemPreviousPageTop))
        m.pal(2) = m.pal(2) - 1 < 0 ? kPages - 1 : m.pal(2) - 1;
    else if (onArrow(x, y, kItemNextPageTop))
        m.pal(2) = m.pal(2) + 1 > kPages - 1 ? 0 : m.pal(2) + 1;
    else if (x >= kItemRowLeft && x <= kRowRight && y >= kItemRowTop && y <= kLastRowBottom)
        pressRow(m, (y - kItemRowTop) / kItemRowStep);
}
