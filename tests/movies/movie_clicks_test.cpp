// Presses on the movie screen through the real main window: the stage by
// command type, the step strip, the command type row and the places that
// answer nothing.

#include "movies/movie_fixture.h"

#include "movies/step_loading.h"
#include "state/popup_life.h"

#include <string>
#include <vector>

namespace {

class MovieClicks : public MovieTest {
protected:
    // Everything a press on the movie screen may change.
    struct Edits {
        std::vector<int> pal, miti, td;
        std::string mitim;
        std::vector<std::string> steps;
        bool operator==(const Edits&) const = default;
    };
    // Snapshots pal(0..9), every miti value, td(0..9), mitim and the 100 steps of the movie
    // selected by pal(1). Tests compare one snapshot taken before a press with one taken after to
    // prove the press changed nothing.
    Edits edits() const
    {
        Edits e;
        for (int i = 0; i < 10; ++i)
            e.pal.push_back(m.pal(i));
        for (int v : m.miti)
            e.miti.push_back(v);
        for (int i = 0; i < 10; ++i)
            e.td.push_back(m.td(i));
        e.mitim = m.mitim;
        for (int s = 0; s < 100; ++s)
            e.steps.push_back(m.mov(m.pal(1), s));
        return e;
    }
    // A scene step of kind `kind` under edit with the view at (column, row).
    void editScene(int kind, int column, int row)
    {
        // The type is pressed first and the kind and view are set afterwards. Pressing a type
        // reloads or resets them, as the type-row test shows with a view reset to (0, 0).
        pressType(1);
        m.pal(4) = kind;
        m.miti(0, 0) = column;
        m.miti(0, 1) = row;
    }
    std::pair<int, int> view() const { return {m.miti(0, 0), m.miti(0, 1)}; }
};

using View = std::pair<int, int>;

TEST_F(MovieClicks, ASceneScrollsTowardsTheEdgeOfThePressedTriangle)
{
    struct Case {
        int x, y;
        View plain;   // from (50, 50)
    };
    // Each pair sits just on either side of a boundary between triangles. For example, (204, 204)
    // on the diagonal counts as upper, (205, 204) as right, (204, 205) as lower and (203, 205) as
    // left.
    const Case cases[] = {
        {407, 0, {50, 49}},   {204, 204, {50, 49}}, // upper, the diagonal y = x included
        {205, 204, {51, 50}}, {407, 200, {51, 50}}, // right
        {204, 205, {50, 51}}, {200, 407, {50, 51}}, // lower
        {0, 407, {49, 50}},   {203, 205, {49, 50}}, // left
    };
    m.wlg(0) = 4;
    for (const Case& c : cases) {
        editScene(0, 50, 50);
        click(c.x, c.y);
        EXPECT_EQ(view(), c.plain) << c.x << "," << c.y;
        editScene(0, 50, 50);
        withShift([&] { click(c.x, c.y); });
        // Shift scrolls ten cells instead of one, so a plain (51, 50) becomes (60, 50) and a plain
        // (50, 49) becomes (50, 40).
        const View shifted{50 + 10 * (c.plain.first - 50), 50 + 10 * (c.plain.second - 50)};
        EXPECT_EQ(view(), shifted) << "Shift " << c.x << "," << c.y;
    }
}

TEST_F(MovieClicks, EachScrollHoldsOnlyTheEndItMovesTowards)
{
    m.wlg(2) = 0; // 30 cells: the view ends at 37
    editScene(2, 30, -5);
    // Ten to the right of column 30 would be 40, but the scroll is held at the end, 37.
    withShift([&] { click(400, 200); });
    EXPECT_EQ(view(), (View{37, -5}));
    // Ten up from row -5 would be -15, but it stops at -8, the upper limit here.
    withShift([&] { click(200, 10); });
    EXPECT_EQ(view(), (View{37, -8}));
    editScene(2, 100, 100); // from a loaded step, past the end
    // Moving left from column 100 gives 99. Only the end being moved towards is checked, so the
    // column stays past the far end.
    click(10, 200);
    EXPECT_EQ(view(), (View{99, 100}));
    // Moving right, 99 is pulled back to the end, 37. The press below does the same to the row.
    click(400, 200);
    EXPECT_EQ(view(), (View{37, 100}));
    click(200, 400);
    EXPECT_EQ(view(), (View{37, 37}));
    editScene(2, -10, -10);
    // Moving right from -10 gives -9, which is not raised to -8 because only the right end is
    // held.
    click(400, 200);
    EXPECT_EQ(view(), (View{-9, -10}));

    // The map is the scene's own: map 4 of 150 cells ends at 157.
    m.wlg(4) = 4;
    editScene(4, 150, 0);
    withShift([&] { click(400, 200); });
    EXPECT_EQ(view(), (View{157, 0}));

    // Other scene kinds do not scroll.
    for (int kind : {5, 7, 9, -1}) {
        editScene(kind, 3, 3);
        const Edits before = edits();
        // Scene kinds outside those tested above leave the whole snapshot unchanged.
        click(400, 200);
        EXPECT_EQ(edits(), before) << kind;
    }
}

TEST_F(MovieClicks, AnActorsStepPlacesTheSelectedSlot)
{
    pressType(2);
    m.pal(4) = 29;
    m.miti(29, 0) = 2000;
    // The cell is the pixel divided by 24: 100/24 = 4 and 50/24 = 2. The later shift press at
    // (407, 407) gives 16 for both.
    click(100, 50);
    EXPECT_EQ(m.miti(29, 1), 4);
    EXPECT_EQ(m.miti(29, 2), 2);
    EXPECT_EQ(m.miti(29, 0), 2000) << "the graphic is not touched";
    withShift([&] { click(407, 407); });
    EXPECT_EQ(m.miti(29, 1), 16);
    EXPECT_EQ(m.miti(29, 2), 16);
    m.pal(4) = 30;
    const Edits before = edits();
    // With pal(4) set to 30, no slot takes the place, and nothing in the snapshot changes.
    click(10, 10);
    EXPECT_EQ(edits(), before);
}

TEST_F(MovieClicks, TerrainChangesOpenTheTerrainPaletteUnderTheCell)
{
    pressType(6);
    // A shift press sets the cell to 0 whether it held 0 or 44.
    withShift([&] { pressStage(3, 3); });
    EXPECT_EQ(m.miti(3, 3), 0);
    m.miti(3, 3) = 44;
    withShift([&] { pressStage(3, 3); });
    EXPECT_EQ(m.miti(3, 3), 0);

    m.td(3) = 5;
    m.td(4) = 6;
    // td(2) encodes the pressed cell as column * 100 + row: 16 * 100 + 16 = 1616, and (2, 0) below
    // gives 2. td(3) is reset while td(4) is kept. In both cases awn(6) is awn(0) + 2000.
    pressStage(16, 16);
    EXPECT_EQ(m.td(1), 130);
    EXPECT_EQ(m.td(2), 1616);
    EXPECT_EQ(m.td(3), 0);
    EXPECT_EQ(m.td(4), 6) << "the palette's own choices are left as they are";
    EXPECT_EQ((std::vector<int>{m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6)}),
              (std::vector<int>{197, 418, 650, 220, 2197}));
    closePopup(m);

    pressStage(2, 0);
    EXPECT_EQ(m.td(2), 2);
    EXPECT_EQ((std::vector<int>{m.awn(0), m.awn(1), m.awn(6)}), (std::vector<int>{29, 34, 2029}));
    closePopup(m);
}

TEST_F(MovieClicks, ObjectChangesToggleRemovalOrOpenTheObjectSheet)
{
    pressType(7);
    // A shift press toggles 0 and 1, and any other value, such as 41, is cleared to 0.
    withShift([&] { pressStage(5, 6); });
    EXPECT_EQ(m.miti(5, 6), 1);
    withShift([&] { pressStage(5, 6); });
    EXPECT_EQ(m.miti(5, 6), 0);
    m.miti(5, 6) = 41;
    withShift([&] { pressStage(5, 6); });
    EXPECT_EQ(m.miti(5, 6), 0);

    m.td(3) = 9;
    // This gives 5 * 100 + 6 = 605. Unlike the terrain palette, this press leaves td(3) at 9.
    pressStage(5, 6);
    EXPECT_EQ(m.td(1), 112);
    EXPECT_EQ(m.td(2), 605);
    EXPECT_EQ(m.td(3), 9);
    EXPECT_EQ((std::vector<int>{m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6)}),
              (std::vector<int>{65, 178, 490, 160, 2065}));
    closePopup(m);

    // The stage takes any number of marks; only the write refuses them.
    for (int k = 0; k < 31; ++k)
        withShift([&] { pressStage(k % 17, k / 17); });
    // Presses k = 0 to 30 mark row 0 at columns 0 to 16 and row 1 at columns 0 to 13. The last
    // press, k = 30, lands at (13, 1).
    EXPECT_EQ(m.miti(13, 1), 1);
}

TEST_F(MovieClicks, AMessageWithABoxPositionOpensItsDialog)
{
    pressType(8);
    pressStage(8, 8);
    EXPECT_FALSE(dialog().open) << "no box position yet";
    // A first byte of 0 is still treated as no box position, so no dialog opens.
    m.mitim = bytesOf({0, 1, 'x'});
    pressStage(8, 8);
    EXPECT_FALSE(dialog().open);

    // With a box position of 2 the dialog opens, with mode 58, index 0, a limit of 20 and five
    // empty fields.
    m.mitim = bytesOf({2, 0, 0, 0, 0, 0});
    pressStage(8, 8);
    DialogView d = dialog();
    ASSERT_TRUE(d.open);
    EXPECT_EQ(d.mode, 58);
    EXPECT_EQ(d.index, 0);
    EXPECT_EQ(d.limit, 20);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(d.fields[std::size_t(k)], std::optional<std::string>("")) << k;
    closeDialog();

    // substr(2) drops messageStep's type and position bytes, and box position 3 is put in front of
    // the lines. Each line, including the multi-byte kntext line, comes back in its own field.
    m.mitim = bytesOf({3}) + messageStep(0, {"one", "", kntext(u8"三"), "", "five"}).substr(2);
    pressStage(0, 0);
    d = dialog();
    ASSERT_TRUE(d.open);
    EXPECT_EQ(d.fields[0], std::optional<std::string>("one"));
    EXPECT_EQ(d.fields[2], std::optional<std::string>(kntext(u8"三")));
    EXPECT_EQ(d.fields[4], std::optional<std::string>("five"));
}

TEST_F(MovieClicks, StagePressesOfOtherTypesChangeNothing)
{
    for (int t : {0, 3, 4, 5, 9}) {
        pressType(t);
        m.miti(0, 0) = 3;
        // miti(0,0) and mitim are given values, so any handler that used them would show up in the
        // snapshot or the dialog.
        m.mitim = bytesOf({1, 0, 0, 0, 0, 0});
        const Edits before = edits();
        pressStage(4, 4);
        withShift([&] { pressStage(4, 4); });
        EXPECT_EQ(edits(), before) << t;
        EXPECT_FALSE(dialog().open);
    }
}

TEST_F(MovieClicks, TheStripMovesAlongTheStepsAndLoadsEach)
{
    m.mov(0, 50) = sceneStep(3, 1, 2);
    m.mov(0, 57) = settingsStep({0, 0, 0, 2, 0, 0, 0, 0});
    m.mov(0, 59) = bytesOf({8, 4});
    m.pal(2) = 57;
    fnMnyuu(m);
    m.miti(0, 3) = 1; // an edit not written
    // The strip shows ten steps at a time. Cell 7 of the strip containing step 57 is step 57
    // itself, and pressing it reloads the step, bringing miti(0,3) back to the settings step's 2.
    pressStripStep(7);
    EXPECT_EQ(m.pal(2), 57);
    EXPECT_EQ(m.miti(0, 3), 2) << "reloaded: the edit is dropped";
    pressStripStep(0);
    EXPECT_EQ(m.pal(2), 50);
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(4), 3);
    pressStripStep(9);
    EXPECT_EQ(m.pal(2), 59);
    // Of the stored bytes {8, 4}, only those after the type byte are loaded.
    EXPECT_EQ(m.mitim, bytesOf({4}));
    pressNext();
    EXPECT_EQ(m.pal(2), 60);
    EXPECT_EQ(m.pal(3), 0);
    // Next and previous each move one step, so 60 becomes 58 after two presses.
    pressPrevious();
    pressPrevious();
    EXPECT_EQ(m.pal(2), 58);

    m.pal(2) = 0;
    fnMnyuu(m);
    m.miti(5, 5) = 7;
    // Nothing happens at either end, at step 0 going back and at step 99 going forward, so
    // miti(5,5) keeps its unwritten 7 and no reload takes place.
    pressPrevious();
    EXPECT_EQ(m.pal(2), 0);
    EXPECT_EQ(m.miti(5, 5), 7) << "at step 0 nothing happens, not even a reload";
    m.pal(2) = 99;
    pressNext();
    EXPECT_EQ(m.pal(2), 99);
    EXPECT_EQ(m.miti(5, 5), 7);
}

TEST_F(MovieClicks, TheTypeRowRestoresTheStoredStepOrStartsANewOne)
{
    m.mov(0, 0) = actorsStep({{0, 2000, 3, 3}});
    m.mov(0, 1) = movesStep({{0, 14}});
    m.mov(0, 2) = actorsStep({{7, 6000, 9, 9}});
    m.pal(2) = 2;
    fnMnyuu(m);

    // These coordinates are cells of the command type row. Choosing type 9 empties the tool's
    // buffers.
    click(216, 455);
    EXPECT_EQ(m.pal(3), 9);
    EXPECT_EQ(m.miti(7, 0), 0) << "the tool starts from empty buffers";
    click(0, 473);
    EXPECT_EQ(m.pal(3), 0);
    click(239, 450);
    EXPECT_EQ(m.pal(3), 9);

    // The stored step's own type restores it.
    m.pal(4) = 1;
    // The step stored here is an actors step, so pressing type 2 restores it, including slot 7's
    // graphic of 6000.
    pressType(2);
    EXPECT_EQ(m.pal(3), 2);
    EXPECT_EQ(m.pal(4), 0);
    EXPECT_EQ(m.miti(7, 0), 6000);
    EXPECT_EQ(m.miti(0, 0), 0);

    // Over a step of another type, the actors as the steps before leave them.
    m.mov(0, 2) = movesStep({});
    // Slot 0, placed in step 0 as graphic 2000 at (3, 3), is taken through step 1's move code 14
    // and arrives as 2003 at (4, 3).
    pressType(2);
    EXPECT_EQ(m.pal(3), 2);
    EXPECT_EQ(m.pal(4), 0);
    EXPECT_EQ(m.miti(0, 0), 2003);
    EXPECT_EQ(m.miti(0, 1), 4);
    EXPECT_EQ(m.miti(0, 2), 3);
    EXPECT_EQ(m.miti(7, 0), 0);
    EXPECT_EQ(m.mov(0, 2), movesStep({})) << "nothing is written before the write button";

    // A scene over a stored moves step starts at kind 0, view (0, 0).
    m.miti(0, 0) = 12;
    // Even though miti(0,0) was set to 12, the new scene starts with kind 0 and view (0, 0).
    pressType(1);
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(4), 0);
    EXPECT_EQ(view(), (View{0, 0}));
    pressType(3);
    EXPECT_EQ(m.pal(3), 3);
    EXPECT_EQ(m.miti(0, 0), 0) << "the stored moves step, loaded again";
}

// Mended: a new actors step keeps positions that fit a byte of the record.
TEST_F(MovieClicks, ANewActorsStepHoldsTheCastToTheStage)
{
    // A colour scene: actors walk off the stage and stay in the cast.
    m.mov(1, 0) = sceneStep(5, 0, 0);
    // In the colour scene, the cast built for step 4 keeps (16, 0) and (0, 16) after steps 2 and
    // 3, and the written record equals the step 1 record.
    m.mov(1, 1) = actorsStep({{0, 2000, 16, 0}, {1, 2000, 0, 16}});
    m.mov(1, 2) = movesStep({{0, 5}, {1, 4}});
    m.mov(1, 3) = movesStep({{0, 3}, {1, 2}});
    m.pal(1) = 1;
    m.pal(2) = 4;
    fnMnyuu(m);
    pressType(2);
    EXPECT_EQ((std::vector<int>{m.miti(0, 0), m.miti(0, 1), m.miti(0, 2)}), (std::vector<int>{2000, 16, 0}));
    EXPECT_EQ((std::vector<int>{m.miti(1, 0), m.miti(1, 1), m.miti(1, 2)}), (std::vector<int>{2000, 0, 16}));
    pressWrite();
    EXPECT_EQ(valuesOf(m.mov(1, 4)), valuesOf(actorsStep({{0, 2000, 16, 0}, {1, 2000, 0, 16}})));

    // A map scene: an actor that leaves the stage leaves the cast, its place
    // kept in the replay.
    m.mov(0, 0) = sceneStep(0, 20, 20);
    // In the map scene, moves step 2 scrolls with value 4. Slot 3 goes from column 5 to 4, and
    // slot 2 at column 0 leaves the stage, so its slot is emptied.
    m.mov(0, 1) = actorsStep({{2, 2000, 0, 5}, {3, 2000, 5, 5}});
    m.mov(0, 2) = movesStep({}, 4);
    m.pal(1) = 0;
    m.pal(2) = 3;
    fnMnyuu(m);
    pressType(2);
    EXPECT_EQ((std::vector<int>{m.miti(2, 0), m.miti(2, 1), m.miti(2, 2)}), (std::vector<int>{0, 0, 0}))
        << "the slot that left the stage is empty at 0, 0";
    EXPECT_EQ((std::vector<int>{m.miti(3, 0), m.miti(3, 1), m.miti(3, 2)}), (std::vector<int>{2000, 4, 5}));
}

TEST_F(MovieClicks, PlacesOutsideTheScreensPartsAnswerNothing)
{
    m.mov(0, 0) = sceneStep(0, 1, 1);
    m.pal(2) = 0;
    fnMnyuu(m);
    const Edits before = edits();
    const QPoint nowhere[] = {{100, 408}, {100, 419}, {100, 444}, {100, 449}, {288, 430}, {479, 443},
                              {240, 460}, {419, 479}, {0, 474},   {239, 479}, {408, 100}, {479, 0}};
    for (const QPoint& p : nowhere) {
        // The refresh count is taken before each click so that frameComposedSince checks for a
        // frame composed by that click.
        const auto refreshes = w.desktop.refreshes.size();
        click(p.x(), p.y());
        EXPECT_EQ(edits(), before) << p.x() << "," << p.y();
        EXPECT_TRUE(frameComposedSince(refreshes)) << "the frame is composed all the same";
    }
    // Under the left area, the map bar's place answers nothing either.
    click(100, 500);
    // Even a press in the area below the left side leaves the snapshot unchanged.
    EXPECT_EQ(edits(), before);
}

} // namespace
