#include "items/ability_rows.h"

// The abilities of accessories. The first cost byte is points of capacity
// around 100 (above costs, below gives); the second is a multiplier around
// 100. (100, 100) is neutral and answers every type without a cost rule.

namespace ability {
namespace {

constexpr AbilityRow kAccessoryAbilities[] = {
    kRankLine,
    // type max once value texts                                  cost pairs (points, multiplier)
    {1, 0, 1, {text(0, u8"伝説の武具")},                           {pair(100, 94)}},
    {2, 0, 1, {text(0, u8"魔法攻撃力の上昇")},                     {pair(100, 100)}},
    // A CP kind: the cost of CP kinds 0..23, then of 24..42.
    {3, 42, 1, {fromTable(0, 42, TextForm::CpKind)},               {within(0, 23, hundredPlusEntry(u8"10/04/15/03/14/10/15/04/09/00/04/02/"
                                                                                                      u8"05/07/10/30/10/12/06/10/14/08/20/05")),
                                                                    within(24, kNoEnd, hundredPlusEntry(u8"00/00/00/00/00/00/00/00/00/00/"
                                                                                                        u8"00/00/00/00/00/00/16/00/00"))}},
    // A technique: the cost of techniques 0..19, 20..39 and 40..50; the
    // techniques above 50 cost nothing.
    {4, 72, 1, {fromTable(0, 72, TextForm::Technique)},            {within(0, 19, hundredPlusEntry(u8"00/03/12/05/16/16/18/02/04/03/"
                                                                                                      u8"15/10/01/15/18/09/09/10/10/00")),
                                                                    within(20, 39, hundredPlusEntry(u8"18/10/15/10/03/02/08/24/06/07/"
                                                                                                    u8"15/01/07/09/15/15/12/09/10/08")),
                                                                    within(40, kNoEnd, hundredPlusEntry(u8"24/20/10/06/05/10/07/04/14/09/22"))}},
    {5, 9, 1, {number(0, 9, u8"攻撃力＋", 1, 1)},                  {linear(104, 4, 100, 0)}},
    {6, 9, 1, {number(0, 9, u8"防御力＋", 1, 1)},                  {linear(104, 4, 100, 0)}},
    {7, 2, 1, {number(0, 2, u8"HP+", 10, 10, u8"%")},              {hundredPlusEntry(u8"07/21/42")}},
    {8, 2, 1, {number(0, 2, u8"MP+", 10, 10, u8"%")},              {hundredPlusEntry(u8"05/15/30")}},
    {9, 1, 1, {number(0, 1, u8"必殺率+", 5, 5, u8"%")},            {hundredPlusEntry(u8"04/10")}},
    {10, 12, 1, {pieceOf(0, kNoEnd, u8"", kMagicKinds, 4, u8"魔法")}, {pair(103, 100)}},
    {11, 3, 1, {text(0, u8"ダメージ+100%"), text(1, u8"攻撃力+25%"), text(2, u8"防御力無視"),
                text(3, u8"武具破壊")},                            {}},
    {15, 1, 1, {text(0, u8"強化出来ない"), text(1, u8"粗悪品")},   {within(0, 0, pair(100, 96)), pair(102, 102)}},
};

} // namespace

// The accessory rows.
std::span<const AbilityRow> accessoryAbilities() { return kAccessoryAbilities; }

} // namespace ability
