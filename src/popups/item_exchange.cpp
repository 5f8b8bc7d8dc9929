#include "popups/item_exchange.h"

#include "items/item_list_panel.h"
#include "items/item_record.h"
#include "items/item_value.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_life.h"
#include "state/sound.h"
#include "state/world_sizes.h"

namespace {

constexpr int kPages = 8;
constexpr int kLongestComment = 255;

// The catalogue panel stands 5 pixels right of the pop-up's corner and at its
// top; its rows, tabs and page buttons are taken where the panel draws them.
constexpr PopupBox kRows{kItemPanelInPopupLeft + kItemPanelRowLeft, kItemPanelRowTop, kItemPanelRowWidth,
                         kItemPanelRowHeight * kItemsPerPage};
constexpr PopupBox kTabs{kItemPanelInPopupLeft, kItemPanelTabsTop, kItemPanelTabWidth * kItemKinds, kItemPanelTabHeight};
constexpr PopupBox kPageButtons{kItemPanelInPopupLeft, kItemPanelButtonsTop, kItemPanelButtonWidth * kItemPanelButtonsPerRow,
                                2 * kItemPanelButtonHeight};

// The slot the pop-up was opened on, or -1 when the registers name none.
int targetSlot(const MAIN& m)
{
    const int n = kItemsPerPage * m.pal(2) + m.td(2);
    return within(m.td(2), 0, kItemsPerPage - 1) && within(n, 0, kScenarioItems - 1) ? n : -1;
}

// Whether the slot holds an item of the kind shown: only then may it be
// copied back, and only then do the help lines say so.
bool slotMatchesTab(const MAIN& m)
{
    const int slot = targetSlot(m);
    return slot >= 0 && !m.mitem(slot).empty() && byteAt(m.mitem(slot), 1) == m.pal(0);
}

// The slot's record into catalogue item i of the kind shown.
void copyBack(MAIN& m, int i)
{
    const std::string& rec = m.mitem(targetSlot(m));
    const int k = m.pal(0);
    m.itemD(k, i, 0) = pairAt255(rec, 2);
    m.itemD(k, i, 1) = byteAt(rec, k == kScrollKind ? 9 : 14);
    for (int t = 0; t < 4; ++t) {
        m.itemD(k, i, 2 + t) = byteAt(rec, 5 + t);
        m.itemD(k, i, 7 + t) = byteAt(rec, 10 + t);
    }
    m.itemD(k, i, 6) = byteAt(rec, k == kToolKind ? 9 : 4);
    const int n = byteAt(rec, kRecordNameByte);
    m.iname(k, i) = piece(rec, kRecordNameByte + 1, n);
    m.icom(k, i) = piece(rec, kRecordNameByte + 1 + n, kLongestComment);
}

} // namespace

// The catalogue panel with all eight pages, and the help lines while a copy
// back is allowed. A kind or page outside the catalogue shows no panel.
void drawItemExchange(MAIN& m)
{
    if (!within(m.pal(0), 0, kItemKinds - 1) || !within(m.pal(1), 0, kPages - 1))
        return;
    fnoeitem(m, m.awn(0) + kItemPanelInPopupLeft, m.awn(1), 2, PopupLayerBuffer);
    if (slotMatchesTab(m)) {
        popupText(m, kntext(u8"『control』か『右クリック』"), 290, 430);
        popupText(m, kntext(u8"で選択すると、その枠に"), 290, 450);
        popupText(m, kntext(u8"シナリオのアイテムをコピー"), 290, 470);
    }
}

// A row puts (or, contextual, copies back); refusals sound 122 and leave the
// pop-up open. The tabs and page buttons choose what the list shows.
bool pressItemExchange(MAIN& m, int x, int y)
{
    if (kRows.contains(x, y)) {
        const bool catalogueShown = within(m.pal(0), 0, kItemKinds - 1) && within(m.pal(1), 0, kPages - 1);
        const int i = kItemsPerPage * m.pal(1) + (y - kRows.y) / kItemPanelRowHeight;
        if (!catalogueShown || targetSlot(m) < 0) {
            fnkoukaon(m, SoundEffect::Refusal);
        } else if (fnakey(m, 1)) {
            if (slotMatchesTab(m))
                copyBack(m, i);
            else
                fnkoukaon(m, SoundEffect::Refusal);
        } else {
            const std::string rec = fnitemN(m, i);
            if (fncost2(rec) >= 0 && !itemRecordName(rec).empty()) {
                m.mitem(targetSlot(m)) = rec;
                closePopup(m);
            } else {
                fnkoukaon(m, SoundEffect::Refusal);
            }
        }
    } else if (kTabs.contains(x, y)) {
        m.pal(0) = (x - kTabs.x) / kItemPanelTabWidth;
    } else if (kPageButtons.contains(x, y)) {
        m.pal(1) = (x - kPageButtons.x) / kItemPanelButtonWidth +
                   kItemPanelButtonsPerRow * ((y - kPageButtons.y) / kItemPanelButtonHeight);
    }
    return false;
}
