// The item catalogue page: the selected catalogue item as an item card with
// its job compatibility and upgrade tables, and the edits of the item made
// by clicks on the card, directly or through the dialog and list pop-ups.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "items/ability_tables.h"
#include "items/item_record.h"
#include "palette/ability_icons.h"
#include "platform/desktop.h"
#include "panel/item_card.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/world_sizes.h"
#include "tables/item_effects.h"
#include "tables/item_job_fit.h"
#include "tables/jobs.h"
#include "tables/value_stepper.h"

#include <string>

namespace {


constexpr int kCardTop = 50;
constexpr int kListButtonLeft = 190;
constexpr int kNamePackedBytes = 100;
// The rank each rating digit 0..7 of a job needs for the full mark.
constexpr std::string_view kRankThresholds = "34445567";

// The stepping filter and the CP list's field of an ability whose values
// some kinds of its value do not fit.
struct AbilityFilter {
    int kind;
    int type;
    int filter;
    int cpField; // the field of the CP record the CP list tests; -1 no list
};

constexpr AbilityFilter kAbilityFilters[] = {
    {kToolKind, 6, 7, 7},
    // The tool's second CP ability steps through every effect; only its list
    // keeps to the effects a tool can hold, as the first ability's does.
    {kToolKind, 11, 0, 7},
    {kWeaponKind, 2, 12, -1},
    {kWeaponKind, 3, 8, 2},
    {kWeaponKind, 14, 8, 2},
    {kWeaponKind, 5, 4, -1},
    {kWeaponKind, 11, 11, -1},
    {kArmourKind, 14, 8, 2},
    {kArmourKind, 6, 11, -1},
    {kArmourKind, 7, 11, -1},
    {kArmourKind, 8, 11, -1},
    {kArmourKind, 9, 10, 9},
    {kArmourKind, 11, 13, -1},
    {kAccessoryKind, 4, 17, -1},
    {kScrollKind, 10, 9, 0},
    {kScrollKind, 11, 9, 0},
    {kScrollKind, 12, 9, 0},
    {kScrollKind, 13, 9, 0},
};

constexpr AbilityFilter kNoFilter = {-1, -1, 0, -1};

const AbilityFilter& abilityFilter(int kind, int type)
{
    for (const AbilityFilter& f : kAbilityFilters)
        if (f.kind == kind && f.type == type)
            return f;
    return kNoFilter;
}

bool oncePerItem(int kind, int type) { return byteAt(dataitemab(kind, type, 1), 1) == 1; }

void drawCompatibilityTable(MAIN& m, const std::string& record)
{
    Graphics& g = m.offg(ScreenBuffer);
    const int kind = m.pal(0);
    g.drawString(kntext(u8"●相性表●"), 530, 295);
    for (int j = 0; j < kJobs; ++j) {
        const int c = j % 4, r = j / 4;
        g.drawRect(480 + 80 * c, 300 + 20 * r, 80, 20);
        g.drawString(fndatajob(j), 490 + 80 * c, 315 + 20 * r);
        if (!fnaisho(record, j))
            continue;
        const int digit = fndatajob2(j, kind);
        const int threshold = within(digit, 0, 7) ? kRankThresholds[std::size_t(digit)] - '0' : 0;
        const int sx = byteAt(record, 4) < threshold ? 229 : 218;
        g.drawPicture(m.offp(GFmovdBuffer), 540 + 80 * c, 305 + 20 * r, 11, 11, sx, 133, 11, 11);
    }
}

void drawUpgradeTable(MAIN& m, const std::string& record)
{
    Graphics& g = m.offg(ScreenBuffer);
    g.drawString(kntext(u8"●強化表●"), 750, 195);
    const std::string code = fndatank(knmojid(piece(record, 15, kNamePackedBytes), 0), m.pal(0));
    for (int n = 1; n <= 3; ++n) {
        g.drawRect(720, 180 + 20 * n, 40, 20);
        g.drawRect(760, 180 + 20 * n, 100, 20);
        g.drawString(kntext(u8"+") + std::to_string(2 * n), 730, 195 + 20 * n);
        g.drawString(fndatank2(m, code, n), 770, 195 + 20 * n);
    }
}

void openNameEntry(MAIN& m, int kind, int i)
{
    const int limit = kind >= 5 ? 11 : kind == kScrollKind ? 7 : 8;
    W2set(m, int(DialogMode::ItemNameEntry), 0, limit);
    showEntryField(m, 0, m.iname(kind, i));
}

void openCommentEntry(MAIN& m, int kind, int i)
{
    if (kind >= 5) {
        W2set(m, int(DialogMode::ItemLongCommentEntry), 0, 20);
        showEntryField(m, 0, knmojid(m.icom(kind, i), 0));
        showEntryField(m, 1, knmojid(m.icom(kind, i), 1));
    } else {
        W2set(m, int(DialogMode::ItemCommentEntry), 0, 20);
        showEntryField(m, 0, knmojid(m.icom(kind, i), 0));
    }
}

// Which slots an icon other than the clearing one may go into.
bool slotTakesIcon(int kind, int slot, int icon)
{
    if (icon == kClearingAbilityIcon || slot <= 2)
        return true;
    if (kind == kToolKind || kind == kScrollKind)
        return true;
    return slot == 3 && (icon == 0 || icon == 14 || (icon == 4 && kind == kWeaponKind));
}

// The palette's icon becomes the slot's ability type; a once-per-item type
// that the item already has is refused with a beep.
void setAbilityType(MAIN& m, int kind, int i, int slot)
{
    const int icon = m.pal(3);
    if (!slotTakesIcon(kind, slot, icon))
        return;
    if (icon == kClearingAbilityIcon) {
        m.itemD(kind, i, slot + 1) = 0;
        m.itemD(kind, i, slot + 6) = 0;
        return;
    }
    const int type = icon + 1;
    for (int s = 1; s <= 4; ++s)
        if (m.itemD(kind, i, s + 1) == type && oncePerItem(kind, type)) {
            m.desktop.beep();
            return;
        }
    m.itemD(kind, i, slot + 1) = type;
    m.itemD(kind, i, slot + 6) = kind == kWeaponKind && icon == 4 ? 1 : 0;
}

// The scroll's sound list, the upgrade level, or a tool made whole again.
void pressUpgradeOrSound(MAIN& m, int kind, int i)
{
    if (kind == kScrollKind) {
        m.td(2) = 0;
        openPopup(m, PopupKind::SoundForItemPopup, 85, 35, 30);
    } else if (kind == kToolKind) {
        m.itemD(kind, i, 1) = 0;
    } else {
        m.itemD(kind, i, 1) = kntas(m, m.itemD(kind, i, 1), 1, 0);
    }
}

// Row r: the rank or the value of slot r, stepped or picked from a list.
void pressRow(MAIN& m, int kind, int i, int r, int x)
{
    const int type = r == 0 ? 0 : m.itemD(kind, i, r + 1);
    const int maximum = r == 0 || type != 0 ? abilityMaximum(kind, type) : 0;
    const AbilityFilter& f = r == 0 ? kNoFilter : abilityFilter(kind, type);
    if (x >= kListButtonLeft && maximum == kCpEffectMaximum) {
        m.td(2) = 0;
        m.td(3) = r;
        m.td(4) = f.cpField;
        openPopup(m, PopupKind::CpForItemPopup, 60, 40, 50 + 30 * r);
    } else if (x >= kListButtonLeft && kind == kAccessoryKind && type == kTechniqueType) {
        m.td(3) = r;
        openPopup(m, PopupKind::TechniqueForItemPopup, 110, 40, 50 + 30 * r);
    } else {
        m.itemD(kind, i, 6 + r) = kntas(m, m.itemD(kind, i, 6 + r), maximum, f.filter);
    }
}

} // namespace

// The card of the selected item, then its tables by kind.
void drawItemCataloguePage(MAIN& m)
{
    const std::string record = fnitemN(m, selectedCatalogueItem(m));
    fnomain2(m, record, 480, kCardTop, ScreenBuffer);
    const int kind = m.pal(0);
    if (within(kind, kWeaponKind, kScrollKind))
        drawCompatibilityTable(m, record);
    if (within(kind, kWeaponKind, kAccessoryKind))
        drawUpgradeTable(m, record);
}

// The six areas of the card in their order.
void pressItemCataloguePage(MAIN& m, int x, int y)
{
    const int kind = m.pal(0), i = selectedCatalogueItem(m);
    if (!within(kind, 0, kItemKinds - 1) || !within(i, 0, kCatalogueItems - 1))
        return;
    const bool figures = kind <= kScrollKind;
    const int lastRowY = kind == kWeaponKind || kind == kArmourKind ? 199 : 229;
    if (within(x, 0, 219) && within(y, 50, 64))
        openNameEntry(m, kind, i);
    else if (within(x, 0, 219) && within(y, 230, 279))
        openCommentEntry(m, kind, i);
    else if (!figures)
        return;
    else if (within(x, 0, 99) && within(y, 65, 79)) {
        W2set(m, int(DialogMode::ItemPriceEntry), 0, 5);
        showEntryField(m, 0, std::to_string(m.itemD(kind, i, 0)));
    } else if (within(x, 20, 49) && within(y, 110, 229))
        setAbilityType(m, kind, i, (y - 110) / 30 + 1);
    else if (within(x, 100, 219) && within(y, 65, 79))
        pressUpgradeOrSound(m, kind, i);
    else if (within(x, 50, 219) && within(y, 80, lastRowY))
        pressRow(m, kind, i, (y - 80) / 30, x);
}
