// Lines of the amount, shop and branch elements (types 9..16, 26 and 29).

#include "eventlist/element_line_builders.h"

#include "eventlist/line_words.h"
#include "state/main_state.h"
#include "tables/value_references.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kShopGoods = 8;            // goods 1..8 in bytes 3..10
constexpr int kFirstLastingOp = 45, kLastLastingOp = 92; // CP operations without targets 3 and 4
constexpr int kAnyone = 10;

// Line targets 1..n from byte 2, 30 pixels apart on the lower text line.
void targets(EventLine& line, const ElementSource& e, int n)
{
    for (int t = 1; t <= n; ++t)
        line.number(205 + 30 * (t - 1), 37, e.byte(1 + t));
}

// A code of the ten-slot list: "-", "e", a number 0..25 or "S" and 0..
std::string codeText(int c)
{
    if (c == 0)
        return kntext(u8"-");
    if (c == 1)
        return kntext(u8"e");
    if (c < 28)
        return std::to_string(c - 2);
    return kntext(u8"S") + std::to_string(c - 28);
}

} // namespace

// Amount with line: the amount and the line taken.
EventLine amountWithLineLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.number(300, 37, pairAt255(e.record, 2));
    line.text(205, 37, offsetTargetText(e.byte(4)));
    return line;
}

// Shop: how many of its goods are items that exist, and the line taken.
EventLine shopLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    // The count byte of a damaged record may claim more goods than the eight
    // the record holds; only the eight are looked at.
    const int count = std::min(e.byte(2), kShopGoods);
    int existing = 0;
    for (int g = 1; g <= count; ++g)
        if (scenarioItem(m, e.byte(2 + g)))
            ++existing;
    line.number(320, 37, existing);
    line.text(205, 37, offsetTargetText(e.byte(11)));
    return line;
}

// Ten-slot code list: the selector and the ten codes.
EventLine codeListLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.number(201, 37, e.byte(2));
    for (int s = 0; s < 10; ++s)
        line.text(211 + 19 * s, 37, codeText(e.byte(3 + s)));
    return line;
}

// Amount change: give, take or set, and the amount.
EventLine amountChangeLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.text(205, 37, giveTakeSetText(e.byte(2)));
    line.number(300, 37, pairAt255(e.record, 3));
    return line;
}

// World item change: give, take or set, the world item and the amount (stored − 1).
EventLine worldItemChangeLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    line.text(205, 37, giveTakeSetText(e.byte(2)));
    line.text(240, 37, std::to_string(e.byte(3)) + kntext(u8" ") + worldItemName(m, e.byte(3)));
    line.number(365, 37, e.byte(4) + 1);
    return line;
}

// HP/MP change: give, take or set, HP or MP, and the amount.
EventLine hpMpChangeLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.text(205, 37, giveTakeSetText(e.byte(2)));
    line.text(240, 37, e.byte(3) == 0 ? kntext(u8"ＨＰ") : kntext(u8"ＭＰ"));
    line.number(355, 37, e.byte(4));
    return line;
}

// CP branch: four line targets and the CP operation; the lasting operations
// use only the first two targets.
EventLine cpBranchLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    const int op = e.byte(6);
    const bool twoWays = op >= kFirstLastingOp && op <= kLastLastingOp;
    for (int t = 1; t <= 4; ++t)
        line.text(205 + 30 * (t - 1), 37, twoWays && t > 2 ? kntext(u8"-") : std::to_string(e.byte(1 + t)));
    line.text(330, 37, fnomainevcp(op));
    return line;
}

// Choice message: four line targets and the face picture (its texts are not shown).
EventLine choiceMessageLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    targets(line, e, 4);
    showFace(line, faceCode(e.record, 6, byteLength(e.record)), {334, 13}, {335, 30});
    return line;
}

// Five-way branch: five line targets and who chooses.
EventLine fiveWayLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    targets(line, e, 5);
    if (e.byte(7) == kAnyone)
        line.text(355, 37, kntext(u8"誰でも"));
    else
        line.number(370, 37, e.byte(7));
    return line;
}

// Item offer: three line targets, the item and the number asked for.
EventLine itemOfferLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    targets(line, e, 3);
    const int i = e.byte(5);
    line.text(295, 20, std::to_string(i) + kntext(u8"番"));
    const std::string* item = scenarioItem(m, i);
    line.text(295, 37, item ? itemName(*item) : kntext(u8"empty"));
    line.number(355, 22, pairAt255(e.record, 6));
    return line;
}
