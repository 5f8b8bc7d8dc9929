#include "popups/item_branch.h"

#include "events/element_frame.h"
#include "items/item_kinds.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "tables/cp_kinds.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

// The record: line targets of the ways, "取消" and "無い" at bytes 2..6, then
// six triples from byte 7: kind, value low byte, value high byte.
constexpr int kFirstTargetByte = 2;
constexpr int kTargetBoxes = 5;
constexpr int kFirstTripleByte = 7;
constexpr int kTriples = 6;
constexpr int kLastKind = 16;
constexpr int kLastPrice = 65535;
constexpr int kPriceSteps = 1000; // the stepper's filter for steps of 100

enum ConditionKind : int {
    NoCondition = 0,
    ItemNumber = 1,
    FirstPriceKind = 2,
    LastPriceKind = 4,
    ItemType = 5,
    ToolEffect = 6,
    ToolCp = 7,
    FirstRankKind = 14,
};

// The highest value of a kind's low byte (the price kinds step both bytes).
constexpr int kLowByteMaxima[kLastKind + 1] = {0, 199, 65535, 65535, 65535, 31, 7, 87,
                                               255, 255, 255, 255, 255, 255, 6, 6, 6};

constexpr PopupBox kTargets{5, 5, 30, 150};
constexpr int kTargetHeight = 30;
constexpr PopupBox kKinds{35, 5, 110, 90};
constexpr PopupBox kValues{145, 5, 110, 90};
constexpr int kTripleHeight = 15;
constexpr int kPriceStepX = 210; // right of it a price steps by 100
constexpr PopupBox kEnter{120, 120, 50, 20};

int kindByte(int j) { return kFirstTripleByte + 3 * j; }

bool priceKind(int k) { return within(k, FirstPriceKind, LastPriceKind); }

// The text of a condition kind: its group's words, and for the compared
// kinds one of "以上", "同じ", "以下".
std::string kindText(int k)
{
    if (k == NoCondition)
        return kntext(u8"条件無し");
    if (k == ItemNumber)
        return kntext(u8"特定番号");
    if (k == ItemType)
        return kntext(u8"道具タイプ");
    if (k == ToolEffect)
        return kntext(u8"道具-効果");
    if (k == ToolCp)
        return kntext(u8"道具-CP系");
    const char8_t* group = nullptr;
    int first = 0;
    if (priceKind(k)) {
        group = u8"値段-";
        first = FirstPriceKind;
    } else if (within(k, 8, 10)) {
        group = u8"武器-攻撃力-";
        first = 8;
    } else if (within(k, 11, 13)) {
        group = u8"防具-防御力-";
        first = 11;
    } else if (within(k, FirstRankKind, kLastKind)) {
        group = u8"装備-ランク-";
        first = FirstRankKind;
    } else {
        return {};
    }
    return kntext(group) + piece(kntext(u8"以上同じ以下"), 4 * (k - first) + 1, 4);
}

// The text of a condition's value, by its kind; blank for a kind the editor
// never writes and for an item number that names no slot.
std::string valueText(const MAIN& m, int k, int v)
{
    switch (k) {
    case NoCondition:
        return kntext(u8"データなし");
    case ItemNumber: {
        if (!within(v, 0, kScenarioItems - 1))
            return {};
        const std::string& rec = m.mitem(v);
        if (rec.empty())
            return std::to_string(v) + kntext(u8"番は empty");
        return std::to_string(v) + kntext(u8"番 ") + knitem(byteAt(rec, 1)) + " " + itemRecordName(rec);
    }
    case ItemType: {
        const std::string& letters = kntext(u8"道武防飾巻");
        std::string text;
        for (int bit = 0; bit < 5; ++bit)
            text += (v >> bit) & 1 ? piece(letters, 2 * bit + 1, 2) : kntext(u8"　");
        return text;
    }
    case ToolEffect: {
        const char8_t* effects[] = {u8"HP", u8"MP", u8"DD"};
        std::string text;
        for (int bit = 0; bit < 3; ++bit)
            if ((v >> bit) & 1)
                text += kntext(effects[bit]);
        return text;
    }
    case ToolCp:
        return datacp(v % 44) + (v < 44 ? kntext(u8"受け") : kntext(u8"消し"));
    default:
        if (priceKind(k) || within(k, 8, 13))
            return std::to_string(v);
        if (within(k, FirstRankKind, kLastKind))
            return std::to_string(v + 1);
        return {};
    }
}

// Byte `position` of the working copy set to `value`.
void setWorkingByte(MAIN& m, int position, int value) { m.gomi = writtenOver(m.gomi, position, oneByte(value)); }

} // namespace

// The kind at the left of condition j's row, the value at its right, and for
// a price the part that steps by 100.
void fnovertod(MAIN& m, int j)
{
    const int k = byteAt(m.gomi, kindByte(j));
    const int v = byteAt(m.gomi, kindByte(j) + 1) + 256 * byteAt(m.gomi, kindByte(j) + 2);
    const int top = kKinds.y + kTripleHeight * j;
    if (priceKind(k)) {
        popupLine(m, kPriceStepX, top, kPriceStepX, top + kTripleHeight - 1);
        popupText(m, kntext(u8"+-100"), kPriceStepX + 2, top + 12);
    }
    popupText(m, kindText(k), kKinds.x + 3, top + 12);
    popupText(m, valueText(m, k, v), kValues.x + 3, top + 12);
}

// Five target boxes with their line targets, the ways' condition cells, the
// "enter" box and the six conditions.
void drawItemBranch(MAIN& m)
{
    for (int v = 0; v < kTargetBoxes; ++v)
        popupOutline(m, {kTargets.x, kTargets.y + kTargetHeight * v, kTargets.w, kTargetHeight});
    for (int v = 0; v < 3; ++v) {
        const int top = 5 + kTargetHeight * v;
        for (int half = 0; half < 2; ++half) {
            popupOutline(m, {kKinds.x, top + kTripleHeight * half, kKinds.w, kTripleHeight});
            popupOutline(m, {kValues.x, top + kTripleHeight * half, kValues.w, kTripleHeight});
        }
        popupText(m, kntext(u8"道") + std::to_string(v + 1), 8, top + 12);
    }
    popupText(m, kntext(u8"取消"), 8, 107);
    popupText(m, kntext(u8"無い"), 8, 137);
    drawEnterButton(m, kEnter.x, kEnter.y);
    for (int v = 0; v < kTargetBoxes; ++v)
        popupText(m, std::to_string(byteAt(m.gomi, kFirstTargetByte + v)), 10, 32 + kTargetHeight * v);
    for (int j = 0; j < kTriples; ++j)
        fnovertod(m, j);
}

// Steps a line target, a condition's kind (its value back to 0) or its value;
// "enter" (or Return) writes the working copy into the element.
bool pressItemBranch(MAIN& m, int x, int y)
{
    if (kTargets.contains(x, y)) {
        // A target steps through the lines and then the value that names none.
        const int position = kFirstTargetByte + (y - kTargets.y) / kTargetHeight;
        setWorkingByte(m, position, kntas(m, byteAt(m.gomi, position), kNoLine, 0));
    } else if (kKinds.contains(x, y)) {
        const int at = kindByte((y - kKinds.y) / kTripleHeight);
        setWorkingByte(m, at, kntas(m, byteAt(m.gomi, at), kLastKind, 0));
        setWorkingByte(m, at + 1, 0);
        setWorkingByte(m, at + 2, 0);
    } else if (kValues.contains(x, y)) {
        const int at = kindByte((y - kValues.y) / kTripleHeight);
        const int k = byteAt(m.gomi, at);
        if (priceKind(k)) {
            int v = byteAt(m.gomi, at + 1) + 256 * byteAt(m.gomi, at + 2);
            v = kntas(m, v, kLastPrice, x < kPriceStepX ? 0 : kPriceSteps);
            setWorkingByte(m, at + 1, v % 256);
            setWorkingByte(m, at + 2, v / 256);
        } else if (within(k, 0, kLastKind)) {
            setWorkingByte(m, at + 1, kntas(m, byteAt(m.gomi, at + 1), kLowByteMaxima[k], 0));
        }
    } else if (confirms(kEnter, x, y)) {
        if (editableElement(m, m.td(2)))
            m.evea(m.td(2)) = m.gomi;
        closePopup(m);
    }
    return false;
}
