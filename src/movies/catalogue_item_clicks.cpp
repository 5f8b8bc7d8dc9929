#include "movies/catalogue_item_clicks.h"

#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/screen_modes.h"
#include "state/world_sizes.h"

namespace {

// The hit areas of the panel drawn at the canvas corner: the rows from
// two pixels below their frames, only their first 200 pixels.
constexpr int kRowsTop = 20;
constexpr int kRowsBottom = 394;
constexpr int kRowsRight = 199;
constexpr int kRowHeight = 15;
constexpr int kTabsTop = 425;
constexpr int kTabsBottom = 439;
constexpr int kTabWidth = 40;
constexpr int kButtonsTop = 455;
constexpr int kButtonsBottom = 469;
constexpr int kButtonWidth = 70;
constexpr int kTabsAndButtonsRight = 279;

// A row chooses the current item; on the catalogue screen a contextual
// press opens the copy from the item library over it instead.
void pressRow(MAIN& m, int r)
{
    if (inScreenMode(m, ScreenMode::ItemCatalogueMode) && fnakey(m, 1)) {
        m.td(2) = r;
        m.td(3) = 0;
        openPopup(m, PopupKind::CopyItemPopup, 150, 13, 3005 + kRowHeight * r);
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
        pressRow(m, (y - kRowsTop) / kRowHeight);
    } else if (x <= kTabsAndButtonsRight && y >= kTabsTop && y <= kTabsBottom) {
        m.pal(0) = x / kTabWidth;
        m.pal(3) = m.pal(0) == kToolKind ? 1 : 0; // the tools' ability icon starts at 1
    } else if (x <= kTabsAndButtonsRight && y >= kButtonsTop && y <= kButtonsBottom) {
        m.pal(1) = x / kButtonWidth;
    }
}
