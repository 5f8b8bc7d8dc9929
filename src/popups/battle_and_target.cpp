#include "popups/battle_and_target.h"

#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/element_pool.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/world_sizes.h"
#include "tables/cp_effects.h"
#include "tables/cp_labels.h"
#include "tables/monster_names.h"
#include "tables/name_tables.h"
#include "tables/value_references.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

// The battle editor's ten rows: td1(r) with its maximum and stepper filter.
enum BattleRow : int {
    Monster = 0,
    Level = 1,
    Music = 2,
    FirstCp = 3,
    LastCp = 6,
    TurnLimit = 7,
    TurnLimitTarget = 8,
    SecondMusic = 9,
};
constexpr int kBattleRows = 10;
struct RowStep {
    int max;
    int filter;
};
constexpr RowStep kRowSteps[kBattleRows] = {
    {248, 5}, {49, 0}, {61, 0}, {216, 6}, {216, 6}, {216, 6}, {216, 6}, {99, 0}, {100, 0}, {61, 0},
};
constexpr int kMusicTable = 1;

constexpr int kRowHeight = 20;
constexpr PopupBox kValues{35, 5, 170, 200};
constexpr PopupBox kBattleEnter{80, 210, 50, 20};
// The element: type and two line targets, seven settings from byte 4, the
// text's length at byte 11 and the text, then the last three settings.
constexpr int kHeadBytes = 3;

constexpr PopupBox kTargetFields{5, 5, 210, 30};
constexpr int kFieldWidth = 70;
constexpr int kTargetMaxima[] = {kMaps - 1, kStoredEventAreas - 1, kEventsPerArea - 1}; // map, area, event number
constexpr PopupBox kTargetEnter{85, 55, 50, 20};

// The text beside a battle setting's number; blank where the value names
// nothing in its table.
std::string battleRowText(int row, int v)
{
    switch (row) {
    case Monster:
        return datamonname(v + 1);
    case Level:
        return {};
    case Music:
    case SecondMusic:
        return within(v, 0, kMusicPieces - 1) ? fnomainevname(kMusicTable, v) : std::string();
    case TurnLimit:
        return v == 0 ? kntext(u8"ターン制限なし") : std::to_string(v) + kntext(u8"ターンで戦闘中断");
    case TurnLimitTarget:
        return std::to_string(v) + kntext(u8"番へ進行を進める");
    default: // the four CP effects
        if (v == 0)
            return kntext(u8"なし");
        return within(v - 1, 0, kCpEffects - 1) ? datacp2(v - 1, 0) : std::string();
    }
}

// The element as the editor leaves it: head, text and its length kept from
// the record, the settings from td1; anything after the second music goes.
void confirmBattle(MAIN& m)
{
    const int target = m.td(2);
    if (editableElement(m, target)) {
        const std::string& old = m.evea(target);
        const int length = byteAt(old, kBattleTextLengthByte);
        std::string record = piece(old, 1, kHeadBytes);
        record.resize(kHeadBytes, '\0');
        for (int r = Monster; r <= LastCp; ++r)
            record += oneByte(m.td1(r));
        std::string text = piece(old, kBattleTextLengthByte + 1, length);
        text.resize(std::size_t(length), '\0');
        record += oneByte(length) + text;
        for (int r = TurnLimit; r <= SecondMusic; ++r)
            record += oneByte(m.td1(r));
        m.evea(target) = record;
    }
    closePopup(m);
}

} // namespace

// Ten rows of a label, a number and a text, and "enter".
void drawBattleSetting(MAIN& m)
{
    const std::string& labels = kntext(u8"魔物ＬＶ音楽ＣＰＣＰＣＰＣＰ時限↑時音２");
    for (int r = 0; r < kBattleRows; ++r) {
        const int t = 5 + kRowHeight * r;
        popupOutline(m, {5, t, 30, kRowHeight});
        popupOutline(m, {kValues.x, t, kValues.w, kRowHeight});
        popupText(m, piece(labels, 4 * r + 1, 4), 7, t + 13);
        const int v = m.td1(r);
        popupText(m, std::to_string(r == Monster || r == Level ? v + 1 : v), 40, t + 17);
        popupText(m, battleRowText(r, v), 80, t + 17);
    }
    drawEnterButton(m, kBattleEnter.x, kBattleEnter.y);
}

// "enter" (or Return) writes the element; a value cell steps its setting,
// passing over the values its filter refuses.
bool pressBattleSetting(MAIN& m, int x, int y)
{
    if (confirms(kBattleEnter, x, y)) {
        confirmBattle(m);
    } else if (kValues.contains(x, y)) {
        const int r = (y - kValues.y) / kRowHeight;
        m.td1(r) = kntas(m, m.td1(r), kRowSteps[r].max, kRowSteps[r].filter);
    }
    return false;
}

// Map, area and number of the target event, the event's name, and "enter".
void drawEventTarget(MAIN& m)
{
    const char8_t* labels[] = {u8"地図No", u8"エリア", u8"番号"};
    for (int c = 0; c < 3; ++c) {
        const int left = kTargetFields.x + kFieldWidth * c;
        popupOutline(m, {left, kTargetFields.y, kFieldWidth, kTargetFields.h});
        popupText(m, kntext(labels[c]), left + 2, 17);
        popupText(m, std::to_string(m.td1(c)), left + 5, 32);
    }
    popupOutline(m, {5, 35, 210, 15});
    popupText(m, datamido(m, m.td1(0), m.td1(1), m.td1(2)), 40, 47);
    drawEnterButton(m, kTargetEnter.x, kTargetEnter.y);
}

// A field steps round; "enter" (or Return) writes bytes 2..4 and nothing else.
bool pressEventTarget(MAIN& m, int x, int y)
{
    if (kTargetFields.contains(x, y)) {
        const int c = (x - kTargetFields.x) / kFieldWidth;
        m.td1(c) = kntas(m, m.td1(c), kTargetMaxima[c], 0);
    } else if (confirms(kTargetEnter, x, y)) {
        writeElementBytes(m, m.td(2), 2, oneByte(m.td1(0)) + oneByte(m.td1(1)) + oneByte(m.td1(2)));
        closePopup(m);
    }
    return false;
}
