// Building a movie of every step type through the real main window, then
// walking its steps back and forth: the scene state that each step begins
// with, insert and delete, and the stored maps, which no replay changes.

#include "movies/movie_fixture.h"

#include "render/buffers.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"

#include <array>
#include <string>
#include <vector>

namespace {

class MovieEditing : public MovieTest {
protected:
    using Scene = std::array<int, 6>;
    using Slot = std::array<int, 3>;
    Scene scene() const { return {m.mdat(0), m.mdat(1), m.mdat(2), m.mdat(3), m.mdat(4), m.mdat(5)}; }
    Slot actor(int a) const { return {m.mchr(a, 0), m.mchr(a, 1), m.mchr(a, 2)}; }
    // Goes to step s along the strip, as a user would.
    void goTo(int s)
    {
        while (m.pal(2) / 10 < s / 10)
            pressNext();
        while (m.pal(2) / 10 > s / 10)
            pressPrevious();
        pressStripStep(s % 10);
        ASSERT_EQ(m.pal(2), s);
    }
    // The state each step of the movie built below begins with, the step
    // itself laid over it.
    void expectStateAt(int s)
    {
        SCOPED_TRACE("step " + std::to_string(s));
        const Scene first{1, 10, 1, 10, 0, 0};
        const Scene scrolled{1, 11, 1, 2, 1, 2};
        EXPECT_EQ(scene(), s <= 2 ? first : scrolled);
        const Slot none{0, 0, 0}, placed0{2000, 8, 8}, placed1{6004, 3, 4}, moved0{2003, 8, 8}, moved1{6004, 2, 5};
        EXPECT_EQ(actor(0), s == 0 ? none : s <= 2 ? placed0 : moved0);
        EXPECT_EQ(actor(1), s == 0 ? none : s <= 2 ? placed1 : moved1);
        EXPECT_EQ(m.mapd(6, 11, 1), s >= 5 ? picked : m.mapd(1, 11, 1));
        EXPECT_EQ(m.mapd5(6, 12, 1), s >= 6 ? 0 : m.mapd5(1, 12, 1));
        EXPECT_EQ(m.staffm, s >= 7 ? message : std::string());
    }
    std::string message;
    int picked = -1; // the terrain picked for the change step
};

TEST_F(MovieEditing, AMovieOfEveryStepTypeReplaysStepByStep)
{
    paintTestMap(1, 0, 2);
    m.mapd5(1, 12, 1) = 33;
    m.mapd(1, 11, 1) = 999; // unlike any chip the terrain palette offers first
    const std::vector<int> maps = storedMaps();

    // Step 0, a scene on map 1 scrolled to (10, 1).
    pressType(1);
    pressPaletteCell(1); // map 1
    ASSERT_EQ(m.pal(4), 1);
    withShift([&] { click(400, 200); });
    click(200, 400);
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 0)), valuesOf(sceneStep(1, 10, 1)));

    // Step 1, two actors placed on the stage.
    pressNext();
    pressType(2);
    m.miti(0, 0) = 2000; // the graphics, as their picker writes them
    m.miti(1, 0) = 6004;
    pressStage(8, 8);
    pressPaletteCell(1); // actor slot 1
    pressStage(3, 4);
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 1)), valuesOf(actorsStep({{0, 2000, 8, 8}, {1, 6004, 3, 4}})));

    // Step 2, moves: slot 0 faces and steps right, slot 1 steps down, the
    // view scrolls right.
    pressNext();
    pressType(3);
    auto pickInPopup = [&](PopupKind kind, int x, int y) {
        ASSERT_EQ(m.td(1), int(kind));
        click(m.awn(0) + x, m.awn(1) + y);
        EXPECT_EQ(m.td(1), 0);
    };
    pressPaletteCell(0);
    pickInPopup(PopupKind::ActorMovePopup, 5 + 24 * 4 + 12, 5 + 24 + 12); // code 14
    pressPaletteCell(1);
    pickInPopup(PopupKind::ActorMovePopup, 5 + 24 + 12, 5 + 12); // code 2
    pressPaletteCell(30);
    pickInPopup(PopupKind::ViewScrollPopup, 5 + 24 * 3 + 12, 5 + 12); // right
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 2)), valuesOf(movesStep({{0, 14}, {1, 2}}, 4)));

    // Step 3, settings: shaking, layer 2, black spotlight 2.
    pressNext();
    pressType(4);
    for (int cell : {3, 3, 4, 4, 4, 5, 5, 5})
        pressPaletteCell(cell);
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 3)), valuesOf(settingsStep({0, 0, 0, 2, 3, 3, 0, 0})));

    // Step 4, a talk with a portrait.
    pressNext();
    pressType(5);
    pressPaletteCell(0); // the talk's lines in the dialog
    ASSERT_TRUE(dialog().open);
    typeInDialog(0, "hi");
    confirmDialog();
    m.mitim = knmid(m.mitim, knmoji2(m.mitim), pair255(2001)); // as the portrait picker writes it
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 4)), valuesOf(talkStep({"hi", "", "", "", ""}, 2001)));

    // Step 5, a terrain change picked in the terrain palette.
    pressNext();
    pressType(6);
    pressStage(8, 8);
    ASSERT_EQ(m.td(1), int(PopupKind::TerrainPaletteMoviePopup));
    click(m.awn(0) + 5 + 24 * 2 + 12, m.awn(1) + 5 + 24 + 12); // a plain chip
    click(m.awn(0) + 495, m.awn(1) + 135);                    // its OK
    ASSERT_EQ(m.td(1), 0);
    picked = m.miti(8, 8) - 1;
    ASSERT_GE(picked, 0);
    ASSERT_NE(picked, m.mapd(1, 11, 1)) << "the change must show";
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 5)), valuesOf(changesStep(6, {{8, 8, picked + 1}})));

    // Step 6, an object removed.
    pressNext();
    pressType(7);
    withShift([&] { pressStage(9, 8); });
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(0, 6)), valuesOf(changesStep(7, {{9, 8, 1}})));

    // Step 7, a message in box 2, typed in the dialog.
    pressNext();
    pressType(8);
    pressPaletteCell(0);
    pressPaletteCell(0); // box position 2
    ASSERT_EQ(m.mitim, bytesOf({2}));
    pressStage(4, 4);
    ASSERT_TRUE(dialog().open);
    typeInDialog(0, "Once");
    typeInDialog(3, "upon");
    confirmDialog();
    ASSERT_FALSE(dialog().open);
    message = messageStep(2, {"Once", "", "", "upon", ""}).substr(1);
    EXPECT_EQ(m.mitim, message);
    pressWrite();
    EXPECT_EQ(m.mov(0, 7), bytesOf({8}) + message);

    // Step 8, an empty step written over whatever stood there.
    pressNext();
    m.mov(0, 8) = bytesOf({4, 1});
    pressPrevious();
    pressNext();
    pressType(0);
    pressWrite();
    EXPECT_EQ(m.mov(0, 8), bytesOf({0}));

    // Back and forth along the strip: each step begins where the steps
    // before it leave the scene.
    for (int s : {8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 3, 6, 2, 5, 1, 7, 0})
        goTo(s), expectStateAt(s);

    // Insert an empty step before the moves, then delete it again.
    const std::vector<std::string> written = [&] {
        std::vector<std::string> v;
        for (int s = 0; s < 100; ++s)
            v.push_back(m.mov(0, s));
        return v;
    }();
    goTo(2);
    pressType(9);
    m.pal(4) = 0;
    pressWrite();
    EXPECT_EQ(m.pal(3), 0);
    EXPECT_EQ(m.mov(0, 2), bytesOf({0}));
    EXPECT_EQ(m.mov(0, 3), written[2]);
    EXPECT_EQ(m.mov(0, 9), written[8]);
    goTo(3);
    expectStateAt(2);
    goTo(4);
    EXPECT_EQ(scene(), (Scene{1, 11, 1, 2, 1, 2}));
    goTo(2);
    pressType(9);
    m.pal(4) = 1;
    pressWrite();
    EXPECT_EQ(m.pal(3), 3) << "the moves step moved up and is under edit";
    for (int s = 0; s < 100; ++s)
        EXPECT_EQ(m.mov(0, s), written[std::size_t(s)]) << s;

    EXPECT_EQ(storedMaps(), maps) << "no replay writes the stored maps";
}

} // namespace

namespace {

// The movie tab of the main panel and its movie list lead to the stage.
TEST_F(MovieEditing, TheMovieTabShowsTheStageAndAStepEditedThereReplays)
{
    auto pressTab = [&](ScreenMode mode) { click(480 + 40 + 30 * int(mode) + 15, 15); };
    auto pressMovie = [&](int n) { click(480 + 200 * (n / 20) + 30, 50 + 15 * (n % 20) + 7); };
    paintTestMap(2, 0, 0);
    pressTab(ScreenMode::TerrainMode);
    ASSERT_EQ(m.td(0), int(ScreenMode::TerrainMode));
    m.mov(0, 0) = sceneStep(7, 0, 0);
    pressTab(ScreenMode::MoviesMode);
    ASSERT_EQ(m.td(0), int(ScreenMode::MoviesMode));
    EXPECT_EQ(m.pal(3), 1) << "step 0 of movie 0 is loaded";
    EXPECT_EQ(pixelsNot(QRect(0, 0, 40, 40), kWhite), 0) << "the stage shows it: a white scene";
    EXPECT_TRUE(showsSheet(GFmovdBuffer, 0, 144, 0, 420, 24, 24)) << "the step strip";

    // Movie 23: a scene on map 2, then an actor; the next step begins with both.
    pressMovie(23);
    ASSERT_EQ(m.pal(1), 23);
    pressType(1);
    pressPaletteCell(2);
    withShift([&] { click(400, 200); });
    pressWrite();
    pressNext();
    pressType(2);
    m.miti(0, 0) = 6000; // as the actor graphic picker writes it
    pressStage(9, 8);
    pressWrite();
    pressNext();
    EXPECT_EQ(m.mdat(0), 2);
    EXPECT_EQ(m.mdat(1), 10);
    EXPECT_EQ(m.mchr(0, 0), 6000);
    const QImage cell = laid(viewCell(m.mapd(2, 11, 0), m.mapd5(2, 11, 0), 0, 1), m.offp(GFNPCdBuffer), 0, 0);
    EXPECT_EQ(region(ScreenBuffer, 24 * 9, 24 * 8, 24, 24), laid(cell, m.offp(GFmovdBuffer), 0, 7));
    EXPECT_EQ(m.mov(0, 0), sceneStep(7, 0, 0)) << "movie 0 is untouched";

    // The tab again: movie 0, step 0.
    pressTab(ScreenMode::MoviesMode);
    EXPECT_EQ(m.pal(1), 0);
    EXPECT_EQ(m.pal(2), 0);
}

} // namespace
