#include "state/byte_text.h"
#include "items/ability_rows.h"
#include "tables/cp_effects.h"

// The abilities of tools. A tool's first cost byte is load, which the tool's
// capacity must carry; its second is load relief in twentieths. 0 is neutral
// for both, and a tool type without a cost rule answers the empty text.

namespace ability {
namespace {

// A CP effect costs 10 load per point of its tool value; a negative tool
// value relieves the load instead. A tool value of 25 gives the load 250,
// more than any tool can carry.
std::string cpEffectLoad(int v)
{
    const int x = fndatatama2(v, 7);
    return x >= 0 ? costByte(10 * x) + costByte(0) : costByte(0) + costByte(-x);
}

// Removing one CP, one bad CP or all CP of the user: load 30, 80, 40. A value
// past the three has no load byte, only the relief byte 0.
std::string ownCpRemovalLoad(int v)
{
    constexpr int kLoads[] = {30, 80, 40};
    const std::string load = (v >= 0 && v < 3) ? costByte(kLoads[v]) : std::string();
    return load + costByte(0);
}

// "敵に" + element + "属の" + size + "ダメージ": v div 3 picks the element
// (none, fire, ice, thunder) and v mod 3 the size (small, medium, large).
// Values past the last element keep the rest of the text.
std::string elementDamageText(int v)
{
    return kntext(u8"敵に") + piece(kntext(u8"無炎氷雷"), 1 + 2 * (v / 3), 2) + kntext(u8"属の") +
           piece(kntext(u8"小中大"), 1 + 2 * (v % 3), 2) + kntext(u8"ダメージ");
}

// Small, medium and large damage load 50, 100 and 150.
std::string elementDamageLoad(int v) { return costByte(50 + 50 * (v % 3)) + costByte(0); }

constexpr AbilityRow kToolAbilities[] = {
    // type max once value texts                                                        cost pairs (load, relief)
    {0, 8, kNoAnswer, {number(0, 8, u8"使用回数　", 1, 1)},                              {}}, // uses minus one
    {2, 150, 1, {number(0, 255, u8"回復量　", 1, 0)},                                    {linear(0, 1, 0, 0)}},
    {3, 100, 1, {number(0, 255, u8"回復量　", 1, 0)},                                    {within(INT_MIN, 83, linear(0, 3, 0, 0)),
                                                                                          within(84, kNoEnd, pair(255, 0))}},
    {4, 0, 1, {text(0, u8"あらじお")},                                                   {}},
    {5, 1, 1, {text(0, u8"かなりランダム"), text(1, u8"凄いランダム")},                  {linear(0, 0, 3, 2)}},
    {6, 214, 0, {fromTable(0, 214, TextForm::CpLabel)},                                  {builtPair(cpEffectLoad)}},
    {7, 42, 0, {fromTable(0, 42, TextForm::CpKind)},                                     {pair(10, 0)}},
    {8, 2, 1, {pieceOf(0, 2, u8"", u8"使用不可戦闘専用戦闘不可", 8)},                    {within(0, 0, pair(0, 0)), pair(0, 5)}},
    {9, 4, 1, {number(0, 4, u8"HPが", 20, 20, u8"％回復")},                              {threeDigitEntry(u8"020040060080100")}},
    {10, 4, 1, {number(0, 4, u8"MPが", 20, 20, u8"％回復")},                             {threeDigitEntry(u8"050065080100110")}},
    {11, 214, 0, {fromTable(0, 214, TextForm::CpLabel)},                                 {}},
    {12, 2, 1, {text(0, u8"自分のCPを1つ消す"), text(1, u8"自分の悪CPを1つ消す"),
                text(2, u8"自分のCPを全部消す")},                                        {builtPair(ownCpRemovalLoad)}},
    {13, 11, 1, {built(0, kNoEnd, elementDamageText)},                                   {builtPair(elementDamageLoad)}},
    {17, 250, 1, {number(0, 250, u8"WP+", 1, 0)},                                        {}},
};

} // namespace

// The tool rows.
std::span<const AbilityRow> toolAbilities() { return kToolAbilities; }

} // namespace ability
