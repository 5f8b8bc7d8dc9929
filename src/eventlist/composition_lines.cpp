// Lines of the picture composition, compare condition, encyclopedia,
// version branch and notice elements (types 42..47). The page draws no
// banner for them: each draws its own piece or none.

#include "eventlist/element_line_builders.h"

#include "eventlist/line_words.h"
#include "state/main_state.h"
#include "state/table_entry.h"
#include "tables/value_references.h"

#include <string_view>

namespace {

// Strips of GFevnai these lines borrow.
constexpr int kCompositionBannerY = 960;
constexpr int kConditionBannerY = 750;    // the compare condition takes the left of type 25's strip
constexpr int kEncyclopediaBannerY = 690; // the encyclopedia condition takes type 23's

constexpr std::u8string_view kVersionTests[4] = {u8"ver2.4以上？", u8"ver2.5以上？", u8"ver3.0以上？",
                                                 u8"ver3.2以上？"};

// What the encyclopedia lines show while the scenario has no encyclopedia.
EventLine encyclopediaUnset()
{
    EventLine line;
    line.text(205, 30, kntext(u8"事典データ未設定"));
    return line;
}

} // namespace

// Picture composition: the banner only; the layers show in its pop-up.
EventLine compositionLine(MAIN&, const ElementSource&)
{
    EventLine line;
    line.banner(kCompositionBannerY);
    return line;
}

// Compare condition: two line targets, the two operands boxed one above the
// other, and the comparison.
EventLine compareConditionLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    line.banner(kConditionBannerY, 60);
    line.stroke(260, 10, 260, 40);
    line.stroke(369, 10, 369, 40);
    line.stroke(370, 10, 370, 40);
    line.stroke(260, 25, 369, 25);
    line.number(205, 37, e.byte(2));
    line.number(235, 37, e.byte(3));
    line.text(262, 20, fnovergomi(m, piece(e.record, 4, 4)));
    line.text(262, 35, fnovergomi(m, piece(e.record, 8, 4)));
    line.text(374, 30, comparisonText(e.byte(12)));
    return line;
}

// Encyclopedia condition: two line targets, the entry, the value compared
// with, the comparison and the entry's name.
EventLine encyclopediaConditionLine(MAIN& m, const ElementSource& e)
{
    if (!encyclopediaSet(m))
        return encyclopediaUnset();
    EventLine line;
    line.banner(kEncyclopediaBannerY);
    line.number(205, 37, e.byte(2));
    line.number(235, 37, e.byte(3));
    line.number(280, 21, e.byte(4));
    line.number(329, 21, e.byte(5));
    line.text(374, 21, comparisonText(e.byte(6)));
    line.text(280, 36, encyclopediaEntryName(m, e.byte(4)));
    return line;
}

// Encyclopedia change: give, take or set, the amount (code + 1 to give or
// take), and the entry.
EventLine encyclopediaChangeLine(MAIN& m, const ElementSource& e)
{
    if (!encyclopediaSet(m))
        return encyclopediaUnset();
    EventLine line;
    line.box(229, 10, 2, 30);
    line.box(359, 10, 2, 30);
    const int mode = e.byte(2);
    line.text(205, 30, giveTakeSetText(mode));
    line.number(365, 37, mode == 0 || mode == 1 ? e.byte(4) + 1 : e.byte(4));
    line.text(235, 22, kntext(u8"事典番号") + std::to_string(e.byte(3)));
    line.text(235, 37, encyclopediaEntryName(m, e.byte(3)));
    return line;
}

// Version branch: the fixed way on to the next line, the line taken when the
// version test holds, and the test.
EventLine versionBranchLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.box(259, 10, 2, 30);
    line.box(319, 10, 2, 30);
    line.text(205, 22, kntext(u8"×（固定）"));
    line.number(205, 37, e.line + 1);
    line.text(265, 22, kntext(u8"○"));
    line.number(265, 37, e.byte(2));
    line.text(325, 37, tableEntry(kVersionTests, e.byte(3)));
    return line;
}

// Notice: its two lines.
EventLine noticeLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    showTwoLines(line, e.record, 2, 205);
    return line;
}
