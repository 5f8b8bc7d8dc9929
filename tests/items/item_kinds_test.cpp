/*
 * Checks four item lookups against fixed expected numbers. knitem gives a name text for kinds 0 to
 * 6 and an empty text outside them. dataitemG returns a rank's standard price in any mode but 0,
 * and in mode 0 grades a price against that standard price. fncost3 turns a tool's price into a
 * capacity, and fndataMP turns a scroll's four type bytes and four value bytes, built by the
 * scroll helper, into an MP cost.
 */
#include "items/item_kinds.h"
#include "items/scroll_cost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ItemsItemKinds, NamesOfTheSevenKinds)
{
    EXPECT_EQ(knitem(0), "\x93\xb9\x8b\xef"); // 道具
    EXPECT_EQ(knitem(4), "\x8a\xaa\x95\xa8"); // 巻物
    EXPECT_EQ(knitem(5), "\x8fo\x97\x88\x8e\x96"); // 出来事
    EXPECT_EQ(knitem(6), "\x8co\x97\xf0"); // 経歴
    // Names are compared as bytes, so size counts bytes: kind 5's text is six bytes long.
    EXPECT_EQ(knitem(5).size(), 6u);
    EXPECT_EQ(knitem(7), "");
    EXPECT_EQ(knitem(-1), "");
}

TEST(ItemsItemKinds, StandardPrices)
{
    // Standard prices of ranks 0 to 6, read in mode 1.
    const int expected[] = {100, 300, 500, 1000, 2500, 5000, 8000};
    for (int rank = 0; rank < 7; ++rank)
        EXPECT_EQ(dataitemG(1, rank, 0), expected[rank]) << rank;
    EXPECT_EQ(dataitemG(1, 7, 0), 0);
    EXPECT_EQ(dataitemG(5, 3, 123), 1000); // any mode but 0 ignores the price
    EXPECT_EQ(dataitemG(1, -1, 0), 0);
}

TEST(ItemsItemKinds, PriceGradesFallIntoTheHigherGradeOnABound)
{
    // Rank 3's standard price is 1000, so the grade bounds are a quarter, a half, once, twice and
    // four times it: 250, 500, 1000, 2000 and 4000, a price on a bound taking the higher grade.
    const int rank3[][2] = {{249, 0}, {250, 1}, {499, 1}, {500, 2}, {999, 2}, {1000, 3},
                            {1999, 3}, {2000, 4}, {3999, 4}, {4000, 5}, {60000, 5}};
    for (const auto& c : rank3)
        EXPECT_EQ(dataitemG(0, 3, c[0]), c[1]) << c[0];
    EXPECT_EQ(dataitemG(0, 0, 0), 0);
    EXPECT_EQ(dataitemG(0, 0, 24), 0);
    // Rank 0's quarter bound is 100 / 4 = 25.
    EXPECT_EQ(dataitemG(0, 0, 25), 1);
    EXPECT_EQ(dataitemG(0, 6, 31999), 4);
    EXPECT_EQ(dataitemG(0, 6, 32000), 5);
    // A rank without a standard price grades every price of 0 or more as 5.
    EXPECT_EQ(dataitemG(0, 7, 0), 5);
    EXPECT_EQ(dataitemG(0, 9, 12345), 5);
    // With a standard price of 0 every bound is 0, so only a negative price stays in grade 0.
    EXPECT_EQ(dataitemG(0, 7, -1), 0);
}

TEST(ItemsItemKinds, ToolCapacityByPrice)
{
    // The step bounds double from 5 up to 640; a price on a bound stays in the lower step, any
    // price up to 5, negatives too, gets 45, and any price over 640 gets 200.
    const int cases[][2] = {{-5, 45}, {0, 45}, {1, 45},    {5, 45},    {6, 80},     {10, 80},
                            {11, 110}, {20, 110}, {21, 135}, {40, 135}, {41, 155}, {80, 155},
                            {81, 170}, {160, 170}, {161, 180}, {320, 180}, {321, 190}, {640, 190},
                            {641, 200}, {60000, 200}};
    for (const auto& c : cases)
        EXPECT_EQ(fncost3(c[0]), c[1]) << c[0];
}

// Bytes 5..13 of a scroll's record: four ability types, the sound byte, four
// ability values.
std::string scroll(int t1, int v1, int t2 = 0, int v2 = 0, int t3 = 0, int v3 = 0, int t4 = 0, int v4 = 0)
{
    // The sound byte, fixed at 77, sits between the four types and the four values; each int
    // becomes one byte through unsigned char.
    const int bytes[] = {t1, t2, t3, t4, 77, v1, v2, v3, v4};
    std::string s;
    for (int b : bytes)
        s += char(static_cast<unsigned char>(b));
    return s;
}

TEST(ItemsScrollCost, WorkedExamples)
{
    struct Case {
        std::string slots;
        int mp;
        const char* what;
    };
    const Case cases[] = {
        {scroll(0, 0), 1, "four empty slots: 0 becomes 1"},
        {scroll(6, 0), 1, "one attack level 0: 1.5 truncated"},
        {scroll(6, 6), 20, "attack level 6"},
        {scroll(7, 6, 9, 6), 90, "two level slots of 6: 80 x 2.25"},
        {scroll(6, 6, 7, 6, 8, 6, 9, 6), 200, "four level slots: clamped"},
        {scroll(4, 6, 2, 3), 10, "recovery 6 at factor 50"},
        {scroll(4, 6, 2, 2, 2, 2), 11, "two factors of 3/4 give 56, not 56.25"},
        {scroll(2, 2, 2, 2, 4, 6), 11, "the factor works wherever it stands"},
        {scroll(5, 0), 6, "restore all HP"},
        {scroll(5, 1), 2, "remove CP effects"},
        {scroll(5, 2), 1, "a restore value past the table adds 0"},
        {scroll(6, 0, 6, 0, 2, 0), 9, "A2 = 9 at factor 200"},
        {scroll(10, 160), 15, "CP effect with MP weight 30"},
        {scroll(11, 160), 10, "two thirds of 30"},
        {scroll(13, 165), 10, "two thirds of 28 is 18.67, rounded to 19"},
        {scroll(12, 166), 20, "CP effect with MP weight 40"},
        {scroll(10, 14), 200, "an effect without a record weighs 400"},
        {scroll(2, 0, 2, 0, 2, 0, 2, 0), 1, "factor 1600 on nothing"},
        {scroll(4, 7), 1, "a level past the table adds 0"},
        {scroll(4, 6, 2, 4), 20, "a factor value of 4 leaves the factor"},
        {scroll(1, 200, 3, 200, 14, 200, 255, 255), 1, "other types add nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fndataMP(c.slots), c.mp) << c.what;
    // The sound byte is not read.
    std::string s = scroll(6, 6);
    // Putting 4, a type that other cases cost, in the sound byte leaves attack level 6 at 20.
    s[4] = char(4);
    EXPECT_EQ(fndataMP(s), 20);
    // A short text reads its missing bytes as 0.
    EXPECT_EQ(fndataMP(std::string("\x06", 1)), 1);
}

} // namespace
