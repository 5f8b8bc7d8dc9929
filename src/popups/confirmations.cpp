#include "popups/confirmations.h"

#include "items/item_list_panel.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/world_sizes.h"

namespace {

// A copy of a catalogue item takes the name, the numbers 0..10 and the comment.
constexpr int kCopiedFields = 11;
constexpr int kLibraryPages = kLibraryItems / kItemsPerPage;

constexpr int kCopyAllEnterX = 50;
constexpr int kCopyAllEnterY = 25;

// A row of the item list panel, as the panel draws it.
constexpr PopupBox panelRow(int row)
{
    return {kItemPanelInPopupLeft + kItemPanelRowLeft, kItemPanelRowTop + kItemPanelRowHeight * row, kItemPanelRowWidth,
            kItemPanelRowHeight};
}
// A page button of the item list panel, as the panel draws it.
constexpr PopupBox panelPageButton(int page)
{
    return {kItemPanelInPopupLeft + kItemPanelButtonWidth * page, kItemPanelButtonsTop, kItemPanelButtonWidth,
            kItemPanelButtonHeight};
}

constexpr int kDeleteRefusedEnterX = 170;
constexpr int kDeleteRefusedEnterY = 85;

// Copies one catalogue item's name, numbers 0..10 and comment onto another.
void copyCatalogueItem(MAIN& m, int kind, int from, int to)
{
    m.iname(kind, to) = m.iname(kind, from);
    for (int f = 0; f < kCopiedFields; ++f)
        m.itemD(kind, to, f) = m.itemD(kind, from, f);
    m.icom(kind, to) = m.icom(kind, from);
}


} // namespace

// The question stands above the button that answers it.
void drawCopyAllItems(MAIN& m)
{
    popupText(m, kntext(u8"本当によろしいですか？"), 10, 20);
    drawEnterButton(m, kCopyAllEnterX, kCopyAllEnterY);
}

// Every kind, every one of the editor's own items.
bool pressCopyAllItems(MAIN& m, int x, int y)
{
    if (x != kEnterPress && !enterButton(kCopyAllEnterX, kCopyAllEnterY).contains(x, y))
        return false;
    for (int kind = 0; kind < kItemKinds; ++kind)
        for (int n = 0; n < kCatalogueItems; ++n)
            copyCatalogueItem(m, kind, kFirstLibraryItem + n, n);
    m.td(1) = 0;
    return false;
}

// The panel pages through the library by td(3) while this pop-up is open; a
// kind or page outside the catalogue leaves the box empty.
void drawCopyItem(MAIN& m)
{
    if (within(m.pal(0), 0, kItemKinds - 1) && within(m.td(3), 0, kLibraryPages - 1))
        fnoeitem(m, m.awn(0) + kItemPanelInPopupLeft, m.awn(1), 1, PopupLayerBuffer);
}

// Rows and page buttons are taken exactly where the panel draws them. No
// test is made on the source: an empty or over-budget item is copied too.
bool pressCopyItem(MAIN& m, int x, int y)
{
    for (int page = 0; page < kLibraryPages; ++page)
        if (panelPageButton(page).contains(x, y)) {
            m.td(3) = page;
            return false;
        }
    const int kind = m.pal(0);
    const int target = m.pal(1) * kItemsPerPage + m.td(2);
    if (!within(kind, 0, kItemKinds - 1) || !within(target, 0, kCatalogueItems - 1) ||
        !within(m.td(3), 0, kLibraryPages - 1))
        return false;
    for (int row = 0; row < kItemsPerPage; ++row)
        if (panelRow(row).contains(x, y)) {
            copyCatalogueItem(m, kind, kFirstLibraryItem + kItemsPerPage * m.td(3) + row, target);
            m.td(1) = 0;
            return false;
        }
    return false;
}

// Its only opener sets td(2) to 0; any other value shows the bare box.
void drawDeleteRefused(MAIN& m)
{
    if (m.td(2) != 0)
        return;
    popupText(m, kntext(u8"削除するイベントチップへ進行をする"), 15, 30);
    popupText(m, kntext(u8"イベントチップが存在します"), 15, 50);
    popupText(m, kntext(u8"削除をキャンセルします"), 15, 90);
    drawEnterButton(m, kDeleteRefusedEnterX, kDeleteRefusedEnterY);
}

// The line stays; the notice only waits to be dismissed, by its button where
// it is drawn.
bool pressDeleteRefused(MAIN& m, int x, int y)
{
    if (m.td(2) != 0)
        return false;
    if (x == kEnterPress || enterButton(kDeleteRefusedEnterX, kDeleteRefusedEnterY).contains(x, y))
        m.td(1) = 0;
    return false;
}
