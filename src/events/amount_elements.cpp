// Element types 9..16, 26 and 29: amounts and their changes, the shop, the
// ten-slot code list, the CP branch, the choice message, the five-way branch
// and the item offer.

#include "events/element_types.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/world_sizes.h"

#include <string>

namespace {

using K = PopupKind;

// Amount with line: a number and a line target with offset 1.
std::string amountLineDefaults() { return byteList({0, 1, 0}); }
void amountLineClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 59)
        fneplus2(m, c.slot, 4, kNoLine + 1);
    else
        openElementNumberDialog(m, DialogMode::ElementNumberAt2Entry, c.slot, recordPair255(m, c.slot, 2));
}

// The shop editor works on a copy of the goods count, the goods and their
// price steps. A good that names no scenario item keeps it closed: the editor
// would look that item up.
void openShop(MAIN& m, const ElementClick& c)
{
    for (int p = 3; p <= 10; ++p)
        if (recordByte(m, c.slot, p) >= kScenarioItems)
            return;
    m.td(2) = c.slot;
    openPopup(m, K::ShopGoodsPopup, 440, 55 + kScriptLineHeight * c.row, 15);
    for (int i = 0; i <= 8; ++i)
        m.td1(i) = recordByte(m, c.slot, 2 + i);
    for (int i = 10; i <= 17; ++i)
        m.td1(i) = recordByte(m, c.slot, 2 + i);
}

// Shop: goods, a line target with offset 1, price steps.
std::string shopDefaults() { return zeroBytes(18); }
void shopClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 29)
        fneplus2(m, c.slot, 11, kNoLine + 1);
    else
        openShop(m, c);
}

// Ten-slot code list: a selector and ten codes of 19 pixels each.
std::string codeListDefaults() { return zeroBytes(11); }
void codeListClick(MAIN& m, const ElementClick& c)
{
    if (!stepColumns(m, c, {{9, 2, 4}}))
        fneplus2(m, c.slot, 3 + (c.x - 10) / 19, 32);
}

// Amount change: give, take or set an amount.
std::string amountChangeDefaults() { return byteList({0, 0, 1}); }
void amountChangeClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 29)
        fneplus2(m, c.slot, 2, 2);
    else
        openElementNumberDialog(m, DialogMode::ElementNumberAt3Entry, c.slot, recordPair255(m, c.slot, 3));
}

// World item change: mode, world item and amount.
std::string worldItemChangeDefaults() { return zeroBytes(3); }
void worldItemChangeClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{29, 2, 2}, {159, 3, 7}, {199, 4, 254}});
}

// HP/MP change: mode, HP or MP, amount.
std::string hpMpChangeDefaults() { return zeroBytes(3); }
void hpMpChangeClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{29, 2, 2}, {119, 3, 1}, {199, 4, 255}});
}

// CP branch: four line targets and a CP operation.
std::string cpBranchDefaults() { return byteList({kNoLine, kNoLine, kNoLine, kNoLine, 0}); }
void cpBranchClick(MAIN& m, const ElementClick& c)
{
    constexpr int kLastOperation = 94;
    if (c.x <= 119) {
        stepTargetColumn(m, c);
    } else if (c.x >= 160 && c.upper) {
        m.td(2) = 0;
        m.td(3) = c.slot;
        openPopup(m, K::CpOperationForElementPopup, 180, 40, 30 + kScriptLineHeight * c.row);
    } else {
        fneplus2(m, c.slot, 6, kLastOperation);
    }
}

// Choice message: four line targets, five lines and a face picture.
std::string choiceMessageDefaults()
{
    return byteList({kNoLine, kNoLine, kNoLine, kNoLine, 8}) + kntext(u8"※なし※") + zeroBytes(4) + zeroBytes(2);
}
void choiceMessageClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 119) {
        stepTargetColumn(m, c);
    } else if (c.x <= 159) {
        m.td(2) = c.slot;
        openPopup(m, K::HeaderMessageGraphicPopup, 315, 40 + kScriptLineHeight * c.row, 30);
    } else {
        openElementTextDialog(m, DialogMode::HeaderElementTextEntry, c.slot, 19, 6,
                              byteLength(m.evea(c.slot)), 5);
    }
}

// Five-way branch: five line targets and a selector (10: anyone).
std::string fiveWayDefaults() { return byteList({kNoLine, kNoLine, kNoLine, kNoLine, kNoLine, 0}); }
void fiveWayClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 149)
        stepTargetColumn(m, c);
    else
        fneplus2(m, c.slot, 7, 10);
}

// Item offer: three line targets, the item and a number.
std::string itemOfferDefaults() { return byteList({kNoLine, kNoLine, kNoLine, 0, 0, 0}); }
void itemOfferClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 89)
        stepTargetColumn(m, c);
    else if (c.x >= 140 && c.upper)
        openElementNumberDialog(m, DialogMode::ElementNumberAt6Entry, c.slot, recordPair255(m, c.slot, 6));
    else
        openItemList(m, c, 250, 5);
}

constexpr ElementRow kRows[] = {
    {9, {amountLineDefaults, amountLineClick}},
    {10, {shopDefaults, shopClick}},
    {11, {codeListDefaults, codeListClick}},
    {12, {amountChangeDefaults, amountChangeClick}},
    {13, {worldItemChangeDefaults, worldItemChangeClick}},
    {14, {hpMpChangeDefaults, hpMpChangeClick}},
    {15, {cpBranchDefaults, cpBranchClick}},
    {16, {choiceMessageDefaults, choiceMessageClick}},
    {26, {fiveWayDefaults, fiveWayClick}},
    {29, {itemOfferDefaults, itemOfferClick}},
};

} // namespace

std::span<const ElementRow> amountElements() { return kRows; }
