/*
 * Builds the display text for technique and spell numbers: the decimal number followed directly by
 * a name taken from a fixed table indexed by that number. Technique 72 has no table slot, so
 * datawaza checks for it before the table lookup, while datamagic looks up its table directly.
 */
#include "tables/techniques_spells.h"

#include "state/byte_text.h"
#include "state/table_entry.h"

#include <string_view>

namespace {

// Techniques 0..50; the numbers 51..71 have none, and 72 is the automatic
// battle. A note "(ＣＰ技-...)" belongs to the name.
constexpr int kListedTechniques = 51;
// This number lies past the 51 table entries, so it gets its own name constant instead of a slot.
constexpr int kAutomaticBattle = 72;
// The index is the technique number, so the order of entries must not change.
constexpr std::u8string_view kTechniqueNames[kListedTechniques] = {
    u8"放心", u8"林檎投げ(ＣＰ技-林檎)", u8"戦いの踊り", u8"衝撃弓矢", u8"ＣＰ奪う", // 0..4
    u8"ＣＰ強奪", u8"ＣＰ移植", u8"虫寄せ", u8"悲鳴", u8"罵倒", // 5..9
    u8"体当たり(ＣＰ技-士気)", u8"毒霧", u8"雨乞い", u8"突撃", u8"ラッパ突撃", // 10..14
    u8"咆哮", u8"火炎ブレス", u8"冷凍ブレス", u8"雷撃ブレス", u8"転倒", // 15..19
    u8"ドレイン", u8"漆黒の吐息(ＣＰ技-魔力)", u8"石化睨み", u8"石化ブレス", u8"トンズラ(ＣＰ技-速度)", // 20..24
    u8"雪玉投げ", u8"隼アタック", u8"瞑想防御", u8"火焔瓶", u8"魔力抽出(ＣＰ技-金林檎)", // 25..29
    u8"連続隼アタック(ＣＰ技-速度)", u8"錬金術(ＣＰ技-林檎)", u8"メテオ！！(ＣＰ技-祝福)", u8"轟炎のブレス(ＣＰ技-士気)", u8"バックアタック(ＣＰ技-速度)", // 30..34
    u8"聖護突撃(ＣＰ技-祝福)", u8"クェイク", u8"死毒のブレス(ＣＰ技-士気)", u8"神罰のヒカリ(ＣＰ技-魔力)", u8"超再生(ＣＰ技-聖光)", // 35..39
    u8"怪光線", u8"尻尾ビンタ(ＣＰ技-士気)", u8"極寒のブレス(ＣＰ技-魔力)", u8"バスターランス(ＣＰ技-聖光)", u8"昆虫大行進(ＣＰ技-ハエ)", // 40..44
    u8"癒しの僥倖(ＣＰ技-祝福)", u8"毒の一刺し", u8"冷凍抱擁", u8"呪詛の吐息", u8"混乱の魔唱歌", // 45..49
    u8"舌で奪う", // 50
};
constexpr std::u8string_view kAutomaticBattleName = u8"自動戦闘";

constexpr int kSpells = 39;
constexpr std::u8string_view kSpellNames[kSpells] = {
    u8"Ｂボルト", u8"Ｂストーム", u8"Ｂパニッシャー", u8"Ｉボルト", u8"Ｉストーム", // 0..4
    u8"Ｉパニッシャー", u8"Ｔボルト", u8"Ｔストーム", u8"Ｔパニッシャー", u8"Ｓ・エンオウ", // 5..9
    u8"Ｓ・レーシン", u8"Ｓ・ライセイ", u8"ベノム", u8"パニクル", u8"モアベノム", // 10..14
    u8"チユ", u8"カイユ", u8"ダイカイユ", u8"サッパリト", u8"グッスリト", // 15..19
    u8"カンゼンカンチ", u8"ブレッド", u8"リーフ", u8"ラージリーフ", u8"ニゲシール", // 20..24
    u8"マジシール", u8"ワザシール", u8"スピプラス", u8"マジプラス", u8"センプラス", // 25..29
    u8"シキアゲ", u8"イワイアゲ", u8"ノロイダウン", u8"ホーリィ", u8"ジブロック", // 30..34
    u8"アザーロック", u8"フライコイ", u8"エネミコイ", u8"フェアリコイ", // 35..38
};

} // namespace

// A technique as listed in the technique pop-up, ability texts and effects.
std::string datawaza(int n)
{
    // For example, n = 72 gives "72" followed by kAutomaticBattleName.
    if (n == kAutomaticBattle)
        return std::to_string(n) + kntext(kAutomaticBattleName);
    // For example, n = 3 gives "3" followed by kTechniqueNames[3], with no separator between them.
    return std::to_string(n) + tableEntry(kTechniqueNames, n);
}

// A spell as listed on the companion form.
std::string datamagic(int n)
{
    // The index into kSpellNames is the spell number, for example 0 gives "0" followed by
    // kSpellNames[0].
    return std::to_string(n) + tableEntry(kSpellNames, n);
}
