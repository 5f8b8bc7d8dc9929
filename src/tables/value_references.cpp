#include "tables/value_references.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/table_entry.h"
#include "tables/cp_kinds.h"

#include <iterator>
#include <string_view>

namespace {

// The kinds of a value reference (its first byte).
enum ReferenceKind : int {
    HeroValue = 0,
    EventX = 1,
    EventY = 2,
    EventStart = 3,
    ConstantValue = 4,
    ClockValue = 5,
};

// Hero values by their second byte, 0..19; 10..17 are the world items and are
// built from the item's name.
constexpr int kFirstWorldItem = 10;
constexpr std::u8string_view kHeroValues[20] = {
    u8"主人公のＬＶ",         //  0 level
    u8"主人公のＨＰ",         //  1
    u8"主人公のＭＰ",         //  2
    u8"主人公の攻撃力",       //  3 attack
    u8"主人公の防御力",       //  4 defence
    u8"主人公のＺ軸の値",     //  5
    u8"主人公のＸ軸の値",     //  6
    u8"主人公のＹ軸の値",     //  7
    u8"主人公の所持金",       //  8 money
    u8"主人公のいる階層",     //  9 layer
    u8"", u8"", u8"", u8"",   // 10..13 world items
    u8"", u8"", u8"", u8"",   // 14..17 world items
    u8"現在のpage",           // 18 current event page
    u8"主人公の持ち物数",     // 19 number of items held
};

// Clock values by their second byte.
constexpr std::u8string_view kClockValues[7] = {
    u8"現在の年",      // 0 year
    u8"現在の月(12)",  // 1 month
    u8"現在の日(31)",  // 2 day
    u8"現在の時(24)",  // 3 hour
    u8"現在の分(60)",  // 4 minute
    u8"現在の秒(60)",  // 5 second
    u8"現在の曜日(7)", // 6 weekday
};

// The letter after an event's name: X, Y, start.
constexpr std::u8string_view kPositionLetters[3] = {u8"Ｘ", u8"Ｙ", u8"始"};

// The fixed CP operations 89..94.
constexpr int kFirstFixedOperation = 89;
constexpr std::u8string_view kFixedOperations[6] = {
    u8"永続-LV制限", // 89
    u8"永続-全て",   // 90
    u8"永-マイナス", // 91
    u8"永-プラス",   // 92
    u8"マイナス",    // 93
    u8"プラス",      // 94
};

std::string heroValue(MAIN& m, int which)
{
    if (which >= kFirstWorldItem && which < kFirstWorldItem + kWorldItems) {
        const int item = which - kFirstWorldItem;
        return kntext(u8"w") + std::to_string(item) + kntext(u8"：") + m.ein(item, 0);
    }
    return tableEntry(kHeroValues, which);
}

// The event's name (or "名無し"), then the letter of the position kind.
std::string eventPosition(MAIN& m, int kind, int map, int area, int number)
{
    return datamido(m, map, area, number) + kntext(kPositionLetters[kind - EventX]);
}

} // namespace

// The name of a CP operation, as the CP branch element and its pop-ups show it.
std::string fnomainevcp(int n)
{
    if (n < 45)
        return datacp(n);
    if (n >= kFirstFixedOperation && n < kFirstFixedOperation + int(std::size(kFixedOperations)))
        return kntext(kFixedOperations[n - kFirstFixedOperation]);
    return kntext(u8"永続-") + datacp(n % 45);
}

// The text of one operand of a compare condition. A reference to an event
// outside the map-event table names no event and reads as an unnamed one.
std::string fnovergomi(MAIN& m, std::string_view reference)
{
    const int b1 = byteAt(reference, 1), b2 = byteAt(reference, 2);
    const int b3 = byteAt(reference, 3), b4 = byteAt(reference, 4);
    switch (b1) {
    case HeroValue:
        return heroValue(m, b2);
    case EventX:
    case EventY:
    case EventStart:
        return eventPosition(m, b1, b2, b3, b4);
    case ConstantValue:
        return std::to_string(b2 * 256 + b3);
    case ClockValue:
        return tableEntry(kClockValues, b2);
    default:
        return {};
    }
}

// The name of a map event for script lines, the panel and the pop-ups.
std::string datamido(MAIN& m, int map, int area, int number)
{
    const bool inTable = map >= 0 && map < m.mido.extent(0) && area >= 0 && area < m.mido.extent(1) &&
                         number >= 0 && number < m.mido.extent(2);
    if (!inTable || m.mido(map, area, number).empty())
        return kntext(u8"名無し");
    return m.mido(map, area, number);
}
