// The movie list page and the special events page, pressed on the real main
// window.

#include "panel/panel_fixture.h"

#include "state/byte_text.h"

namespace {

// Every movie test starts on the movie list: two columns of 20 names, each column 200 points wide,
// with 15-point lines from y 50.
class MovieListTest : public PanelTest {
protected:
    MovieListTest() { enter(ScreenMode::MoviesMode); }
};

TEST_F(MovieListTest, PressesChooseTheMovieFromItsFirstStep)
{
    struct Case {
        int a, b, movie;
    };
    for (const Case& c : {Case{0, 50, 0}, {199, 349, 19}, {200, 50, 20}, {399, 349, 39}}) {
        m.pal(2) = 5;
        m.mdat(0) = 2;
        m.mdat(1) = 7;
        press(c.a, c.b);
        EXPECT_EQ(m.pal(1), c.movie);
        EXPECT_EQ(m.pal(2), 0);
        EXPECT_EQ(m.mdat(0), 0);
        EXPECT_EQ(m.mdat(1), 0);
        EXPECT_EQ(m.offp(ScreenBuffer).pixel(480 + 200 * (c.movie / 20), 55 + 15 * (c.movie % 20)), 0xFFFF0000u);
    }
    // y 49 and y 350 fall just outside the 20 lines, so movie 39 from the last case stays chosen.
    for (const int b : {49, 350}) {
        press(100, b);
        EXPECT_EQ(m.pal(1), 39) << b;
    }
}

TEST_F(MovieListTest, NamesShowOrFallBackAndOptionRenames)
{
    // A movie with no name falls back to its numbered text. Entering the page again draws the
    // newly named movie 3.
    m.moms(3) = sj(u8"開幕");
    enter(ScreenMode::MoviesMode);
    EXPECT_TRUE(shows(sj(u8"ムービー7"), 505, 62 + 15 * 7));
    EXPECT_TRUE(shows(sj(u8"開幕"), 505, 62 + 15 * 3));

    press(250, 50 + 15 * 4 + 3, kOption);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 71);
    EXPECT_EQ(dialogIndex(), 24);
    EXPECT_EQ(dialogLimit(), 13);
    EXPECT_EQ(field(0), "");
    EXPECT_EQ(m.pal(1), 0) << "renaming does not choose";
    type(0, u8"十三文字の名前がここにある");
    pressOK();
    EXPECT_EQ(m.moms(24), sj(u8"十三文字の名前がここにある"));

    press(10, 50 + 15 * 3 + 3, kOption);
    EXPECT_EQ(field(0), sj(u8"開幕"));
    // A 14-character name is refused: OK leaves the dialog open and the name unchanged.
    type(0, u8"十四文字の名前がここにあるよ");
    pressOK();
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(m.moms(3), sj(u8"開幕"));
}

class SpecialEventsTest : public PanelTest {
protected:
    SpecialEventsTest() { enter(ScreenMode::SpecialEventsMode); }
    // Special event rows are 30 points tall from y 125, and the group buttons above them set
    // pal(3).
    void pressRow(int r, Keys k = {}) { press(60, 125 + 30 * r + 10, k); }
};

TEST_F(SpecialEventsTest, GroupsAndRowsChooseTheEditedEvent)
{
    // The world events group draws its names at x 485, with row 3 at 137 + 90.
    EXPECT_TRUE(shows(sj(u8"世界開始"), 485, 137));
    EXPECT_TRUE(shows(sj(u8"戦闘退却"), 485, 137 + 90));
    pressRow(2);
    EXPECT_EQ(m.pal(2), 2);
    // Row 5 lies past the group's four rows, so the choice stays at 2.
    pressRow(5);
    EXPECT_EQ(m.pal(2), 2) << "world events have four rows";
    m.pal(5) = 3;
    // x 75 picks group 1, which resets the row but keeps the script page.
    press(75, 60);
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(2), 0);
    EXPECT_EQ(m.pal(5), 3) << "the script page stays";
    pressRow(9, kContextual);
    EXPECT_EQ(m.pal(2), 9);
    // x 149 at y 124 picks group 2 even with Option held. Rows 8 and 9 lie past its eight rows, so
    // the row stays 0 and Shift on row 9 opens no dialog.
    press(149, 124, kOption);
    EXPECT_EQ(m.pal(3), 2);
    pressRow(8);
    pressRow(9, kShift);
    pressRow(9, kContextual);
    EXPECT_EQ(m.pal(2), 0) << "world items have eight rows";
    EXPECT_FALSE(dialogOpen());
}

TEST_F(SpecialEventsTest, CompanionsShowTheirNameAndPicture)
{
    // Companion 4's name is its npcc field 0, drawn under the numbered label on row 4. Shift on
    // row 9 opens pop-up td(1) 4 for that row without choosing it.
    m.npcc(4, 0) = sj(u8"アリス");
    m.npcc(4, 9) = std::string(22, '\0') + std::string("\x08\x05", 2);
    press(75, 60);
    EXPECT_TRUE(shows(sj(u8"NPC4"), 485, 137 + 120));
    EXPECT_TRUE(shows(sj(u8"アリス"), 485, 152 + 120));
    pressRow(9, kShift);
    ASSERT_EQ(m.td(1), 4);
    EXPECT_EQ(m.td(2), 9);
    EXPECT_EQ(m.awn(0), 90);
    EXPECT_EQ(m.awn(1), 415);
    EXPECT_EQ(m.awn(6), 30);
    EXPECT_EQ(m.pal(2), 0) << "the row is not chosen";
}

TEST_F(SpecialEventsTest, WorldItemsAreNamedAndDescribed)
{
    // World item 6 takes its name from ein(6, 0) and its packed description fields from ein(6, 1).
    m.ein(6, 0) = sj(u8"聖杯");
    m.ein(6, 1) = packFields({sj(u8"光る"), sj(u8"杯")});
    press(120, 60);
    EXPECT_TRUE(shows(sj(u8"Witem6"), 485, 137 + 180));
    EXPECT_TRUE(shows(sj(u8"聖杯"), 535, 137 + 180));
    EXPECT_TRUE(shows(sj(u8"光る"), 485, 152 + 180));

    pressRow(6, {true, false, true});
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 64) << "Shift comes before the contextual press";
    EXPECT_EQ(dialogIndex(), 6);
    EXPECT_EQ(field(0), sj(u8"聖杯"));
    pressCancel();

    // A contextual press alone opens description dialog mode 57, with fields limited to 20, and OK
    // packs both fields back.
    pressRow(6, kContextual);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 57);
    EXPECT_EQ(dialogLimit(), 20);
    EXPECT_EQ(field(0), sj(u8"光る"));
    EXPECT_EQ(field(1), sj(u8"杯"));
    type(1, u8"杯です");
    pressOK();
    EXPECT_EQ(m.ein(6, 1), packFields({sj(u8"光る"), sj(u8"杯です")}));
}

TEST_F(SpecialEventsTest, TheFlagBoxPlaceBelongsToTheScriptHere)
{
    // On the map events page, (200, 400) would be a flag cell; here it changes nothing. The box at
    // x 350 then opens the paste pop-up, as it does for an empty script.
    m.tev(1) = std::string(1, '\0');
    pressRow(1);
    press(200, 400);
    EXPECT_EQ(m.tev(1), std::string(1, '\0'));
    press(350, 30);
    EXPECT_EQ(m.td(1), 174) << "the paste box of the empty world event";
}

} // namespace
