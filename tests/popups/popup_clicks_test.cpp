// The press protocol shared by every pop-up: the inside test, Return and
// Enter, and the common close that gives the map view back.

#include "popups/popup_fixture.h"

#include "state/byte_text.h"

namespace {

class PopupClicks : public PopupTest {
protected:
    // A map event of the map-events screen with a one-line script (a sound
    // effect command whose parameter is byte 3), and a sound list opened
    // from it.
    void openSoundList()
    {
        m.td(0) = int(ScreenMode::MapEventsMode);
        m.mxy(0) = 1;
        m.pal(3) = 2;
        m.pal(1) = 1;
        m.pal(4) = 3;
        m.midc(1, 2, 13) = std::string("\x01\x6B\x05", 3);
        for (int i = 1; i <= 6; ++i)
            m.mxy(i) = 10 + i;
        m.td(2) = 0;
        m.td(3) = 3;
        open(PopupKind::SoundForScriptPopup, 180, 40, 30);
    }
};

TEST_F(PopupClicks, APressOutsideClosesWritingNothingAndGivesTheViewBack)
{
    const struct {
        int x, y;
    } outside[] = {{490, 10}, {10, 440}, {-1, 10}, {10, -1}, {600, 500}};
    for (const auto& p : outside) {
        openSoundList();
        m.mxy(0) = 4; // what a pop-up's painter may borrow
        m.mxy(6) = 3;
        press(p.x, p.y);
        EXPECT_EQ(m.td(1), 0) << p.x << "," << p.y;
        EXPECT_EQ(m.awn(0), 0);
        EXPECT_EQ(m.awn(1), 0);
        EXPECT_EQ(m.awn(2), 490) << "the size stays";
        EXPECT_EQ(m.awn(3), 440);
        EXPECT_EQ(m.awn(6), 30) << "and the tail";
        EXPECT_EQ(m.mxy(0), 1);
        EXPECT_EQ(m.mxy(6), 16);
        EXPECT_EQ(m.midc(1, 2, 13), std::string("\x01\x6B\x05", 3));
    }
}

TEST_F(PopupClicks, APressOnTheCornerIsInsideAndReturnOnlyRecomposes)
{
    openSoundList();
    press(0, 0);
    EXPECT_EQ(m.td(1), int(PopupKind::SoundForScriptPopup));
    press(489, 439);
    EXPECT_EQ(m.td(1), int(PopupKind::SoundForScriptPopup));
    for (int k = 0; k < 2; ++k) {
        const auto before = w.desktop.refreshes.size();
        k == 0 ? pressReturn() : pressEnter();
        EXPECT_EQ(m.td(1), int(PopupKind::SoundForScriptPopup)) << "a name list draws no enter box";
        EXPECT_GT(w.desktop.refreshes.size(), before) << "the frame is composed again";
        EXPECT_EQ(m.midc(1, 2, 13), std::string("\x01\x6B\x05", 3));
    }
}

TEST_F(PopupClicks, APickClosesAndTheViewComesBack)
{
    openSoundList();
    m.mxy(2) = 99;
    press(10 + 0, 10 + 20 * 4); // entry 4
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(byteAt(m.midc(1, 2, 13), 3), 4);
    EXPECT_EQ(m.mxy(2), 12);
    EXPECT_EQ(m.awn(0), 0);
}

} // namespace
