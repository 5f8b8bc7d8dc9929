#include "items/ability_rows.h"

// The abilities of scrolls. Types 1..9 cost like those of the other kinds:
// points around 100 and a multiplier around 100. Types 10..13 hold a CP
// effect; the scroll's capacity prices them from the effect's record, not
// from this table.

namespace ability {
namespace {

// The load of levels 1..7 of recovery, attack, fire, ice and thunder.
constexpr std::u8string_view kLevelCosts = u8"03/08/15/24/35/48/63";

constexpr AbilityRow kScrollAbilities[] = {
    kRankLine,
    // type max once value texts                                        cost pairs (points, multiplier)
    {1, 0, 1, {text(0, u8"伝説の武具")},                                 {pair(100, 94)}},
    // The factor on the scroll's MP cost: 8/4, 6/4, 3/4 or 2/4.
    {2, 3, 1, {pieceOf(0, 3, u8"MP消費", u8"8/46/43/42/4", 3)},          {pairsByValue({100, 92, 100, 96, 100, 104, 100, 108})}},
    {3, 1, 1, {pieceOf(0, 1, u8"", u8"0かなりランダム1すごいランダム", 15)}, {pairsByValue({100, 97, 100, 95})}},
    {4, 6, 1, {number(0, 7, u8"回復LV", 1, 1)},                          {hundredPlusEntry(kLevelCosts)}},
    {5, 1, 1, {pieceOf(0, 1, u8"", u8"HP全快CP消去", 6)},                {pairsByValue({124, 100, 115, 100})}},
    {6, 6, 1, {number(0, 7, u8"攻LV", 1, 1)},                            {hundredPlusEntry(kLevelCosts)}},
    {7, 6, 1, {number(0, 7, u8"炎LV", 1, 1)},                            {hundredPlusEntry(kLevelCosts)}},
    {8, 6, 1, {number(0, 7, u8"氷LV", 1, 1)},                            {hundredPlusEntry(kLevelCosts)}},
    {9, 6, 1, {number(0, 7, u8"雷LV", 1, 1)},                            {hundredPlusEntry(kLevelCosts)}},
    {10, 214, 0, {fromTable(0, 214, TextForm::CpLabel)},                 {}},
    {11, 214, 0, {fromTable(0, 214, TextForm::CpLabel)},                 {}},
    {12, 214, 0, {fromTable(0, 214, TextForm::CpLabel)},                 {}},
    {13, 214, 0, {fromTable(0, 214, TextForm::CpLabel)},                 {}},
};

} // namespace

// The scroll rows.
std::span<const AbilityRow> scrollAbilities() { return kScrollAbilities; }

} // namespace ability
