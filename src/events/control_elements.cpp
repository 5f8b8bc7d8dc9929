// Element types 30, 31, 40 and 41: the event control, the item choice, the
// word condition and the three-way branch.

#include "events/element_types.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"

#include <algorithm>
#include <string>

namespace {

using K = PopupKind;

// The event control's sub-kinds: start, action, move, graphic, coordinate test, other.
enum EventControl : int { Start = 0, Action = 1, Move = 2, Graphic = 3, CoordinateTest = 4, Other = 5 };
// Bytes 1..5 of an event control record name the target and the sub-kind.
constexpr int kEventControlHead = 5;
// The item choice's bytes before its text: type, five line targets, six triples.
constexpr int kItemChoiceHead = 25;

// The target editor works on a copy of the target's map, area and number,
// and shows the target's name: a target outside the map-event table keeps it
// closed.
void openEventTarget(MAIN& m, const ElementClick& c)
{
    const int map = recordByte(m, c.slot, 2), area = recordByte(m, c.slot, 3), number = recordByte(m, c.slot, 4);
    if (!isMapEvent(map, area, number))
        return;
    m.td(2) = c.slot;
    openPopup(m, K::EventChipTargetPopup, 455, 55 + kScriptLineHeight * c.row, 15);
    m.td1(0) = map;
    m.td1(1) = area;
    m.td1(2) = number;
}

// A new sub-kind starts from cleared parameters; the coordinate test's two
// line targets start at none.
void stepSubKind(MAIN& m, const ElementClick& c)
{
    fneplus2(m, c.slot, kEventControlHead, 5);
    const bool test = recordByte(m, c.slot, kEventControlHead) == CoordinateTest;
    m.evea(c.slot) = recordHead(m.evea(c.slot), kEventControlHead) +
                     (test ? byteList({kNoLine, kNoLine, 0, 0, 0}) : zeroBytes(5));
}

// The coordinate test: T, F, axis, coordinate and relation side by side.
void coordinateTestClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{95, 6, kNoLine}, {130, 7, kNoLine}, {145, 8, 1}, {180, 9, 149}, {199, 10, 2}});
}

// The parameters of the current sub-kind.
void eventControlParameters(MAIN& m, const ElementClick& c)
{
    switch (recordByte(m, c.slot, kEventControlHead)) {
    case Start:
        fneplus2(m, c.slot, 6, kNoLine);
        break;
    case Action:
        m.td(2) = 0;
        m.td(3) = c.slot;
        m.td(4) = 6;
        openPopup(m, K::MoveForElementPopup, 230, 40, 30 + kScriptLineHeight * c.row);
        break;
    case Move:
        openLocationPicker(m, c, K::SameMapLocationAt6Popup, 190, recordByte(m, c.slot, 2),
                           recordByte(m, c.slot, 7), recordByte(m, c.slot, 8));
        break;
    case Graphic:
        m.td(2) = c.slot;
        openPopup(m, K::ElementGraphicAltPopup, 205, 40 + kScriptLineHeight * c.row, 30);
        break;
    case CoordinateTest:
        coordinateTestClick(m, c);
        break;
    case Other:
        fneplus2(m, c.slot, 6, 3);
        break;
    default:
        break;
    }
}

// Event control: a target map event, a sub-kind and its parameters.
std::string eventControlDefaults() { return zeroBytes(9); }
void eventControlClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 30)
        openEventTarget(m, c);
    else if (c.x <= 60)
        stepSubKind(m, c);
    else
        eventControlParameters(m, c);
}

// The item branch editor works on a whole copy of the record in gomi; a
// record too short to hold its triples is lengthened with zero bytes first.
void openItemBranch(MAIN& m, const ElementClick& c)
{
    m.gomi = recordHead(m.evea(c.slot), std::max(kItemChoiceHead, byteLength(m.evea(c.slot))));
    m.td(2) = c.slot;
    openPopup(m, K::ItemBranchPopup, 565, 55 + kScriptLineHeight * c.row, 15);
}

// Item choice: five line targets, six item condition triples and a text.
std::string itemChoiceDefaults()
{
    return byteList({kNoLine, kNoLine, kNoLine, kNoLine, kNoLine}) + zeroBytes(18) + oneByte(8) + kntext(u8"※なし※");
}
void itemChoiceClick(MAIN& m, const ElementClick& c)
{
    constexpr int kTextWindow = 50;
    if (c.x <= 149)
        stepTargetColumn(m, c);
    else if (c.x <= 175)
        openItemBranch(m, c);
    else
        openElementTextDialog(m, DialogMode::BranchTextEntry, c.slot, 18, kItemChoiceHead, kTextWindow, 1);
}

// Word condition: two line targets and a word.
std::string wordDefaults() { return byteList({kNoLine, kNoLine, 8}) + kntext(u8"サンダヴ"); }
void wordClick(MAIN& m, const ElementClick& c)
{
    constexpr int kWordWindow = 250;
    if (!stepColumns(m, c, {{29, 2, kNoLine}, {59, 3, kNoLine}}))
        openElementTextDialog(m, DialogMode::ElementTinyTextEntry, c.slot, 6, 4, kWordWindow, 1);
}

// Three-way branch: three values stepped like line targets.
std::string threeWayDefaults() { return byteList({kNoLine, kNoLine, kNoLine}); }
void threeWayClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 89)
        stepTargetColumn(m, c);
}

constexpr ElementRow kRows[] = {
    {30, {eventControlDefaults, eventControlClick}},
    {31, {itemChoiceDefaults, itemChoiceClick}},
    {40, {wordDefaults, wordClick}},
    {41, {threeWayDefaults, threeWayClick}},
};

} // namespace

std::span<const ElementRow> controlElements() { return kRows; }
