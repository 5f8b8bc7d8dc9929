// Element types 17..25, 27 and 28: the condition elements and the battle.
// Each holds two line targets at bytes 2 and 3, then the bytes of its test.

#include "events/element_types.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/world_sizes.h"

#include <string>

namespace {

using K = PopupKind;

// The flag condition offers only the flags that filter 19 of the stepper keeps.
constexpr int kFlagFilter = 19;
// The two line targets and the bytes of a new condition.
std::string targetsThen(std::initializer_list<int> rest) { return byteList({kNoLine, kNoLine}) + byteList(rest); }

// Item condition: a scenario item.
std::string itemDefaults() { return targetsThen({0}); }
void itemClick(MAIN& m, const ElementClick& c)
{
    if (stepConditionTargets(m, c))
        return;
    if (c.x >= 160 && c.upper)
        openItemList(m, c, 220, 4);
    else
        fneplus2(m, c.slot, 4, kScenarioItems - 1);
}

// Count condition: a count 1..30 and a comparison.
std::string countDefaults() { return targetsThen({0, 0}); }
void countClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}, {160, 4, 29}, {199, 5, 2}});
}

// Ratio condition: one in 2..10 chances, 1..9 of them.
std::string ratioDefaults() { return targetsThen({0, 0}); }
void ratioClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}, {130, 4, 8}, {199, 5, 8}});
}

// Amount condition: an amount 1..60000 typed in the dialog, and whether it is taken.
std::string amountDefaults() { return targetsThen({0, 1, 0}); }
void amountClick(MAIN& m, const ElementClick& c)
{
    if (stepConditionTargets(m, c))
        return;
    if (c.x <= 160)
        openElementNumberDialog(m, DialogMode::ElementNumberAt4Entry, c.slot, recordPair255(m, c.slot, 4));
    else
        fneplus2(m, c.slot, 6, 1);
}

// Position condition: an axis, its value and a comparison; a new axis starts at 0.
std::string positionDefaults() { return targetsThen({0, 0, 0}); }
void positionClick(MAIN& m, const ElementClick& c)
{
    if (stepConditionTargets(m, c))
        return;
    if (c.x <= 110) {
        fneplus2(m, c.slot, 4, 4);
        setRecordByte(m, c.slot, 5, 0);
    } else if (c.x <= 160) {
        fneplus2(m, c.slot, 5, recordByte(m, c.slot, 4) == 0 ? 4 : 149);
    } else {
        fneplus2(m, c.slot, 6, 2);
    }
}

// Page condition: an event page, outside the world or a layer, and a comparison.
std::string pageDefaults() { return targetsThen({0, 0}); }
void pageClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}, {160, 4, 26}, {199, 5, 2}});
}

// World item condition: a world item, a value and a comparison.
std::string worldItemDefaults() { return targetsThen({0, 0, 0}); }
void worldItemClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}, {119, 4, 7}, {159, 5, 255}, {199, 6, 2}});
}

// The battle setting editor works on a copy of the monster, level, music,
// CP slots and, after the battle text, the turn limit, its line target and
// the second music.
void openBattleSetting(MAIN& m, const ElementClick& c)
{
    m.td(2) = c.slot;
    openPopup(m, K::BattleSettingPopup, 480, 55 + kScriptLineHeight * c.row, 15);
    for (int i = 0; i <= 6; ++i)
        m.td1(i) = recordByte(m, c.slot, 4 + i);
    const int textLength = recordByte(m, c.slot, 11);
    for (int i = 0; i <= 2; ++i)
        m.td1(7 + i) = recordByte(m, c.slot, 12 + textLength + i);
}

// Battle: monster, level, music, CP slots, battle text, turn limit, its line
// target; the second music comes with the first confirmed setting.
std::string battleDefaults()
{
    return targetsThen({0, 0, 0, 0, 0, 0, 0, 4}) + kntext(u8"無し") + byteList({0, kNoLine});
}
void battleClick(MAIN& m, const ElementClick& c)
{
    if (stepConditionTargets(m, c))
        return;
    if (c.x <= 90)
        openBattleSetting(m, c);
    else
        openElementTextDialog(m, DialogMode::ElementShortTextEntry, c.slot, 8, 11, byteLength(m.evea(c.slot)), 1);
}

// Facing condition: the hero faces down, up, left or right.
std::string facingDefaults() { return targetsThen({0}); }
void facingClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}, {199, 4, 3}});
}

// HP/MP condition: a share in quarters or a number, and for a number a
// comparison, which the line draws from x 174 on. The comparison byte comes
// with the record, so that it can be stepped there.
std::string hpMpDefaults() { return targetsThen({0, 0, 0}); }
void hpMpClick(MAIN& m, const ElementClick& c)
{
    constexpr int kComparisonColumn = 170;
    if (stepConditionTargets(m, c))
        return;
    const bool number = recordByte(m, c.slot, 4) >= 2;
    if (c.x <= 110) {
        fneplus2(m, c.slot, 4, 3);
        setRecordByte(m, c.slot, 5, 0);
    } else if (number && c.x >= kComparisonColumn) {
        fneplus2(m, c.slot, 6, 2);
    } else {
        fneplus2(m, c.slot, 5, number ? 255 : 3);
    }
}

// Flag condition: one of the flags 0, 6 and 10.
std::string flagDefaults() { return targetsThen({0, 0}); }
void flagClick(MAIN& m, const ElementClick& c)
{
    if (!stepConditionTargets(m, c))
        stepRecordByteFiltered(m, c.slot, 4, 15, kFlagFilter);
}

constexpr ElementRow kRows[] = {
    {17, {itemDefaults, itemClick}},         {18, {countDefaults, countClick}},
    {19, {ratioDefaults, ratioClick}},       {20, {amountDefaults, amountClick}},
    {21, {positionDefaults, positionClick}}, {22, {pageDefaults, pageClick}},
    {23, {worldItemDefaults, worldItemClick}}, {24, {battleDefaults, battleClick}},
    {25, {facingDefaults, facingClick}},     {27, {hpMpDefaults, hpMpClick}},
    {28, {flagDefaults, flagClick}},
};

} // namespace

std::span<const ElementRow> conditionElements() { return kRows; }
