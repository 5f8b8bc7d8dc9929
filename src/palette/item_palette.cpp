// The palette of the item catalogue screen: the ability icons of the item
// kind being edited (the picked cell pal(3) is what the item card writes into
// an ability slot; cell 23 empties a slot) and the button that copies the
// loaded item file over the whole catalogue, after a confirmation.

#include "palette/ability_icons.h"
#include "palette/palette_strip.h"
#include "palette/palettes.h"
#include "palette/usable_entries.h"
#include "render/buffers.h"
#include "render/primitives.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"

namespace {

// The icon grid: the sheet's band of the kind, 8 columns × 3 rows of 30-pixel
// cells, from the strip's corner.
constexpr int kCell = kAbilityIconSize;
constexpr int kColumns = kAbilityIconsPerRow;
constexpr int kGridWidth = kColumns * kCell, kGridHeight = kAbilityIconRows * kCell;
// The last kind whose strip answers presses; kind 6 (history items) ignores
// them. The clearing tool is offered to every kind that answers.
constexpr int kLastPressableKind = 5;

// The cells that a kind does not offer but whose band shows an icon there:
// covered with the sheet's cover piece at (0, 0).
struct Cover {
    int kind; // -1: every kind with icons
    int cell;
};
constexpr Cover kCovers[] = {{-1, 16}, {0, 3}, {0, 10}, {1, 17}, {1, 18}, {2, 17}, {2, 18}};

// The copy button, in strip coordinates.
constexpr int kCopyX = 400, kCopyY = 70, kCopyW = 150, kCopyH = 20;

// Ability cell n lies on the strip as icon n lies in its band.
int cellX(int n) { return abilityIconX(n); }
int cellY(int n) { return kStripTop + abilityIconY(0, n); }

} // namespace

// The kind's band with its covers and the frame on the picked cell, then
// for every kind the copy button.
void drawItemPalette(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const int kind = m.pal(0);
    if (kind >= 0 && kind < kKindsWithAbilityIcons) {
        const Picture& sheet = m.offp(GFitemPBuffer);
        g.drawPicture(sheet, 0, kStripTop, kGridWidth, kGridHeight, 0, abilityIconY(kind, 0), kGridWidth,
                      kGridHeight);
        for (const Cover& c : kCovers)
            if (c.kind == -1 || c.kind == kind)
                g.drawPicture(sheet, cellX(c.cell), cellY(c.cell), kCell, kCell, 0, 0, kCell, kCell);
        knakawaku(m, cellX(m.pal(3)), cellY(m.pal(3)), kCell - 1, kCell - 1, ScreenBuffer);
    }
    g.drawRect(kCopyX, kStripTop + kCopyY, kCopyW, kCopyH);
    g.drawString(kntext(u8"itemdbから全部コピー"), 405, 615);
    g.drawString(kntext(u8"（※エディターのアイテムデータは消えてしまいます！）"), 410, 635);
}

// An offered ability cell (or the clearing tool) is picked; the copy button
// asks for confirmation.
void pressItemPalette(MAIN& m, int x, int y)
{
    if (m.pal(0) < 0 || m.pal(0) > kLastPressableKind)
        return;
    if (x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight) {
        const int n = x / kCell + kColumns * (y / kCell);
        if (datatips(m, AbilityCellSet, n) || n == kClearingAbilityIcon)
            m.pal(3) = n;
    } else if (x >= kCopyX && x < kCopyX + kCopyW && y >= kCopyY && y < kCopyY + kCopyH) {
        openPopup(m, PopupKind::CopyAllItemsPopup, 410, 540, 1060);
    }
}
