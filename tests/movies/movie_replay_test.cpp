// The replay: the scene at the start of the step under edit, rebuilt from the
// stored steps before it with the edit buffers laid over them.

#include "movies/movie_fixture.h"

#include "movies/movie_replay.h"
#include "movies/step_loading.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class Replay : public ::testing::Test {
protected:
    Replay()
    {
        for (int map = 0; map < 5; ++map)
            for (int x = 0; x < kMapCells; ++x)
                for (int y = 0; y < kMapCells; ++y) {
                    m.mapd(map, x, y) = 1000 * map + x + y;
                    m.mapd5(map, x, y) = (x * y) % 7;
                }
    }

    // Movie 4 holds `records` from step 0 on; the step under edit follows
    // them with empty buffers.
    void play(const std::vector<std::string>& records)
    {
        m.pal(1) = 4;
        for (int s = 0; s < 100; ++s)
            m.mov(4, s) = s < int(records.size()) ? records[std::size_t(s)] : bytesOf({0});
        m.pal(2) = int(records.size());
        fnMkara(m);
        m.pal(3) = 0;
        fnMsusumi(m);
    }
    std::array<int, 6> scene() const
    {
        return {m.mdat(0), m.mdat(1), m.mdat(2), m.mdat(3), m.mdat(4), m.mdat(5)};
    }
    std::array<int, 3> actor(int a) const { return {m.mchr(a, 0), m.mchr(a, 1), m.mchr(a, 2)}; }
    bool workingEqualsStored(int map) const
    {
        const int n = 30 * (m.wlg(map) + 1);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (m.mapd(5 + map, x, y) != m.mapd(map, x, y) || m.mapd5(5 + map, x, y) != m.mapd5(map, x, y))
                    return false;
        return true;
    }

    TestWorld w;
    MAIN& m = *w.m;
};

using Scene = std::array<int, 6>;
using Slot = std::array<int, 3>;

TEST_F(Replay, WithNothingBeforeItTheSceneIsTheReset)
{
    m.mdat.fill(7);
    m.mchr.fill(9);
    m.staffm = "old";
    m.wlg(2) = 4;
    m.mapd(7, 149, 149) = -5;
    m.mapd(7, 3, 3) = -5;
    m.mxy(0) = 3; // the map view shows another map: the replay does not look at it
    play({});
    EXPECT_EQ(scene(), (Scene{0, 0, 0, 10, 0, 0}));
    for (int a = 0; a < 30; ++a)
        EXPECT_EQ(actor(a), (Slot{0, 0, 0}));
    EXPECT_TRUE(m.staffm.empty());
    for (int map = 0; map < 5; ++map)
        EXPECT_TRUE(workingEqualsStored(map)) << map;

    m.wlg(2) = 0;
    m.mapd(7, 149, 149) = -5;
    play({});
    EXPECT_EQ(m.mapd(7, 149, 149), -5) << "cells beyond the map's square are not written";
    EXPECT_EQ(m.mapd(7, 29, 29), m.mapd(2, 29, 29));
}

TEST_F(Replay, ScenesAreTakenAsTheyStandAndOnlyAViewScrollClampsTheView)
{
    play({sceneStep(0, -8, -10)});
    EXPECT_EQ(scene(), (Scene{0, -8, -10, 10, 0, 0}));
    play({sceneStep(0, -8, -10), movesStep({}, 0)});
    EXPECT_EQ(scene(), (Scene{0, -8, -10, 10, 0, 0})) << "no scroll: not clamped";
    play({sceneStep(0, -8, -10), movesStep({}, 7)});
    EXPECT_EQ(scene(), (Scene{0, -8, -8, 10, 0, 0})) << "a scroll that moves nothing still clamps";
    play({bytesOf({1, 200, 255, 0})});
    EXPECT_EQ(scene(), (Scene{200, 245, -10, 10, 0, 0})) << "a kind that no palette offers stays";

    // Scrolling right stops seven cells past the map's last column.
    for (int sizeClass : {0, 4}) {
        m.wlg(1) = sizeClass;
        const int last = 30 * (sizeClass + 1) + 7;
        play({sceneStep(1, last - 1, 5), movesStep({}, 4), movesStep({}, 4), movesStep({}, 2)});
        EXPECT_EQ(scene(), (Scene{1, last, 4, 10, 0, 0})) << sizeClass;
    }
    play({sceneStep(1, 0, -7), movesStep({}, 2), movesStep({}, 2), movesStep({}, 3)});
    EXPECT_EQ(scene(), (Scene{1, -1, -8, 10, 0, 0}));
}

TEST_F(Replay, MovesTurnAndStepTheActors)
{
    struct Case {
        int graphic;
        int code;
        Slot expected; // from column 5, row 5
    };
    const Case cases[] = {
        {2001, 11, {2000, 5, 6}}, // face down and step down
        {1541, 9, {1543, 5, 5}},  // face right, no step
        {1500, 6, {1500, 5, 5}},  // a moving object of no facings keeps its picture
        {7000, 15, {7000, 4, 6}}, // down-left, facing kept
        {6003, 2, {6003, 5, 6}},  // down, facing kept
        {6003, 3, {6003, 5, 4}},
        {6003, 4, {6003, 4, 5}},
        {6003, 5, {6003, 6, 5}},
        {6003, 12, {6001, 5, 4}},
        {6003, 13, {6002, 4, 5}},
        {2000, 14, {2003, 6, 5}},
        {2000, 16, {2000, 4, 4}},
        {2000, 17, {2000, 6, 4}},
        {2000, 18, {2000, 6, 6}},
        {2000, 1, {2000, 5, 5}},
        {2000, 10, {2000, 5, 5}},
        {2000, 19, {2000, 5, 5}},
        {2000, 20, {2000, 5, 6}},  // steps like 2
        {2000, 24, {2000, 4, 6}},  // steps like 15
        {2000, 45, {2000, 6, 6}},  // steps like 18
        {2000, 48, {2000, 5, 4}},  // above 45: the same rules (48 steps up like 3)
        {1000, 7, {1000, 5, 5}},   // an object does not turn
    };
    for (const Case& c : cases) {
        play({sceneStep(5, 0, 0), actorsStep({{2, c.graphic, 5, 5}}), movesStep({{2, c.code}})});
        EXPECT_EQ(actor(2), c.expected) << "graphic " << c.graphic << " code " << c.code;
    }
    // Empty slots step too; in a colour scene an actor may leave the stage and
    // stays in the cast.
    play({sceneStep(5, 1, 0), actorsStep({{0, 2000, 16, 0}}), movesStep({{0, 5}, {1, 3}})});
    EXPECT_EQ(actor(0), (Slot{2000, 17, 0}));
    EXPECT_EQ(actor(1), (Slot{0, 0, -1}));
}

TEST_F(Replay, AViewScrollMovesTheCastTheOtherWayAndOffTheStage)
{
    play({sceneStep(0, 10, 10), actorsStep({{0, 2000, 0, 4}, {1, 2000, 8, 8}, {2, 0, 0, 0}}), movesStep({}, 4)});
    EXPECT_EQ(scene(), (Scene{0, 11, 10, 10, 0, 0}));
    EXPECT_EQ(actor(0), (Slot{0, -1, 4})) << "taken off the stage; its place stays";
    EXPECT_EQ(actor(1), (Slot{2000, 7, 8}));
    EXPECT_EQ(actor(2), (Slot{0, 0, 0})) << "an empty slot does not move with the view";

    // An actor that walks off the stage in a map scene leaves the cast, with
    // or without a scroll.
    play({sceneStep(0, 10, 10), actorsStep({{0, 2000, 16, 4}}), movesStep({{0, 5}})});
    EXPECT_EQ(actor(0), (Slot{0, 17, 4}));
    play({sceneStep(0, 10, 10), actorsStep({{0, 2000, 8, 0}}), movesStep({}, 1)});
    EXPECT_EQ(actor(0), (Slot{0, 8, -1}));
    EXPECT_EQ(scene(), (Scene{0, 10, 11, 10, 0, 0}));
}

TEST_F(Replay, ChangesLandOnTheWorkingCopyUnderTheViewInForce)
{
    const std::vector<int> before = [&] {
        std::vector<int> v;
        for (int map = 0; map < 5; ++map)
            for (int x = 0; x < kMapCells; ++x)
                for (int y = 0; y < kMapCells; ++y)
                    v.push_back(m.mapd(map, x, y) * 3 + m.mapd5(map, x, y));
        return v;
    }();
    play({sceneStep(0, 0, 0), changesStep(6, {{8, 8, 1001}, {7, 8, 5}}), changesStep(7, {{9, 9, 1}})});
    EXPECT_EQ(m.mapd(5, 0, 0), 1000);
    EXPECT_EQ(m.mapd5(5, 1, 1), 0) << "object value 1 removes the object";
    EXPECT_TRUE(m.mapd(5, 0, 0) != m.mapd(0, 0, 0));

    // On map 1, then away to map 2 and back: the change is still there.
    play({sceneStep(1, 20, 20), changesStep(6, {{8, 8, 43}}), sceneStep(2, 3, 3), changesStep(7, {{8, 8, 11}}),
          sceneStep(1, 5, 5)});
    EXPECT_EQ(m.mapd(6, 20, 20), 42);
    EXPECT_EQ(m.mapd5(7, 3, 3), 10);
    // The view scrolls later; the change stays on its map cell.
    play({sceneStep(1, 20, 20), changesStep(6, {{8, 8, 43}}), movesStep({}, 4), changesStep(6, {{8, 8, 44}})});
    EXPECT_EQ(m.mapd(6, 20, 20), 42);
    EXPECT_EQ(m.mapd(6, 21, 20), 43);

    // In a colour scene a change lands nowhere, also after coming back to a map.
    play({sceneStep(5, 20, 20), changesStep(6, {{8, 8, 43}}), sceneStep(1, 20, 20)});
    EXPECT_TRUE(workingEqualsStored(1));

    // Entries off the map, and entries past the stage over the map, by the
    // view: a stored entry may name any column and row.
    play({sceneStep(3, 29, 29), changesStep(6, {{9, 8, 7}, {20, 8, 7}, {8, 9, 7}, {0, 0, 8}})});
    EXPECT_EQ(m.mapd(8, 21, 21), 7);
    EXPECT_TRUE(m.mapd(8, 29, 29) == m.mapd(3, 29, 29));
    play({sceneStep(3, 0, 0), changesStep(6, {{20, 8, 7}})});
    EXPECT_EQ(m.mapd(8, 12, 0), 6);

    std::vector<int> after;
    for (int map = 0; map < 5; ++map)
        for (int x = 0; x < kMapCells; ++x)
            for (int y = 0; y < kMapCells; ++y)
                after.push_back(m.mapd(map, x, y) * 3 + m.mapd5(map, x, y));
    EXPECT_EQ(after, before) << "the stored maps are never written";
}

TEST_F(Replay, SettingsChangeOnlyTheValuesTheyGive)
{
    play({settingsStep({5, 5, 5, 0, 0, 0, 5, 0})});
    EXPECT_EQ(scene(), (Scene{0, 0, 0, 10, 0, 0})) << "waits, music and sound do not touch the stage";
    play({settingsStep({0, 0, 0, 2, 3, 0, 0, 3})});
    EXPECT_EQ(scene(), (Scene{0, 0, 0, 2, 1, 8}));
    play({settingsStep({0, 0, 0, 2, 3, 0, 0, 3}), settingsStep({0, 0, 0, 1, 0, 1, 0, 40})});
    EXPECT_EQ(scene(), (Scene{0, 0, 0, 2, 0, 0})) << "the black spotlight wins";
    play({settingsStep({0, 0, 0, 0, 11, 6, 0, 0}), sceneStep(2, 4, 4)});
    EXPECT_EQ(scene(), (Scene{2, 4, 4, 10, 0, 5})) << "a scene step keeps the settings";
}

TEST_F(Replay, MessagesStayUntilAMessageStepTakesThemAway)
{
    const std::string shown = messageStep(2, {"a", "b", "", "", ""});
    play({shown});
    EXPECT_EQ(m.staffm, shown.substr(1));
    play({shown, talkStep({"x", "", "", "", ""}), sceneStep(3, 0, 0), actorsStep({})});
    EXPECT_EQ(m.staffm, shown.substr(1));
    play({shown, messageStep(0, {"gone", "", "", "", ""})});
    EXPECT_TRUE(m.staffm.empty());
    play({shown, bytesOf({8})});
    EXPECT_TRUE(m.staffm.empty()) << "a message step without a box position";
    play({bytesOf({8, 1}) + std::string(300, 'z')});
    EXPECT_EQ(byteLength(m.staffm), 250);
}

TEST_F(Replay, TheBuffersAreLaidOverTheReplayedSteps)
{
    const std::vector<std::string> steps = {sceneStep(0, 5, 5), actorsStep({{0, 2000, 3, 3}}),
                                            settingsStep({0, 0, 0, 2, 0, 0, 0, 0}),
                                            messageStep(1, {"m", "", "", "", ""})};
    play(steps);
    const Scene replayed = scene();
    const std::string message = m.staffm;

    // A scene under edit replaces kind and view.
    m.pal(3) = 1;
    m.pal(4) = 3;
    m.miti(0, 0) = -8;
    m.miti(0, 1) = 160;
    fnMsusumi(m);
    EXPECT_EQ(scene(), (Scene{3, -8, 160, 10, 1, 0}));

    // Actors under edit replace the cast, every cell 0 empties it.
    fnMkara(m);
    m.pal(3) = 2;
    fnMsusumi(m);
    EXPECT_EQ(actor(0), (Slot{0, 0, 0}));
    m.miti(5, 0) = 6000;
    m.miti(5, 1) = 1;
    m.miti(5, 2) = 2;
    fnMsusumi(m);
    EXPECT_EQ(actor(5), (Slot{6000, 1, 2}));

    // Moves, talk and the delete/insert tool are not laid over.
    for (int t : {3, 5, 9}) {
        fnMkara(m);
        m.pal(3) = t;
        m.miti(0, 0) = 5;
        m.miti(30, 0) = 4;
        m.mitim = bytesOf({3, 1, 1, 1});
        fnMsusumi(m);
        EXPECT_EQ(scene(), replayed) << t;
        EXPECT_EQ(actor(0), (Slot{2000, 3, 3})) << t;
        EXPECT_EQ(m.staffm, message) << t;
    }

    // Settings under edit change only their non-zero cells.
    fnMkara(m);
    m.pal(3) = 4;
    m.miti(0, 4) = 4;
    m.miti(0, 7) = 2;
    fnMsusumi(m);
    EXPECT_EQ(scene(), (Scene{0, 5, 5, 3, 1, 7}));

    // A message under edit: shown whole, or taken away without a position.
    fnMkara(m);
    m.pal(3) = 8;
    m.mitim = bytesOf({3, 1, 'q'});
    fnMsusumi(m);
    EXPECT_EQ(m.staffm, m.mitim);
    m.mitim = bytesOf({0, 1, 'q'});
    fnMsusumi(m);
    EXPECT_TRUE(m.staffm.empty());
    m.mitim.clear();
    fnMsusumi(m);
    EXPECT_TRUE(m.staffm.empty());

    // Changes under edit land through the view in force, row by row.
    fnMkara(m);
    m.pal(3) = 7;
    m.miti(8, 8) = 1;
    m.miti(0, 0) = 12;
    fnMsusumi(m);
    EXPECT_EQ(m.mapd5(5, 5, 5), 0);
    EXPECT_EQ(m.mapd5(5, 0, 0), m.mapd5(0, 0, 0)) << "(0, 0) of the stage is off the map at view (5, 5)";
    m.pal(3) = 6;
    fnMsusumi(m);
    EXPECT_EQ(m.mapd(5, 5, 5), 0);
    EXPECT_EQ(m.mapd5(5, 5, 5), m.mapd5(0, 5, 5)) << "the last replay's object change is gone";

    // The overlay reads the buffers only, and two calls give the same state.
    const int cell = m.miti(8, 8);
    fnMsusumi(m);
    EXPECT_EQ(m.miti(8, 8), cell);
    EXPECT_EQ(m.pal(3), 6);
    EXPECT_EQ(m.mov(4, 0), steps[0]);
}

} // namespace
