// The editor state: every property with its bounds, and what start-up leaves.

#include "state/byte_text.h"
#include "app/startup.h"
#include "state/new_world.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

// Writes the last valid element of every array. A bound one short would stop the test with the
// same bounds check the death test below triggers.
TEST(MainState, ArraysHaveTheirBounds)
{
    TestWorld w;
    MAIN& m = *w.m;
    // The last element of every array can be reached.
    m.td(99) = 1;
    m.td1(199) = 1;
    m.awn(19) = 1;
    m.ddd(9) = 1;
    m.mxy(8) = 1;
    m.pal(9) = 1;
    m.cvd(9) = 1;
    m.wlg(4) = 1;
    m.mapd(12, 149, 149) = 1;
    m.mapd5(10, 149, 149) = 1;
    m.mapd4(5, 149, 149) = 1;
    m.mapd2(4) = 1;
    m.mapd3(4, 9, 1) = 1;
    m.qzmap(9) = 1;
    m.mida(4, 7, 199, 2) = 1;
    m.mido(4, 7, 199) = "x";
    m.midc(4, 7, 199) = "x";
    m.mids(4, 7, 199, 15) = true;
    m.tev(29) = "x";
    m.evea(10199) = "x";
    m.copyev(3) = "x";
    m.copyevd(5) = 1;
    m.efname(7, 1) = "x";
    m.efga(7) = 1;
    m.wname(2) = "x";
    m.ein(9, 1) = "x";
    m.npcc(9, 9) = "x";
    m.mitem(199) = "x";
    m.wpitem(5) = "x";
    m.moms(39) = "x";
    m.mov(39, 99) = "x";
    m.mchr(29, 2) = 1;
    m.mdat(5) = 1;
    m.miti(31, 16) = 1;
    m.iname(6, 199) = "x";
    m.itemD(6, 199, 12) = 1;
    m.icom(6, 199) = "x";
    m.ifname(7) = "x";
    // Slot 40 is the last picture slot and starts null. Its graphics object already targets it;
    // slot 41 is out of range.
    EXPECT_TRUE(m.offp(40).isNull());
    EXPECT_EQ(m.offg(40).target(), &m.offp(40));
    // Neighbours are distinct elements.
    m.mapd(0, 0, 1) = 7;
    EXPECT_EQ(m.mapd(0, 1, 0), 0);
    EXPECT_EQ(decltype(m.mapd)::extent(0), 13);
    EXPECT_EQ(decltype(m.mapd4)::extent(0), 6);
    EXPECT_EQ(decltype(m.evea)::size, 10200u);
}

TEST(MainStateDeathTest, AnIndexOutOfBoundsStopsWithTheArraysName)
{
    // The threadsafe style runs each expected death in a freshly started process rather than a
    // plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestWorld w;
    MAIN& m = *w.m;
    // The parentheses are escaped because the message is matched as a regular expression. It must
    // name the array and every index exactly as passed.
    EXPECT_DEATH(m.td(100), "td\\(100\\)");
    EXPECT_DEATH(m.td(-1), "td\\(-1\\)");
    EXPECT_DEATH(m.mapd(13, 0, 0), "mapd\\(13, 0, 0\\)");
    EXPECT_DEATH(m.mapd(0, 150, 0), "mapd\\(0, 150, 0\\)");
    EXPECT_DEATH(m.mapd4(6, 0, 0), "mapd4");
    EXPECT_DEATH(m.mapd5(0, 0, 150), "mapd5");
    EXPECT_DEATH(m.evea(10200), "evea\\(10200\\)");
    EXPECT_DEATH(m.mids(0, 8, 0, 0), "mids");
    EXPECT_DEATH(m.itemD(7, 0, 0), "itemD");
    EXPECT_DEATH(m.offp(41), "offp");
}

TEST(MainState, FreshValuesAreZeroAndEmpty)
{
    TestWorld w;
    MAIN& m = *w.m;
    EXPECT_EQ(m.td(0), 0);
    EXPECT_EQ(m.mapd(3, 100, 100), 0);
    EXPECT_FALSE(m.mids(0, 0, 0, 0));
    EXPECT_EQ(m.evea(5), "");
    EXPECT_TRUE(m.savname.isEmpty());
}

// Each test gets a fresh world. Start-up runs only where a test calls Event_Open; the last test
// never does.
class StartUp : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
};

TEST_F(StartUp, LeavesTheTitleScreenAndANewWorld)
{
    Event_Open(m);
    EXPECT_EQ(m.td(0), int(ScreenMode::TitleMode));
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.cvd(6), -1);
    EXPECT_EQ(m.cvd(4), 1);
    EXPECT_EQ(m.cvd(5), 1);
    for (int n = 0; n <= 9; ++n)
        EXPECT_EQ(m.qzmap(n), 0);
    // The four first buffers exist, with their sizes and transparency.
    struct Buffer {
        int n, w, h;
        bool transparent;
    };
    // After start-up only buffers 0, 1, 2 and 27 hold pictures of these sizes, while 3 and 28 are
    // still null.
    for (const Buffer b : {Buffer{0, 880, 650, false}, Buffer{1, 880, 650, true}, Buffer{2, 880, 650, false},
                           Buffer{27, 480, 480, true}}) {
        EXPECT_EQ(m.offp(b.n).width(), b.w) << b.n;
        EXPECT_EQ(m.offp(b.n).height(), b.h) << b.n;
        EXPECT_EQ(m.offp(b.n).transparent(), b.transparent) << b.n;
    }
    EXPECT_TRUE(m.offp(3).isNull());
    EXPECT_TRUE(m.offp(28).isNull());
    // A new world, and the view reset.
    EXPECT_EQ(m.wname(0), kntext(u8"ミセッテイ"));
    EXPECT_EQ(m.mida(4, 7, 199, 1), 250);
    EXPECT_EQ(m.mxy(5), 1);
    // The title screen was shown on the canvas.
    ASSERT_FALSE(w.desktop.refreshes.empty());
    // The last refresh covers the whole 880 by 650 canvas.
    EXPECT_EQ(w.desktop.refreshes.back(), QRect(0, 0, 880, 650));
}

TEST_F(StartUp, FillsDefaultItemsOfEveryKind)
{
    Event_Open(m);
    struct Case {
        int k, j;
        std::string comment;
    };
    // The comment is a length byte and "k/j". Kinds 5 and 6 also end with one zero byte that the
    // length byte does not count; kinds 0, 3 and 4 end with the text.
    const Case cases[] = {
        {0, 5, std::string("\x03" "0/5")},
        {3, 42, std::string("\x04" "3/42")},
        {5, 0, std::string("\x03" "5/0\0", 5)},
        {6, 150, std::string("\x05" "6/150\0", 7)},
        {4, 199, std::string("\x05" "4/199")},
        {6, 99, std::string("\x04" "6/99\0", 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.icom(c.k, c.j), c.comment) << c.k << "/" << c.j;
        EXPECT_EQ(m.itemD(c.k, c.j, 0), 1);
        EXPECT_EQ(m.itemD(c.k, c.j, 1), 0);
        EXPECT_EQ(m.iname(c.k, c.j), "");
    }
}

TEST_F(StartUp, ADefaultItemWritesOnlyThePriceAndTheComment)
{
    // A default item writes only the price and the comment.
    m.iname(2, 7) = "sword";
    m.itemD(2, 7, 3) = 9;
    // Start-up has not run here, so the name and field 3 set just above survive. Field 0 still
    // becomes 1, as in the start-up items.
    writeDefaultItem(m, 2, 7);
    EXPECT_EQ(m.iname(2, 7), "sword");
    EXPECT_EQ(m.itemD(2, 7, 3), 9);
    EXPECT_EQ(m.itemD(2, 7, 0), 1);
}

} // namespace
