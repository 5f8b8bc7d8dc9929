#include "tables/cp_kinds.h"

#include "state/table_entry.h"

#include <string_view>

namespace {

// Every name is two full-width characters; a one-character name is padded
// with a full-width space, which belongs to the name.
constexpr std::u8string_view kCpKindNames[kCpKinds] = {
    u8"猛毒", u8"技封", u8"呪い", u8"毒茸", u8"魔封", //  0..4
    u8"病魔", u8"凍え", u8"濡れ", u8"熱気", u8"ハエ", //  5..9
    u8"蠍　", u8"蜂　", u8"蝙蝠", u8"悪妖", u8"石化", // 10..14
    u8"狂乱", u8"負傷", u8"混乱", u8"邪気", u8"衝撃", // 15..19
    u8"恐怖", u8"爆弾", u8"縛り", u8"逃封", u8"士気", // 20..24
    u8"パン", u8"お肉", u8"林檎", u8"葡萄", u8"妖精", // 25..29
    u8"魔力", u8"速度", u8"不死", u8"大地", u8"神力", // 30..34
    u8"祝福", u8"金檎", u8"雫　", u8"茸　", u8"宝箱", // 35..39
    u8"鍵　", u8"暗黒", u8"聖光", u8"勲章", u8"全て", // 40..44
};

} // namespace

// The name of a CP kind, as shown in every CP list and label.
std::string datacp(int k)
{
    return tableEntry(kCpKindNames, k);
}
