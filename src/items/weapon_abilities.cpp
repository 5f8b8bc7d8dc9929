#include "items/ability_rows.h"

// The abilities of weapons. The first cost byte is points of attack around
// 100 (above costs, below gives); the second is a multiplier around 100
// (below adds a twentieth of the base attack per unit). (100, 100) is neutral
// and answers every type without a cost rule.

namespace ability {
namespace {

// A CP effect under type 3 costs by fields 2 and 3 of its record.
std::string cpCostsFromFields2And3(int v) { return cpFieldCosts(v, 2, 3); }
// A CP effect under type 14 costs by fields 4 and 5 of its record.
std::string cpCostsFromFields4And5(int v) { return cpFieldCosts(v, 4, 5); }

// Durability 1 and up: the multiplier drops to 77 and climbs back towards 94
// as the durability grows.
std::string durabilityCosts(int v) { return costByte(100) + costByte(95 - 54 / ((v - 1) / 3 + 3)); }

constexpr AbilityRow kWeaponAbilities[] = {
    kRankLine,
    // type max once value texts                                                        cost pairs (points, multiplier)
    {1, 0, 1, {text(0, u8"伝説の武具")},                                                 {pair(100, 94)}},
    {2, 5, 1, {text(0, u8"必ず当たる"), number(1, 2, u8"命中率：＋", -15, 30, u8"％"),
               number(3, 5, u8"命中率：−", 15, -30, u8"％")},                            {within(0, 5, pairsByValue({106, 103, 102, 102, 100, 100,
                                                                                                                   100, 90, 100, 76, 100, 60}))}},
    {3, 214, 1, {fromTable(0, 214, TextForm::CpLabel)},                                  {builtPair(cpCostsFromFields2And3)}},
    {4, 11, 1, {pieceOf(0, 11, u8"", u8"0人誅1獣殺2器塵3巨屠4破蛇5竜滅6浄霊7退魔8祓鬼9枯草A落鳳B砕屍", 5)},
                                                                                         {pair(101, 101)}},
    {5, 99, 1, {number(0, 99, u8"耐久力　", 1, 0)},                                      {within(0, 0, pair(100, 100)),
                                                                                          within(1, kNoEnd, builtPair(durabilityCosts))}},
    {7, 2, 1, {pieceOf(0, 2, u8"", u8"0炎1氷2雷", 3)},                                   {pair(100, 98)}},
    {8, 2, 1, {pieceOf(0, 2, u8"", u8"0効果３倍1防御無視2武具破壊", 9)},                {onlyPairsByValue({101, 102, 102, 101, 101, 103})}},
    {9, 1, 1, {pieceOf(0, 1, u8"", u8"0かなりランダム1すごいランダム", 15)},            {onlyPairsByValue({99, 98, 98, 97})}},
    {10, 12, 1, {pieceOf(0, kNoEnd, u8"", kMagicKinds, 4, u8"魔法")},                    {pair(102, 101)}},
    {11, 7, 1, {text(0, u8"必殺率−5"), number(1, 7, u8"必殺率＋", 5, -5)},              {within(0, 0, pair(98, 97)),
                                                                                          within(1, kNoEnd, linear(99, 1, 99, 1))}},
    {14, 214, 1, {fromTable(0, 214, TextForm::CpLabel)},                                 {builtPair(cpCostsFromFields4And5)}},
    {15, 1, 1, {text(0, u8"強化出来ない"), text(1, u8"粗悪品")},                         {within(0, 0, pair(100, 96)), pair(102, 102)}},
    {17, 250, 1, {number(0, 250, u8"WP+", 1, 0)},                                        {}},
    {18, 0, 1, {text(0, u8"極上品")},                                                    {pair(100, 97)}},
    {19, 1, 1, {number(0, 1, u8"連撃数+", 1, 1)},                                        {within(0, 1, pairsByValue({105, 112, 107, 115}))}},
};

} // namespace

// The weapon rows.
std::span<const AbilityRow> weaponAbilities() { return kWeaponAbilities; }

} // namespace ability
