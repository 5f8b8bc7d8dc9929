/*
 * Checks the two item lookups against fixed tables for item kinds 0 to 4, which the test names
 * call tool, weapon, armour, accessory and scroll. dataitemab(kind, type, query) answers for one
 * ability type: query 0 gives its highest value as one byte, query 1 gives 1 if it may stand in
 * one slot only and 0 if it may repeat, and query 100 + v gives the label for value v.
 * dataitemc(kind, type, value) gives the cost for one value, usually a pair of bytes. Each test
 * lists its cases in a table that expectAnswers or expectCosts walks, naming the failing call.
 */
#include "state/byte_text.h"
#include "items/ability_tables.h"
#include "tables/cp_kinds.h"
#include "tables/cp_labels.h"
#include "tables/techniques_spells.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A text of the given byte values (a one-byte answer, a cost pair).
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(static_cast<unsigned char>(v));
    return out;
}

// Passing expected labels through kntext makes them compare byte for byte with the table answers.
std::string t(std::u8string_view literal) { return kntext(literal); }

// One dataitemab call and its answer. An empty expected text means the lookup has nothing for that
// kind, type or query.
struct AbilityCase {
    int kind;
    int type;
    int query;
    std::string expected;
};

// Each case is its own EXPECT_EQ, so one wrong answer does not hide the rest, and the message
// carries the call's three arguments.
void expectAnswers(const std::vector<AbilityCase>& cases)
{
    for (const AbilityCase& c : cases)
        EXPECT_EQ(dataitemab(c.kind, c.type, c.query), c.expected)
            << "dataitemab(" << c.kind << ", " << c.type << ", " << c.query << ")";
}

// One dataitemc call. expected is the pair of bytes, a single byte, or empty, whichever the lookup
// gives.
struct CostCase {
    int kind;
    int type;
    int value;
    std::string expected;
};

void expectCosts(const std::vector<CostCase>& cases)
{
    // As in expectAnswers, every case is checked and a failure names the call.
    for (const CostCase& c : cases)
        EXPECT_EQ(dataitemc(c.kind, c.type, c.value), c.expected)
            << "dataitemc(" << c.kind << ", " << c.type << ", " << c.value << ")";
}

TEST(ItemsAbilityTables, ToolAnswers)
{
    // Type 0 tops at 8, with labels from 100 (value 0) to 108. Type 2 tops at 150, yet labels
    // reach 355, value 255. Type 6 labels come from datacp2 up to 214 and type 7 from datacp up to
    // 42. Type 13 tops at 11, and any higher query gets the label with an empty element name.
    expectAnswers({
        {0, 0, 0, bytes({8})},
        {0, 0, 1, ""}, // the rank line has no once-per-item answer
        {0, 0, 100, t(u8"使用回数　") + "1"},
        {0, 0, 108, t(u8"使用回数　") + "9"},
        {0, 0, 109, ""},
        {0, 2, 0, bytes({150})},
        {0, 2, 1, bytes({1})},
        {0, 2, 355, t(u8"回復量　") + "255"}, // texts run past the maximum 150
        {0, 2, 356, ""},
        {0, 2, 50, ""},  // queries 2..99 are no value texts
        {0, 3, 0, bytes({100})},
        {0, 4, 100, t(u8"あらじお")},
        {0, 4, 101, ""},
        {0, 5, 101, t(u8"凄いランダム")},
        {0, 6, 0, bytes({214})},
        {0, 6, 1, bytes({0})},
        {0, 6, 100, datacp2(0, 0)},
        {0, 6, 314, datacp2(214, 0)},
        {0, 6, 315, ""},
        {0, 7, 142, datacp(42)},
        {0, 7, 143, ""},
        {0, 8, 100, t(u8"使用不可")},
        {0, 8, 102, t(u8"戦闘不可")},
        {0, 8, 103, ""},
        {0, 9, 104, t(u8"HPが100％回復")},
        {0, 10, 100, t(u8"MPが20％回復")},
        {0, 10, 105, ""},
        {0, 11, 1, bytes({0})},
        {0, 12, 101, t(u8"自分の悪CPを1つ消す")},
        {0, 12, 103, ""},
        {0, 13, 0, bytes({11})},
        {0, 13, 100, t(u8"敵に無属の小ダメージ")},
        {0, 13, 111, t(u8"敵に雷属の大ダメージ")},
        {0, 13, 112, t(u8"敵に属の小ダメージ")}, // no element past the last one
        {0, 13, 1000, t(u8"敵に属の小ダメージ")},
        {0, 17, 350, t(u8"WP+250")},
        {0, 17, 351, ""},
        // Types without a row, kinds without a table.
        {0, 1, 0, ""},
        {0, 1, 100, ""},
        {0, 14, 0, ""},
        {0, 18, 1, ""},
        {0, -1, 0, ""},
        {5, 0, 0, ""},
        {6, 2, 100, ""},
        {7, 1, 0, ""},
        {-1, 0, 0, ""},
    });
}

TEST(ItemsAbilityTables, WeaponAnswers)
{
    // Type 0 tops at 6, and label 106 already reads Rank7. Hit and critical labels cover values 0
    // to 5 and 0 to 7. Type 10 past its last entry, 112, answers the label without a name part, as
    // for tools' type 13.
    expectAnswers({
        {1, 0, 0, bytes({6})},
        {1, 0, 1, ""},
        {1, 0, 106, t(u8"Rank7")},
        {1, 0, 107, ""},
        {1, 1, 100, t(u8"伝説の武具")},
        {1, 2, 100, t(u8"必ず当たる")},
        {1, 2, 101, t(u8"命中率：＋15％")},
        {1, 2, 102, t(u8"命中率：＋0％")},
        {1, 2, 105, t(u8"命中率：−45％")},
        {1, 2, 106, ""},
        {1, 3, 1, bytes({1})},
        {1, 3, 314, datacp2(214, 0)},
        {1, 3, 315, ""},
        {1, 4, 100, t(u8"0人誅")},
        {1, 4, 110, t(u8"A落鳳")},
        {1, 4, 111, t(u8"B砕屍")},
        {1, 4, 112, ""},
        {1, 5, 100, t(u8"耐久力　0")},
        {1, 5, 199, t(u8"耐久力　99")},
        {1, 5, 200, ""},
        {1, 7, 101, t(u8"1氷")},
        {1, 8, 102, t(u8"2武具破壊")},
        {1, 8, 103, ""},
        {1, 9, 101, t(u8"1すごいランダム")},
        {1, 10, 0, bytes({12})},
        {1, 10, 112, t(u8"呼寄魔法")},
        {1, 10, 113, t(u8"魔法")}, // past the list of magic
        {1, 11, 100, t(u8"必殺率−5")},
        {1, 11, 101, t(u8"必殺率＋0")},
        {1, 11, 107, t(u8"必殺率＋30")},
        {1, 11, 108, ""},
        {1, 14, 100, datacp2(0, 0)},
        {1, 15, 101, t(u8"粗悪品")},
        {1, 17, 0, bytes({250})},
        {1, 17, 350, t(u8"WP+250")},
        {1, 18, 100, t(u8"極上品")},
        {1, 19, 101, t(u8"連撃数+2")},
        {1, 19, 102, ""},
        {1, 6, 0, ""},
        {1, 12, 1, ""},
        {1, 20, 0, ""},
    });
    // Every weapon ability may stand in one slot only.
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 17, 18, 19})
        EXPECT_EQ(dataitemab(1, type, 1), bytes({1})) << type;
}

TEST(ItemsAbilityTables, ArmourAnswers)
{
    // Type 4 tops at 2 yet has a label for value 3. Types 11 and 16 label values 0 to 6 as −3 to
    // +3. Type 22 has costs below but no labels at all.
    expectAnswers({
        {2, 0, 1, ""},
        {2, 0, 106, t(u8"Rank7")},
        {2, 0, 107, ""},
        {2, 2, 1, bytes({0})}, // steal, first strike or critical blow may repeat
        {2, 2, 100, t(u8"0盗み")},
        {2, 2, 102, t(u8"2必殺")},
        {2, 3, 101, t(u8"CP受け1/3")},
        {2, 4, 0, bytes({2})},
        {2, 4, 103, t(u8"先制率80%")}, // a text past the maximum
        {2, 4, 104, ""},
        {2, 5, 102, t(u8"防御時物理超回避")},
        {2, 6, 103, t(u8"炎抵抗：激強")},
        {2, 7, 101, t(u8"氷抵抗：普通")},
        {2, 8, 100, t(u8"雷抵抗：弱い")},
        {2, 8, 104, ""},
        {2, 9, 314, datacp2(214, 0)},
        {2, 9, 315, ""},
        {2, 10, 113, t(u8"魔法")},
        {2, 11, 100, t(u8"速度-3")},
        {2, 11, 102, t(u8"速度-1")},
        {2, 11, 103, t(u8"速度+0")},
        {2, 11, 106, t(u8"速度+3")},
        {2, 11, 107, ""},
        {2, 12, 102, t(u8"物理D無効30%")},
        {2, 12, 103, ""},
        {2, 13, 100, t(u8"魔法D無効10%")},
        {2, 16, 0, bytes({2})},
        {2, 16, 100, t(u8"HP自動減少-3")},
        {2, 16, 102, t(u8"HP自動減少-1")},
        {2, 16, 106, t(u8"HP自動回復+3")},
        {2, 16, 107, ""},
        {2, 19, 100, t(u8"自動回復+1")},
        {2, 19, 102, ""},
        {2, 22, 0, ""}, // a cost without a row of texts
        {2, 22, 1, ""},
        {2, 22, 100, ""},
        {2, 20, 0, ""},
    });
    // Of types 1 to 19, only type 2 may repeat and answers 0.
    for (int type = 1; type <= 19; ++type)
        EXPECT_EQ(dataitemab(2, type, 1), bytes({type == 2 ? 0 : 1})) << type;
}

TEST(ItemsAbilityTables, AccessoryAnswers)
{
    // Type 3 labels come from datacp for values 0 to 42, and type 4 labels from datawaza for 0 to
    // 72. Query 151 answers only the digits 51.
    expectAnswers({
        {3, 0, 0, bytes({6})},
        {3, 0, 1, ""},
        {3, 2, 100, t(u8"魔法攻撃力の上昇")},
        {3, 3, 0, bytes({42})},
        {3, 3, 100, datacp(0)},
        {3, 3, 142, datacp(42)},
        {3, 3, 143, ""},
        {3, 4, 0, bytes({72})},
        {3, 4, 100, datawaza(0)},
        {3, 4, 151, "51"}, // no technique has this number
        {3, 4, 172, datawaza(72)},
        {3, 4, 173, ""},
        {3, 5, 109, t(u8"攻撃力＋10")},
        {3, 5, 110, ""},
        {3, 6, 100, t(u8"防御力＋1")},
        {3, 6, 110, ""},
        {3, 7, 102, t(u8"HP+30%")},
        {3, 8, 100, t(u8"MP+10%")},
        {3, 9, 101, t(u8"必殺率+10%")},
        {3, 9, 102, ""},
        {3, 10, 100, t(u8"火焔魔法")},
        {3, 10, 113, t(u8"魔法")},
        {3, 10, 50, ""},
        {3, 11, 100, t(u8"ダメージ+100%")},
        {3, 11, 103, t(u8"武具破壊")},
        {3, 11, 104, ""},
        {3, 15, 1, bytes({1})},
        {3, 12, 0, ""},
        {3, 16, 100, ""},
    });
    // datawaza labels begin with the technique number, the same digits that query 151 answers
    // alone.
    EXPECT_EQ(datawaza(72).substr(0, 2), "72");
}

TEST(ItemsAbilityTables, ScrollAnswers)
{
    // Type 4 tops at 6 but labels reach 107. Type 13 uses datacp2 up to 214. Type 10 answers 0 for
    // query 1, so it may repeat.
    expectAnswers({
        {4, 0, 1, ""},
        {4, 1, 100, t(u8"伝説の武具")},
        {4, 2, 100, t(u8"MP消費8/4")},
        {4, 2, 103, t(u8"MP消費2/4")},
        {4, 2, 104, ""},
        {4, 3, 100, t(u8"0かなりランダム")},
        {4, 3, 102, ""},
        {4, 4, 0, bytes({6})},
        {4, 4, 107, t(u8"回復LV8")}, // a text past the maximum
        {4, 4, 108, ""},
        {4, 5, 101, t(u8"CP消去")},
        {4, 6, 100, t(u8"攻LV1")},
        {4, 9, 106, t(u8"雷LV7")},
        {4, 10, 1, bytes({0})}, // CP effects may repeat
        {4, 13, 0, bytes({214})},
        {4, 13, 314, datacp2(214, 0)},
        {4, 13, 315, ""},
        {4, 14, 0, ""},
    });
    // Types 1 to 9 each stand in one slot.
    for (int type = 1; type <= 9; ++type)
        EXPECT_EQ(dataitemab(4, type, 1), bytes({1})) << type;
}

TEST(ItemsAbilityTables, ToolCosts)
{
    // Tools answer empty where other kinds give 100, 100. Type 5 gives 0 and 3 + 2v, so 200 gives
    // 403, held to 255. Type 9 rises from 20 at 0 to 100 at 4 and gives 0, 0 past that. Type 12
    // past its list shortens to a single byte.
    expectCosts({
        {0, 2, 150, bytes({150, 0})},
        {0, 3, 83, bytes({249, 0})},
        {0, 3, 84, bytes({255, 0})},
        {0, 5, 0, bytes({0, 3})},
        {0, 5, 1, bytes({0, 5})},
        {0, 5, 200, bytes({0, 255})}, // 403 held to one byte
        {0, 6, 0, bytes({0, 3})},     // tool value -3: relief
        {0, 6, 45, bytes({10, 0})},   // tool value 1
        {0, 6, 140, bytes({80, 0})},  // a short record's tool value 8
        {0, 6, 4, bytes({250, 0})},   // no tool value: 25, which no tool can carry
        {0, 7, 30, bytes({10, 0})},
        {0, 8, 0, bytes({0, 0})},
        {0, 8, 2, bytes({0, 5})},
        {0, 9, 0, bytes({20, 0})},
        {0, 9, 4, bytes({100, 0})},
        {0, 9, 5, bytes({0, 0})}, // past the list: 0
        {0, 10, 1, bytes({65, 0})},
        {0, 10, 4, bytes({110, 0})},
        {0, 12, 1, bytes({80, 0})},
        {0, 12, 3, bytes({0})}, // no load byte past the list
        {0, 13, 2, bytes({150, 0})},
        {0, 13, 12, bytes({50, 0})},
        // Tools start from the empty answer.
        {0, 0, 0, ""},
        {0, 1, 0, ""},
        {0, 4, 0, ""},
        {0, 11, 3, ""},
        {0, 17, 3, ""},
        {0, 30, 0, ""},
        {-1, 2, 0, ""},
        // Kinds without abilities answer the neutral pair.
        {5, 3, 3, bytes({100, 100})},
        {6, 0, 0, bytes({100, 100})},
        {9, 1, 1, bytes({100, 100})},
    });
}

TEST(ItemsAbilityTables, WeaponCosts)
{
    // Types 3 and 14 give 100 minus each of two effect fields, so fields 0 and −3 give 100 and
    // 103. Effects items cannot use answer 200, 200. Type 11 gives 99 + v in both bytes from 1 up,
    // so 7 gives 106 and 200 gives 299, held to 255.
    expectCosts({
        {1, 1, 0, bytes({100, 94})},
        {1, 2, 0, bytes({106, 103})},
        {1, 2, 1, bytes({102, 102})},
        {1, 2, 2, bytes({100, 100})},
        {1, 2, 5, bytes({100, 60})},
        {1, 2, 6, bytes({100, 100})},
        {1, 3, 0, bytes({100, 103})}, // fields 2 and 3 of effect 0: 0 and -3
        {1, 3, 2, bytes({200, 200})}, // not available for items
        {1, 14, 0, bytes({100, 95})}, // fields 4 and 5: 0 and 5
        {1, 14, 2, bytes({200, 200})},
        {1, 4, 200, bytes({101, 101})},
        {1, 5, 0, bytes({100, 100})},
        {1, 5, 1, bytes({100, 77})},
        {1, 5, 4, bytes({100, 82})},
        {1, 5, 16, bytes({100, 89})},
        {1, 5, 99, bytes({100, 94})},
        {1, 7, 0, bytes({100, 98})},
        // Strike effect and randomness have pairs for their values only:
        // below the first and past the last there is no pair at all.
        {1, 8, -1000, ""},
        {1, 8, -1, ""},
        {1, 8, 0, bytes({101, 102})},
        {1, 8, 1, bytes({102, 101})},
        {1, 8, 2, bytes({101, 103})},
        {1, 8, 3, ""},
        {1, 8, 255, ""},
        {1, 9, -1000, ""},
        {1, 9, -1, ""},
        {1, 9, 0, bytes({99, 98})},
        {1, 9, 1, bytes({98, 97})},
        {1, 9, 2, ""},
        {1, 9, 255, ""},
        {1, 10, 40, bytes({102, 101})},
        {1, 11, 0, bytes({98, 97})},
        {1, 11, 1, bytes({100, 100})},
        {1, 11, 7, bytes({106, 106})},
        {1, 11, 200, bytes({255, 255})}, // 299 held to one byte
        {1, 15, 0, bytes({100, 96})},
        {1, 15, 5, bytes({102, 102})},
        {1, 17, 250, bytes({100, 100})},
        {1, 18, 0, bytes({100, 97})},
        {1, 19, 1, bytes({107, 115})},
        {1, 19, 2, bytes({100, 100})},
        {1, 0, 3, bytes({100, 100})},
        {1, 6, 0, bytes({100, 100})},
        {1, 16, 0, bytes({100, 100})},
    });
}

TEST(ItemsAbilityTables, ArmourCosts)
{
    // Types 9 and 14 follow the same 100-minus-field rule, and −7.5 rounds down to −8, giving 108.
    // Type 22 gives 100 and 103 + 5v for values 0 to 3, so 3 gives 118, and 120, 120 from 4 on.
    // Types 2, 3, 8, 11, 12 and 16 answer empty past their last value.
    expectCosts({
        {2, 2, 2, bytes({102, 102})},
        {2, 2, 3, ""},
        {2, 3, 1, bytes({110, 108})},
        {2, 3, 2, ""},
        {2, 4, 0, bytes({100, 101})},
        {2, 4, 7, bytes({100, 108})},
        {2, 5, 9, bytes({100, 102})},
        {2, 6, 3, bytes({104, 103})},
        {2, 7, 0, bytes({100, 92})},
        {2, 8, 4, ""},
        {2, 9, 0, bytes({100, 95})},   // fields 9 and 10 of effect 0: 0 and 5
        {2, 9, 2, bytes({200, 200})},
        {2, 14, 0, bytes({100, 108})}, // fields 11 and 12: 0 and -7.5 rounded down to -8
        {2, 14, 2, bytes({200, 200})},
        {2, 10, 20, bytes({102, 101})},
        {2, 11, 0, bytes({97, 96})},
        {2, 11, 6, bytes({103, 103})},
        {2, 11, 7, ""},
        {2, 12, 4, bytes({109, 113})},
        {2, 12, 5, ""},
        {2, 13, 4, bytes({104, 108})},
        {2, 15, 2, bytes({102, 102})},
        {2, 16, 5, bytes({107, 105})},
        {2, 16, 6, ""},
        {2, 18, 0, bytes({100, 97})},
        {2, 19, 0, bytes({104, 103})},
        {2, 19, 2, bytes({100, 100})},
        {2, 22, 0, bytes({100, 103})},
        {2, 22, 3, bytes({100, 118})},
        {2, 22, 4, bytes({120, 120})},
        {2, 22, 200, bytes({120, 120})},
        {2, 0, 0, bytes({100, 100})},
        {2, 17, 9, bytes({100, 100})},
        {2, 20, 0, bytes({100, 100})},
        {2, 21, 0, bytes({100, 100})},
    });
}

TEST(ItemsAbilityTables, AccessoryCosts)
{
    // In every case listed, the second byte is 100 except for types 1 and 15. Types 3 and 4 give
    // 100, 100 past their lists (43, 51, 72) and for some values inside them (9, 19, 24).
    expectCosts({
        {3, 1, 0, bytes({100, 94})},
        {3, 2, 0, bytes({100, 100})},
        {3, 3, 0, bytes({110, 100})},
        {3, 3, 9, bytes({100, 100})},
        {3, 3, 15, bytes({130, 100})},
        {3, 3, 22, bytes({120, 100})},
        {3, 3, 23, bytes({105, 100})},
        {3, 3, 24, bytes({100, 100})},
        {3, 3, 40, bytes({116, 100})},
        {3, 3, 42, bytes({100, 100})},
        {3, 3, 43, bytes({100, 100})},
        {3, 4, 0, bytes({100, 100})},
        {3, 4, 6, bytes({118, 100})},
        {3, 4, 19, bytes({100, 100})},
        {3, 4, 20, bytes({118, 100})},
        {3, 4, 27, bytes({124, 100})},
        {3, 4, 40, bytes({124, 100})},
        {3, 4, 50, bytes({122, 100})},
        {3, 4, 51, bytes({100, 100})},
        {3, 4, 72, bytes({100, 100})},
        {3, 5, 0, bytes({104, 100})},
        {3, 6, 9, bytes({140, 100})},
        {3, 6, 38, bytes({255, 100})}, // 256 held to one byte
        {3, 7, 2, bytes({142, 100})},
        {3, 7, 3, bytes({100, 100})},
        {3, 8, 1, bytes({115, 100})},
        {3, 8, 3, bytes({100, 100})},
        {3, 9, 1, bytes({110, 100})},
        {3, 9, 2, bytes({100, 100})},
        {3, 10, 50, bytes({103, 100})},
        {3, 11, 0, bytes({100, 100})},
        {3, 15, 0, bytes({100, 96})},
        {3, 15, 3, bytes({102, 102})},
        {3, 0, 0, bytes({100, 100})},
        {3, 12, 0, bytes({100, 100})},
    });
}

TEST(ItemsAbilityTables, ScrollCosts)
{
    // Type 4 gives 103 + 10v up to 6, so 6 gives 163. It gives 100, 100 for 7 and 8, even though a
    // label exists for 7. Types 2, 3 and 5 answer empty past their last value.
    expectCosts({
        {4, 1, 0, bytes({100, 94})},
        {4, 2, 0, bytes({100, 92})},
        {4, 2, 3, bytes({100, 108})},
        {4, 2, 4, ""},
        {4, 3, 1, bytes({100, 95})},
        {4, 3, 2, ""},
        {4, 4, 0, bytes({103, 100})},
        {4, 4, 6, bytes({163, 100})},
        {4, 4, 7, bytes({100, 100})},
        {4, 4, 8, bytes({100, 100})},
        {4, 5, 0, bytes({124, 100})},
        {4, 5, 1, bytes({115, 100})},
        {4, 5, 2, ""},
        {4, 6, 1, bytes({108, 100})},
        {4, 9, 3, bytes({124, 100})},
        {4, 0, 0, bytes({100, 100})},
        {4, 10, 5, bytes({100, 100})},
        {4, 13, 0, bytes({100, 100})},
        {4, 14, 0, bytes({100, 100})},
    });
}

} // namespace
