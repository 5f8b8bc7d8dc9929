// The new world: what New (0) and start-up (1) write, and what they keep.

#include "state/byte_text.h"
#include "state/new_world.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

// Builds a string of n NUL bytes; the expected texts below pad their fields with these.
std::string zeros(int n) { return std::string(std::size_t(n), '\0'); }

class NewWorld : public ::testing::Test {
protected:
    TestWorld w;
    // Bound to the MAIN that w owns, so it stays valid for as long as the fixture lives. It is
    // declared after w, so w is built first.
    MAIN& m = *w.m;

    // Scribbles over everything New resets or keeps.
    void fillWithOldWorld()
    {
        // Nearly every value here differs from what New writes. That lets each expectation below
        // tell a reset value from one that was kept.
        m.savname = QStringLiteral("/tmp/old.txt");
        m.wname(0) = "old";
        m.mapd3(2, 3, 0) = 17;
        m.mapd3(2, 3, 1) = 9;
        m.ein(8, 0) = "x";
        m.moms(39) = "movie";
        m.mov(39, 99) = "step";
        m.mida(4, 7, 199, 1) = 3;
        m.mido(1, 2, 3) = "name";
        m.midc(1, 2, 3) = "\x02xxxx";
        // The page flags are set opposite to what New leaves: page 0 off and page 15 on.
        m.mids(1, 2, 3, 0) = false;
        m.mids(1, 2, 3, 15) = true;
        m.tev(7) = "grp";
        m.npcc(9, 0) = "bob";
        m.wlg(4) = 4;
        m.mapd(4, 149, 149) = 1234;
        m.mapd4(0, 10, 10) = 9;
        m.mapd5(3, 0, 0) = 77;
        m.mapd2(1) = 5;
        m.evea(9999) = "elem";
        m.mitem(199) = "item";
        // Kept by New in every case.
        m.iname(3, 3) = "cat";
        m.qzmap(2) = 1005;
        m.copyev(0) = "clip";
        m.evea(10000) = "clip element";
        m.wpitem(5) = "wp";
        m.cvd(6) = 3;
        m.mapd(10, 1, 1) = 42;
        m.mapd(5, 1, 1) = 43;
        // A pop-up is left open (td(1) = 60) over the map-events screen, so the tests can check
        // that New closes it and enters the mode again.
        m.td(0) = int(ScreenMode::MapEventsMode);
        m.td(1) = 60;
        m.td(2) = 8;
        m.mxy(0) = 3;
        m.mxy(6) = 2;
        // The view saved when the open pop-up opened: New must not bring it back.
        for (int i = 10; i <= 16; ++i)
            m.awn(i) = 2;
        // mxy(7) and mxy(8) are set apart from the view values mxy(0..6), which New resets.
        m.mxy(7) = 1;
        m.mxy(8) = 2;
        m.pal(2) = 5;
    }
};

TEST_F(NewWorld, WritesTheDefaultNamesAndTexts)
{
    fillWithOldWorld();
    // Argument 0 runs New, as opposed to start-up (1).
    fnsinki(m, 0);
    EXPECT_TRUE(m.savname.isEmpty());
    EXPECT_EQ(m.wname(0), "\x83\x7E\x83\x5A\x83\x62\x83\x65\x83\x43");
    // The size check pins the exact length of 10 bytes, independent of how the literal above is
    // written.
    EXPECT_EQ(m.wname(0).size(), 10u);
    EXPECT_EQ(m.wname(1), "\x04\x82\xC8\x82\xB5");
    EXPECT_EQ(m.wname(2), zeros(3));
    EXPECT_EQ(m.mapd3(2, 3, 0), -1);
    EXPECT_EQ(m.mapd3(2, 3, 1), 0);
    EXPECT_EQ(m.ein(8, 0), kntext(u8"名無し"));
    // The layout is a leading byte of 12, the comment text, then one trailing NUL.
    EXPECT_EQ(m.ein(0, 1), oneByte(12) + kntext(u8"コメント無し") + zeros(1));
    EXPECT_EQ(m.moms(39), "");
    EXPECT_EQ(m.mov(39, 99), zeros(1));
    EXPECT_EQ(m.mida(4, 7, 199, 0), 0);
    // Within one record, index 0 is reset to 0 and index 1 to 250.
    EXPECT_EQ(m.mida(4, 7, 199, 1), 250);
    EXPECT_EQ(m.mido(1, 2, 3), "");
    EXPECT_EQ(m.midc(1, 2, 3), zeros(1));
    EXPECT_TRUE(m.mids(1, 2, 3, 0));
    EXPECT_FALSE(m.mids(1, 2, 3, 15));
    EXPECT_EQ(m.tev(0), zeros(1));
    // Row 7 gets six NULs, while rows 0 and 29 get one, so the reset text depends on the slot.
    EXPECT_EQ(m.tev(7), zeros(6));
    EXPECT_EQ(m.tev(29), zeros(1));
    // Default companion names are numbered from 1: index 0 gets "1" and index 9 gets "10".
    EXPECT_EQ(m.npcc(0, 0), kntext(u8"名無し") + "1");
    EXPECT_EQ(m.npcc(9, 0), kntext(u8"名無し") + "10");
    EXPECT_EQ(m.npcc(4, 1), oneByte(8) + kntext(u8"特になし") + zeros(2));
    EXPECT_EQ(m.npcc(4, 3), zeros(3) + kntext(u8"何かした！"));
    EXPECT_EQ(m.npcc(4, 5), kntext(u8"元気"));
    EXPECT_EQ(m.npcc(4, 8), kntext(u8"死亡"));
    EXPECT_EQ(m.npcc(4, 9), zeros(2) + oneByte(1) + zeros(25));
}

TEST_F(NewWorld, NewEmptiesTheMapsElementsAndItemsButStartUpDoesNot)
{
    // Each pass refills the old world first, so start-up (1) is tested against the same non-zero
    // values that New (0) clears.
    for (int n : {0, 1}) {
        fillWithOldWorld();
        fnsinki(m, n);
        const bool emptied = n == 0;
        // Each check compares "is zero or empty" with emptied, so under start-up the old values
        // written by fillWithOldWorld must survive.
        EXPECT_EQ(m.wlg(4) == 0, emptied) << n;
        EXPECT_EQ(m.mapd(4, 149, 149) == 0, emptied) << n;
        EXPECT_EQ(m.mapd4(0, 10, 10) == 0, emptied) << n;
        EXPECT_EQ(m.mapd5(3, 0, 0) == 0, emptied) << n;
        EXPECT_EQ(m.mapd2(1) == 0, emptied) << n;
        EXPECT_EQ(m.evea(9999).empty(), emptied) << n;
        EXPECT_EQ(m.mitem(199).empty(), emptied) << n;
        // The world texts are reset either way.
        EXPECT_EQ(m.mida(4, 7, 199, 1), 250) << n;
    }
}

TEST_F(NewWorld, KeepsTheCatalogueClipboardsAndEditorState)
{
    fillWithOldWorld();
    fnsinki(m, 0);
    // Every value from the second half of fillWithOldWorld comes through New unchanged.
    EXPECT_EQ(m.iname(3, 3), "cat");
    EXPECT_EQ(m.qzmap(2), 1005);
    EXPECT_EQ(m.copyev(0), "clip");
    EXPECT_EQ(m.evea(10000), "clip element");
    EXPECT_EQ(m.wpitem(5), "wp");
    EXPECT_EQ(m.cvd(6), 3);
    EXPECT_EQ(m.mapd(10, 1, 1), 42);
    EXPECT_EQ(m.mapd(5, 1, 1), 43);
    EXPECT_EQ(m.td(2), 8);
    EXPECT_EQ(m.mxy(7), 1);
    EXPECT_EQ(m.mxy(8), 2);
    // The pop-up closes, the view resets, the screen mode is entered again.
    EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode));
    // td(1) = 0 means no pop-up is open.
    EXPECT_EQ(m.td(1), 0);
    // mxy(0..6) take their defaults (1 for mxy(5), 0 for the rest). They do not take the 2s saved
    // in awn(10..16), which closing the pop-up would have restored.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(m.mxy(i), i == 5 ? 1 : 0) << i;
    EXPECT_EQ(m.awn(10), 2) << "the saved view is left as it was";
    // pal(2) is cleared to 0.
    EXPECT_EQ(m.pal(2), 0);
}

} // namespace
