/*
 * Draws one catalogue page of the kind pal(0): column headers chosen by kind, kItemsPerPage
 * numbered rows with name, price and rank or uses, the seven kind tabs, and the page buttons, then
 * frames the current tab, page button and selected row. Each row packs its entry with fnitemN and
 * prices it with fncost2, so drawing a page builds every record on it. While the copy pop-up is
 * open, the rows and the page frame follow td(3) instead of pal(1).
 */
#include "items/item_list_panel.h"

#include "state/catalogue_selection.h"
#include "state/popup_kinds.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "items/item_kinds.h"
#include "items/item_record.h"
#include "items/item_value.h"
#include "render/primitives.h"
#include "state/world_sizes.h"

#include <string>

namespace {

// The pop-up that copies a library entry into the catalogue; while it is open
// the panel pages through the library by td(3).

constexpr int kRowHeight = kItemPanelRowHeight;
constexpr int kFirstRowTop = kItemPanelRowTop;
constexpr int kTabWidth = kItemPanelTabWidth;
constexpr int kTabsTop = kItemPanelTabsTop;
constexpr int kButtonWidth = kItemPanelButtonWidth;
constexpr int kButtonsTop = kItemPanelButtonsTop;
constexpr int kButtonsPerRow = kItemPanelButtonsPerRow;

} // namespace

// Draws one page of the item catalogue with its kind tabs and page buttons.
void fnoeitem(MAIN& m, int x, int y, int range, int buffer)
{
    Graphics& g = m.offg(buffer);
    const int kind = m.pal(0);
    const bool copying = popupOpen(m, PopupKind::CopyItemPopup);

    g.drawString(kntext(u8"名前"), x + 60, y + 15);
    g.drawString(kntext(u8"値段"), x + 200, y + 15);
    if (kind == kToolKind)
        g.drawString(kntext(u8"使用回数"), x + 250, y + 15);
    else if (kind >= kWeaponKind && kind <= kScrollKind)
        g.drawString(kntext(u8"Rank"), x + 250, y + 15);

    // Range 1 shifts pages to entries 100..199; range 2 needs no shift because pal(1) already runs
    // across both button rows. Example: range 1, page 2 starts at 2 × kItemsPerPage + 100.
    const int firstEntry = copying ? kItemsPerPage * m.td(3) + 100 : kItemsPerPage * m.pal(1) + (range == 1 ? 100 : 0);
    for (int i = 0; i < kItemsPerPage; ++i) {
        const int r = y + kFirstRowTop + kRowHeight * i;
        const int d = firstEntry + i;
        g.drawRect(x + kItemPanelRowLeft, r, kItemPanelRowWidth, kRowHeight);
        // Number and name in red when the entry is over budget.
        if (fncost2(fnitemN(m, d)) < 0)
            g.setColor(255, 0, 0);
        g.drawString(std::to_string(d), x + 10, r + 12);
        g.drawString(m.iname(kind, d), x + 50, r + 12);
        // Resets to black after a red number and name, so price and rank never inherit the
        // over-budget colour.
        g.setColor(0, 0, 0);
        g.drawString(std::to_string(m.itemD(kind, d, 0)), x + 200, r + 12);
        // Field 6 is zero-based: a tool's uses minus one, or rank 0..6 for other kinds, shown as
        // 1..7.
        g.drawString(std::to_string(m.itemD(kind, d, 6) + 1), x + 250, r + 12);
    }

    g.drawRect(x, y + 410, kItemPanelBarWidth, 15);
    g.drawString(kntext(u8"アイテムの種類"), x + 80, y + 422);
    for (int k = 0; k < kItemKinds; ++k) {
        g.drawRect(x + kTabWidth * k, y + kTabsTop, kTabWidth, kItemPanelTabHeight);
        g.drawString(knitem(k), x + kTabWidth * k + 2, y + kTabsTop + 12);
    }

    g.drawRect(x, y + 440, kItemPanelBarWidth, 15);
    g.drawString(kntext(u8"登録番号"), x + 80, y + 452);
    const int buttonRows = range == 2 ? 2 : 1;
    for (int q = 0; q < buttonRows; ++q) {
        for (int p = 0; p < kButtonsPerRow; ++p) {
            const int bx = x + kButtonWidth * p;
            const int by = y + kButtonsTop + kItemPanelButtonHeight * q;
            // With range 2, the row q picks the hundred; otherwise range does. Example: range 1, p
            // = 3 labels 175〜199.
            const int first = 25 * p + 100 * (range == 2 ? q : range);
            g.drawRect(bx, by, kButtonWidth, kItemPanelButtonHeight);
            g.drawString(std::to_string(first) + kntext(u8"〜") + std::to_string(first + 24), bx + 5, by + 12);
        }
    }

    knakawaku(m, x + kTabWidth * kind, y + kTabsTop, kTabWidth - 1, kItemPanelTabHeight - 1, buffer);
    // The copy frame stays on the first button row, since td(3) pages only within entries
    // 100..199.
    if (copying)
        knakawaku(m, x + kButtonWidth * m.td(3), y + kButtonsTop, kButtonWidth - 1, kItemPanelButtonHeight - 1, buffer);
    else
        knakawaku(m, x + kButtonWidth * (m.pal(1) % kButtonsPerRow),
                  y + kButtonsTop + kItemPanelButtonHeight * (m.pal(1) / kButtonsPerRow), kButtonWidth - 1,
                  kItemPanelButtonHeight - 1, buffer);
    // The selected row is framed on the screen only, never in a pop-up.
    if (buffer == 0)
        knakawaku(m, 5, kFirstRowTop + kRowHeight * m.pal(2), 219, 14, 0);
}
