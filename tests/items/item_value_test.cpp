/*
 * Checks fncost2, which scores a 14-byte item record: byte 0 the kind, bytes 1 and 2 the price in
 * base 255, byte 3 the rank, bytes 4 to 7 the ability types, byte 8 a kind-dependent byte, bytes 9
 * to 12 the ability values and byte 13 the upgrade. Weapons, armour, accessories and scrolls start
 * from a base set by how the price grades against the rank's standard price, tools from fncost3's
 * capacity, and the abilities then change that score. The record helper builds each head, and each
 * case pairs it with its expected score and a reason.
 */
#include "items/item_value.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// One ability slot: its type byte and its value byte, which the record stores apart.
struct Slot {
    int type;
    int value;
};

// The 14-byte head of an item record, built byte by byte.
std::string record(int kind, int price, int rank, std::array<Slot, 4> slots, int byte9 = 0, int upgrade = 0)
{
    // The price splits into price / 255 and price % 255, so 60000 becomes 235 and 75; every field
    // is cut to one byte.
    const int head[] = {kind,          price / 255,    price % 255,    rank,          slots[0].type,
                        slots[1].type, slots[2].type,  slots[3].type,  byte9,         slots[0].value,
                        slots[1].value, slots[2].value, slots[3].value, upgrade};
    std::string out;
    for (int b : head)
        out += char(static_cast<unsigned char>(b));
    return out;
}

// All four slots have type 0, which fncost2 skips as empty.
constexpr std::array<Slot, 4> kNoAbilities{};

// The expected score, with a reason printed when the check fails.
struct ValueCase {
    std::string record;
    int expected;
    const char* what;
};

TEST(ItemsItemValue, WeaponsArmourAndAccessories)
{
    // In these cases a pair (a, b) works out as (120 - b) x base / 20, rounded half up, less a -
    // 100, and the pairs of several abilities add their distances from 100. Example: (104, 103) on
    // base 7 gives 17 x 7 / 20 = 5.95, so 6, less 4, which is 2.
    const ValueCase cases[] = {
        // Price 100 against rank 0's standard price 100: grade 3, base 7.
        {record(1, 100, 0, kNoAbilities), 7, "weapon without abilities"},
        {record(2, 100, 0, kNoAbilities), 7, "armour without abilities"},
        {record(3, 100, 0, kNoAbilities), 10, "an accessory's base has 7, not 4"},
        {record(1, 100, 0, kNoAbilities, 0, 1), 9, "an upgrade adds 2 to the base"},
        {record(1, 60000, 3, kNoAbilities), 30, "rank 3, grade 5: base 30"},
        {record(1, 100, 0, {{{2, 3}}}), 11, "(100, 90): 30 x 7 / 20 = 10.5 goes up"},
        {record(1, 100, 0, {{{1, 0}, {7, 0}}}), 10, "(100, 94) and (100, 98): 28 x 7 / 20 = 9.8"},
        {record(1, 100, 0, {{{11, 7}}}), -1, "(106, 106): 14 x 7 / 20 = 4.9 gives 5, less 6 points"},
        {record(2, 100, 0, {{{6, 3}}}), 2, "fire resistance (104, 103): 17 x 7 / 20 = 5.95, less 4"},
        {record(3, 100, 0, {{{5, 9}}}), -30, "attack +10 (140, 100) is over budget"},
        {record(1, 100, 0, {{{3, 2}}}), -128, "an effect that does not apply costs (200, 200)"},
        // Half-up below zero: -78 x 7 / 20 = -27.3 gives -27, not -26.
        {record(1, 100, 0, {{{3, 2}, {7, 0}}}), -127, "a negative quotient rounds to the nearest"},
        {record(1, 400, 0, {{{3, 2}, {2, 0}}}), -143, "-83 x 9 / 20 = -37.35 gives -37, less 106"},
        {record(2, 30, 0, {{{9, 2}, {5, 0}}}), -120, "-82 x 5 / 20 = -20.5: the half goes up to -20"},
        // Pairs that the tables leave empty are neutral: they neither cost nor give.
        {record(1, 100, 0, {{{8, 3}}}), 7, "strike effect past its pairs"},
        {record(1, 100, 0, {{{9, 2}, {8, 200}}}), 7, "randomness past its pairs"},
        {record(2, 100, 0, {{{6, 4}, {12, 5}}}), 7, "resistance and damage cut past their pairs"},
        {record(2, 100, 0, {{{16, 6}}}), 7, "HP change past its pairs"},
        // Empty slots are skipped even when they hold a value.
        {record(1, 100, 0, {{{0, 200}, {0, 9}}}), 7, "values of empty slots"},
        // Types without a cost rule are neutral.
        {record(1, 100, 0, {{{17, 250}, {6, 3}}}), 7, "WP bonus and a type without a row"},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(fncost2(c.record), c.expected) << c.what;
}

TEST(ItemsItemValue, Tools)
{
    // Tools start at fncost3's capacity for their price, 80 at price 10, and pay their loads from
    // it; byte 8 raises the load with the uses, 20 becoming 30 at 1 and 100 at 8. The empty text
    // reads as a tool of price 0, so it keeps fncost3(0) = 45.
    const ValueCase cases[] = {
        {record(0, 10, 0, kNoAbilities), 80, "price 10 buys 80"},
        {record(0, 60000, 0, kNoAbilities), 200, "the largest capacity"},
        {record(0, 10, 0, {{{9, 0}}}), 60, "load 20 for one use"},
        {record(0, 10, 0, {{{9, 0}}}, 8), -20, "nine uses carry the load five times"},
        {record(0, 10, 0, {{{9, 0}}}, 1), 50, "two uses: 20 x 1.5"},
        {record(0, 10, 0, {{{9, 0}, {5, 1}}}), 65, "relief 5: 15 x 20 / 20"},
        // Relief of 34 would make the multiplier -14; it stays at 5.
        {record(0, 10, 0, {{{7, 0}, {5, 13}, {8, 1}}}), 77, "load 10 at a quarter: 2.5 goes up"},
        // A load of 250 cannot be carried: 999, and later slots still add.
        {record(0, 10, 0, {{{7, 0}, {6, 4}, {7, 0}}}), -929, "load 999 + 10"},
        {record(0, 60000, 0, {{{6, 4}, {5, 200}}}), -50, "even at a quarter the load breaks the budget"},
        {record(0, 10, 0, {{{6, 0}}}), 80, "a CP effect that relieves without load"},
        {record(0, 10, 0, {{{12, 3}}}), 80, "a pair without its load byte"},
        {record(0, 10, 0, {{{4, 0}, {11, 0}, {17, 9}}}), 80, "types without a cost"},
        {"", 45, "the empty text: a tool of price 0"},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(fncost2(c.record), c.expected) << c.what;
}

// Scrolls start from the same base as weapons but without the upgrade step. Types 10 to 13 take
// their score from a CP effect record, and a repeat of type 12 or 13 brings a penalty that grows
// with the count.
TEST(ItemsItemValue, Scrolls)
{
    // CP effect 0: field 0 (what it gives) 5, field 1 (what it takes) -3.
    const ValueCase cases[] = {
        {record(4, 100, 0, kNoAbilities, 77, 1), 7, "no upgrade in a scroll's base; byte 9 is its sound"},
        {record(4, 100, 0, {{{2, 0}}}), 10, "MP factor 8/4 (100, 92): 28 x 7 / 20 = 9.8"},
        {record(4, 100, 0, {{{4, 6}}}), -56, "recovery level 7 costs 63"},
        {record(4, 100, 0, {{{2, 4}, {3, 2}, {5, 2}}}), 7, "pairs past their lists are neutral"},
        {record(4, 100, 0, {{{12, 0}}}), 12, "one type 12: no penalty"},
        {record(4, 100, 0, {{{12, 0}, {12, 0}}}), 0, "two type 12: penalty 17"},
        {record(4, 100, 0, {{{12, 0}, {12, 0}, {12, 0}}}), -31, "three type 12: penalty 53"},
        {record(4, 100, 0, {{{13, 0}}}), 10, "half of 5 goes up to 3"},
        {record(4, 100, 0, {{{13, 0}, {13, 0}}}), 6, "two type 13: penalty 7"},
        {record(4, 100, 0, {{{11, 0}}}), 6, "half of -3 is -1"},
        {record(4, 100, 0, {{{10, 0}}}), 4, "type 10 takes field 1 whole"},
        {record(4, 100, 0, {{{12, 0}, {10, 0}}}), 2, "12 and 10: penalty 7"},
        {record(4, 100, 0, {{{12, 0}, {11, 0}}}), 11, "12 and 11: penalty 6 does not count"},
        {record(4, 100, 0, {{{12, 4}}}), -93, "an effect without a full record gives -100"},
        {record(4, 100, 0, {{{13, 4}}}), -43, "half of -100"},
        {record(4, 100, 0, {{{14, 9}, {0, 9}}}), 7, "types from 14 up add nothing"},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(fncost2(c.record), c.expected) << c.what;
}

// Kinds 5 and up score 0 whatever their price or abilities, as does a one-byte record of kind 200.
TEST(ItemsItemValue, KindsWithoutAbilitiesAndShortRecords)
{
    EXPECT_EQ(fncost2(record(5, 500, 6, {{{1, 0}}})), 0);
    EXPECT_EQ(fncost2(record(6, 0, 0, kNoAbilities)), 0);
    EXPECT_EQ(fncost2(record(7, 100, 0, kNoAbilities)), 0);
    EXPECT_EQ(fncost2(std::string(1, char(200))), 0);
    // Missing bytes read 0: a weapon of price 0 and rank 0 (grade 0, base 4).
    EXPECT_EQ(fncost2(std::string(1, char(1))), 4);
    // Kind 2 with price bytes 0 and 100 is price 100 at rank 0, so it scores the base 7 of the
    // first cases.
    EXPECT_EQ(fncost2(std::string("\x02\x00\x64", 3)), 7);
}

} // namespace
