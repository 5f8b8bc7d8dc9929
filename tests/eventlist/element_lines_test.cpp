// The wording of every element type's line, with new records, typical
// values and boundary values, as exact byte texts at their line positions;
// then the pictures, banner pieces and strokes that some types draw.

#include "eventlist/element_lines.h"
#include "eventlist/line_fixture.h"

#include "state/byte_text.h"

namespace {

// One row of an element table: a label that SCOPED_TRACE shows on failure, the raw record whose
// first byte is the element type, the texts the line must show, and the line position. The
// position defaults to 0, and only the version branch rows set it (to 7 and 99).
struct ElementCase {
    const char* what;
    std::string record;
    std::vector<ShownText> texts;
    int line = 0;
};

using ElementLines = LineTest;

// Short name for kntext, so the tables can mix u8 literals with byte values when building records.
std::string lit(std::u8string_view s) { return kntext(s); }

// Runs a table of cases.
void expectCases(MAIN& m, const std::vector<ElementCase>& cases)
{
    // Each case is traced with its label, so a failure names the row rather than only the table.
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectTexts(elementLine(m, c.record, c.line), c.texts);
    }
}

// The location triple that records with zero location bytes show at x 285, 315 and 355. The new
// warp, kept vehicle and object change rows reuse it.
const std::vector<ShownText> kZeroLocation = {{285, 37, u8"0"}, {315, 37, u8"0"}, {355, 37, u8"0"}};

// Takes a by value and appends b to that copy, so shared lists such as kZeroLocation or targets
// can be extended inline without being changed.
std::vector<ShownText> join(std::vector<ShownText> a, const std::vector<ShownText>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records of types 0 to 8. Rows named new use the all-zero or default record, and rows named past
// a list use numbers beyond the named entries, which the expectations show as empty or unnamed.
// For item removal, byte 1 values 0 and 1 each add a mark at 265, 30, while 2 adds none.
TEST_F(ElementLines, LocationMessageAndPictureElements)
{
    // The default message record. Its line shows the literal on the first row and the face word at
    // 215, 30. A record of the type byte alone still shows that face word.
    const std::string defaultMessage = bytes({3, 8}) + lit(u8"※なし※") + bytes({0, 0, 0, 0, 0, 0});
    // Worked values: in the warp 0, 4, 149, 3, 1, 172, the last two bytes show as 0 and 171, one
    // less each, and 0 shows as -. A picture change with byte 3 of 200 shows 199, while bytes 6
    // and 0 pick the hero and this event. An event call's last byte from 1 to 10 shows as S0 to
    // S9, and 0 and 11 get their own marks.
    expectCases(m, {
        {"new warp", bytes({0, 0, 0, 0, 0, 0}), join({{240, 22, u8"-"}, {340, 22, u8"-"}}, kZeroLocation)},
        {"warp with transition 0 and the last sound", bytes({0, 4, 149, 3, 1, 172}),
         {{240, 22, u8"0"}, {340, 22, u8"171"}, {285, 37, u8"4"}, {315, 37, u8"149"}, {355, 37, u8"3"}}},
        {"chip change", bytes({1, 2, 10, 20, 0, 250}), {{285, 37, u8"2"}, {315, 37, u8"10"}, {355, 37, u8"20"}}},
        {"vehicle kept", bytes({2, 0, 0, 0, 7}), join({{235, 37, u8"不変"}}, kZeroLocation)},
        {"vehicle picture", bytes({2, 1, 2, 3, 6}), {{285, 37, u8"1"}, {315, 37, u8"2"}, {355, 37, u8"3"}}},
        {"new message", defaultMessage, {{260, 22, u8"※なし※"}, {215, 30, u8"なし"}}},
        {"message with two lines and a face",
         bytes({3}) + packFields({lit(u8"こんにちは"), lit(u8"元気？"), lit(u8"三行目"), "", ""}) + pair255(6005),
         {{260, 22, u8"こんにちは"}, {260, 37, u8"元気？"}}},
        {"message whose face is code 0", bytes({3}) + packFields({lit(u8"やあ"), "", "", "", ""}) + bytes({0, 0}),
         {{260, 22, u8"やあ"}, {215, 30, u8"なし"}}},
        {"message cut short", bytes({3}), {{215, 30, u8"なし"}}},
        {"new picture change", bytes({4, 0, 0, 0, 0, 0}), {{270, 36, u8"このイベント"}}},
        {"picture change of the hero", bytes({4, 0, 0, 6, 0, 0}), {{270, 36, u8"主人公画像(透明はなし)"}}},
        {"picture change of a named map event", bytes({4, 23, 135, 2, 2, 3}),
         {{270, 21, u8"1"}, {300, 21, u8"2"}, {325, 21, u8"3"}, {270, 36, u8"村長"}}},
        {"picture change of map event 2, 4, 5", bytes({4, 0, 0, 3, 4, 5}),
         {{270, 21, u8"2"}, {300, 21, u8"4"}, {325, 21, u8"5"}, {270, 36, u8"名無し"}}},
        {"picture change naming a map past the five", bytes({4, 0, 0, 200, 9, 250}),
         {{270, 21, u8"199"}, {300, 21, u8"9"}, {325, 21, u8"250"}, {270, 36, u8"名無し"}}},
        {"local warp", bytes({5, 3, 0, 149}), {{285, 37, u8"3"}, {315, 37, u8"0"}, {355, 37, u8"149"}}},
        {"event call from the start", bytes({6, 1, 2, 3, 0}),
         {{255, 21, u8"1"}, {285, 21, u8"2"}, {310, 21, u8"3"}, {350, 21, u8"始"}, {270, 36, u8"村長"}}},
        {"event call at bookmark 9", bytes({6, 0, 0, 0, 10}),
         {{255, 21, u8"0"}, {285, 21, u8"0"}, {310, 21, u8"0"}, {350, 21, u8"S9"}, {270, 36, u8"名無し"}}},
        {"event call erased", bytes({6, 0, 0, 0, 11}),
         {{255, 21, u8"0"}, {285, 21, u8"0"}, {310, 21, u8"0"}, {350, 21, u8"消"}, {270, 36, u8"名無し"}}},
        {"event call outside the map-event table", bytes({6, 9, 9, 250, 1}),
         {{255, 21, u8"9"}, {285, 21, u8"9"}, {310, 21, u8"250"}, {350, 21, u8"S0"}, {270, 36, u8"名無し"}}},
        {"object change to no object", bytes({7, 0, 1, 2, 0, 0}),
         {{235, 37, u8"無し"}, {285, 37, u8"0"}, {315, 37, u8"1"}, {355, 37, u8"2"}}},
        {"object change", bytes({7, 0, 0, 0, 0, 21}), kZeroLocation},
        {"item removal", bytes({8, 0, 5}),
         {{290, 21, u8"5番"}, {340, 21, u8"武器"}, {290, 36, u8"銅の剣"}, {265, 30, u8"失"}}},
        {"item removal of an empty slot", bytes({8, 1, 7}), {{290, 21, u8"7番"}, {290, 36, u8"empty"}, {265, 30, u8"削"}}},
        {"item removal past the item list", bytes({8, 2, 250}), {{290, 21, u8"250番"}, {290, 36, u8"empty"}}},
    });
}

// Records of types 9 to 16, 26 and 29, which carry amounts, goods, codes or branch targets.
TEST_F(ElementLines, AmountShopAndBranchElements)
{
    const std::string shopOf3 = bytes({10, 3, 5, 7, 9, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    // A damaged count: the goods beyond the eight, the line target and the
    // price steps must not be taken for goods (item 0 and 5 exist).
    const std::string shopOf200 = bytes({10, 200, 5, 5, 5, 5, 5, 5, 5, 5, 0, 5, 5, 5, 5, 5, 5, 5, 5});
    // A new choice message: four targets of 100, then the default literal and a zeroed tail. Its
    // line shows the four hundreds and the face word at 335, 30.
    const std::string defaultChoice = bytes({16, 100, 100, 100, 100, 8}) + lit(u8"※なし※") + bytes({0, 0, 0, 0, 0, 0});
    // The four target texts at x 205, 235, 265 and 295 that default records of the branch types
    // show.
    const std::vector<ShownText> hundreds4 = {{205, 37, u8"100"}, {235, 37, u8"100"}, {265, 37, u8"100"},
                                              {295, 37, u8"100"}};
    // Two-byte amounts read as high * 255 + low: 235, 75 gives 235 * 255 + 75 = 60000, and 0, 1
    // gives 1. In the code list, 0 shows -, 1 shows e, 2 to 27 show value - 2, and 28 up show S
    // then value - 28, so 255 gives S227. A world item amount byte of 254 shows 255, and a line
    // byte of 101 shows 100.
    expectCases(m, {
        {"new amount with line", bytes({9, 0, 1, 0}), {{300, 37, u8"1"}, {205, 37, u8"なし"}}},
        {"amount with line to line 0", bytes({9, 0, 1, 1}), {{300, 37, u8"1"}, {205, 37, u8"0"}}},
        {"amount with line past the last line", bytes({9, 235, 75, 101}), {{300, 37, u8"60000"}, {205, 37, u8"100"}}},
        {"new shop", bytes({10}) + std::string(18, '\0'), {{320, 37, u8"0"}, {205, 37, u8"なし"}}},
        {"shop of three goods, one slot empty", shopOf3, {{320, 37, u8"2"}, {205, 37, u8"2"}}},
        {"shop claiming 200 goods", shopOf200, {{320, 37, u8"8"}, {205, 37, u8"なし"}}},
        {"new code list", bytes({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         {{201, 37, u8"0"}, {211, 37, u8"-"}, {230, 37, u8"-"}, {249, 37, u8"-"}, {268, 37, u8"-"}, {287, 37, u8"-"},
          {306, 37, u8"-"}, {325, 37, u8"-"}, {344, 37, u8"-"}, {363, 37, u8"-"}, {382, 37, u8"-"}}},
        {"code list codes", bytes({11, 4, 1, 2, 27, 28, 32, 255, 0, 0, 0, 0}),
         {{201, 37, u8"4"}, {211, 37, u8"e"}, {230, 37, u8"0"}, {249, 37, u8"25"}, {268, 37, u8"S0"}, {287, 37, u8"S4"},
          {306, 37, u8"S227"}, {325, 37, u8"-"}, {344, 37, u8"-"}, {363, 37, u8"-"}, {382, 37, u8"-"}}},
        {"new amount change", bytes({12, 0, 0, 1}), {{205, 37, u8"授与"}, {300, 37, u8"1"}}},
        {"amount change with a mode from a file", bytes({12, 5, 235, 75}), {{205, 37, u8"固定"}, {300, 37, u8"60000"}}},
        {"world item change", bytes({13, 0, 2, 0}), {{205, 37, u8"授与"}, {240, 37, u8"2 金の鍵"}, {365, 37, u8"1"}}},
        {"world item change of an unnamed item", bytes({13, 1, 7, 254}),
         {{205, 37, u8"剥奪"}, {240, 37, u8"7 "}, {365, 37, u8"255"}}},
        {"world item change past the world items", bytes({13, 2, 200, 0}),
         {{205, 37, u8"固定"}, {240, 37, u8"200 "}, {365, 37, u8"1"}}},
        {"HP change", bytes({14, 2, 0, 255}), {{205, 37, u8"固定"}, {240, 37, u8"ＨＰ"}, {355, 37, u8"255"}}},
        {"MP change from a file", bytes({14, 0, 7, 0}), {{205, 37, u8"授与"}, {240, 37, u8"ＭＰ"}, {355, 37, u8"0"}}},
        {"new CP branch", bytes({15, 100, 100, 100, 100, 0}), join(hundreds4, {{330, 37, u8"猛毒"}})},
        {"CP branch on a lasting operation", bytes({15, 1, 2, 3, 4, 45}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {265, 37, u8"-"}, {295, 37, u8"-"}, {330, 37, u8"永続-猛毒"}}},
        {"CP branch on operation 92", bytes({15, 1, 2, 3, 4, 92}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {265, 37, u8"-"}, {295, 37, u8"-"}, {330, 37, u8"永-プラス"}}},
        {"CP branch on operation 93", bytes({15, 1, 2, 3, 4, 93}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {265, 37, u8"3"}, {295, 37, u8"4"}, {330, 37, u8"マイナス"}}},
        {"new choice message", defaultChoice, join(hundreds4, {{335, 30, u8"なし"}})},
        {"choice message with a face",
         bytes({16, 1, 2, 3, 4}) + packFields({lit(u8"はい"), lit(u8"いいえ"), "", lit(u8"たぶん"), ""}) + pair255(2100),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {265, 37, u8"3"}, {295, 37, u8"4"}}},
        {"new five-way branch", bytes({26, 100, 100, 100, 100, 100, 0}),
         join(hundreds4, {{325, 37, u8"100"}, {370, 37, u8"0"}})},
        {"five-way branch for anyone", bytes({26, 0, 1, 2, 3, 4, 10}),
         {{205, 37, u8"0"}, {235, 37, u8"1"}, {265, 37, u8"2"}, {295, 37, u8"3"}, {325, 37, u8"4"}, {355, 37, u8"誰でも"}}},
        {"five-way branch selector 9", bytes({26, 0, 1, 2, 3, 4, 9}),
         {{205, 37, u8"0"}, {235, 37, u8"1"}, {265, 37, u8"2"}, {295, 37, u8"3"}, {325, 37, u8"4"}, {370, 37, u8"9"}}},
        {"new item offer", bytes({29, 100, 100, 100, 0, 0, 0}),
         {{205, 37, u8"100"}, {235, 37, u8"100"}, {265, 37, u8"100"}, {295, 20, u8"0番"}, {295, 37, u8"パン"},
          {355, 22, u8"0"}}},
        {"item offer of an empty slot", bytes({29, 1, 2, 3, 7, 235, 75}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {265, 37, u8"3"}, {295, 20, u8"7番"}, {295, 37, u8"empty"},
          {355, 22, u8"60000"}}},
        {"item offer past the item list", bytes({29, 1, 2, 3, 230, 0, 5}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {265, 37, u8"3"}, {295, 20, u8"230番"}, {295, 37, u8"empty"},
          {355, 22, u8"5"}}},
    });
}

// Condition records of types 17 to 28. Each starts with the two branch targets after the type
// byte.
TEST_F(ElementLines, ConditionElements)
{
    // The two branch targets that every condition row starts with, both 100 in new records.
    const std::vector<ShownText> targets = {{205, 37, u8"100"}, {235, 37, u8"100"}};
    // A new battle: targets 100 and 100, seven zero bytes, then byte 4, the name literal and a
    // short tail. Only the name is expected beside the targets.
    const std::string defaultBattle = bytes({24, 100, 100, 0, 0, 0, 0, 0, 0, 0, 4}) + lit(u8"無し") + bytes({0, 100});
    // Worked values: a count byte of 29 shows 30. Ratio bytes 0, 0 show 1 in 2, and 8, 8 show 9 in
    // 10. Page byte 15 shows page 15, 16 shows the outside-the-world text, and 26 shows layer 9.
    // HP/MP share byte 0 shows 4/4, and 3 shows 1/4. Comparison 3, axis 5, facing 4 and flag 16
    // each leave their word out.
    expectCases(m, {
        {"item condition", bytes({17, 100, 100, 5}),
         join(targets, {{270, 21, u8"5番"}, {320, 21, u8"武器"}, {270, 36, u8"銅の剣"}})},
        {"item condition on an empty slot", bytes({17, 0, 1, 12}),
         {{205, 37, u8"0"}, {235, 37, u8"1"}, {270, 21, u8"12番"}, {270, 36, u8"empty"}}},
        {"item condition past the item list", bytes({17, 0, 1, 255}),
         {{205, 37, u8"0"}, {235, 37, u8"1"}, {270, 21, u8"255番"}, {270, 36, u8"empty"}}},
        {"new count condition", bytes({18, 100, 100, 0, 0}), join(targets, {{335, 37, u8"1"}, {365, 37, u8"以上"}})},
        {"count condition 30, equal", bytes({18, 100, 100, 29, 2}), join(targets, {{335, 37, u8"30"}, {365, 37, u8"同じ"}})},
        {"count condition with comparison 3", bytes({18, 100, 100, 0, 3}), join(targets, {{335, 37, u8"1"}})},
        {"new ratio condition", bytes({19, 100, 100, 0, 0}), join(targets, {{275, 37, u8"1"}, {345, 37, u8"2"}})},
        {"ratio condition 9 in 10", bytes({19, 100, 100, 8, 8}), join(targets, {{275, 37, u8"9"}, {345, 37, u8"10"}})},
        {"new amount condition", bytes({20, 100, 100, 0, 1, 0}), join(targets, {{280, 37, u8"1"}, {365, 37, u8"-"}})},
        {"amount condition taking", bytes({20, 100, 100, 235, 75, 1}),
         join(targets, {{280, 37, u8"60000"}, {365, 37, u8"奪う"}})},
        {"new position condition", bytes({21, 100, 100, 0, 0, 0}),
         join(targets, {{275, 37, u8"Ｚ軸"}, {320, 37, u8"0"}, {365, 37, u8"以上"}})},
        {"position condition eY", bytes({21, 100, 100, 4, 149, 1}),
         join(targets, {{275, 37, u8"ｅＹ"}, {320, 37, u8"149"}, {365, 37, u8"以下"}})},
        {"position condition with axis 5", bytes({21, 100, 100, 5, 0, 0}),
         join(targets, {{320, 37, u8"0"}, {365, 37, u8"以上"}})},
        {"new page condition", bytes({22, 100, 100, 0, 0}), join(targets, {{265, 37, u8"Page数0"}, {365, 37, u8"以上"}})},
        {"page condition 15", bytes({22, 100, 100, 15, 1}), join(targets, {{265, 37, u8"Page数15"}, {365, 37, u8"以下"}})},
        {"page condition outside the world", bytes({22, 100, 100, 16, 2}),
         join(targets, {{265, 37, u8"世界の外　無効→"}, {365, 37, u8"同じ"}})},
        {"page condition layer 9", bytes({22, 100, 100, 26, 0}), join(targets, {{265, 37, u8"階層9"}, {365, 37, u8"以上"}})},
        {"new world item condition", bytes({23, 100, 100, 0, 0, 0}),
         join(targets, {{280, 21, u8"0"}, {329, 21, u8"0"}, {374, 21, u8"以上"}})},
        {"world item condition", bytes({23, 100, 100, 2, 255, 2}),
         join(targets, {{280, 21, u8"2"}, {329, 21, u8"255"}, {374, 21, u8"同じ"}, {280, 36, u8"金の鍵"}})},
        {"world item condition past the world items", bytes({23, 100, 100, 200, 1, 0}),
         join(targets, {{280, 21, u8"200"}, {329, 21, u8"1"}, {374, 21, u8"以上"}})},
        {"new battle", defaultBattle, join(targets, {{293, 37, u8"無し"}})},
        {"battle with a name", bytes({24, 3, 4, 0, 0, 0, 0, 0, 0, 0, 6}) + lit(u8"魔王戦") + bytes({5, 9, 1}),
         {{205, 37, u8"3"}, {235, 37, u8"4"}, {293, 37, u8"魔王戦"}}},
        {"new facing condition", bytes({25, 100, 100, 0}), join(targets, {{295, 37, u8"下向き"}})},
        {"facing condition right", bytes({25, 100, 100, 3}), join(targets, {{295, 37, u8"右向き"}})},
        {"facing condition 4", bytes({25, 100, 100, 4}), targets},
        {"new HP/MP condition", bytes({27, 100, 100, 0, 0}), join(targets, {{265, 37, u8"ＨＰ"}, {320, 37, u8"4/4　以上"}})},
        {"MP share", bytes({27, 100, 100, 1, 3}), join(targets, {{265, 37, u8"ＭＰ"}, {320, 37, u8"1/4　以上"}})},
        {"MP number", bytes({27, 100, 100, 3, 50, 1}),
         join(targets, {{265, 37, u8"ＭＰ数"}, {320, 37, u8"50"}, {374, 37, u8"以下"}})},
        {"HP number without byte 6", bytes({27, 100, 100, 2, 7}),
         join(targets, {{265, 37, u8"ＨＰ数"}, {320, 37, u8"7"}, {374, 37, u8"以上"}})},
        {"new flag condition", bytes({28, 100, 100, 0, 0}), join(targets, {{275, 37, u8"乗物乗車？"}})},
        {"flag condition 10", bytes({28, 100, 100, 10, 0}), join(targets, {{275, 37, u8"性別男？　"}})},
        {"flag condition 15", bytes({28, 100, 100, 15, 0}), join(targets, {{275, 37, u8"職杖配OK？"}})},
        {"flag condition 16", bytes({28, 100, 100, 16, 0}), targets},
    });
}

TEST_F(ElementLines, EventControlItemChoiceWordAndThreeWay)
{
    // The sub-kind in byte 4 picks the mark at 243, 21. Values 0 to 5 each have one, while 6 shows
    // only the event's name. A record of type 30 alone gives the same line as a new one. In the
    // coordinate test, axis byte 2 and comparison 3 drop the axis letter and the comparison mark.
    expectCases(m, {
        {"new event control", bytes({30, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         {{243, 21, u8"始"}, {205, 36, u8"名無し"}, {270, 21, u8"0からイベント開始"}}},
        {"event control action 44", bytes({30, 1, 2, 3, 1, 44, 0, 0, 0, 0}),
         {{243, 21, u8"行"}, {205, 36, u8"村長"}, {265, 21, u8"44イベント点滅+右下移動"}}},
        {"event control action 46", bytes({30, 1, 2, 3, 1, 46, 0, 0, 0, 0}),
         {{243, 21, u8"行"}, {205, 36, u8"村長"}, {265, 21, u8"99☆イベント向固定下移動"}}},
        // The destination's map is byte 6 (where the picker writes it), not
        // the target event's map in byte 2.
        {"event control move", bytes({30, 1, 2, 3, 2, 3, 40, 50, 0, 0}),
         {{243, 21, u8"移"}, {205, 36, u8"村長"}, {270, 21, u8"Z:3"}, {310, 21, u8"X:40"}, {350, 21, u8"Y:50"}}},
        {"event control graphic", bytes({30, 0, 0, 0, 3, 8, 60, 0, 0, 0}), {{243, 21, u8"画"}, {205, 36, u8"名無し"}}},
        {"event control coordinate test, just entered", bytes({30, 0, 0, 0, 4, 100, 100, 0, 0, 0}),
         {{243, 21, u8"標"}, {205, 36, u8"名無し"}, {265, 21, u8"T:100"}, {300, 21, u8"F:100"}, {335, 21, u8"X"},
          {350, 21, u8"S:0"}, {385, 21, u8"上"}}},
        {"event control coordinate test on Y, equal", bytes({30, 0, 0, 0, 4, 5, 6, 1, 149, 2}),
         {{243, 21, u8"標"}, {205, 36, u8"名無し"}, {265, 21, u8"T:5"}, {300, 21, u8"F:6"}, {335, 21, u8"Y"},
          {350, 21, u8"S:149"}, {385, 21, u8"同"}}},
        {"event control coordinate test from a file", bytes({30, 0, 0, 0, 4, 5, 6, 2, 0, 3}),
         {{243, 21, u8"標"}, {205, 36, u8"名無し"}, {265, 21, u8"T:5"}, {300, 21, u8"F:6"}, {350, 21, u8"S:0"}}},
        {"event control other", bytes({30, 0, 0, 0, 5, 0, 0, 0, 0, 0}),
         {{243, 21, u8"他"}, {205, 36, u8"名無し"}, {270, 21, u8"イベントを未配置に"}}},
        {"event control other 3", bytes({30, 0, 0, 0, 5, 3, 0, 0, 0, 0}),
         {{243, 21, u8"他"}, {205, 36, u8"名無し"}, {270, 21, u8"主人公をココ:Ｚ軸有効"}}},
        {"event control other 4", bytes({30, 0, 0, 0, 5, 4, 0, 0, 0, 0}), {{243, 21, u8"他"}, {205, 36, u8"名無し"}}},
        {"event control sub-kind 6", bytes({30, 0, 0, 0, 6, 1, 1, 1, 1, 1}), {{205, 36, u8"名無し"}}},
        {"event control cut short", bytes({30}),
         {{243, 21, u8"始"}, {205, 36, u8"名無し"}, {270, 21, u8"0からイベント開始"}}},
        {"new item choice", bytes({31, 100, 100, 100, 100, 100}) + std::string(18, '\0') + bytes({8}) + lit(u8"※なし※"),
         {{205, 37, u8"100"}, {235, 37, u8"100"}, {265, 37, u8"100"}, {295, 37, u8"100"}, {325, 37, u8"100"}}},
        {"new word condition", bytes({40, 100, 100, 8}) + lit(u8"サンダヴ"),
         {{205, 37, u8"100"}, {235, 37, u8"100"}, {270, 37, u8"サンダヴ"}}},
        {"word condition with no word", bytes({40, 1, 2, 0}), {{205, 37, u8"1"}, {235, 37, u8"2"}}},
        {"new three-way branch", bytes({41, 100, 100, 100}),
         {{205, 37, u8"100"}, {235, 37, u8"100"}, {265, 37, u8"100"}}},
    });
}

TEST_F(ElementLines, CompositionComparisonEncyclopediaVersionAndNotice)
{
    expectCases(m, {
        {"picture composition", bytes({42}) + std::string(65, '\0'), {}},
        {"new compare condition", bytes({43, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         {{205, 37, u8"100"}, {235, 37, u8"100"}, {262, 20, u8"主人公のＬＶ"}, {262, 35, u8"主人公のＬＶ"},
          {374, 30, u8"以上"}}},
        {"compare condition of an event's X and a constant", bytes({43, 1, 2, 1, 1, 2, 3, 4, 1, 44, 0, 3}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {262, 20, u8"村長Ｘ"}, {262, 35, u8"300"}}},
        {"compare condition cut short", bytes({43}),
         {{205, 37, u8"0"}, {235, 37, u8"0"}, {262, 20, u8"主人公のＬＶ"}, {262, 35, u8"主人公のＬＶ"},
          {374, 30, u8"以上"}}},
        {"new encyclopedia condition", bytes({44, 100, 100, 0, 0, 0}),
         {{205, 37, u8"100"}, {235, 37, u8"100"}, {280, 21, u8"0"}, {329, 21, u8"0"}, {374, 21, u8"以上"},
          {280, 36, u8"銅の剣"}}},
        {"encyclopedia condition on an empty slot", bytes({44, 1, 2, 1, 99, 1}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {280, 21, u8"1"}, {329, 21, u8"99"}, {374, 21, u8"以下"},
          {280, 36, u8"empty"}}},
        {"encyclopedia condition one past the last entry", bytes({44, 1, 2, 3, 0, 2}),
         {{205, 37, u8"1"}, {235, 37, u8"2"}, {280, 21, u8"3"}, {329, 21, u8"0"}, {374, 21, u8"同じ"},
          {280, 36, u8"データなし"}}},
        {"new encyclopedia change", bytes({45, 0, 0, 0}),
         {{205, 30, u8"授与"}, {365, 37, u8"1"}, {235, 22, u8"事典番号0"}, {235, 37, u8"銅の剣"}}},
        {"encyclopedia change setting 0", bytes({45, 2, 2, 0}),
         {{205, 30, u8"固定"}, {365, 37, u8"0"}, {235, 22, u8"事典番号2"}, {235, 37, u8"薬草"}}},
        {"encyclopedia change taking 100", bytes({45, 1, 99, 99}),
         {{205, 30, u8"剥奪"}, {365, 37, u8"100"}, {235, 22, u8"事典番号99"}, {235, 37, u8"データなし"}}},
        {"new version branch on line 7", bytes({46, 0, 0}),
         {{205, 22, u8"×（固定）"}, {205, 37, u8"8"}, {265, 22, u8"○"}, {265, 37, u8"0"}, {325, 37, u8"ver2.4以上？"}},
         7},
        {"version branch 3.2", bytes({46, 100, 3}),
         {{205, 22, u8"×（固定）"}, {205, 37, u8"1"}, {265, 22, u8"○"}, {265, 37, u8"100"}, {325, 37, u8"ver3.2以上？"}}},
        {"version branch test 4", bytes({46, 5, 4}),
         {{205, 22, u8"×（固定）"}, {205, 37, u8"100"}, {265, 22, u8"○"}, {265, 37, u8"5"}}, 99},
        {"new notice", bytes({47, 6}) + lit(u8"注意！") + bytes({0}), {{205, 22, u8"注意！"}}},
        {"notice of two lines", bytes({47}) + packFields({lit(u8"足元に"), lit(u8"気をつけて")}),
         {{205, 22, u8"足元に"}, {205, 37, u8"気をつけて"}}},
    });
}

// Without an encyclopedia (wname(2) of 5 bytes or fewer) both encyclopedia
// lines say so and show nothing else.
TEST_F(ElementLines, EncyclopediaLinesWithoutEncyclopedia)
{
    m.wname(2) = bytes({2, 65, 66, 0, 0});
    // Both encyclopedia types, the condition (44) and the change (45), in their new form.
    for (const std::string& record : {bytes({44, 100, 100, 0, 0, 0}), bytes({45, 0, 0, 0})}) {
        const EventLine line = elementLine(m, record, 0);
        expectTexts(line, {{205, 30, u8"事典データ未設定"}});
        // Checking the piece count rules out the banner and the bars that these two types draw
        // when an encyclopedia exists, as PicturesBannersAndStrokes expects.
        EXPECT_EQ(line.pieces().size(), 1u) << "no banner and no bars";
    }
}

// Types without a line of their own show nothing beyond the page's frame.
TEST_F(ElementLines, TypesWithoutALineShowNothing)
{
    // Types 32, 35, 39 and 48 lie among the handled types, and 99 and 255 lie beyond them.
    for (int type : {32, 35, 39, 48, 99, 255}) {
        SCOPED_TRACE("type " + std::to_string(type));
        // Six extra bytes make sure the empty result comes from the type, not from a record too
        // short to read.
        EXPECT_TRUE(elementLine(m, bytes({type, 1, 2, 3, 4, 5, 6}), 0).pieces().empty());
    }
}

// Pictures, banner pieces and strokes, by type.
struct PictureCase {
    const char* what;
    std::string record;
    std::vector<std::vector<int>> pieces; // kind, dx, dy, value, width, height
};

// Keeps every non-text piece in order as kind, dx, dy, value, width, height. A row then compares
// the full list, so extra, missing or reordered pieces all fail.
std::vector<std::vector<int>> nonTexts(const EventLine& line)
{
    std::vector<std::vector<int>> out;
    for (const LinePiece& p : line.pieces())
        if (p.kind != PieceKind::Text)
            out.push_back({int(p.kind), p.dx, p.dy, p.value, p.width, p.height});
    return out;
}

TEST_F(ElementLines, PicturesBannersAndStrokes)
{
    // Piece kinds as ints, so each expected piece can be written as a plain row of six ints.
    constexpr int S = int(PieceKind::Sprite), T = int(PieceKind::Terrain), V = int(PieceKind::Vehicle),
                  O = int(PieceKind::Object), B = int(PieceKind::Banner), L = int(PieceKind::Stroke),
                  X = int(PieceKind::Box);
    // Worked values: a terrain picture's value is 120 * 255 + 12 = 30612, from the last two bytes.
    // The event control graphic's value is 8 * 255 + 60. Vehicles 6, 8 and 9 are drawn, while 7
    // (kept) and 10 draw nothing. Object code 21 draws cell 20, and 250 draws nothing. In the
    // compare condition's strokes, width and height line up with the far end's x and y, as in 260,
    // 25 to 369, 25.
    const std::vector<PictureCase> cases = {
        {"chip change to terrain 30612", bytes({1, 0, 0, 0, 120, 12}), {{T, 235, 13, 30612, 0, 0}}},
        {"vehicle 6", bytes({2, 0, 0, 0, 6}), {{V, 235, 13, 6, 0, 0}}},
        {"vehicle kept", bytes({2, 0, 0, 0, 7}), {}},
        {"vehicle 8 from a file", bytes({2, 0, 0, 0, 8}), {{V, 235, 13, 8, 0, 0}}},
        {"vehicle 9, the sheet's last cell", bytes({2, 0, 0, 0, 9}), {{V, 235, 13, 9, 0, 0}}},
        {"vehicle past the sheet", bytes({2, 0, 0, 0, 10}), {}},
        {"message face", bytes({3}) + packFields({"", "", "", "", ""}) + pair255(6005), {{S, 214, 13, 6005, 0, 0}}},
        {"picture change to code 0", bytes({4, 0, 0, 0, 0, 0}), {{S, 220, 13, 0, 0, 0}}},
        {"object code 21 is sheet cell 20", bytes({7, 0, 0, 0, 0, 21}), {{O, 235, 13, 20, 0, 0}}},
        {"object code past the sheet", bytes({7, 0, 0, 0, 250, 250}), {}},
        {"choice message face", bytes({16, 1, 2, 3, 4}) + packFields({"", "", "", "", ""}) + pair255(2100),
         {{S, 334, 13, 2100, 0, 0}}},
        {"event control graphic", bytes({30, 0, 0, 0, 3, 8, 60, 0, 0, 0}), {{S, 370, 13, 8 * 255 + 60, 0, 0}}},
        {"word condition banner", bytes({40, 100, 100, 0}), {{B, 200, 10, 1020, 200, 0}}},
        {"three-way branch banner", bytes({41, 100, 100, 100}), {{B, 200, 10, 990, 200, 0}}},
        {"picture composition banner", bytes({42}), {{B, 200, 10, 960, 200, 0}}},
        {"compare condition",
         bytes({43, 100, 100}),
         {{B, 200, 10, 750, 60, 0},
          {L, 260, 10, 0, 260, 40},
          {L, 369, 10, 0, 369, 40},
          {L, 370, 10, 0, 370, 40},
          {L, 260, 25, 0, 369, 25}}},
        {"encyclopedia condition", bytes({44, 100, 100, 0, 0, 0}), {{B, 200, 10, 690, 200, 0}}},
        {"encyclopedia change", bytes({45, 0, 0, 0}), {{X, 229, 10, 0, 2, 30}, {X, 359, 10, 0, 2, 30}}},
        {"version branch", bytes({46, 0, 0}), {{X, 259, 10, 0, 2, 30}, {X, 319, 10, 0, 2, 30}}},
    };
    // The whole non-text list is compared, so an empty pieces list demands that nothing but text
    // is drawn.
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nonTexts(elementLine(m, c.record, 0)), c.pieces);
    }
}

} // namespace
