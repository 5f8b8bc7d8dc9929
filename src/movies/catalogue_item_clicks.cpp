#include "movies/catalogue_item_clicks.h"

#include "items/item_list_panel.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/screen_modes.h"
#include "state/world_sizes.h"

namespace {

// The hit areas of the panel drawn at the canvas corner, where it draws them.
constexpr int kRowsTop = kItemPanelRowPressTop;
constexpr int kRowsBottom = kItemPanelRowPressTop + kItemPanelRowHeight * kItemsPerPage - 1;
constexpr int kRowsRight = kItemPanelRowPressWidth - 1;
constexpr int kTabsBottom = kItemPanelTabsTop + kItemPanelTabHeight - 1;
constexpr int kButtonsBottom = kItemPanelButtonsTop + kItemPanelButtonHeight - 1;
constexpr int kTabsAndButtonsRight = kItemPanelBarWidth - 1;

// A row chooses the current item; on the catalogue screen a contextual
// press opens the copy from the item library over it instead.
void pressRow(MAIN& m, int r)
{
    if (inScreenMode(m, ScreenMode::ItemCatalogueMode) && fnakey(m, 1)) {
        m.td(2) = r;
        m.td(3) = 0;
        openPopup(m, PopupKind::CopyItemPopup, 150, 13, 3005 + kItemPanelRowHeight * r);
        return;
    }
    m.pal(2) = r;
}

} // namespace

// The page and the row stay when the kind changes, and the row when the page
// changes, so the same place of the new list becomes current.
void pressCatalogueItemList(MAIN& m, int x, int y)
{
    if (x < 0)
        return;
    if (x <= kRowsRight && y >= kRowsTop && y <= kRowsBottom) {
        pressRow(m, (y - kRowsTop) / kItemPanelRowHeight);
    } else if (x <= kTabsAndButtonsRight && y >= kItemPanelTabsTop && y <= kTabsBottom) {
        m.pal(0) = x / kItemPanelTabWidth;
        m.pal(3) = m.pal(0) == kToolKind ? 1 : 0; // the tools' ability icon starts at 1
    } else if (x <= kTabsAndButtonsRight && y >= kItemPanelButtonsTop && y <= kButtonsBottom) {
        m.pal(1) = x / kItemPanelButtonWidth;
    }
}
