// The strip of each screen mode: its help lines, the tab above it with its
// label and the terrain screen's sub-tool name, the search buttons of the
// map-events screen, and the screens whose strip stays empty.

#include "palette/palette_fixture.h"

#include "render/buffers.h"

namespace {

using M = ScreenMode;

// The tab piece is 11 px wide, so it covers columns 368..378 and stops just before the label that
// starts at x 380; comparing only this strip against region (70, 51) of the GFiroiro sheet checks
// the piece without the label text getting in the way.
class PaletteStrip : public PaletteTest {
protected:
    // The tab piece of GFiroiro stands at (368, 509), its label over it from
    // x 380: the part left of the label shows the piece.
    bool tabShown() const { return showsSheet(GFiroiroBuffer, 70, 51, 368, 509, 11, 21); }
};

TEST_F(PaletteStrip, EachScreenShowsItsHelpLinesAndTab)
{
    // One help line per case, so a mode with two lines appears twice, as the map-events screen
    // does; a null tab means the tab area must stay grey instead.
    struct Case {
        M mode;
        const char8_t* line;
        int x;
        int y;
        const char8_t* tab; // nullptr: no tab
    };
    const Case cases[] = {
        {M::TerrainMode, u8"マップ外チップの上で『shift』でループに戻す", 550, 570, u8"マップチップ"},
        {M::ObjectsMode, u8"マップ上で『option』でオブジェクトをスポイト", 550, 550, u8"OBJチップ"},
        {M::LayersMode, u8"階層画像の上で『shift』で画像を消す", 550, 550, u8"マップチップ"},
        {M::MapEventsMode, u8"MAP上で『option』でイベント配置", 500, 490, u8"イベントチップ"},
        {M::MapEventsMode, u8"チップ削除／追加時に『control』か『右クリック』で番号修正", 500, 570, u8"イベントチップ"},
        {M::MoviesMode, u8"『option』でムービーに名前をつける", 550, 530, nullptr},
        {M::SpecialEventsMode, u8"画像変更、イベント移動はここでは無効です", 550, 590, u8"イベントチップ"},
        {M::ScenarioItemsMode, u8"『option』で詳細（変更は出来ません）", 550, 550, nullptr},
        {M::ItemCatalogueMode, u8"『control』か『右クリック』でitemdbからコピー", 550, 530, nullptr},
    };
    // Each case enters its mode afresh, running the tab's mode switch and then composing the
    // frame, so every check reads a newly composed screen buffer.
    for (const Case& c : cases) {
        enter(c.mode);
        EXPECT_TRUE(textShows(c.line, c.x, c.y)) << int(c.mode);
        if (c.tab) {
            EXPECT_TRUE(tabShown()) << int(c.mode);
            EXPECT_TRUE(textShows(c.tab, 380, 523)) << int(c.mode);
        } else {
            // The 106 × 21 rectangle at (368, 509) covers both the tab piece and its label, so a
            // screen without a tab must leave all of it grey.
            EXPECT_TRUE(allGrey(QRect(368, 509, 106, 21))) << int(c.mode);
        }
    }
}

TEST_F(PaletteStrip, TheItemLibraryAndScenarioItemScreensHaveNoPalette)
{
    enter(M::ItemDatabaseMode);
    EXPECT_TRUE(allGrey(QRect(0, 509, 880, 141)));
    enter(M::ScenarioItemsMode);
    // The scenario-items strip is grey only up to x 550, where its help lines begin; the next
    // check confirms that nothing is drawn below y 560 past that point.
    EXPECT_TRUE(allGrey(QRect(0, 509, 550, 141))) << "the help lines start at x 550";
    EXPECT_TRUE(allGrey(QRect(550, 560, 330, 90))) << "two help lines only";

    // No press on these strips changes anything.
    for (M mode : {M::ScenarioItemsMode, M::ItemDatabaseMode}) {
        enter(mode);
        // The refresh count is taken after entering, so frameComposedSince only counts frames
        // composed by the presses that follow.
        const auto before = w.desktop.refreshes.size();
        for (int x : {10, 300, 495, 620, 850})
            for (int y : {5, 60, 100}) {
                press(x, y);
                // All ten pal entries are checked after every press, and td(1) stays 0, so no
                // press opens a pop-up either.
                for (int i = 0; i < 10; ++i)
                    EXPECT_EQ(m.pal(i), 0) << x << "," << y;
                EXPECT_EQ(m.td(1), 0);
            }
        EXPECT_TRUE(frameComposedSince(before)) << "every press recomposes the frame";
    }
}

TEST_F(PaletteStrip, TheSpecialEventsHelpDependsOnTheGroup)
{
    enter(M::SpecialEventsMode);
    struct Case {
        int group;
        bool npcLine;
        bool itemLines;
    };
    // The group is written straight into pal(3) and only fnrver runs, which recomposes the frame
    // without going through the mode switch; group 0 draws neither of the optional lines, group 1
    // the NPC line, group 2 the two item lines.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
        m.pal(3) = c.group;
        fnrver(m);
        EXPECT_TRUE(textShows(u8"向き変更でのイベント移動系や", 550, 570)) << c.group;
        EXPECT_EQ(textShows(u8"『shift』でNPCの画像変更", 550, 530), c.npcLine) << c.group;
        EXPECT_EQ(textShows(u8"『shift』でアイテム名変更", 550, 530), c.itemLines) << c.group;
        EXPECT_EQ(textShows(u8"『control』か『右クリック』でヘルプ変更", 550, 550), c.itemLines) << c.group;
        if (c.group == 0)
            EXPECT_TRUE(allGrey(QRect(550, 515, 330, 40)));
    }
}

TEST_F(PaletteStrip, TheTerrainScreenNamesItsSubTool)
{
    const char8_t* names[] = {u8"【トンガリ】", u8"【ナナメ】", u8"【テスリ】", u8"【カベギワ】", u8"【コピペ】"};
    enter(M::TerrainMode);
    // Tool runs from 0 to 5 while names run from 1 to 5, so each name must show exactly when
    // pal(3) equals its number, and tool 0 shows none of them.
    for (int tool = 0; tool <= 5; ++tool) {
        m.pal(3) = tool;
        fnrver(m);
        for (int name = 1; name <= 5; ++name)
            EXPECT_EQ(textShows(names[name - 1], 380, 538), name == tool) << tool << " " << name;
    }
    // The layers screen reuses the terrain screen's tab label.
    enter(M::LayersMode);
    EXPECT_TRUE(textShows(u8"マップチップ", 380, 523));
}

TEST_F(PaletteStrip, TheMapEventsScreenShowsTheSixSearchButtons)
{
    enter(M::MapEventsMode);
    struct Button {
        int x;
        int w;
        const char8_t* first;
        const char8_t* second;
    };
    const Button buttons[] = {
        {490, 110, u8"選択中のイベント", u8"チップを検索"}, {610, 110, u8"選択中のイベント", u8"へのリンク検索"},
        {730, 35, u8"文章", u8"設定"},                     {765, 35, u8"文章", u8"検索"},
        {810, 35, u8"道具", u8"選択"},                     {845, 35, u8"道具", u8"検索"},
    };
    // Each button's outline is probed at its corners: black at the top-left (x, 605) and at the
    // bottom-right (x + w − 1, 644), and grey one pixel inside at (x + w − 2, 643). Its two text
    // lines have baselines at 620 and 640, indented 5 px; for the first button these corners are x
    // 490 and 599.
    for (const Button& b : buttons) {
        EXPECT_EQ(at(ScreenBuffer, b.x, 605), kBlack) << b.x;
        EXPECT_EQ(at(ScreenBuffer, b.x + b.w - 1, 644), kBlack) << b.x;
        EXPECT_EQ(at(ScreenBuffer, b.x + b.w - 2, 643), kGrey) << b.x;
        EXPECT_TRUE(textShows(b.first, b.x + 5, 620)) << b.x;
        EXPECT_TRUE(textShows(b.second, b.x + 5, 640)) << b.x;
    }
    enter(M::SpecialEventsMode);
    EXPECT_TRUE(allGrey(QRect(480, 600, 400, 50))) << "no search buttons for special events";
}

} // namespace
