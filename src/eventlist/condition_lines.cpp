// Lines of the condition elements (types 17..25, 27 and 28): the two line
// targets, then what the condition tests.

#include "eventlist/element_line_builders.h"

#include "eventlist/line_words.h"
#include "state/element_pool.h"
#include "state/main_state.h"
#include "state/table_entry.h"
#include "state/world_sizes.h"

#include <string_view>

namespace {

constexpr std::u8string_view kAxes[5] = {u8"Ｚ軸", u8"Ｘ軸", u8"Ｙ軸", u8"ｅＸ", u8"ｅＹ"};
constexpr std::u8string_view kFacings[4] = {u8"下向き", u8"上向き", u8"左向き", u8"右向き"};
constexpr std::u8string_view kHpMp[2] = {u8"ＨＰ", u8"ＭＰ"};

// The flags a flag condition tests (two end in a full-width space).
constexpr std::u8string_view kFlags[16] = {
    u8"乗物乗車？", u8"本陣強化１", u8"本陣強化２", u8"本陣転職有", // 0..3
    u8"賞金首強化", u8"魔物図鑑有", u8"持物限界？", u8"戦闘３０↑", // 4..7
    u8"占屋設置済", u8"鍛冶屋設置", u8"性別男？　", u8"複製設置済", // 8..11
    u8"複製中？　", u8"複製完了？", u8"墓地設置済", u8"職杖配OK？", // 12..15
};

// Subjects 0..15 are event pages, 16 outside the world, then layers from 17.
constexpr int kOutsideWorld = kEventPages;
constexpr int kBattleWindow = 50;

// The two line targets every condition shows first.
EventLine conditionTargets(const ElementSource& e)
{
    EventLine line;
    line.number(205, 37, e.byte(2));
    line.number(235, 37, e.byte(3));
    return line;
}

} // namespace

// Item condition: the item's number, kind and name.
EventLine itemConditionLine(MAIN& m, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    const int i = e.byte(4);
    line.text(270, 21, std::to_string(i) + kntext(u8"番"));
    showItem(line, m, i, {320, 21}, {270, 36});
    return line;
}

// Count condition: the count (stored − 1) and the comparison.
EventLine countConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.number(335, 37, e.byte(4) + 1);
    line.text(365, 37, comparisonText(e.byte(5)));
    return line;
}

// Ratio condition: the chance, first number (stored − 1) out of the second (stored − 2).
EventLine ratioConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.number(275, 37, e.byte(4) + 1);
    line.number(345, 37, e.byte(5) + 2);
    return line;
}

// Amount condition: the amount and whether it is taken away.
EventLine amountConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.number(280, 37, pairAt255(e.record, 4));
    line.text(365, 37, e.byte(6) == 0 ? kntext(u8"-") : kntext(u8"奪う"));
    return line;
}

// Position condition: the axis, the value and the comparison.
EventLine positionConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.text(275, 37, tableEntry(kAxes, e.byte(4)));
    line.number(320, 37, e.byte(5));
    line.text(365, 37, comparisonText(e.byte(6)));
    return line;
}

// Page condition: an event page, outside the world, or a layer; and the comparison.
EventLine pageConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    const int subject = e.byte(4);
    if (subject < kEventPages)
        line.text(265, 37, kntext(u8"Page数") + std::to_string(subject));
    else if (subject == kOutsideWorld)
        line.text(265, 37, kntext(u8"世界の外　無効→"));
    else
        line.text(265, 37, kntext(u8"階層") + std::to_string(subject - kOutsideWorld - 1));
    line.text(365, 37, comparisonText(e.byte(5)));
    return line;
}

// World item condition: the world item, the value, the comparison and the item's name.
EventLine worldItemConditionLine(MAIN& m, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.number(280, 21, e.byte(4));
    line.number(329, 21, e.byte(5));
    line.text(374, 21, comparisonText(e.byte(6)));
    line.text(280, 36, worldItemName(m, e.byte(4)));
    return line;
}

// Battle: its text only; the rest shows in its pop-up.
EventLine battleLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.text(293, 37, knmojid(piece(e.record, kBattleTextLengthByte, kBattleWindow), 0));
    return line;
}

// Facing condition: the facing tested.
EventLine facingConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.text(295, 37, tableEntry(kFacings, e.byte(4)));
    return line;
}

// HP/MP condition: a share in quarters (kinds 0, 1) or a number with its
// comparison (kinds 2, 3).
EventLine hpMpConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    const int kind = e.byte(4);
    const bool count = kind == 2 || kind == 3;
    line.text(265, 37, tableEntry(kHpMp, kind % 2) + (count ? kntext(u8"数") : std::string()));
    if (kind == 0 || kind == 1) {
        line.text(320, 37, std::to_string(4 - e.byte(5)) + kntext(u8"/4　以上"));
    } else if (count) {
        line.number(320, 37, e.byte(5));
        line.text(374, 37, comparisonText(e.byte(6)));
    }
    return line;
}

// Flag condition: the flag's name.
EventLine flagConditionLine(MAIN&, const ElementSource& e)
{
    EventLine line = conditionTargets(e);
    line.text(275, 37, tableEntry(kFlags, e.byte(4)));
    return line;
}
