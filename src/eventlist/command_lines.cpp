#include "eventlist/command_lines.h"

#include "eventlist/line_words.h"
#include "items/item_kinds.h"
#include "state/main_state.h"
#include "state/table_entry.h"
#include "tables/cp_kinds.h"
#include "tables/cp_labels.h"
#include "tables/movement_names.h"
#include "tables/name_tables.h"

#include <iterator>
#include <string_view>

namespace {

constexpr int kCommands = 22;

// Line positions shared by every control line.
constexpr int kCaptionX = 205, kCaptionY = 37;
constexpr int kFirstLineY = 22;
constexpr int kCornerX = 350; // the play mark and the list button stand from here

// Special actions (code 102) by parameter; 18 is built from the line number.
constexpr int kCarriageAction = 18;
constexpr std::u8string_view kSpecialActions[33] = {
    u8"質屋", u8"イベントを未配置に", u8"乗物消し", u8"物語終了", u8"揺らす",        //  0..4
    u8"揺らさない", u8"酒場へＧＯ！", u8"歩きでＧＯ！", u8"船でＧＯ！", u8"賞金首",  //  5..9
    u8"ガラクタ", u8"倉庫", u8"鍛冶屋", u8"安穏買物", u8"ローラの愛",                // 10..14
    u8"安穏買物2", u8"魔物図鑑", u8"占い屋", u8"",                                   // 15..18
    u8"イベントを主人公位置へ", u8"主人公をイベント位置へ(Ｚ軸無視)",               // 19, 20
    u8"シナリオ事典", u8"主人公をイベント位置へ(Ｚ軸有効)", u8"地下墓地",           // 21..23
    u8"複製登録", u8"複製販売", u8"HOME専用銀行", u8"銀行",                          // 24..27
    u8"4/1データが消えちゃったよ", u8"4/1なんちゃって", u8"4/1後片付け",             // 28..30
    u8"HOME帰還OK", u8"HOME帰還禁止！",                                             // 31, 32
};

// Recovery kinds (code 114).
constexpr std::u8string_view kRecoveries[11] = {
    u8"ＨＰ回復", u8"ＭＰ回復", u8"状態回復", u8"ＨＰＭＰ回復", u8"ＨＰ状態回復", u8"ＭＰ状態回復", // 0..5
    u8"全快", u8"ＨＰを１に", u8"ＭＰを０に", u8"NPCHP回復", u8"NPCHPを1に",                       // 6..10
};

// The name tables of fnomainevname.
enum NameTable : int { SoundNames = 0, MusicNames = 1, WaitNames = 2, SpotlightNames = 3, BlackSpotNames = 4 };

constexpr int kRemoveCompanion = 10, kStoreCompanion = 11;
constexpr int kClearMinusCp = 45, kClearPlusCp = 46;
constexpr int kBookmarkCode = 116;

// A number as its decimal text.
std::string num(int n) { return std::to_string(n); }
// The caption alone, at its place on the lower text line.
EventLine caption(std::string text)
{
    EventLine line;
    line.text(kCaptionX, kCaptionY, std::move(text));
    return line;
}

// The play mark of the music and sound commands: a bar and "鳴らす".
void playMark(EventLine& line)
{
    line.stroke(kCornerX, 10, kCornerX, 39);
    line.text(kCornerX + 5, 37, kntext(u8"鳴らす"));
}

// The list button: a 50 × 15 box over the upper right corner and "一覧".
void listButton(EventLine& line)
{
    line.box(kCornerX, 10, 50, 15);
    line.text(kCornerX + 15, 21, kntext(u8"一覧"));
}

// The caption of a command with a list: the button first, the caption last.
EventLine listed(std::string text)
{
    EventLine line;
    listButton(line);
    line.text(kCaptionX, kCaptionY, std::move(text));
    return line;
}

// Music 0 stops the music; any other names the piece.
std::string musicCaption(int p)
{
    if (p == 0)
        return num(p) + kntext(u8"音楽停止");
    return num(p) + kntext(u8"の音楽　") + fnomainevname(MusicNames, p);
}

// 100: the screen transition, entry 70 + p of the wait table.
EventLine transitionLine(MAIN&, const CommandSource& c)
{
    return listed(num(c.p) + kntext(u8"番　") + fnomainevname(WaitNames, kTransitionBase + c.p));
}

// 101: the event page the event changes to.
EventLine pageChangeLine(MAIN&, const CommandSource& c) { return caption(num(c.p) + kntext(u8"ページに変更")); }

// 102: the special action; the carriage names the four lines after it.
EventLine specialActionLine(MAIN&, const CommandSource& c)
{
    if (c.p != kCarriageAction)
        return caption(tableEntry(kSpecialActions, c.p));
    const int k = c.line;
    return caption(kntext(u8"馬車！　初") + num(k + 1) + kntext(u8"へ 古") + num(k + 2) +
                   kntext(u8"へ 異") + num(k + 3) + kntext(u8"へ 初") + num(k + 4) + kntext(u8"へ"));
}

// 103: the line the script goes on at.
EventLine goToLineLine(MAIN&, const CommandSource& c) { return caption(num(c.p) + kntext(u8"番へ進行を進める")); }

// 104: a companion joins, or the NPC is removed or stored.
EventLine companionLine(MAIN& m, const CommandSource& c)
{
    if (c.p == kRemoveCompanion)
        return caption(kntext(u8"NPCを消す"));
    if (c.p == kStoreCompanion)
        return caption(kntext(u8"NPCを収納"));
    // A damaged script may name a companion past the ten: it has no name.
    const std::string name = c.p < m.npcc.extent(0) ? m.npcc(c.p, 0) : std::string();
    return caption(num(c.p) + kntext(u8"/") + name + kntext(u8"を仲間に"));
}

// 105: the CP kind cleared, or all minus or plus CP.
EventLine cpClearLine(MAIN&, const CommandSource& c)
{
    if (c.p == kClearMinusCp)
        return listed(num(c.p) + kntext(u8"マイナスCPを消去"));
    if (c.p == kClearPlusCp)
        return listed(num(c.p) + kntext(u8"プラスCPを消去"));
    return listed(num(c.p) + kntext(u8" ") + datacp(c.p) + kntext(u8"を消去"));
}

// 106: the music played, with a play mark.
EventLine musicLine(MAIN&, const CommandSource& c)
{
    EventLine line;
    playMark(line);
    listButton(line);
    line.text(kCaptionX, kCaptionY, musicCaption(c.p));
    return line;
}

// 107: the sound effect played, with a play mark.
EventLine soundLine(MAIN&, const CommandSource& c)
{
    EventLine line;
    playMark(line);
    listButton(line);
    line.text(kCaptionX, kCaptionY, num(c.p) + kntext(u8"：") + fnomainevname(SoundNames, c.p));
    return line;
}

// 108: the movie shown, by its name when it has one.
EventLine movieLine(MAIN& m, const CommandSource& c)
{
    const std::string name = c.p < m.moms.extent(0) ? m.moms(c.p) : std::string();
    if (name.empty())
        return caption(num(c.p) + kntext(u8"番のムービー"));
    return caption(num(c.p) + kntext(u8"番の") + name);
}

// 109: the line the event starts from.
EventLine startFromLine(MAIN&, const CommandSource& c) { return caption(num(c.p) + kntext(u8"からイベントを始める")); }

// 110: the movement.
EventLine movementLine(MAIN&, const CommandSource& c) { return listed(fnomainevM(c.p)); }

// 111: the item gained: number and kind above, name below.
EventLine itemGainLine(MAIN& m, const CommandSource& c)
{
    EventLine line;
    const std::string* item = scenarioItem(m, c.p);
    if (item) {
        line.text(kCaptionX, kFirstLineY, num(c.p) + kntext(u8"番 ") + knitem(byteAt(*item, 1)));
    } else {
        line.text(kCaptionX, kFirstLineY, num(c.p) + kntext(u8"番は empty"));
    }
    listButton(line);
    if (item)
        line.text(kCaptionX, kCaptionY, itemName(*item) + kntext(u8"入手"));
    return line;
}

// 112: the wait.
EventLine waitLine(MAIN&, const CommandSource& c) { return listed(fnomainevname(WaitNames, c.p)); }

// 113: the share of the money lost, in steps of ten percent.
EventLine moneyLossLine(MAIN&, const CommandSource& c) { return caption(num(10 * c.p + 10) + kntext(u8"%金減らし")); }

// 114: the recovery; no caption past the eleven kinds.
EventLine recoveryLine(MAIN&, const CommandSource& c) { return caption(tableEntry(kRecoveries, c.p)); }

// 115: the CP effect given, with its duration.
EventLine cpEffectLine(MAIN&, const CommandSource& c) { return listed(datacp2(c.p, 0)); }

// 116: the bookmark, marked when another line sets the same one.
EventLine bookmarkLine(MAIN&, const CommandSource& c)
{
    std::string text = num(c.p) + kntext(u8"番のしおり");
    for (int i = 0; i < c.script.size(); ++i) {
        const ScriptLine other = c.script[i];
        if (i != c.line && other.b1 == kBookmarkCode && other.b2 == c.p) {
            text += kntext(u8"　※重複");
            break;
        }
    }
    return caption(std::move(text));
}

// 117: the black spotlight.
EventLine blackSpotlightLine(MAIN&, const CommandSource& c) { return caption(fnomainevname(BlackSpotNames, c.p)); }

// 118: the lasting CP effect, p − 1; 0 removes it.
EventLine lastingCpLine(MAIN&, const CommandSource& c) { return listed(datacp2(c.p - 1, 1)); }

// 119: where the script goes on after a purchase (p − 1), or nowhere.
EventLine afterPurchaseLine(MAIN&, const CommandSource& c)
{
    if (c.p == 0)
        return caption(kntext(u8"何か買ってもそのまま"));
    return caption(kntext(u8"何か買ったら") + num(c.p - 1) + kntext(u8"番へ"));
}

// 120: the spotlight or weather.
EventLine spotlightLine(MAIN&, const CommandSource& c)
{
    return listed(num(c.p) + kntext(u8"/") + fnomainevname(SpotlightNames, c.p));
}

// 121: the second music: as the music command, without a play mark.
EventLine secondMusicLine(MAIN&, const CommandSource& c) { return listed(musicCaption(c.p)); }

using CommandLineBuilder = EventLine (*)(MAIN&, const CommandSource&);

// One builder a code, 100..121.
constexpr CommandLineBuilder kCommandLines[kCommands] = {
    transitionLine,     // 100
    pageChangeLine,     // 101
    specialActionLine,  // 102
    goToLineLine,       // 103
    companionLine,      // 104
    cpClearLine,        // 105
    musicLine,          // 106
    soundLine,          // 107
    movieLine,          // 108
    startFromLine,      // 109
    movementLine,       // 110
    itemGainLine,       // 111
    waitLine,           // 112
    moneyLossLine,      // 113
    recoveryLine,       // 114
    cpEffectLine,       // 115
    bookmarkLine,       // 116
    blackSpotlightLine, // 117
    lastingCpLine,      // 118
    afterPurchaseLine,  // 119
    spotlightLine,      // 120
    secondMusicLine,    // 121
};
static_assert(std::size(kCommandLines) == kCommands);

} // namespace

// Looks the code up in the table of builders.
EventLine commandLine(MAIN& m, int code, int p, int line, const ScriptView& lines)
{
    const int t = code - kFirstControlCommand;
    if (t < 0 || t >= kCommands)
        return {};
    return kCommandLines[t](m, CommandSource{p, line, lines});
}
