// The movie palette: what the strip shows and does for each movie step type
// (pal(3)), through the real main window.

#include "palette/palette_fixture.h"

#include "dialog/entry_dialog.h"
#include "palette/movie_palette.h"
#include "render/buffers.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"

namespace {

using M = ScreenMode;

class MoviePalette : public PaletteTest {
protected:
    // Every test starts on the movies screen.
    MoviePalette() { enter(M::MoviesMode); }
    // Shows step type t with cleared buffers, as loading a step does.
    void showType(int t)
    {
        m.pal(3) = t;
        m.pal(4) = 0;
        // miti and mitim are emptied, so each type is drawn from empty step data.
        m.miti.fill(0);
        m.mitim.clear();
        fnrver(m);
    }
    // Presses the centre of palette cell c.
    void pressCell(int c, Qt::KeyboardModifiers mods = {}) { press(30 * (c % 15) + 15, 30 * (c / 15) + 15, mods); }
    void rightPressCell(int c) { rightPress(30 * (c % 15) + 15, 30 * (c / 15) + 15); }
    // Whether cell c shows icon n of GFmovE inside its frame's reach, in its
    // top `rows` rows (the rest may carry a number).
    bool showsIcon(int c, int n, int rows = 28) const
    {
        // Icons sit eight to a row on GFmovE, so icon 17 comes from sheet (31, 61).
        return showsSheet(GFmovEBuffer, 30 * (n % 8) + 1, 30 * (n / 8) + 1, 30 * (c % 15) + 1, 530 + 30 * (c / 15) + 1,
                          28, rows);
    }
};

TEST_F(MoviePalette, EachStepTypeShowsItsCells)
{
    struct Case {
        int type;
        std::vector<int> icons; // of cells 0, 1, ...
    };
    // Type 1's cell 6 shows icon 31, which is the blank cell pressed in the scene-row test.
    const Case cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 31, 7}},
        {4, {18, 19, 20, 23, 24, 22, 26, 27}},
        {5, {15}},
        {8, {25}},
        {9, {21, 14}},
    };
    for (const Case& c : cases) {
        showType(c.type);
        for (int cell = 0; cell < int(c.icons.size()); ++cell)
            EXPECT_TRUE(showsIcon(cell, c.icons[cell], c.type == 4 || c.type == 8 ? 4 : 28))
                << "type " << c.type << " cell " << cell;
        EXPECT_TRUE(redFrame(0, 530, 30, 30)) << c.type;
        // The second row stays grey after the last cell. Type 5 skips one more cell, because its
        // portrait cell extends past its icon list.
        EXPECT_TRUE(allGrey(QRect(30 * int(c.icons.size()) + (c.type == 5 ? 30 : 0), 560, 450, 1)));
    }
    for (int type : {0, 6, 7}) {
        showType(type);
        EXPECT_NE(at(ScreenBuffer, 0, 530), kRed) << "type " << type << " has no cells and no frame";
    }
}

TEST_F(MoviePalette, TheSceneRowStepsTheColourOfSceneFive)
{
    showType(1);
    // Five presses walk miti(0, 0) through 1 to 4 and back to 0, and 0 reads as black.
    for (const char8_t* colour : {u8"赤", u8"白", u8"緑", u8"青", u8"黒"}) {
        pressCell(5);
        EXPECT_EQ(m.pal(4), 5);
        EXPECT_TRUE(textShows(colour, 160, 555)) << int(m.miti(0, 0));
    }
    EXPECT_EQ(m.miti(0, 0), 0);
    pressCell(6);
    EXPECT_EQ(m.pal(4), 5) << "the blank cell does nothing";
    pressCell(7);
    EXPECT_EQ(m.pal(4), 7);
    EXPECT_EQ(m.miti(0, 0), 0);
    EXPECT_TRUE(redFrame(210, 530, 30, 30));
    EXPECT_FALSE(textShows(u8"黒", 160, 555)) << "the colour shows only on scene five";
    // A value of 9 from a loaded step is also reset to 0 by the next press.
    m.miti(0, 0) = 9; // from a loaded step
    pressCell(5);
    EXPECT_EQ(m.miti(0, 0), 0);
}

TEST_F(MoviePalette, TheActorsRowPicksAnActorAndItsPicture)
{
    // Only actor 17 has a picture, 2004. It sits in cell 17, which is column 2 of row 1, so at
    // (60, 560).
    for (int i = 0; i < 30; ++i)
        m.mchr(i, 0) = i == 17 ? 2004 : 0;
    showType(2);
    EXPECT_TRUE(textShows(u8"『option』で配置人形の画像変更", 20, 620));
    // Actor 17's sprite inside its outlined cell.
    EXPECT_EQ(at(ScreenBuffer, 60, 560 + 15), kBlack);
    pressCell(17);
    EXPECT_EQ(m.pal(4), 17);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_TRUE(redFrame(60, 560, 30, 30));
    // Option is raised only around this press, so later presses are plain picks. With option down,
    // the press stores the actor in td(2) and opens the picture picker.
    w.desktop.option = true;
    pressCell(17);
    w.desktop.option = false;
    EXPECT_EQ(m.td(2), 17);
    expectPopup(PopupKind::ActorGraphicPopup, 35, 390, 490, 160, 1035);
}

TEST_F(MoviePalette, TheMovesRowOpensTheMovePickersOrClearsWithShift)
{
    showType(3);
    // Type 3 sets pal(4) to 30 itself, so cell 30 is framed at (0, 590).
    EXPECT_EQ(m.pal(4), 30) << "the frame stands on the view scroll";
    EXPECT_TRUE(redFrame(0, 590, 30, 30));
    EXPECT_TRUE(showsIcon(31, 17));
    m.miti(4, 0) = 10;
    m.miti(30, 1) = 2;
    w.desktop.shift = true;
    // With Shift, cell 31 clears miti(30, 1) and cell 4 clears miti(4, 0).
    pressCell(31);
    pressCell(4);
    w.desktop.shift = false;
    EXPECT_EQ(m.miti(30, 1), 0);
    EXPECT_EQ(m.miti(4, 0), 0);
    EXPECT_EQ(m.td(1), 0) << "Shift opens nothing";

    pressCell(18);
    EXPECT_EQ(m.td(2), 18);
    // Cell 18 is in column 3 of row 1. Its pop-up opens at x 65 and y 420 with tail 1035, which is
    // 30 past cell 30's y and tail.
    expectPopup(PopupKind::ActorMovePopup, 5 + 20 * 3, 390 + 30, 226, 130, 1005 + 30);
    closePopup(m);
    pressCell(30);
    EXPECT_EQ(m.td(2), 30);
    expectPopup(PopupKind::ViewScrollPopup, 5, 546, 106, 34, 1005);
    closePopup(m);
    pressCell(31);
    EXPECT_EQ(m.td(2), 31);
    expectPopup(PopupKind::MoveFlagPopup, 20, 546, 82, 34, 1020);
}

TEST_F(MoviePalette, TheSettingsRowShowsAndStepsItsValues)
{
    showType(4);
    // Every one of the eight settings cells shows "-" while its value is 0.
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(textShows(u8"-", 30 * k + 5, 545)) << k;
    EXPECT_TRUE(textShows(u8"待ち：待ち無し", 10, 580));
    EXPECT_TRUE(textShows(u8"音　：効果音なし", 10, 610));
    EXPECT_TRUE(textShows(u8"音楽：", 10, 595));
    EXPECT_TRUE(textShows(u8"音楽2：", 10, 625));

    m.miti(0, 3) = 2;
    // A left press takes miti(0, 3) from 2 to 0, and a right press takes it back from 0 to 2.
    pressCell(3);
    EXPECT_EQ(m.miti(0, 3), 0);
    rightPressCell(3);
    EXPECT_EQ(m.miti(0, 3), 2);
    m.miti(0, 4) = 5;
    // Shift steps cell 4 by 10. From 5 that gives 15, which is past 11, so the value resets to 0.
    w.desktop.shift = true;
    pressCell(4);
    w.desktop.shift = false;
    EXPECT_EQ(m.miti(0, 4), 0) << "15 is past 11";
    m.miti(0, 5) = 6;
    m.miti(0, 7) = 3;
    pressCell(5);
    EXPECT_EQ(m.miti(0, 5), 0);
    EXPECT_EQ(m.miti(0, 7), 0) << "a black spotlight clears the spotlight";
    // A stored 4 is drawn as "3" in cell 4, at x 125.
    m.miti(0, 4) = 4;
    fnrver(m);
    EXPECT_TRUE(textShows(u8"3", 125, 545));
    EXPECT_EQ(m.td(1), 0);
}

TEST_F(MoviePalette, TheSettingsRowOpensItsPickers)
{
    struct Case {
        int cell;
        PopupKind kind;
        int x;
        int y;
        int w;
        int h;
        int tail;
    };
    const Case cases[] = {
        {1, PopupKind::MusicForMoviePopup, 0, 60, 490, 460, 1035},
        {2, PopupKind::SoundForMoviePopup, 0, 80, 490, 440, 1065},
        {6, PopupKind::Music2ForMoviePopup, 0, 60, 490, 460, 1185},
        {7, PopupKind::SpotlightForMoviePopup, 0, 80, 330, 440, 1215},
    };
    showType(4);
    for (const Case& c : cases) {
        // Presetting 9 shows that only cell 2's picker resets td(2) to 0.
        m.td(2) = 9;
        pressCell(c.cell);
        expectPopup(c.kind, c.x, c.y, c.w, c.h, c.tail);
        if (c.cell == 2)
            EXPECT_EQ(m.td(2), 0);
        closePopup(m);
        // A redraw after each close puts the palette back before the next press.
        fnrver(m);
    }

    // The wait list freezes the screen itself.
    m.offg(UnderPopupBuffer).setColor(1, 2, 3);
    m.offg(UnderPopupBuffer).fillRect(0, 0, 880, 650);
    const QImage screen = region(ScreenBuffer, 0, 0, 880, 650);
    pressCell(0);
    expectPopup(PopupKind::WaitForMoviePopup, 0, 80, 610, 440, 1005);
    EXPECT_EQ(region(UnderPopupBuffer, 0, 0, 880, 650), screen);
}

TEST_F(MoviePalette, TheTalkRowShowsThePortraitAndOpensTheLinesAndPicker)
{
    showType(5);
    EXPECT_TRUE(textShows(u8"なし", 34, 550, 0));
    EXPECT_TRUE(textShows(u8"立ち絵は透明が「なし」　移動不可透明は無効", 20, 620));

    // The two bytes after the five fields give portrait 7 * 255 + 215 = 2000.
    m.mitim = packFields({kntext(u8"やあ"), "b", "", "", "e"}) + oneByte(7) + oneByte(215);
    fnrver(m);
    EXPECT_FALSE(textShows(u8"なし", 34, 550, 0));
    // Builds the expected sprite: a 24 by 24 area of kExpectedCell, cleared, with portrait 2000
    // drawn into it.
    kngazou(m, 24, 24, kExpectedCell, 0);
    Qznuru(m, kExpectedCell);
    fngfnpc(m, 0, 0, 2000, 24, kExpectedCell);
    QImage sprite = region(kExpectedCell, 0, 0, 24, 24);
    const QImage shown = region(ScreenBuffer, 33, 533, 24, 24);
    // Only the sprite's non-white pixels are compared, because the cell's background may differ
    // from the sprite's.
    int same = 0, ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (sprite.pixel(x, y) != kWhite) {
                ++ink;
                same += shown.pixel(x, y) == sprite.pixel(x, y);
            }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(same, ink) << "portrait 2000 shows its sprite";

    pressCell(1);
    EXPECT_EQ(m.td(2), 1);
    expectPopup(PopupKind::PortraitGraphicPopup, 0, 360, 490, 160, 1030);
    closePopup(m);

    // Cell 0 opens the talk entry dialog, with all five fields shown and filled from mitim.
    pressCell(0);
    EntryDialog& dialog = entryDialog();
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.ddd2(0), int(DialogMode::MovieTalkEntry));
    EXPECT_EQ(dialog.ddd2(2), 20);
    EXPECT_EQ(dialog.fieldText(0), kntext(u8"やあ"));
    EXPECT_EQ(dialog.fieldText(4), "e");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(dialog.fieldShown(i)) << i;
    dialog.Event_Close();
}

TEST_F(MoviePalette, ChangeStepsCountTheirCells)
{
    showType(6);
    EXPECT_TRUE(textShows(u8"0/30", 30, 550));
    EXPECT_TRUE(textShows(u8"『shift』で地形変更取り消し", 20, 620));
    // Fills thirty miti entries, spread over columns 0 and 5, with non-zero values. Type 7 then
    // reports 30/30.
    for (int i = 0; i < 30; ++i)
        m.miti(i % 17, i / 17 * 5) = 1 + i;
    m.pal(3) = 7;
    fnrver(m);
    EXPECT_TRUE(textShows(u8"30/30", 30, 550));
    EXPECT_TRUE(textShows(u8"『shift』でOBJ変更取り消し", 20, 620));
    // On change steps, presses in cells 0, 1 and 20 open nothing and pick nothing.
    for (int c : {0, 1, 20})
        pressCell(c);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.pal(4), 0);
}

TEST_F(MoviePalette, TheMessageRowStepsTheBoxPositionAndKeepsItsText)
{
    showType(8);
    EXPECT_TRUE(textShows(u8"0", 15, 548)) << "an empty buffer reads position 0";
    // mitim's first byte is the box position. On an empty buffer a press writes position 1.
    pressCell(0);
    EXPECT_EQ(m.mitim, oneByte(1));
    const std::string text(300, 'k');
    m.mitim = oneByte(4) + text;
    // From position 4 a press wraps to 0, and the 300 text bytes after it are kept.
    pressCell(0);
    EXPECT_EQ(m.mitim, oneByte(0) + text) << "every byte after the position is kept";
    pressCell(0);
    pressCell(0);
    EXPECT_EQ(byteAt(m.mitim, 1), 2);
    EXPECT_TRUE(textShows(u8"2", 15, 548));
}

TEST_F(MoviePalette, TheInsertDeleteRowChoosesItsAction)
{
    showType(9);
    pressCell(1);
    EXPECT_EQ(m.pal(4), 1);
    EXPECT_TRUE(redFrame(30, 530, 30, 30));
    // Cell 2 lies past type 9's two cells, so the choice stays 1.
    pressCell(2);
    EXPECT_EQ(m.pal(4), 1);
    pressCell(0);
    EXPECT_EQ(m.pal(4), 0);
}

TEST_F(MoviePalette, PressesPastTheThreeRowsAreIgnored)
{
    for (int type = 1; type <= 9; ++type) {
        showType(type);
        m.pal(4) = 3;
        // (450, 10) is past the fifteenth column. (10, 90) and (600, 100) are below the third row.
        press(450, 10);
        press(10, 90);
        press(600, 100);
        // For type 3 the choice comes back as 30, the view-scroll cell, even though these presses
        // pick nothing.
        EXPECT_EQ(m.pal(4), type == 3 ? 30 : 3) << type;
        EXPECT_EQ(m.td(1), 0) << type;
        EXPECT_TRUE(sounds().isEmpty());
    }
}

} // namespace
