// The search result pop-ups: the rows of a page of hits, the chosen hit's
// preview, paging forward, and going to the chosen event.

#include "popups/popup_fixture.h"

#include "render/buffers.h"
#include "render/graphic_renderer.h"
#include "state/byte_text.h"

namespace {

using K = PopupKind;

// The hit record of event id `id` with `count` matching lines.
std::string hit(int id, int count) { return std::string{char(id / 256), char(id % 256), char(count)}; }

class SearchResults : public PopupTest {
protected:
    // mxy(0..5) get 0..5, and mxy(6) is then set to 1. The jump test expects mxy(1), mxy(6) and
    // pal(0) to be kept after going to a hit.
    SearchResults()
    {
        m.td(0) = int(ScreenMode::MapEventsMode);
        for (int i = 0; i <= 6; ++i)
            m.mxy(i) = i; // map 0, origin (1, 2), ... zoom 6: the view at opening
        m.mxy(6) = 1;
        m.pal(0) = 7; // the palette's selection
    }
    // A result pop-up as the palette leaves it after counting and listing.
    void openWith(PopupKind kind, const std::string& hits, int events, int lines)
    {
        m.gomi = hits;
        // td(2) is 1234 only when more than 15 events matched. The paging test can then see it
        // kept on the next page and reset to 0 when the pages wrap. td(5) starts at page 0 and
        // td(6) at -1.
        m.td(2) = events > 15 ? 1234 : 0;
        m.td(3) = events;
        m.td(4) = lines;
        m.td(5) = 0;
        m.td(6) = -1;
        // Item search opens with tail 0; the other kinds open with tail 1350.
        open(kind, 220, 5, kind == K::ItemSearchPopup ? 0 : 1350);
    }
};

TEST_F(SearchResults, RowsShowEachKindOfEvent)
{
    m.mida(4, 3, 17, 0) = 2040;
    m.mida(4, 3, 17, 1) = 5;
    m.mida(4, 3, 17, 2) = 6;
    m.mido(4, 3, 17) = "Smith";
    m.mida(0, 0, 9, 1) = 250;
    std::string companion(24, '\0');
    // Bytes 22 and 23 hold 2010 in base 255 (7, 225), the picture code that row 3 must draw.
    companion[22] = char(2010 / 255);
    companion[23] = char(2010 % 255);
    m.npcc(3, 9) = companion;
    m.npcc(3, 0) = "Ann";
    m.ein(7, 0) = "Key";
    // Five hits with counts 1 to 5 fill five 35-high rows from y 35. Each row's count shows as
    // 使用数.
    openWith(K::ChipSearchPopup, hit(9, 1) + hit(4617, 2) + hit(5002, 3) + hit(5013, 4) + hit(5027, 5), 5, 15);
    EXPECT_TRUE(textAt(u8"総数5/実数15", 25, 25));
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(outlineAt({10, 35 + 35 * r, 250, 35})) << r;
    EXPECT_TRUE(blankAt(11, 35 + 35 * 5 + 1, 248, 33)) << "nothing after the last hit";
    // Row 0: an unplaced map event without a name.
    EXPECT_TRUE(textAt(u8"未配置", 55, 62));
    EXPECT_TRUE(textAt(u8"名無し", 155, 62));
    // Row 1: map 4, area 3, number 17.
    EXPECT_TRUE(outlineAt({18, 74, 26, 26}));
    EXPECT_TRUE(textAt(u8"Ｚ軸4", 48, 82));
    EXPECT_TRUE(textAt(u8"Ａ3", 88, 82));
    EXPECT_TRUE(textAt(u8"番号17", 118, 82));
    EXPECT_TRUE(textAt(u8"使用数2", 178, 82));
    EXPECT_TRUE(textAt(u8"x=5", 55, 97));
    EXPECT_TRUE(textAt(u8" / y=6", 90, 97));
    EXPECT_TRUE(textAt("Smith", 155, 97));
    // Row 2: world event 2, no picture, one line.
    EXPECT_TRUE(textAt(u8"戦闘敗北時イベント", 48, 117));
    EXPECT_TRUE(textAt(u8"使用数3", 178, 117));
    EXPECT_TRUE(blankAt(12, 106, 30, 30));
    EXPECT_TRUE(blankAt(40, 122, 200, 12));
    // Row 3: companion 3 with its picture, no frame round it, and its name.
    EXPECT_TRUE(textAt(u8"ＮＰＣ3のイベント", 48, 152));
    EXPECT_TRUE(textAt("Ann", 55, 167));
    EXPECT_NE(at(18, 144 + 13), kBlack) << "no frame";
    // Draws the expected companion picture on a 24-square light grey ground off screen, then
    // compares it pixel by pixel with the row at (19, 145).
    m.offg(kExpectedScreen).setColor(239, 239, 239);
    m.offg(kExpectedScreen).fillRect(0, 0, 24, 24);
    fngfnpc(m, 0, 0, 2010, 24, kExpectedScreen);
    m.offg(kExpectedScreen).flush();
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i)
            ASSERT_EQ(at(19 + i, 145 + j), m.offp(kExpectedScreen).pixel(i, j)) << i << "," << j;
    // Row 4: world item 7.
    EXPECT_TRUE(textAt(u8"Witem7のイベント", 48, 187));
    EXPECT_TRUE(textAt("Key", 55, 202));
    EXPECT_TRUE(blankAt(280, 45, 250, 300)) << "no preview before a choice";
}

TEST_F(SearchResults, NothingFoundSaysSo)
{
    openWith(K::TextSearchPopup, "", 0, 0);
    EXPECT_TRUE(textAt(u8"総数0/実数0", 25, 25));
    EXPECT_TRUE(textAt(u8"何も見つかりませんでした", 15, 65));
    // With no hits, a press on a row, on the arrow's place and on the preview's arrow must leave
    // td(6) at -1 and the pop-up open.
    press(100, 50);
    press(150, 575);
    press(290, 350);
    EXPECT_EQ(m.td(6), -1);
    EXPECT_EQ(m.td(1), int(K::TextSearchPopup));
    EXPECT_TRUE(blankAt(25, 565, 100, 30)) << "no page arrow";
}

TEST_F(SearchResults, AChosenHitShowsItsPreviewAndTurnsItsPages)
{
    m.midc(1, 0, 0) = std::string("\x01\x6B\x05", 3);
    openWith(K::ChipSearchPopup, hit(1000, 1) + hit(5001, 1), 2, 2);
    // Row r spans y 35 + 35r to 70 + 35r, so y 80 is row 1, and y 220 is row 5, which holds no
    // hit.
    press(100, 45 + 35);
    EXPECT_EQ(m.td(6), 1);
    press(100, 45 + 35 * 5);
    EXPECT_EQ(m.td(6), 1) << "a row without a hit keeps the choice";
    press(100, 45);
    EXPECT_EQ(m.td(6), 0);
    EXPECT_TRUE(outlineAt({10, 35, 250, 35}, kRed));
    EXPECT_TRUE(outlineAt({10, 70, 250, 35}, kBlack));
    // The backdrop shows where the preview draws no line: right of the line
    // numbers, under the script's lines.
    EXPECT_TRUE(sheetPieceAtCanvas(gfEVENTBuffer, 180, 70, 220, 240, 530, 110)) << "the backdrop";
    // The preview's page arrows sit at x 285, one at y 345 and one at y 369. The presses at y 350
    // and 380 below hit them.
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 168, 24, 24, 24, 285, 345));
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 120, 24, 24, 24, 285, 369));
    EXPECT_TRUE(outlineAt({145, 570, 160, 20}));
    EXPECT_TRUE(textAt(u8"移動する", 150, 585));

    // td(7) must not pass 9 on the lower arrow nor drop below 0 on the upper one.
    m.td(7) = 9;
    press(290, 380);
    EXPECT_EQ(m.td(7), 9) << "the last preview page stays";
    press(290, 350);
    EXPECT_EQ(m.td(7), 8);
    m.td(7) = 0;
    press(290, 350);
    EXPECT_EQ(m.td(7), 0) << "the first stays";
    press(290, 380);
    EXPECT_EQ(m.td(7), 1);
    pressReturn();
    EXPECT_EQ(m.td(1), int(K::ChipSearchPopup)) << "Return does nothing here";
}

TEST_F(SearchResults, PagingGoesForwardAndRoundToTheFirst)
{
    std::string page;
    for (int i = 0; i < 15; ++i)
        page += hit(100 + i, 1);
    openWith(K::LinkSearchPopup, page, 16, 16);
    // Sixteen events make two pages, so the forward arrow and 1/2 are drawn.
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 144, 24, 24, 24, 30, 570));
    EXPECT_TRUE(textAt(u8"1/2", 70, 585));
    press(100, 45);
    // The arrow at (35, 575) must advance td(5), clear td(6) and keep td(2). A second press wraps
    // td(5) to 0 and resets td(2).
    press(35, 575);
    EXPECT_EQ(m.td(5), 1);
    EXPECT_EQ(m.td(6), -1) << "paging clears the choice";
    EXPECT_EQ(m.td(2), 1234) << "the next listing starts where the last stopped";
    press(35, 575);
    EXPECT_EQ(m.td(5), 0);
    EXPECT_EQ(m.td(2), 0) << "round to the first page, listed from the first event";

    // Fifteen events: no arrow, but the place still lists the first page again.
    openWith(K::LinkSearchPopup, page, 15, 15);
    EXPECT_TRUE(blankAt(25, 565, 100, 30));
    press(100, 45);
    press(35, 575);
    EXPECT_EQ(m.td(6), -1);
    EXPECT_EQ(m.td(5), 0);
}

TEST_F(SearchResults, GoingToAHitOpensItsEditingScreen)
{
    openWith(K::ItemSearchPopup, hit(3417, 1), 1, 1);
    press(100, 45);
    press(200, 580);
    // The go box at (145, 570, 160, 20) closes the pop-up and leaves the map events screen at the
    // hit's map. The palette values are set from the hit, while pal(0) is kept.
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode));
    EXPECT_EQ(m.mxy(0), 3) << "the event's map";
    EXPECT_EQ(m.mxy(1), 1) << "the view's origin from the opening";
    EXPECT_EQ(m.mxy(6), 1);
    EXPECT_EQ(m.pal(3), 2);
    EXPECT_EQ(m.pal(1), 1);
    EXPECT_EQ(m.pal(4), 7);
    EXPECT_EQ(m.pal(5), 0);
    EXPECT_EQ(m.pal(0), 7) << "the palette's selection stays";

    openWith(K::ChipSearchPopup, hit(5013, 1), 1, 1);
    press(100, 45);
    // A press one pixel inside the go box's lower left corner still goes. This time it switches to
    // the special events screen.
    press(146, 589);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.td(0), int(ScreenMode::SpecialEventsMode));
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(2), 3);
    EXPECT_EQ(m.pal(0), 7);
    EXPECT_EQ(m.mxy(0), 3) << "the view from the opening: the map the first jump chose";
}

} // namespace
