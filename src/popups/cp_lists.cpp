#include "popups/cp_lists.h"

#include "items/ability_tables.h"
#include "popups/list_mapping.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "tables/cp_effects.h"
#include "tables/cp_kinds.h"
#include "tables/cp_labels.h"
#include "tables/value_references.h"

namespace {

// The CP effect lists: 3 × 20 cells of 150, sixty effects a page over four
// pages, the page widget under them.
constexpr ListGrid kEffectGrid{3, 20, 150};
constexpr int kEffectsPerPage = 60;
constexpr int kEffectPages = 4;
constexpr int kEffectPageRow = 410;
// The CP record fields that decide availability: the duration for the CP
// effect command, and for a tool's ability the tool value, which must stay
// below 25 (the other abilities need a field that applies).
constexpr int kDurationField = 8;
constexpr int kToolValueField = 7;
constexpr int kToolValueLimit = 25;

// The lasting CP list: 3 × 20 cells of 200, one page.
constexpr ListGrid kLastingGrid{3, 20, 200};

// The CP operations of the CP branch element, 0..94, five columns; the CP
// clear command's parameters, 0..46, three columns.
constexpr ListGrid kBranchOperationGrid{5, 20, 120};
constexpr int kBranchOperations = 95;
constexpr ListGrid kClearOperationGrid{3, 20, 120};
constexpr int kClearOperations = 47;
constexpr int kLastCpKind = kCpKinds - 1;
constexpr int kMinusGroup = 45;
// The CP branch element holds its operation in byte 6.
constexpr int kBranchOperationByte = 6;

// The item card's ability slots whose values the CP effect list sets.
constexpr int kFirstAbilityValueField = 6;

// Whether the open CP effect list serves the CP effect command.
bool forScript(const MAIN& m) { return m.td(1) == int(PopupKind::CpForScriptPopup); }

// Whether CP effect n is offered: the command wants an effect with a
// duration, the item's ability one whose filter field applies and that the
// ability can hold. Positions past the last effect offer nothing, whatever
// the filter.
bool offered(const MAIN& m, int n)
{
    if (n < 0 || n >= kCpEffects)
        return false;
    if (forScript(m))
        return fndatatama2(n, kDurationField) > 0;
    if (n > kCpEffectMaximum)
        return false;
    const int f = fndatatama2(n, m.td(4));
    return m.td(4) == kToolValueField ? f < kToolValueLimit : f > kCpNotApplicable;
}

// Whether the open operation list serves the CP branch element.
bool branchOperations(const MAIN& m) { return m.td(1) == int(PopupKind::CpOperationForElementPopup); }

// The name of operation n of the open list: the CP clear command names its
// two groups itself.
std::string operationName(const MAIN& m, int n)
{
    if (branchOperations(m) || n <= kLastCpKind)
        return fnomainevcp(n);
    return kntext(n == kMinusGroup ? u8"マイナス" : u8"プラス");
}

// The grid and the number of entries of the open operation list.
const ListGrid& operationGrid(const MAIN& m) { return branchOperations(m) ? kBranchOperationGrid : kClearOperationGrid; }
int operationCount(const MAIN& m) { return branchOperations(m) ? kBranchOperations : kClearOperations; }

} // namespace

// The list does not close up: an effect not offered leaves its cell blank.
void drawCpEffectList(MAIN& m)
{
    for (int c = 0; c < kEffectGrid.columns; ++c)
        for (int r = 0; r < kEffectGrid.rows; ++r) {
            const int n = kEffectGrid.slot(c, r) + kEffectsPerPage * m.td(2);
            if (!offered(m, n))
                continue;
            popupOutline(m, kEffectGrid.cell(c, r));
            popupText(m, datacp2(n, 0), kEffectGrid.textX(c), kEffectGrid.textY(r));
        }
    drawPageWidget(m, kEffectPageRow, std::to_string(m.td(2) + 1) + kntext(u8"/4"));
}

// A press on an offered effect stores its number and closes.
bool pressCpEffectList(MAIN& m, int x, int y)
{
    if (const int step = pageArrowAt(x, y, kEffectPageRow)) {
        m.td(2) = steppedPage(m.td(2), step, kEffectPages);
        return false;
    }
    const int slot = kEffectGrid.slotAt(x, y);
    const int n = slot + kEffectsPerPage * m.td(2);
    if (slot < 0 || !offered(m, n))
        return false;
    if (forScript(m)) {
        setEditedScriptByte(m, m.td(3), n);
    } else {
        if (m.td(3) < 1 || m.td(3) > 4)
            return false; // no ability slot to write
        setCardItemField(m, kFirstAbilityValueField + m.td(3), n);
    }
    m.td(1) = 0;
    return false;
}

// Value 0 clears the lasting effect; value p from 1 is CP effect p - 1.
void drawLastingCpList(MAIN& m)
{
    for (int c = 0; c < kLastingGrid.columns; ++c)
        for (int r = 0; r < kLastingGrid.rows; ++r) {
            const int p = kncheck(kLastingCpList, kLastingGrid.slot(c, r));
            if (p < 0)
                continue;
            popupOutline(m, kLastingGrid.cell(c, r));
            popupText(m, datacp2(p - 1, 1), kLastingGrid.textX(c), kLastingGrid.textY(r));
        }
}

// A press on a value stores it as the command's parameter and closes.
bool pressLastingCpList(MAIN& m, int x, int y)
{
    const int slot = kLastingGrid.slotAt(x, y);
    const int p = slot < 0 ? -1 : kncheck(kLastingCpList, slot);
    if (p < 0)
        return false;
    setEditedScriptByte(m, m.td(3), p);
    m.td(1) = 0;
    return false;
}

// Each operation's number directly followed by its name.
void drawCpOperationList(MAIN& m)
{
    const ListGrid& grid = operationGrid(m);
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r) {
            const int n = grid.slot(c, r);
            if (n >= operationCount(m))
                continue;
            popupOutline(m, grid.cell(c, r));
            popupText(m, std::to_string(n) + operationName(m, n), grid.textX(c), grid.textY(r));
        }
}

// The number itself is stored, with no offset.
bool pressCpOperationList(MAIN& m, int x, int y)
{
    const int n = operationGrid(m).slotAt(x, y);
    if (n < 0 || n >= operationCount(m))
        return false;
    if (branchOperations(m))
        setElementByte(m, m.td(3), kBranchOperationByte, n);
    else
        setEditedScriptByte(m, m.td(3), n);
    m.td(1) = 0;
    return false;
}
