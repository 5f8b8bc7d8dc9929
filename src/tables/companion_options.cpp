#include "tables/companion_options.h"

#include "state/byte_text.h"
#include "tables/cp_labels.h"
#include "tables/name_tables.h"
#include "state/table_entry.h"

#include <string_view>

namespace {

// Kind 0: the condition of an action row. Entries 20..25 end in a half-width
// space.
constexpr std::u8string_view kConditions[26] = {
    u8"未使用", u8"主人公のHP半分↑", u8"主人公のHP半分↓", u8"NPCのHP3/3", u8"NPCのHP2/3", // 0..4
    u8"NPCのHP1/3", u8"+CP2個以下", u8"+CP1個以下", u8"+CP0個以下", u8"+CP1個以上", // 5..9
    u8"+CP2個以上", u8"+CP3個以上", u8"確率1/2", u8"確率1/3", u8"-CP2個以下", // 10..14
    u8"-CP1個以下", u8"-CP0個以下", u8"-CP1個以上", u8"-CP2個以上", u8"-CP3個以上", // 15..19
    u8"CP2個以下 ", u8"CP1個以下 ", u8"CP0個以下 ", u8"CP1個以上 ", u8"CP2個以上 ", // 20..24
    u8"CP3個以上 ", // 25
};

// Kind 1: what happens when the companion dies.
constexpr std::u8string_view kDeathBehaviours[4] = {
    u8"死亡後、消滅",   // 0 vanishes
    u8"死亡後、透明に", // 1 turns invisible
    u8"死亡後、棺桶に", // 2 becomes a coffin
    u8"HPが減らない",   // 3 never loses HP
};

// Kind 3: the kind of a special attack.
constexpr std::u8string_view kAttackKinds[8] = {
    u8"通常攻撃",           // 0
    u8"強力な攻撃",         // 1
    u8"主人公を攻撃",       // 2
    u8"主人公を回復",       // 3
    u8"無駄な行動",         // 4
    u8"CPを敵に与える",     // 5
    u8"CPを主人公に与える", // 6
    u8"NPCのHP回復",        // 7
};

// Kinds 6 and 7: n picks style n div 4 and attribute n mod 4; a style past the
// end of its list is left out.
constexpr std::u8string_view kAttackStyles[3] = {u8"通常", u8"大振", u8"必中"};
constexpr std::u8string_view kStrongAttackStyles[2] = {u8"大攻撃", u8"ブレス"};
constexpr std::u8string_view kAttributes[4] = {u8"無", u8"火", u8"氷", u8"雷"};

template <std::size_t N>
std::string styleAndAttribute(const std::u8string_view (&styles)[N], int n)
{
    if (n < 0)
        return {};
    return tableEntry(styles, n / 4) + kntext(u8"+") + tableEntry(kAttributes, n % 4) + kntext(u8"属性");
}

} // namespace

// The text of a companion setting's value, as the companion form shows it.
std::string datanpcd2(int n, int kind)
{
    switch (kind) {
    case 0:
        return tableEntry(kConditions, n);
    case 1:
        return tableEntry(kDeathBehaviours, n);
    case 2:
        // 0 a normal attack, 1..4 the companion's spells, then its special
        // attacks (5..7 are special attacks 1..3).
        if (n == 0)
            return kntext(u8"通常攻撃");
        if (n >= 1 && n <= 4)
            return kntext(u8"魔法") + std::to_string(n);
        return kntext(u8"特技") + std::to_string(n - 4);
    case 3:
        return tableEntry(kAttackKinds, n);
    case 4:
        return datacp2(n, 0);
    case 5:
        // Stored as sound effect + 1, 0 for none.
        if (n == 0)
            return kntext(u8"効果音なし");
        return std::to_string(n - 1) + fnomainevname(0, n - 1);
    case 6:
        return styleAndAttribute(kAttackStyles, n);
    case 7:
        return styleAndAttribute(kStrongAttackStyles, n);
    default:
        return {};
    }
}
