// Lines of the event control, item choice, word condition and three-way
// branch elements (types 30, 31, 40 and 41).

#include "eventlist/element_line_builders.h"

#include "eventlist/line_words.h"

#include "state/main_state.h"
#include "state/table_entry.h"
#include "tables/movement_names.h"
#include "tables/value_references.h"

#include <string_view>

namespace {

// What an event control does with its target event, by sub-kind (byte 5).
enum EventControlKind : int { StartFrom = 0, Act = 1, Move = 2, Graphic = 3, CoordinateTest = 4, Other = 5 };

constexpr std::u8string_view kKindMarks[6] = {u8"始", u8"行", u8"移", u8"画", u8"標", u8"他"};
constexpr std::u8string_view kAxisLetters[2] = {u8"X", u8"Y"};
constexpr std::u8string_view kRelations[3] = {u8"上", u8"下", u8"同"};
constexpr std::u8string_view kOtherActions[4] = {
    u8"イベントを未配置に",
    u8"イベントを主人公位置へ",
    u8"主人公をココ:Ｚ軸無視",
    u8"主人公をココ:Ｚ軸有効",
};

// Movements 45..89 of the movement list stand for the starred event
// movements 98..142.
constexpr int kEventMovements = 45, kStarredOffset = 53;

// The strips of GFevnai that the word condition and the three-way branch
// draw themselves.
constexpr int kWordBannerY = 1020, kThreeWayBannerY = 990;

constexpr int kWordField = 4;

// Numbers of bytes 2.. in 30-pixel columns on the lower text line.
void columns(EventLine& line, const ElementSource& e, int n)
{
    for (int i = 0; i < n; ++i)
        line.number(205 + 30 * i, 37, e.byte(2 + i));
}

} // namespace

// Event control: the sub-kind's mark, the target event's name, then the
// sub-kind's parameters on the upper text line.
EventLine eventControlLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    const int kind = e.byte(5);
    line.text(243, 21, tableEntry(kKindMarks, kind));
    line.text(205, 36, datamido(m, e.byte(2), e.byte(3), e.byte(4)));
    switch (kind) {
    case StartFrom:
        line.text(270, 21, std::to_string(e.byte(6)) + kntext(u8"からイベント開始"));
        break;
    case Act: {
        const int movement = e.byte(6);
        line.text(265, 21, fnomainevM(movement < kEventMovements ? movement : movement + kStarredOffset));
        break;
    }
    case Move:
        // The destination is bytes 6..8, where the location picker writes
        // map, X and Y; byte 2 is the target event's own map.
        line.text(270, 21, kntext(u8"Z:") + std::to_string(e.byte(6)));
        line.text(310, 21, kntext(u8"X:") + std::to_string(e.byte(7)));
        line.text(350, 21, kntext(u8"Y:") + std::to_string(e.byte(8)));
        break;
    case Graphic:
        line.sprite(370, 13, e.byte(6) * 255 + e.byte(7));
        break;
    case CoordinateTest:
        line.text(265, 21, kntext(u8"T:") + std::to_string(e.byte(6)));
        line.text(300, 21, kntext(u8"F:") + std::to_string(e.byte(7)));
        line.text(335, 21, tableEntry(kAxisLetters, e.byte(8)));
        line.text(350, 21, kntext(u8"S:") + std::to_string(e.byte(9)));
        line.text(385, 21, tableEntry(kRelations, e.byte(10)));
        break;
    case Other:
        line.text(270, 21, tableEntry(kOtherActions, e.byte(6)));
        break;
    default:
        break; // a sub-kind from a damaged file has no parameters to show
    }
    return line;
}

// Item choice: the line targets of way 1..3, cancel and none.
EventLine itemChoiceLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    columns(line, e, 5);
    return line;
}

// Word condition: its own banner, two line targets and the word.
EventLine wordConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.banner(kWordBannerY);
    columns(line, e, 2);
    line.text(270, 37, knmojid(piece(e.record, kWordField, kPackedWindow), 0));
    return line;
}

// Three-way branch: its own banner and three values.
EventLine threeWayLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.banner(kThreeWayBannerY);
    columns(line, e, 3);
    return line;
}
