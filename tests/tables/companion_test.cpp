/*
 * These tests check the companion-form tables. `datanpcd2` turns an option number and a kind into
 * its text. `datanpcd` builds a record for one field of the companion chosen by `m.pal(2)`: in
 * mode 1 it is a click record, and in any other mode it is a drawing record. The fixture writes a
 * new companion into the `npcc` slots before each test, and the tests then edit those slots and
 * read fields back. The click tests scale the click rectangles by 5 and check that they never
 * overlap and that they match `companionFieldCell`. Fields, kinds or companions outside the tables
 * give the empty string.
 */
#include "tables/companion_form_layout.h"
#include "tables/companion_options.h"

#include "state/byte_text.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TablesCompanionOptions, TextsOfEachOptionKind)
{
    // One table lookup: `n` is the option number, `kind` picks the table, and `expected` holds the
    // exact bytes.
    struct Case {
        int n;
        int kind;
        std::string expected;
    };
    const Case cases[] = {
        {0, 0, "\x96\xa2\x8eg\x97p"}, // 未使用
        {1, 0, "\x8e\xe5\x90l\x8c\xf6\x82\xccHP\x94\xbc\x95\xaa\x81\xaa"}, // 主人公のHP半分↑
        {6, 0, "+CP2\x8c\xc2\x88\xc8\x89\xba"}, // +CP2個以下
        {19, 0, "-CP3\x8c\xc2\x88\xc8\x8f\xe3"}, // -CP3個以上
        {25, 0, "CP3\x8c\xc2\x88\xc8\x8f\xe3 "},           // CP3個以上 : ends in a half-width space
        {26, 0, ""},
        {-1, 0, ""},
        {0, 1, "\x8e\x80\x96S\x8c\xe3\x81" "A\x8f\xc1\x96\xc5"}, // 死亡後、消滅
        {3, 1, "HP\x82\xaa\x8c\xb8\x82\xe7\x82\xc8\x82\xa2"}, // HPが減らない
        {4, 1, ""},
        {0, 2, "\x92\xca\x8f\xed\x8dU\x8c\x82"}, // 通常攻撃
        {1, 2, "\x96\x82\x96@1"}, // 魔法1
        {4, 2, "\x96\x82\x96@4"}, // 魔法4
        {5, 2, "\x93\xc1\x8bZ1"}, // 特技1
        {7, 2, "\x93\xc1\x8bZ3"}, // 特技3
        {9, 2, "\x93\xc1\x8bZ5"}, // 特技5
        {0, 3, "\x92\xca\x8f\xed\x8dU\x8c\x82"}, // 通常攻撃
        {7, 3, "NPC\x82\xccHP\x89\xf1\x95\x9c"}, // NPCのHP回復
        {8, 3, ""},
        {0, 4, "0\x96\xd2\x93\xc5(\x8e\xe3)\x81@\x82s5"}, // 0猛毒(弱)　Ｔ5
        {10, 4, "10\x8e\xf4\x82\xa2\x81@\x82s12"}, // 10呪い　Ｔ12
        {0, 5, "\x8c\xf8\x89\xca\x89\xb9\x82\xc8\x82\xb5"}, // 効果音なし
        {1, 5, "0\x8dU\x8c\x82\x83q\x83" "b\x83g"}, // 0攻撃ヒット
        {172, 5, "171\x83X\x83\x89\x83" "b\x83V\x83\x85"}, // 171スラッシュ
        {200, 5, "199\x83o\x83O\x81H\x81@\x96\xbc\x8f\xcc\x96\xa2\x90\xdd\x92\xe8"}, // 199バグ？　名称未設定
        {0, 6, "\x92\xca\x8f\xed+\x96\xb3\x91\xae\x90\xab"}, // 通常+無属性
        {11, 6, "\x95K\x92\x86+\x97\x8b\x91\xae\x90\xab"}, // 必中+雷属性
        {12, 6, "+\x96\xb3\x91\xae\x90\xab"},               // +無属性: past the styles: no style
        {3, 7, "\x91\xe5\x8dU\x8c\x82+\x97\x8b\x91\xae\x90\xab"}, // 大攻撃+雷属性
        {4, 7, "\x83u\x83\x8c\x83X+\x96\xb3\x91\xae\x90\xab"}, // ブレス+無属性
        {8, 7, "+\x96\xb3\x91\xae\x90\xab"}, // +無属性
        {-1, 6, ""},
        {0, 8, ""},
        {3, -1, ""},
    };
    // The failure message streams `n` and `kind`, so the failing row can be found among the cases.
    for (const Case& c : cases)
        EXPECT_EQ(datanpcd2(c.n, c.kind), c.expected) << c.n << ", kind " << c.kind;
    // The plus of kind 6 is the one-byte ASCII plus.
    EXPECT_EQ(datanpcd2(12, 6).front(), '+');
}

// Builds a string of raw bytes with `oneByte`, so records such as 10, 15 can be written as lists
// of ints.
std::string bytes(std::vector<int> values)
{
    std::string s;
    for (int v : values)
        s += oneByte(v);
    return s;
}

// A companion as the editor creates it: a 28-byte value record of zeros but
// level 1, and three special attack records with a head of three zeros.
struct CompanionFormTest : ::testing::Test {
    TestWorld w;
    MAIN& m = *w.m;
    void SetUp() override
    {
        // Companion 3 is selected here, to match the `npcc(3, ...)` slots written below. The last
        // test shows that 10 and -1 fall outside the form.
        m.pal(2) = 3;
        std::string values(28, '\0');
        // Byte 2 of the value record is the level. Field 2 shows it as "1".
        values[2] = 1;
        m.npcc(3, 9) = values;
        // Slots 2 to 4 hold the three special attack records. Each gets a three-byte head of
        // zeros, which `datanpcd2` reads as option 0 of its kind.
        for (int k = 2; k <= 4; ++k)
            m.npcc(3, k) = std::string(3, '\0');
    }
    // The text of a field's drawing record (its bytes from 3 on).
    std::string text(int field) { return datanpcd(m, field, 0).substr(2); }
};

TEST_F(CompanionFormTest, FieldsOfANewCompanion)
{
    EXPECT_EQ(datanpcd(m, 0, 0), bytes({10, 15}) + "0%");
    EXPECT_EQ(text(1), "0%");
    EXPECT_EQ(datanpcd(m, 2, 0), bytes({10, 11}) + "1");
    for (int field = 3; field <= 5; ++field)
        EXPECT_EQ(text(field), "\x81\x9a") << field; // ★
    EXPECT_EQ(text(6), "0\x82" "a\x83{\x83\x8b\x83g"); // 0Ｂボルト
    EXPECT_EQ(text(10), "\x8e\x80\x96S\x8c\xe3\x81" "A\x8f\xc1\x96\xc5"); // 死亡後、消滅
    // Fields 11 to 21 default to the same text except 14 and 18. Those two show option 0 of kind
    // 0.
    for (int field = 11; field <= 21; ++field) {
        if (field == 14 || field == 18)
            EXPECT_EQ(text(field), "\x96\xa2\x8eg\x97p") << field; // 未使用
        else
            EXPECT_EQ(text(field), "\x92\xca\x8f\xed\x8dU\x8c\x82") << field; // 通常攻撃
    }
    for (int field = 22; field <= 24; ++field)
        EXPECT_EQ(text(field), "\x92\xca\x8f\xed\x8dU\x8c\x82") << field; // 通常攻撃
    for (int field = 25; field <= 27; ++field)
        EXPECT_EQ(text(field), "\x8c\xf8\x89\xca\x89\xb9\x82\xc8\x82\xb5") << field; // 効果音なし
    for (int field = 28; field <= 30; ++field) {
        EXPECT_EQ(text(field), "\x92\xca\x8f\xed+\x96\xb3\x91\xae\x90\xab") << field; // 通常+無属性
        // Byte 5 of a click record for fields 28 to 30 depends on the attack record. For the
        // all-zero head it is 11.
        EXPECT_EQ(byteAt(datanpcd(m, field, 1), 5), 11) << field;
    }
    EXPECT_EQ(datanpcd(m, 31, 0), bytes({10, 3})); // an empty name
}

TEST_F(CompanionFormTest, ValuesShownAsRatesStarsAndSpells)
{
    // A reference, so each edit is seen by the later `datanpcd` calls.
    std::string& values = m.npcc(3, 9);
    values[0] = 3;
    values[1] = 3;
    values[3] = 4;
    values[4] = char(200);
    values[5] = 2;
    values[9] = 38;
    // The same raw value 3 shows as 90% in field 0 and as 45% in field 1, so the two rates use
    // different scales. Zero shows 0% in both.
    EXPECT_EQ(text(0), "90%");
    EXPECT_EQ(text(1), "45%");
    // Values 4, 200 and 2 give five, five and three stars, and zero gives one. Byte 4 holds 200
    // through `char(200)`.
    EXPECT_EQ(text(3), "\x81\x9a\x81\x9a\x81\x9a\x81\x9a\x81\x9a"); // ★★★★★
    EXPECT_EQ(text(4), "\x81\x9a\x81\x9a\x81\x9a\x81\x9a\x81\x9a"); // ★★★★★
    EXPECT_EQ(text(5), "\x81\x9a\x81\x9a\x81\x9a"); // ★★★
    EXPECT_EQ(datanpcd(m, 9, 0), bytes({29, 27}) + "38\x83t\x83" "F\x83" "A\x83\x8a\x83R\x83" "C"); // 38フェアリコイ
    // Cutting the record to 10 bytes leaves field 14 showing the same text as an all-zero record.
    values.resize(10); // a damaged record: the missing bytes read as 0
    EXPECT_EQ(text(14), "\x96\xa2\x8eg\x97p"); // 未使用
}

TEST_F(CompanionFormTest, AttackParametersFollowTheAttackKind)
{
    // The first byte of an attack record is its kind. With kind 3, field 28 draws only the bytes
    // 70, 35 with no text, and its click record changes from the default.
    m.npcc(3, 2) = bytes({3, 0, 9});
    EXPECT_EQ(datanpcd(m, 28, 0), bytes({70, 35}));
    EXPECT_EQ(datanpcd(m, 28, 1), bytes({66, 96, 32, 36, 0}));
    // With kind 5, the third byte, 10, gives the same text as `datanpcd2(10, 4)`, and byte 5 of
    // the click record becomes 215.
    m.npcc(3, 2) = bytes({5, 0, 10});
    EXPECT_EQ(text(28), "10\x8e\xf4\x82\xa2\x81@\x82s12"); // 10呪い　Ｔ12
    EXPECT_EQ(byteAt(datanpcd(m, 28, 1), 5), 215);
    // One attack record feeds several fields. Changing record 3 also changes fields 23 and 26, and
    // its third byte, 7, appears as byte 5 of field 29's click record.
    m.npcc(3, 3) = bytes({1, 4, 7});
    EXPECT_EQ(text(29), "\x83u\x83\x8c\x83X+\x97\x8b\x91\xae\x90\xab"); // ブレス+雷属性
    EXPECT_EQ(byteAt(datanpcd(m, 29, 1), 5), 7);
    EXPECT_EQ(text(23), "\x8b\xad\x97\xcd\x82\xc8\x8dU\x8c\x82"); // 強力な攻撃
    EXPECT_EQ(text(26), "3\x8aK\x92i"); // 3階段
    m.npcc(3, 4) = bytes({6, 0, 0});
    EXPECT_EQ(byteAt(datanpcd(m, 30, 1), 5), 215);
}

TEST_F(CompanionFormTest, TextFields)
{
    m.npcc(3, 0) = "\x83\x8a\x83i"; // リナ
    // Field 32 shows the packed parts joined together: "ab", "" and "cde" read as "abcde".
    m.npcc(3, 1) = packFields({"ab", "", "cde"});
    std::string attack = bytes({0, 0, 0});
    // 45 letters, more than the 40 that field 34 shows, so the cut can be seen.
    for (int i = 0; i < 45; ++i)
        attack += char('A' + i % 26);
    m.npcc(3, 3) = attack;
    m.npcc(3, 8) = "\x8e\x80\x96S"; // 死亡
    EXPECT_EQ(datanpcd(m, 31, 0), bytes({10, 3}) + "\x83\x8a\x83i"); // リナ
    EXPECT_EQ(text(32), "abcde");
    EXPECT_EQ(text(34), attack.substr(3, 40)); // at most 40 bytes of the attack's text
    EXPECT_EQ(text(33), "");
    EXPECT_EQ(datanpcd(m, 39, 0), bytes({72, 23}) + "\x8e\x80\x96S"); // 死亡
}

TEST_F(CompanionFormTest, ClickRecords)
{
    // Fields below 31 have five-byte click records, and fields 31 and up have seven. The comments
    // give each row's field.
    const std::vector<int> expected[] = {
        {0, 20, 12, 16, 3},         // 0
        {0, 20, 8, 12, 30},         // 2
        {20, 50, 24, 28, 38},       // 9
        {70, 90, 64, 68, 7},        // 21
        {36, 66, 48, 52, 172},      // 27
        {0, 60, 0, 4, 7, 7, 7},     // 31
        {0, 96, 4, 8, 7, 11, 20},   // 32
        {6, 96, 52, 56, 13, 59, 20}, // 35
        {50, 96, 20, 24, 57, 27, 7}, // 39
    };
    const int fields[] = {0, 2, 9, 21, 27, 31, 32, 35, 39};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(datanpcd(m, fields[i], 1), bytes(expected[i])) << fields[i];
    // Mode 7 gives the same drawing record as mode 0.
    EXPECT_EQ(datanpcd(m, 2, 7), datanpcd(m, 2, 0)); // any mode but 1 draws
    for (int field = 0; field < kCompanionFormFields; ++field)
        EXPECT_EQ(datanpcd(m, field, 1).size(), field < 31 ? 5u : 7u) << field;
}

// Which field answers a click at left-area point (x, y), as the form tests it.
int hit(MAIN& m, int x, int y)
{
    // Bytes 1 to 4 of a click record are left, right, top and bottom in units of 5, and the ranges
    // are half-open. For example, field 32's {0, 96, 4, 8} covers x 0 to 479 and y 20 to 39. So
    // (10, 20) hits field 32, while (10, 19) lands in field 31's rows 0 to 19.
    int found = -1;
    for (int field = 0; field < kCompanionFormFields; ++field) {
        const std::string r = datanpcd(m, field, 1);
        if (x >= 5 * byteAt(r, 1) && x < 5 * byteAt(r, 2) && y >= 5 * byteAt(r, 3) && y < 5 * byteAt(r, 4)) {
            // A second match means two rectangles overlap. It is reported here, and the later
            // field wins.
            EXPECT_EQ(found, -1) << "fields " << found << " and " << field << " overlap at " << x << ", " << y;
            found = field;
        }
    }
    return found;
}

TEST_F(CompanionFormTest, ClickRectanglesDoNotOverlap)
{
    EXPECT_EQ(hit(m, 10, 20), 32);
    EXPECT_EQ(hit(m, 10, 19), 31);
    // A step of 5 is enough, because every rectangle edge is a multiple of 5.
    for (int y = 0; y < 480; y += 5)
        for (int x = 0; x < 480; x += 5)
            hit(m, x, y);
}

TEST_F(CompanionFormTest, EachFieldsOutlinedCellIsWhereItsPressesLand)
{
    for (int field = 0; field < kCompanionFormFields; ++field) {
        const CompanionFieldCell c = companionFieldCell(field);
        ASSERT_GT(c.width, 0) << field;
        ASSERT_GT(c.height, 0) << field;
        // `right` and `bottom` are the last pixels inside the cell. One step past them must miss
        // the field.
        const int right = c.x + c.width - 1, bottom = c.y + c.height - 1;
        EXPECT_EQ(hit(m, c.x, c.y), field);
        EXPECT_EQ(hit(m, right, bottom), field);
        EXPECT_NE(hit(m, right + 1, c.y), field);
        EXPECT_NE(hit(m, c.x, bottom + 1), field);
        if (c.x > 0)
            EXPECT_NE(hit(m, c.x - 1, c.y), field);
        if (c.y > 0)
            EXPECT_NE(hit(m, c.x, c.y - 1), field);
    }
    // The name's cell, and none for a number outside the form.
    const CompanionFieldCell name = companionFieldCell(31);
    // The name's cell, 300 by 20, is field 31's click rectangle {0, 60, 0, 4} times 5.
    EXPECT_EQ(std::vector<int>({name.x, name.y, name.width, name.height}), std::vector<int>({0, 0, 300, 20}));
    for (int field : {-1, kCompanionFormFields}) {
        const CompanionFieldCell none = companionFieldCell(field);
        EXPECT_EQ(std::vector<int>({none.x, none.y, none.width, none.height}), std::vector<int>(4, 0)) << field;
    }
}

TEST_F(CompanionFormTest, FieldsAndCompanionsOutsideTheFormGiveTheEmptyText)
{
    // Field 40 lies past the form, so both modes give the empty string.
    EXPECT_EQ(datanpcd(m, 40, 0), "");
    EXPECT_EQ(datanpcd(m, 40, 1), "");
    EXPECT_EQ(datanpcd(m, -1, 0), "");
    // Companion 10 and companion -1 are both outside the form, so they give the empty string.
    m.pal(2) = 10;
    EXPECT_EQ(datanpcd(m, 0, 0), "");
    m.pal(2) = -1;
    EXPECT_EQ(datanpcd(m, 31, 1), "");
}

} // namespace
