#include "tables/cp_effects.h"
#include "tables/cp_kinds.h"
#include "tables/cp_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ItemsCpKinds, NamesAreFourBytesWithTheirPaddingSpaces)
{
    EXPECT_EQ(datacp(0), "\x96\xd2\x93\xc5"); // 猛毒
    EXPECT_EQ(datacp(10), "\xe5\xb6\x81@"); // 蠍　
    EXPECT_EQ(datacp(37), "\x8e\xb4\x81@"); // 雫　
    EXPECT_EQ(datacp(25), "\x83p\x83\x93"); // パン
    EXPECT_EQ(datacp(44), "\x91S\x82\xc4"); // 全て: the last kind
    for (int k = 0; k < kCpKinds; ++k)
        EXPECT_EQ(datacp(k).size(), 4u) << k;
    EXPECT_EQ(datacp(45), "");
    EXPECT_EQ(datacp(1000), "");
    EXPECT_EQ(datacp(-1), "");
}

struct FieldCase {
    int n;
    int field;
    int expected;
};

TEST(ItemsCpEffects, FieldsOfLongAndShortRecords)
{
    const FieldCase cases[] = {
        // Effect 0 "-0-3/+0+5/02/-3/05", fields 0..12 and beyond.
        {0, 0, 5}, {0, 1, -3}, {0, 2, 0}, {0, 3, -3}, {0, 4, 0}, {0, 5, 5}, {0, 6, 2},
        {0, 7, -3}, {0, 8, 5}, {0, 9, 0}, {0, 10, 5}, {0, 11, 0}, {0, 12, -8}, {0, 13, 0}, {0, -1, 0},
        // First bit clear: the stat fields do not apply.
        {2, 2, -100}, {2, 11, -100}, {2, 8, 50},
        // Second bit set while the first is clear.
        {6, 2, -100}, {6, 9, 0}, {6, 10, 5},
        // Short records: "99", "05/08", "07/20", "5".
        {4, 8, 99}, {4, 6, 400}, {4, 7, 25}, {4, 0, -100}, {4, 13, -100},
        {140, 8, 5}, {140, 7, 8}, {140, 6, 400}, {140, 0, -100},
        {161, 8, 7}, {161, 7, 20},
        {18, 8, 5}, {18, 7, 25},
        // Empty records and numbers past the table.
        {14, 8, 0}, {14, 7, 25}, {14, 6, 400}, {14, 0, -100},
        {202, 8, 0}, {219, 6, 400}, {220, 8, 0}, {224, 7, 25}, {225, 8, 0}, {5000, 6, 400},
        // A long record with a two-digit duration of 99.
        {192, 8, 99}, {192, 6, 8},
        // Two and a half times a digit, rounded down like the item values
        // round: 12.5, -2.5, -17.5, -2.5, -5, -12.5; 201 lacks its first bit.
        {126, 11, 12}, {5, 12, -3}, {200, 11, -18}, {200, 12, -3}, {30, 12, -5}, {1, 12, -13}, {201, 11, -100},
        // The last records of the table.
        {201, 6, 30}, {201, 10, -2}, {215, 8, 50},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(fndatatama2(c.n, c.field), c.expected) << "effect " << c.n << " field " << c.field;
}

TEST(ItemsCpEffects, NegativeNumbersAnswerLikeTheEmptyRecord)
{
    EXPECT_EQ(fndatatama2(-1, 8), 0);
    EXPECT_EQ(fndatatama2(-5, 6), 400);
    EXPECT_EQ(fndatatama2(-1, 0), -100);
    EXPECT_FALSE(fndatatama4(-1));
    EXPECT_FALSE(fndatatama5(-1));
}

TEST(ItemsCpEffects, AvailabilityTables)
{
    for (int n : {0, 1, 5, 120, 121, 220, 224})
        EXPECT_TRUE(fndatatama5(n)) << n;
    for (int n : {2, 4, 15, 219, 225, 249})
        EXPECT_FALSE(fndatatama5(n)) << n;
    int lasting = 0;
    for (int n = 0; n < 250; ++n)
        lasting += fndatatama5(n) ? 1 : 0;
    EXPECT_EQ(lasting, 53);

    EXPECT_TRUE(fndatatama4(200));   // first bit of 200
    EXPECT_FALSE(fndatatama4(201));
    EXPECT_FALSE(fndatatama4(220));
    EXPECT_TRUE(fndatatama4(1201));  // second bit of 201
    EXPECT_TRUE(fndatatama4(1007));  // second bit of 7
    EXPECT_FALSE(fndatatama4(7));
    EXPECT_FALSE(fndatatama4(1220));
    EXPECT_FALSE(fndatatama4(1250));
    EXPECT_FALSE(fndatatama4(999));
}

struct LabelCase {
    int n;
    int mode;
    std::string expected;
};

TEST(ItemsCpLabels, TimedAndLastingLabels)
{
    const LabelCase cases[] = {
        {0, 0, "0\x96\xd2\x93\xc5(\x8e\xe3)\x81@\x82s5"},      // 0猛毒(弱)　Ｔ5: digit 1, level 0
        {1, 0, "1\x96\xd2\x93\xc5(\x8b\xad)\x81@\x82s3"},      // 1猛毒(強)　Ｔ3: digit 1, level 1
        {4, 0, "4\x96\xd2\x93\xc5(\x8b\xad)\x81@\x82s99"},     // 4猛毒(強)　Ｔ99: a short record's duration
        {5, 0, "5\x8bZ\x95\x95\x81@\x82s3"},          // 5技封　Ｔ3: no suffix
        {122, 0, "122\x8em\x8b" "C(\x8b\xad)\x81@\x82s15"}, // 122士気(強)　Ｔ15: digit 2, level 2
        {123, 0, "123\x8em\x8b" "C(\x8e\xe3)\x81@\x82s50"}, // 123士気(弱)　Ｔ50: digit 2, level 3
        {155, 0, "155\x91\xac\x93x(\x8c" "C)\x81@\x82s9"},  // 155速度(靴)　Ｔ9: digit 3, level 0
        {156, 0, "156\x91\xac\x93x(\x8c\x95)\x81@\x82s5"},  // 156速度(剣)　Ｔ5: digit 3, level 1
        {159, 0, "159\x91\xac\x93x(\x8c\x95)\x81@\x82s0"},  // 159速度(剣)　Ｔ0: no record: duration 0
        {50, 0, "50\xe5\xb6\x81@(\x8e\xe3)\x81@\x82s6"},    // 50蠍　(弱)　Ｔ6: the kind name keeps its space
        {215, 0, "215\x8cM\x8f\xcd\x81@\x82s50"},     // 215勲章　Ｔ50: the last kind with a digit
        {220, 0, "220\x91S\x82\xc4\x81@\x82s0"},      // 220全て　Ｔ0: kind 44 in mode 0
        {220, 1, "220LV\x82\xc9-3\x82\xcc\x8f" "C\x90\xb3\x82\xc9\x95" "C\x93G\x8c\xf8\x89\xca"}, // 220LVに-3の修正に匹敵効果
        {224, 1, "224LV\x82\xc9-15\x82\xcc\x8f" "C\x90\xb3\x82\xc9\x95" "C\x93G\x8c\xf8\x89\xca"}, // 224LVに-15の修正に匹敵効果
        {-1, 1, "\x89i\x91\xb1\x82\xf0\x8f\xc1\x82\xb7"}, // 永続を消す
        {0, 1, "0\x96\xd2\x93\xc5(\x8e\xe3)"}, // 0猛毒(弱)
        {200, 1, "200\x8c\xae\x81@"}, // 200鍵　
        {225, 0, "225\x81@\x82s0"},          // 225　Ｔ0: no kind name, no suffix
        {225, 1, "225"},
        {-2, 0, "-2\x81@\x82s0"},            // -2　Ｔ0: a negative number names no kind
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(datacp2(c.n, c.mode), c.expected) << c.n << " mode " << c.mode;
    // "(弱)" and "　Ｔ" have ASCII parentheses and full-width space and T.
    EXPECT_EQ(datacp2(0, 0), std::string("0\x96\xd2\x93\xc5(\x8e\xe3)\x81\x40\x82\x73" "5"));
}

} // namespace
