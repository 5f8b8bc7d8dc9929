// The wording of every control command's line, with typical and boundary
// parameters, as exact byte texts at their line positions.

#include "eventlist/command_lines.h"
#include "eventlist/line_fixture.h"

#include "state/byte_text.h"

namespace {

// One row of the caption table: the command code and parameter byte placed in a one-command
// script, the line position handed to commandLine, and every text the line must show. An empty
// list means the line shows no text at all.
struct CommandCase {
    int code;
    int p;
    int line;
    std::vector<ShownText> texts;
};

// The list button's word and the play mark's word, where they stand.
const ShownText kList{365, 21, u8"一覧"};
// Rows add kList only for codes whose lines carry a list button, and kPlay only for codes 106 and
// 107. PlayMarkAndListButtonPieces expects the matching bar and box for exactly those codes.
const ShownText kPlay{355, 37, u8"鳴らす"};

// Builds a command's main caption, which every row places at x 205, y 37.
ShownText caption(std::u8string_view text) { return {205, 37, text}; }

using CommandLines = LineTest;

TEST_F(CommandLines, EveryCodeShowsItsCaption)
{
    // Rows probe the ends of each parameter range. Code 113 turns parameter 0 into 10% and 9 into
    // 100%. Codes 118 and 119 show parameter p as p - 1 and keep 0 for their own wording, so for
    // 119, 1 gives 0 and 101 gives 100. Codes past their named entries (100 with 38, 106 with 62,
    // 117 with 7) fall back to the same unnamed text.
    const std::vector<CommandCase> cases = {
        {100, 0, 0, {kList, caption(u8"0番　即画面更新")}},
        {100, 38, 0, {kList, caption(u8"38番　バグ？　名称未設定")}},
        {101, 15, 0, {caption(u8"15ページに変更")}},
        {102, 0, 0, {caption(u8"質屋")}},
        {102, 6, 0, {caption(u8"酒場へＧＯ！")}},
        {102, 18, 7, {caption(u8"馬車！　初8へ 古9へ 異10へ 初11へ")}},
        {102, 20, 0, {caption(u8"主人公をイベント位置へ(Ｚ軸無視)")}},
        {102, 32, 0, {caption(u8"HOME帰還禁止！")}},
        {102, 33, 0, {}},
        {103, 100, 0, {caption(u8"100番へ進行を進める")}},
        {103, 0, 0, {caption(u8"0番へ進行を進める")}},
        {104, 3, 0, {caption(u8"3/ルナを仲間に")}},
        {104, 0, 0, {caption(u8"0/を仲間に")}},
        {104, 10, 0, {caption(u8"NPCを消す")}},
        {104, 11, 0, {caption(u8"NPCを収納")}},
        {104, 200, 0, {caption(u8"200/を仲間に")}},
        {105, 0, 0, {kList, caption(u8"0 猛毒を消去")}},
        {105, 44, 0, {kList, caption(u8"44 全てを消去")}},
        {105, 45, 0, {kList, caption(u8"45マイナスCPを消去")}},
        {105, 46, 0, {kList, caption(u8"46プラスCPを消去")}},
        {105, 47, 0, {kList, caption(u8"47 を消去")}},
        {106, 0, 0, {kPlay, kList, caption(u8"0音楽停止")}},
        {106, 1, 0, {kPlay, kList, caption(u8"1の音楽　エンドロール")}},
        {106, 61, 0, {kPlay, kList, caption(u8"61の音楽　驟雨")}},
        {106, 62, 0, {kPlay, kList, caption(u8"62の音楽　バグ？　名称未設定")}},
        {107, 0, 0, {kPlay, kList, caption(u8"0：攻撃ヒット")}},
        {107, 171, 0, {kPlay, kList, caption(u8"171：スラッシュ")}},
        {108, 4, 0, {caption(u8"4番のムービー")}},
        {108, 5, 0, {caption(u8"5番の出発")}},
        {108, 40, 0, {caption(u8"40番のムービー")}},
        {109, 0, 0, {caption(u8"0からイベントを始める")}},
        {110, 0, 0, {kList, caption(u8"0イベント震える")}},
        {110, 142, 0, {kList, caption(u8"142☆イベント点滅+右下移動")}},
        {111, 5, 0, {{205, 22, u8"5番 武器"}, kList, caption(u8"銅の剣入手")}},
        {111, 199, 0, {{205, 22, u8"199番 防具"}, kList, caption(u8"鉄の盾入手")}},
        {111, 12, 0, {{205, 22, u8"12番は empty"}, kList}},
        {111, 200, 0, {{205, 22, u8"200番は empty"}, kList}},
        {112, 0, 0, {kList, caption(u8"1/4秒ウェイト")}},
        {112, 65, 0, {kList, caption(u8"6/4秒赤点滅ウェイト")}},
        {113, 0, 0, {caption(u8"10%金減らし")}},
        {113, 9, 0, {caption(u8"100%金減らし")}},
        {114, 0, 0, {caption(u8"ＨＰ回復")}},
        {114, 10, 0, {caption(u8"NPCHPを1に")}},
        {114, 11, 0, {}},
        {115, 0, 0, {kList, caption(u8"0猛毒(弱)　Ｔ5")}},
        {116, 3, 0, {caption(u8"3番のしおり")}},
        {117, 1, 0, {caption(u8"黒スポット　小")}},
        {117, 7, 0, {caption(u8"バグ？　名称未設定")}},
        {118, 0, 0, {kList, caption(u8"永続を消す")}},
        {118, 1, 0, {kList, caption(u8"0猛毒(弱)")}},
        {118, 221, 0, {kList, caption(u8"220LVに-3の修正に匹敵効果")}},
        {119, 0, 0, {caption(u8"何か買ってもそのまま")}},
        {119, 1, 0, {caption(u8"何か買ったら0番へ")}},
        {119, 101, 0, {caption(u8"何か買ったら100番へ")}},
        {120, 0, 0, {kList, caption(u8"0/スポットライトOFF")}},
        {120, 39, 0, {kList, caption(u8"39/雪　特大")}},
        {121, 0, 0, {kList, caption(u8"0音楽停止")}},
        {121, 1, 0, {kList, caption(u8"1の音楽　エンドロール")}},
        {122, 0, 0, {}},
        {255, 255, 0, {}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + ", parameter " + std::to_string(c.p));
        // Each call gets a script holding only this command, so a caption cannot come from another
        // line. Rows 102/33, 114/11, 122 and 255 expect no text at all.
        expectTexts(commandLine(m, c.code, c.p, c.line, ScriptView(bytes({1, c.code, c.p}))), c.texts);
    }
}

// A bookmark is marked when any other line of the script, on any page, sets
// the same bookmark; a line never counts as its own duplicate.
TEST_F(CommandLines, BookmarksSetTwiceAreMarked)
{
    // A first byte of 16, then sixteen 101/0 commands, so only the bookmark commands written below
    // can match one another.
    std::string script = bytes({16});
    for (int k = 0; k < 16; ++k)
        script += bytes({101, 0});
    script = knmid(script, 2 + 2 * 2, bytes({116, 3}));
    script = knmid(script, 2 + 2 * 15, bytes({116, 3}));
    script = knmid(script, 2 + 2 * 4, bytes({116, 4}));

    expectTexts(commandLine(m, 116, 3, 2, ScriptView(script)), {caption(u8"3番のしおり　※重複")});
    expectTexts(commandLine(m, 116, 3, 15, ScriptView(script)), {caption(u8"3番のしおり　※重複")});
    // Bookmark 4 is set only once, so its caption carries no duplicate mark.
    expectTexts(commandLine(m, 116, 4, 4, ScriptView(script)), {caption(u8"4番のしおり")});
    // A third line with the same bookmark still gets the mark only once.
    script = knmid(script, 2 + 2 * 9, bytes({116, 3}));
    expectTexts(commandLine(m, 116, 3, 9, ScriptView(script)), {caption(u8"3番のしおり　※重複")});
}

// The music and sound commands draw the bar of their play mark; commands
// with a list draw the button's box; the others draw neither.
TEST_F(CommandLines, PlayMarkAndListButtonPieces)
{
    // Parameter 0 is used for every code, so the piece counts depend on the code alone.
    for (int code = 100; code <= 121; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const EventLine line = commandLine(m, code, 0, 0, ScriptView(bytes({1, code, 0})));
        // Pieces are counted as well as checked for position, because a second copy at the same
        // place would still pass the per-piece checks.
        int strokes = 0, boxes = 0;
        for (const LinePiece& p : line.pieces()) {
            if (p.kind == PieceKind::Stroke) {
                ++strokes;
                EXPECT_EQ(std::vector<int>({p.dx, p.dy, p.width, p.height}), std::vector<int>({350, 10, 350, 39}));
            } else if (p.kind == PieceKind::Box) {
                ++boxes;
                EXPECT_EQ(std::vector<int>({p.dx, p.dy, p.width, p.height}), std::vector<int>({350, 10, 50, 15}));
            }
        }
        const bool played = code == 106 || code == 107;
        // These are the same codes whose caption rows include kList, and the played ones are those
        // with kPlay. Codes 108 and 109, for instance, must draw neither.
        const bool listed = code == 100 || code == 105 || code == 106 || code == 107 || code == 110 ||
                            code == 111 || code == 112 || code == 115 || code == 118 || code == 120 || code == 121;
        EXPECT_EQ(strokes, played ? 1 : 0);
        EXPECT_EQ(boxes, listed ? 1 : 0);
    }
}

} // namespace
