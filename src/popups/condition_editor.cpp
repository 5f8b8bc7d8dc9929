#include "popups/condition_editor.h"

#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/value_references.h"
#include "tables/value_stepper.h"

namespace {

// The value reference kinds.
constexpr int kHeroValue = 0;
constexpr int kFirstEventPosition = 1;
constexpr int kLastEventPosition = 3;
constexpr int kConstantValue = 4;
constexpr int kClockValue = 5;
// The header box offers kinds 0..4; the clock value comes only from a stored
// element, and stepping passes it by.
constexpr int kLastChoosableKind = 4;
constexpr int kWeekday = 6;

// The working record's places: the comparison, and side s's kind and
// operands.
constexpr int kComparison = 0;
constexpr int kindAt(int s) { return 1 + s; }
constexpr int heroAt(int s) { return 3 + s; }
constexpr int eventAt(int s, int field) { return 5 + 3 * s + field; } // 0 map, 1 area, 2 number
constexpr int constantHighAt(int s) { return 11 + 2 * s; }
constexpr int constantLowAt(int s) { return 12 + 2 * s; }
constexpr int clockAt(int s) { return 15 + s; }

// Side B lies 250 pixels right of side A.
constexpr int kSideWidth = 250;
// The header box, the body box and operand box c of side s.
constexpr PopupBox headerBox(int s) { return {5 + kSideWidth * s, 5, 250, 30}; }
constexpr PopupBox bodyBox(int s) { return {5 + kSideWidth * s, 35, 250, 50}; }
constexpr PopupBox operandBox(int s, int c) { return {10 + kSideWidth * s + 70 * c, 40, 70, 25}; }
constexpr PopupBox kComparisonBox{230, 85, 50, 20};
constexpr int kEnterX = 230;
constexpr int kEnterY = 110;

// The operand limits of an event position: map, area, event number.
constexpr int kEventLimits[] = {kMaps - 1, kStoredEventAreas - 1, kEventsPerArea - 1};
constexpr int kLastHeroValue = 19;
constexpr int kLastClockValue = 6;
constexpr int kLastConstant = 65535;
constexpr int kLargeStepFilter = 1000;
constexpr int kLastComparison = 2;

// The element keeps its type and its two line targets before side A.
constexpr int kKeptBytes = 3;

// Whether kind k is one of the three event position values.
bool isEventPosition(int k) { return k >= kFirstEventPosition && k <= kLastEventPosition; }

// The four bytes of side s's value reference: the kind and three operands.
std::string reference(const MAIN& m, int s)
{
    const int k = m.td1(kindAt(s));
    int a = 0, b = 0, c = 0;
    if (k == kHeroValue) {
        a = m.td1(heroAt(s));
    } else if (isEventPosition(k)) {
        a = m.td1(eventAt(s, 0));
        b = m.td1(eventAt(s, 1));
        c = m.td1(eventAt(s, 2));
    } else if (k == kConstantValue) {
        a = m.td1(constantHighAt(s));
        b = m.td1(constantLowAt(s));
    } else if (k == kClockValue) {
        a = m.td1(clockAt(s));
    }
    return oneByte(k) + oneByte(a) + oneByte(b) + oneByte(c);
}

// One side: its two boxes, the label and operands of its kind, and the text
// of its value reference.
void drawSide(MAIN& m, int s)
{
    const int X = kSideWidth * s;
    const int k = m.td1(kindAt(s));
    popupOutline(m, headerBox(s));
    popupOutline(m, bodyBox(s));
    std::string label;
    if (k == kHeroValue) {
        label = kntext(u8"主人公のデータ");
    } else if (isEventPosition(k)) {
        label = kntext(u8"対象イベントの") + piece(kntext(u8"Ｘ軸Ｙ軸開始"), 4 * (k - 1) + 1, 4) + kntext(u8"位置");
        const char8_t* captions[] = {u8"Z=", u8"A=", u8"No="};
        for (int c = 0; c < 3; ++c) {
            popupOutline(m, operandBox(s, c));
            popupText(m, kntext(captions[c]) + std::to_string(m.td1(eventAt(s, c))), X + 15 + 70 * c, 55);
        }
    } else if (k == kConstantValue) {
        label = kntext(u8"固定の値");
        popupOutline(m, operandBox(s, 0));
        popupOutline(m, operandBox(s, 1));
        popupText(m, kntext(u8"+-100"), X + 15, 55);
        popupText(m, kntext(u8"+-1"), X + 85, 55);
    } else if (k == kClockValue) {
        label = kntext(u8"年月日");
        if (m.td1(clockAt(s)) == kWeekday)
            popupText(m, kntext(u8"（曜日は日曜日=1　土曜日=7）"), X + 15, 55);
    } else {
        return; // a kind no part of the editor writes: its boxes alone
    }
    popupText(m, label, X + 20, 25);
    popupText(m, fnovergomi(m, reference(m, s)), X + 20, 80);
}

// A press in side s's body steps the operand of its kind under the press.
void stepOperand(MAIN& m, int s, int x, int y)
{
    const int k = m.td1(kindAt(s));
    if (k == kHeroValue) {
        m.td1(heroAt(s)) = kntas(m, m.td1(heroAt(s)), kLastHeroValue, 0);
    } else if (k == kClockValue) {
        m.td1(clockAt(s)) = kntas(m, m.td1(clockAt(s)), kLastClockValue, 0);
    } else if (isEventPosition(k)) {
        for (int c = 0; c < 3; ++c)
            if (operandBox(s, c).contains(x, y))
                m.td1(eventAt(s, c)) = kntas(m, m.td1(eventAt(s, c)), kEventLimits[c], 0);
    } else if (k == kConstantValue) {
        const bool hundreds = operandBox(s, 0).contains(x, y);
        if (!hundreds && !operandBox(s, 1).contains(x, y))
            return;
        const int v = m.td1(constantHighAt(s)) * 256 + m.td1(constantLowAt(s));
        const int stepped = kntas(m, v, kLastConstant, hundreds ? kLargeStepFilter : 0);
        m.td1(constantHighAt(s)) = stepped / 256;
        m.td1(constantLowAt(s)) = stepped % 256;
    }
}

// The element's own first three bytes, then side A, side B and the comparison.
void writeBack(MAIN& m)
{
    const int slot = m.td(2);
    if (slot < 0 || slot >= kWorldElements || m.evea(slot).empty())
        return;
    std::string record;
    for (int p = 1; p <= kKeptBytes; ++p)
        record += oneByte(byteAt(m.evea(slot), p));
    m.evea(slot) = record + reference(m, 0) + reference(m, 1) + oneByte(m.td1(kComparison));
}

} // namespace

// Both sides, then the comparison and "enter" across their border.
void drawConditionEditor(MAIN& m)
{
    drawSide(m, 0);
    drawSide(m, 1);
    popupOutline(m, kComparisonBox);
    const int comparison = m.td1(kComparison);
    if (comparison >= 0 && comparison <= kLastComparison)
        popupText(m, piece(kntext(u8"≧以上≦以下＝同じ"), 6 * comparison + 1, 6), 235, 100);
    drawEnterButton(m, kEnterX, kEnterY);
}

// The areas are tested in this order; a press on none changes nothing.
bool pressConditionEditor(MAIN& m, int x, int y)
{
    if (x == kEnterPress || enterButton(kEnterX, kEnterY).contains(x, y)) {
        writeBack(m);
        m.td(1) = 0;
        return false;
    }
    for (int s = 0; s < 2; ++s) {
        if (headerBox(s).contains(x, y)) {
            m.td1(kindAt(s)) = kntas(m, m.td1(kindAt(s)), kLastChoosableKind, 0);
            return false;
        }
        if (bodyBox(s).contains(x, y)) {
            stepOperand(m, s, x, y);
            return false;
        }
    }
    if (kComparisonBox.contains(x, y))
        m.td1(kComparison) = kntas(m, m.td1(kComparison), kLastComparison, 0);
    return false;
}
