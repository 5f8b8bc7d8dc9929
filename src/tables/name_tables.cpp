/*
 * Turns a pair of table number and entry number into the display name of a sound effect, music
 * piece, wait, screen transition or spotlight, always as byte text made through kntext or
 * tableEntry. fnomainevname picks the table by number; tables 0, 1, 3 and 4 are plain arrays
 * looked up by entry, while table 2 goes through waitOrTransitionName, which builds wait names
 * from the entry's digits and looks transitions up at an offset. Every lookup passes the one
 * fallback text, which also answers an unknown table number.
 */
#include "tables/name_tables.h"

#include "state/byte_text.h"
#include "state/table_entry.h"

#include <string_view>

namespace {

// Sound effect n is the sound that sound effect command n plays. Names may
// repeat (28 and 110, 96 and 156); a few end in full-width spaces that fill
// them to five characters.
constexpr std::u8string_view kSoundEffectNames[kSoundEffects] = {
    u8"攻撃ヒット", u8"攻撃ミス！", u8"勲章CP", u8"階段", u8"逃走", // 0..4
    u8"攻撃遮断", u8"ゲームスタート", u8"宿屋", u8"戦闘開始", u8"魔法詠唱", // 5..9
    u8"攻撃魔法", u8"緑の恵みCP", u8"加速＆魔力CP", u8"呪詛の吐息", u8"一撃爆死", // 10..14
    u8"戦闘勝利", u8"戦闘敗北", u8"クリティカル", u8"石化睨み", u8"投擲", // 15..19
    u8"ラッパ突撃", u8"火炎ブレス", u8"一列突撃", u8"病魔CP", u8"揺り動かす", // 20..24
    u8"神罰の光", u8"アイテムゲット", u8"悲鳴", u8"断末魔", u8"邪気CP", // 25..29
    u8"通常攻撃", u8"ブドウ＆リンゴCP", u8"クリット吸収", u8"扉開く", u8"賞金首捕獲", // 30..34
    u8"宝箱開く", u8"怪しい気配", u8"火炎瓶", u8"布で覆う", u8"噛み付き", // 35..39
    u8"黄金の実CP", u8"パン＆肉CP", u8"士気CP", u8"祝福CP", u8"神力CP", // 40..44
    u8"黒水晶CP", u8"聖水CP", u8"不死身CP", u8"宝香CP", u8"サソリ＆蜂CP", // 45..49
    u8"狂乱化", u8"石化CP", u8"マヒCP", u8"羽虫CP", u8"スコールCP", // 50..54
    u8"混乱CP", u8"呪い＆衝撃CP", u8"恐怖CP", u8"凍傷CP", u8"熱気CP", // 55..59
    u8"爆弾CP", u8"負傷CP", u8"猛毒CP", u8"コウモリCP", u8"ロックCP", // 60..64
    u8"キノコCP", u8"妖精CP", u8"レベルアップ", u8"敵通常攻撃", u8"敵大型攻撃", // 65..69
    u8"魔力抽出", u8"調べる", u8"狼の声", u8"集中", u8"道具使用", // 70..74
    u8"石化ブレス", u8"毒霧", u8"冷凍ブレス", u8"雷撃ブレス", u8"転ぶ", // 75..79
    u8"ぼーっ", u8"蝙蝠突撃", u8"突撃", u8"盗む", u8"混乱の魔唱", // 80..84
    u8"戦の踊り", u8"弓矢攻撃", u8"ぶんどる", u8"抱き締める", u8"蟲を放つ", // 85..89
    u8"食べ物取り出す", u8"罵詈雑言", u8"体当たり", u8"雨乞い", u8"HP吸収", // 90..94
    u8"茸発動＋", u8"巻き付く", u8"瞑想", u8"詠唱CP付与", u8"詠唱回復魔法", // 95..99
    u8"錬金術", u8"命中音かみなり", u8"命中音こおり", u8"命中音ほのお", u8"剣風一閃", // 100..104
    u8"毒の一刺し", u8"恐怖ブレス", u8"大魔法発動", u8"コピー", u8"怪光線", // 105..109
    u8"断末魔", u8"罠発動", u8"HP-", u8"雄叫び", u8"光の練成", // 110..114
    u8"暗黒流", u8"踊り／歌う", u8"HP回復", u8"MPダメージ", u8"MP回復", // 115..119
    u8"敵幽体攻撃", u8"正解", u8"ハズれ", u8"神力降臨", u8"バスターランス", // 120..124
    u8"バックアタック", u8"聖護突撃", u8"あばらミサイル", u8"アースクェイク", u8"隼アタック", // 125..129
    u8"何か吐き出す", u8"不意打ち攻撃", u8"分離Ｗアタック", u8"呪文書発動", u8"重い扉あける", // 130..134
    u8"重い扉閉める", u8"再生", u8"アイテム落とす音", u8"武器落とす", u8"耐久力ある武器", // 135..139
    u8"武器失った時", u8"敵倒す", u8"一撃砕死", u8"装備する", u8"暗黒の波動", // 140..144
    u8"爆弾発動", u8"CP技発動", u8"フェアリブレイク", u8"MP吸収", u8"とんずら", // 145..149
    u8"ブン回し", u8"癒しの僥倖", u8"息を吸い込む", u8"舌で奪う", u8"祝福防御", // 150..154
    u8"汝に呪いあれ", u8"巻き付く", u8"メテオ！！", u8"昆虫大行進", u8"MP-", // 155..159
    u8"茸発動-", u8"しばりムチ", u8"バーサク", u8"パンプキン", u8"ロック攻撃", // 160..164
    u8"一刀両断　", u8"勝利は我に", u8"正解２　　", u8"探査　　　", u8"破滅の審判", // 165..169
    u8"妖精要請　", u8"スラッシュ", // 170..171
};

// Music n; music 0 stops the music.
constexpr std::u8string_view kMusicNames[kMusicPieces] = {
    u8"音楽停止", u8"エンドロール", u8"次の冒険へ", u8"Ostremark", u8"旅芸人の妙技", // 0..4
    u8"地獄との邂逅", u8"異空間", u8"侵攻", u8"悪魔との契約", u8"隠密行動", // 5..9
    u8"悲哀と孤独", u8"悪との対峙", u8"深淵の底", u8"水晶神殿", u8"大いなる遺産", // 10..14
    u8"闇の胎動", u8"突き進む", u8"白銀に舞う", u8"終わりの始まり", u8"ロメンダス side.A", // 15..19
    u8"太陽と大地の狭間で", u8"宿命の戦い", u8"暗黒舞踏会", u8"死線", u8"鬨の声", // 20..24
    u8"キングキャッスル", u8"バザー", u8"牧歌的楽園", u8"熱帯の儀式", u8"絢爛豪華", // 25..29
    u8"城下町", u8"深緑の集落", u8"繁華街", u8"HOME", u8"おだやかな探索", // 30..34
    u8"ヒカリの雫", u8"闇からの凝視", u8"隠された謎と秘宝", u8"月光の下で", u8"賢者の思索", // 35..39
    u8"煮えたぎる真紅", u8"呪われた屋敷", u8"終わりの始まり", u8"精霊のささやき", u8"断崖の尖塔", // 40..44
    u8"挑戦する者たち", u8"謎めいた祭殿", u8"霧に閉ざされた地", u8"迷宮にて", u8"野望と策謀", // 45..49
    u8"悠久の時間", u8"夕暮れと共に", u8"妖精の森", u8"遠雷", u8"時雨", // 50..54
    u8"小鳥", u8"吹雪", u8"水滴", u8"日没", u8"波頭", // 55..59
    u8"雷雨", u8"驟雨", // 60..61
};

// The seven kinds of wait, each counted in quarter seconds: a wait entry n
// reads (n mod 10 + 1) followed by the text of kind n div 10.
constexpr std::u8string_view kWaitKinds[kWaits / 10] = {
    u8"/4秒ウェイト",       // 0..9
    u8"/4秒白色ウェイト",   // 10..19
    u8"/4秒暗闇ウェイト",   // 20..29
    u8"/4秒赤色ウェイト",   // 30..39
    u8"/4秒白点滅ウェイト", // 40..49
    u8"/4秒黒点滅ウェイト", // 50..59
    u8"/4秒赤点滅ウェイト", // 60..69
};

// Screen transitions, entries 70..107 of table 2.
constexpr std::u8string_view kTransitionNames[kTransitions] = {
    u8"即画面更新", u8"短冊アニメ", u8"宿屋専用", u8"四角くしぼんで開く", u8"右に流れる", // 70..74
    u8"左に流れる", u8"上下から", u8"(直)階層移動", u8"摺り替え", u8"ひし形にしぼんで開く", // 75..79
    u8"戸板返し右", u8"戸板返し左", u8"車のワイパー？", u8"ブラックアウト", u8"(直)浮き出る", // 80..84
    u8"(直)短冊", u8"(直)右に", u8"(直)左に", u8"(直)中から上下", u8"(直)上下から", // 85..89
    u8"(直)摺り替え", u8"(直)四角く中から", u8"(直)四角くしぼむ", u8"(直)ひし形中から", u8"(直)ひし形萎む", // 90..94
    u8"(直)戸板返し右に", u8"(直)戸板返し左に", u8"(直)上に", u8"(直)下に", u8"(直)中から左右に", // 95..99
    u8"(直)左右から", u8"(直)戸板返し上に", u8"(直)戸板返し下に", u8"戸板返し上に", u8"戸板返し下に", // 100..104
    u8"上に", u8"下に", u8"左右から", // 105..107
};

// Spotlight, line and weather effects.
constexpr std::u8string_view kSpotlightNames[kSpotlights] = {
    u8"スポットライトOFF", u8"旧黒スポット　小", u8"旧黒スポット　中", u8"旧黒スポット　大", u8"旧黒スポット　特大", // 0..4
    u8"黒スポット　特中", u8"黒横ライン　小", u8"黒横ライン　中", u8"黒横ライン　大", u8"黒縦ライン　小", // 5..9
    u8"黒縦ライン　中", u8"黒縦ライン　大", u8"白スポット　小", u8"白スポット　中", u8"白スポット　大", // 10..14
    u8"白スポット　特大", u8"真っ白", u8"白スポット　特中", u8"白横ライン　小", u8"白横ライン　中", // 15..19
    u8"白横ライン　大", u8"白縦ライン　小", u8"白縦ライン　中", u8"白縦ライン　大", u8"小雨", // 20..24
    u8"豪雨", u8"洞窟　大", u8"洞窟　特大", u8"森　大", u8"森　特大", // 25..29
    u8"花畑　大", u8"花畑　特大", u8"氷　大", u8"氷　特大", u8"氷森　大", // 30..34
    u8"氷森　特大", u8"砂嵐　大", u8"砂嵐　特大", u8"雪　大", u8"雪　特大", // 35..39
};

// Black spotlights.
constexpr std::u8string_view kBlackSpotlightNames[kBlackSpotlights] = {
    u8"スポットライトOFF", u8"黒スポット　小", u8"黒スポット　中", u8"黒スポット　大", u8"黒スポット　特大", // 0..4
    u8"真っ黒", // 5
};

// Shared by all five tables: out-of-range entries, negative entries with no meaning of their own
// and unknown table numbers all read this text.
constexpr std::u8string_view kFallback = u8"バグ？　名称未設定";

// Table 2: -1 no wait, 0..69 the waits, 70..107 the screen transitions.
std::string waitOrTransitionName(int entry)
{
    // -1 is the one negative entry with a name here; any other negative entry falls through both
    // range tests to the fallback.
    if (entry == -1)
        return kntext(u8"待ち無し");
    // The range test keeps entry / 10 within 0..6, the seven wait kinds. Example: entry 37 gives
    // 37 % 10 + 1 = 8 followed by kind 37 / 10 = 3, the red wait, so eight quarter seconds of red
    // wait.
    if (entry >= 0 && entry < kWaits)
        return std::to_string(entry % 10 + 1) + kntext(kWaitKinds[entry / 10]);
    // kTransitionBase equals kWaits, so the wait and transition ranges meet with no gap. Entry 75
    // reads transition 5; an entry past 107 gives an index of 38 or more, outside
    // kTransitionNames, and so the fallback.
    if (entry >= kTransitionBase)
        return tableEntry(kTransitionNames, entry - kTransitionBase, kFallback);
    // Reached only for negative entries other than -1.
    return kntext(kFallback);
}

} // namespace

// The name under which a sound effect, a piece of music, a wait, a screen
// transition or a spotlight is shown.
std::string fnomainevname(int table, int entry)
{
    // Only tables 0 and 1 give entry -1 a meaning of its own; in tables 2, 3 and 4 any entry goes
    // straight to its lookup.
    switch (table) {
    case 0:
        // -1 stands for no sound effect and gets its own text rather than the fallback.
        if (entry == -1)
            return kntext(u8"効果音なし");
        return tableEntry(kSoundEffectNames, entry, kFallback);
    case 1:
        // For music, -1 gives the empty text, while entry 0 of the music table is the name for
        // stopping the music.
        if (entry == -1)
            return {};
        return tableEntry(kMusicNames, entry, kFallback);
    case 2:
        // Table 2 mixes two numbering schemes, so it needs the split into -1, waits and
        // transitions rather than a single array lookup.
        return waitOrTransitionName(entry);
    case 3:
        return tableEntry(kSpotlightNames, entry, kFallback);
    case 4:
        return tableEntry(kBlackSpotlightNames, entry, kFallback);
    // Any table number outside 0..4 gets the fallback whatever the entry.
    default:
        return kntext(kFallback);
    }
}
