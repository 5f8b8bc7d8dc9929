#include "tables/item_effects.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/name_hash.h"
#include "tables/techniques_spells.h"

#include <iterator>
#include <span>
#include <string_view>

namespace {

// Conditions an item can inflict or make its wearer receive.
constexpr std::u8string_view kConditions[20] = {
    u8"負傷", u8"重傷", u8"衝撃", u8"魔封", u8"技封", //  0..4
    u8"逃封", u8"呪い", u8"恐怖", u8"混乱", u8"聖光", //  5..9
    u8"パン", u8"士気", u8"魔力", u8"加速", u8"妖精", // 10..14
    u8"聖水", u8"宝臭", u8"祝福", u8"連攻", u8"鍵掛", // 15..19
};

// Magic an item can cast.
constexpr std::u8string_view kMagic[13] = {
    u8"火焔", u8"氷結", u8"雷光", u8"精霊", u8"毒撃", //  0..4
    u8"治癒", u8"完治", u8"食療", u8"封印", u8"加算", //  5..9
    u8"祈呪", u8"聖錠", u8"呼寄",                     // 10..12
};

// Slayers: a one-byte mark, part of the text, then two kanji.
constexpr std::u8string_view kSlayers[12] = {
    u8"0人誅", u8"1獣殺", u8"2器塵", u8"3巨屠", u8"4破蛇", u8"5竜滅", //  0..5
    u8"6浄霊", u8"7退魔", u8"8祓鬼", u8"9枯草", u8"A落鳳", u8"B砕屍", //  6..11
};

// Conditions an accessory wards off; 7 and 8 end in a full-width space.
constexpr std::u8string_view kWards[16] = {
    u8"猛毒", u8"呪い", u8"魔封", u8"凍傷", u8"降雨", u8"熱気", u8"羽虫", u8"蠍　", //  0..7
    u8"蜂　", u8"蝙蝠", u8"悪妖", u8"負傷", u8"混乱", u8"衝撃", u8"恐怖", u8"足枷", //  8..15
};

// The conditions a weapon can inflict (indices into kConditions); 0..8 appear
// twice and so come twice as often.
constexpr int kInflicted[24] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 11, 12, 13, 17, 18, 19};
// The conditions a weapon can make its bearer receive; 11 and 17 appear twice.
constexpr int kReceived[17] = {2, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15, 16, 17, 17, 18, 19};
// The techniques an accessory can teach, by accessory effect 37..53.
constexpr int kTaughtTechniques[17] = {2, 3, 4, 7, 13, 11, 15, 16, 17, 18, 26, 36, 10, 24, 32, 44, 45};

// Where a derived effect goes into the three bytes of a code.
enum class Placement {
    None,      // no effect
    Single,    // one byte
    Doubled,   // the same value in two bytes
    BitTriple, // base + one bit of B in two bytes
};

struct Effect {
    Placement placement;
    int value;
};

constexpr Effect single(int v) { return {Placement::Single, v}; }
constexpr Effect doubled(int v) { return {Placement::Doubled, v}; }
constexpr Effect singleOrDoubled(bool twice, int v) { return twice ? doubled(v) : single(v); }

int bit(int b, int k) { return (b >> k) & 1; }

// Rule r of the weapon rules (r = A mod 12), valued from the hash B.
Effect weaponEffect(int r, int b)
{
    switch (r) {
    case 1: return single(1 + b % 2);
    case 2: return doubled(1 + b % 2);
    case 3: return single(3 + b % 12);
    case 4:
    case 5: return single(15 + kInflicted[b % 24]);
    case 6: return singleOrDoubled(bit(b, 1) == 1, 36);
    case 7: return single(41 + b % 3);
    case 8: return b % 3 == 0 ? single(44) : b % 3 == 1 ? single(45) : doubled(44);
    case 9:
    case 10: return single(46 + kReceived[b % 17]);
    case 11: return single(66 + b % 13);
    default: return {Placement::None, 0};
    }
}

// Rule r of the armour rules (r = A mod 11).
Effect armourEffect(int r, int b)
{
    switch (r) {
    case 1: return b % 3 == 0 ? doubled(1) : b % 3 == 1 ? single(1) : single(2);
    case 2: return singleOrDoubled(b % 2 == 0, 3);
    case 3: return single(5 + 3 * (b % 2) + (b / 2) % 3);
    case 4:
    case 5: return single(11 + b % 20);
    case 6: return singleOrDoubled(bit(b, 1) == 1, 32);
    case 7: return singleOrDoubled(b % 4 < 2, 37 + b % 2);
    case 8: return singleOrDoubled(b % 2 == 1, 38);
    case 9: return singleOrDoubled(b % 2 == 1, 39);
    case 10: return single(41 + b % 13);
    default: return {Placement::None, 0};
    }
}

// Rule r of the accessory rules (r = A mod 20).
Effect accessoryEffect(int r, int b)
{
    switch (r) {
    case 2:
    case 3:
    case 4: return single(1 + b % 13);
    case 5:
    case 6: return single(14);
    case 7:
    case 8: return single(15);
    case 9: return single(16 + b % 2);
    case 10: return {Placement::BitTriple, 16};
    case 11: return single(18 + b % 2);
    case 12: return {Placement::BitTriple, 18};
    case 13:
    case 14: return single(20);
    case 15:
    case 16:
    case 17: return single(21 + b % 16);
    case 18:
    case 19: return single(37 + b % 17);
    default: return {Placement::None, 0};
    }
}

// The text of effect values first..last: entry (v - first) of `list` followed
// by `text`, or `text` alone for a row without a list. A row that teaches a
// technique reads "特技：" and the technique of its entry in kTaughtTechniques.
struct EffectText {
    int first;
    int last;
    std::span<const std::u8string_view> list;
    std::u8string_view text;
    bool teachesTechnique = false;
};

constexpr std::u8string_view kWeaponElements[3] = {u8"火", u8"氷", u8"雷"};
constexpr std::u8string_view kArmourElements[6] = {
    u8"炎に強く", u8"氷に強く", u8"雷に強く", u8"炎に弱く", u8"氷に弱く", u8"雷に弱く",
};
constexpr std::u8string_view kAttackBonus[2] = {u8"攻撃力+1 ", u8"攻撃力+2 "};
constexpr std::u8string_view kDefenceBonus[2] = {u8"防御力+1 ", u8"防御力+2 "};

constexpr EffectText kWeaponTexts[] = {
    {1, 1, {}, u8"命中↑ "},
    {2, 2, {}, u8"命中↓ "},
    {3, 14, kSlayers, u8""},
    {15, 34, kConditions, u8"を与える"},
    {35, 35, {}, u8"極上品"},
    {36, 36, {}, u8"攻撃回数"},
    {41, 43, kWeaponElements, u8"属性"},
    {44, 44, {}, u8"必殺率↑ "},
    {45, 45, {}, u8"必殺率↓"},
    {46, 65, kConditions, u8"を受ける"},
    {66, 78, kMagic, u8"魔法"},
};

constexpr EffectText kArmourTexts[] = {
    {1, 1, {}, u8"先制↑ "},
    {2, 2, {}, u8"必殺無効 "},
    {3, 3, {}, u8"CP抵抗↑ "},
    {4, 4, {}, u8"防御1/4"},
    {5, 10, kArmourElements, u8""},
    {11, 30, kConditions, u8"を受ける"},
    {31, 31, {}, u8"極上品"},
    {32, 32, {}, u8"自動回復"},
    {37, 37, {}, u8"速さ↑ "},
    {38, 38, {}, u8"速さ↓ "},
    {39, 39, {}, u8"回避↑ "},
    {40, 40, {}, u8"吸収↑ "},
    {41, 53, kMagic, u8"魔法"},
};

constexpr EffectText kAccessoryTexts[] = {
    {1, 13, kMagic, u8"魔法"},
    {14, 14, {}, u8"HP+10%"},
    {15, 15, {}, u8"MP+10%"},
    {16, 17, kAttackBonus, u8""},
    {18, 19, kDefenceBonus, u8""},
    {20, 20, {}, u8"必殺率+5%"},
    {21, 36, kWards, u8"防御"},
    {37, 53, {}, u8"特技：", true},
};

// Every list row holds exactly one entry per value of its range.
constexpr bool listsFitRanges(std::span<const EffectText> table)
{
    for (const EffectText& row : table) {
        const std::size_t values = std::size_t(row.last - row.first + 1);
        if (!row.list.empty() && row.list.size() != values)
            return false;
        if (row.teachesTechnique && std::size(kTaughtTechniques) != values)
            return false;
    }
    return true;
}
static_assert(listsFitRanges(kWeaponTexts) && listsFitRanges(kArmourTexts) && listsFitRanges(kAccessoryTexts));

// The text of effect value v in one of the tables; empty when it has none.
std::string effectText(std::span<const EffectText> table, int v)
{
    for (const EffectText& row : table) {
        if (v < row.first || v > row.last)
            continue;
        if (row.teachesTechnique)
            return kntext(row.text) + datawaza(kTaughtTechniques[v - row.first]);
        if (row.list.empty())
            return kntext(row.text);
        return kntext(row.list[std::size_t(v - row.first)]) + kntext(row.text);
    }
    return {};
}

} // namespace

// The special effects of an item, from two hashes of its name: A picks the
// rule and the upgrade row, B values the effect.
std::string fndatank(std::string_view name, int kind)
{
    const int a = name.empty() ? 0 : knrndW(3, name);
    const int b = name.empty() ? 0 : knrndW(5, name);
    const int rules = kind == kWeaponKind ? 12 : kind == kArmourKind ? 11 : 20;
    const int r = a % rules;
    const int p = (a / rules) % 3 + 1;
    const Effect e = kind == kWeaponKind ? weaponEffect(r, b) : kind == kArmourKind ? armourEffect(r, b) : accessoryEffect(r, b);

    std::string code(3, '\0');
    switch (e.placement) {
    case Placement::None:
        break;
    case Placement::Single:
        code = knmid(code, p, oneByte(e.value));
        break;
    case Placement::Doubled:
        code = oneByte(e.value) + oneByte(e.value) + oneByte(e.value);
        code = knmid(code, p, oneByte(0));
        break;
    case Placement::BitTriple:
        code = oneByte(e.value + bit(b, 2)) + oneByte(e.value + bit(b, 1)) + oneByte(e.value + bit(b, 0));
        code = knmid(code, p, oneByte(0));
        break;
    }
    return code;
}

// The text of one upgrade row of the item card.
std::string fndatank2(MAIN& m, std::string_view code, int pos)
{
    const int v = byteAt(code, pos);
    const int kind = m.pal(0);
    std::span<const EffectText> table = kAccessoryTexts;
    if (kind == kWeaponKind)
        table = kWeaponTexts;
    else if (kind == kArmourKind)
        table = kArmourTexts;
    const std::string text = effectText(table, v);
    if (text.empty())
        return kntext(u8"何もなし");
    return text;
}
