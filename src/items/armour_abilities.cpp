#include "items/ability_rows.h"

// The abilities of armour. The first cost byte is points of defence around
// 100 (above costs, below gives); the second is a multiplier around 100
// (below adds a twentieth of the base defence per unit). (100, 100) is
// neutral and answers every type without a cost rule.

namespace ability {
namespace {

// A CP effect under type 9 costs by fields 9 and 10 of its record.
std::string cpCostsFromFields9And10(int v) { return cpFieldCosts(v, 9, 10); }
// A CP effect under type 14 costs by fields 11 and 12 of its record.
std::string cpCostsFromFields11And12(int v) { return cpFieldCosts(v, 11, 12); }

// The resistance levels of fire, ice and thunder: weak, normal, strong, very
// strong.
constexpr std::u8string_view kResistance = u8"弱い普通強い激強";

constexpr AbilityRow kArmourAbilities[] = {
    kRankLine,
    // type max once value texts                                                        cost pairs (points, multiplier)
    {1, 0, 1, {text(0, u8"伝説の武具")},                                                 {pair(100, 94)}},
    {2, 2, 0, {pieceOf(0, 2, u8"", u8"0盗み1先制2必殺", 5)},                            {pairsByValue({101, 101, 102, 102, 102, 102})}},
    {3, 1, 1, {text(0, u8"CP受け2/3"), text(1, u8"CP受け1/3")},                         {pairsByValue({105, 104, 110, 108})}},
    {4, 2, 1, {number(0, 3, u8"先制率", 20, 20, u8"%")},                                 {linear(100, 0, 101, 1)}},
    {5, 2, 1, {text(0, u8"防御時ダメージ1/4"), text(1, u8"防御時魔法攻撃無効"),
               text(2, u8"防御時物理超回避")},                                           {pair(100, 102)}},
    {6, 3, 1, {pieceOf(0, 3, u8"炎抵抗：", kResistance, 4)},                            {pairsByValue({100, 92, 100, 100, 101, 101, 104, 103})}},
    {7, 3, 1, {pieceOf(0, 3, u8"氷抵抗：", kResistance, 4)},                            {pairsByValue({100, 92, 100, 100, 101, 101, 104, 103})}},
    {8, 3, 1, {pieceOf(0, 3, u8"雷抵抗：", kResistance, 4)},                            {pairsByValue({100, 92, 100, 100, 101, 101, 104, 103})}},
    {9, 214, 1, {fromTable(0, 214, TextForm::CpLabel)},                                  {builtPair(cpCostsFromFields9And10)}},
    {10, 12, 1, {pieceOf(0, kNoEnd, u8"", kMagicKinds, 4, u8"魔法")},                    {pair(102, 101)}},
    {11, 6, 1, {number(0, 2, u8"速度", 1, -3), number(3, 6, u8"速度+", 1, -3)},          {pairsByValue({97, 96, 98, 97, 99, 98, 100, 100,
                                                                                                        101, 101, 102, 102, 103, 103})}},
    {12, 2, 1, {number(0, 2, u8"物理D無効", 10, 10, u8"%")},                             {pairsByValue({101, 102, 103, 104, 105, 107, 107, 110,
                                                                                                        109, 113})}},
    {13, 2, 1, {number(0, 2, u8"魔法D無効", 10, 10, u8"%")},                             {pairsByValue({100, 101, 101, 102, 102, 104, 103, 106,
                                                                                                        104, 108})}},
    {14, 214, 1, {fromTable(0, 214, TextForm::CpLabel)},                                 {builtPair(cpCostsFromFields11And12)}},
    {15, 1, 1, {text(0, u8"強化出来ない"), text(1, u8"粗悪品")},                         {within(0, 0, pair(100, 96)), pair(102, 102)}},
    // The maximum is 2; the recovery texts above it show only in loaded items.
    {16, 2, 1, {number(0, 2, u8"HP自動減少-", -1, 3), number(3, 6, u8"HP自動回復+", 1, -3)},
                                                                                         {pairsByValue({82, 91, 89, 93, 95, 96, 100, 100,
                                                                                                        104, 103, 107, 105})}},
    {17, 250, 1, {number(0, 250, u8"WP+", 1, 0)},                                        {}},
    {18, 0, 1, {text(0, u8"極上品")},                                                    {pair(100, 97)}},
    {19, 1, 1, {number(0, 1, u8"自動回復+", 1, 1)},                                      {within(0, 1, pairsByValue({104, 103, 107, 105}))}},
    // Only loaded items carry type 22; it has a cost but nothing to show.
    {22, kNoAnswer, kNoAnswer, {},                                                        {within(0, 3, pairsByValue({100, 103, 100, 107,
                                                                                                                   100, 112, 100, 118})),
                                                                                          within(4, kNoEnd, pair(120, 120))}},
};

} // namespace

// The armour rows.
std::span<const AbilityRow> armourAbilities() { return kArmourAbilities; }

} // namespace ability
