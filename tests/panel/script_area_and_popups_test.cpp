// What the panel's pages hand to the script editor, the event list and the
// pop-ups, pressed on the real main window: the script area shows and edits
// the chosen event's lines, and the pop-ups the pages open show their lists
// and write back what is picked.

#include "panel/panel_fixture.h"

#include "state/byte_text.h"
#include "tables/cp_effects.h"
#include "tables/cp_labels.h"

#include <QDir>
#include <QImage>

namespace {

enum Kind : int { Weapon = 1, Accessory = 3, Scroll = 4 };

class PanelConnectionsTest : public PanelTest {
protected:
    // A press at (x, y) inside the open pop-up, from its corner.
    void pressPopup(int x, int y, Keys k = {}) { press(m.awn(0) + x - 480, m.awn(1) + y, k); }
    // Whether the open pop-up shows `text` with its baseline at (x, y) from its corner.
    bool popupShows(std::string_view text, int x, int y) { return shows(text, m.awn(0) + x, m.awn(1) + y); }
    // The 30 × 30 icon place of script row j on the canvas.
    QImage iconOfRow(int j) const { return m.offp(ScreenBuffer).image().copy(650, 60 + 30 * j, 30, 30); }
    // Shows catalogue item 0 of a kind in the item catalogue.
    void chooseItem(int kind)
    {
        enter(ScreenMode::ItemCatalogueMode);
        m.pal(0) = kind;
        press(380, 520); // a press on no box recomposes the frame
    }
};

TEST_F(PanelConnectionsTest, TheScriptAreaShowsAndEditsTheChosenMapEvent)
{
    enter(ScreenMode::MapEventsMode);
    press(100, 100 + 35 * 2 + 10); // event 2
    const QImage emptyRow = iconOfRow(0);
    m.pal(0) = 1; // the palette's page-change command
    press(185, 70);
    ASSERT_EQ(m.midc(0, 0, 2), std::string("\x01\x65\x00", 3));
    EXPECT_EQ(m.midc(0, 0, 0), std::string(1, '\0')) << "only the chosen event changes";
    EXPECT_NE(iconOfRow(0), emptyRow) << "the new line shows its icon";
    EXPECT_EQ(iconOfRow(1), emptyRow);
    EXPECT_TRUE(shows(sj(u8"一時保存"), 820, 47)) << "a script present offers export and copy";

    press(250, 80); // the line's text steps the command's parameter
    EXPECT_EQ(m.midc(0, 0, 2), std::string("\x01\x65\x01", 3));

    EXPECT_TRUE(shows(sj(u8"残り容量10000"), 760, 380));
    m.pal(0) = 32; // an element: it takes a record of the pool
    press(185, 100);
    EXPECT_EQ(byteAt(m.midc(0, 0, 2), 1), 2);
    EXPECT_TRUE(shows(sj(u8"残り容量9999"), 760, 380));

    press(160, 390);
    EXPECT_EQ(m.pal(5), 1);
    EXPECT_TRUE(shows("10", 632, 75)) << "the next page numbers its lines from 10";
    press(160, 365);
    EXPECT_EQ(m.pal(5), 0);

    m.pal(0) = 31; // the delete tool
    press(185, 70);
    press(185, 70);
    EXPECT_EQ(byteAt(m.midc(0, 0, 2), 1), 0);
    EXPECT_EQ(iconOfRow(0), emptyRow);
    EXPECT_TRUE(shows(sj(u8"内容貼り"), 820, 40)) << "an emptied script offers the paste box";
}

TEST_F(PanelConnectionsTest, TheScriptAreaEditsTheChosenSpecialEvent)
{
    enter(ScreenMode::SpecialEventsMode);
    press(75, 60);                 // the companions
    press(60, 125 + 30 * 3 + 10);  // companion 3
    m.pal(0) = 1;
    press(185, 70);
    EXPECT_EQ(m.tev(13), std::string("\x01\x65\x00", 3));
    EXPECT_EQ(m.tev(10), std::string(1, '\0'));
}

TEST_F(PanelConnectionsTest, ATemporaryCopyIsPastedThroughTheStoredEvents)
{
    QDir(w.desktop.applicationFolder()).mkdir("eventdb");
    enter(ScreenMode::MapEventsMode);
    m.evea(0) = std::string("\x04", 1);
    m.midc(0, 0, 0) = std::string("\x01\x00\x00", 3);
    m.mido(0, 0, 0) = sj(u8"門番");
    m.mida(0, 0, 0, 0) = 2005;
    press(340, 40); // the temporary copy
    press(100, 100 + 35 * 1 + 10);
    press(340, 10); // the empty event's paste box
    ASSERT_EQ(m.td(1), 174);
    pressPopup(20, 360); // the temporary copy as paste source
    EXPECT_EQ(m.td(4), 99);
    EXPECT_EQ(m.td(9), 1) << "the paste is offered";
    pressPopup(360, 490);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mido(0, 0, 1), sj(u8"門番"));
    EXPECT_EQ(m.mida(0, 0, 1, 0), 2005);
    ASSERT_EQ(byteAt(m.midc(0, 0, 1), 1), 1);
    const int slot = pairAt255(m.midc(0, 0, 1), 2);
    EXPECT_NE(slot, 0) << "the pasted line has its own element record";
    EXPECT_EQ(m.evea(slot), m.evea(0));

    enter(ScreenMode::SpecialEventsMode);
    press(75, 60);
    press(60, 125 + 30 * 4 + 10); // companion 4
    press(340, 10);
    pressPopup(20, 360);
    pressPopup(360, 490);
    EXPECT_EQ(byteAt(m.tev(14), 1), 1);
    EXPECT_EQ(m.npcc(4, 0), sj(u8"門番"));
    EXPECT_EQ(pairAt255(m.npcc(4, 9), 23), 2005);
}

TEST_F(PanelConnectionsTest, TheEncyclopediaDataEditorShowsAndConfirmsItsEntries)
{
    m.mitem(1) = std::string(14, '\x01') + packFields({sj(u8"薬草")});
    press(330, 280); // create
    press(200, 280);
    ASSERT_EQ(m.td(1), 138);
    EXPECT_TRUE(popupShows(sj(u8"設定数1"), 22, 20));
    pressPopup(10, 10);
    EXPECT_EQ(m.td(2), 1);
    EXPECT_TRUE(popupShows(sj(u8"設定数2"), 22, 20));
    pressPopup(5 + 250 + 10, 60); // entry 1's item
    EXPECT_TRUE(popupShows(sj(u8"1薬草"), 22 + 250, 70));
    pressPopup(205 + 250 + 10, 60, kContextual); // entry 1's count
    EXPECT_TRUE(popupShows("99", 222 + 250, 70));
    EXPECT_EQ(byteLength(m.wname(2)), 17) << "the record waits for the confirm button";
    pressPopup(10, 270);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(knmojid(m.wname(2), 2), std::string("\x00\x00\x01\x63", 4));
    EXPECT_EQ(knmojid(m.wname(2), 1), sj(u8"事典"));
    EXPECT_TRUE(shows(sj(u8"2個"), 700, 285));
}

TEST_F(PanelConnectionsTest, TheCpListOffersTheAbilitysEffectsAndWritesThePick)
{
    chooseItem(Weapon);
    m.itemD(Weapon, 0, 3) = 3; // slot 2 holds a CP effect
    press(200, 80 + 30 * 2 + 5);
    ASSERT_EQ(m.td(1), 155);
    int offered = -1, refused = -1;
    for (int n = 0; n < 60; ++n) { // on the first page: the last effect offered, one not offered
        if (fndatatama2(n, 2) > -100)
            offered = n;
        else
            refused = n;
    }
    ASSERT_GT(offered, 0);
    ASSERT_GE(refused, 0);
    const auto cell = [](int n) { return std::pair{5 + 150 * (n / 20) + 20, 5 + 20 * (n % 20) + 10}; };
    EXPECT_TRUE(popupShows(datacp2(offered, 0), 10 + 150 * (offered / 20), 20 + 20 * (offered % 20)));
    pressPopup(cell(refused).first, cell(refused).second);
    EXPECT_EQ(m.td(1), 155) << "an effect the ability cannot hold is not picked";
    pressPopup(cell(offered).first, cell(offered).second);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.itemD(Weapon, 0, 8), offered);
}

TEST_F(PanelConnectionsTest, TheTechniqueListWritesThePickedTechnique)
{
    chooseItem(Accessory);
    m.itemD(Accessory, 0, 2) = 4; // slot 1: the technique
    press(200, 80 + 30 + 5);
    ASSERT_EQ(m.td(1), 156);
    pressPopup(5 + 200 + 10, 5 + 20 * 4 + 5); // entry 26 + 4
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.itemD(Accessory, 0, 7), 30);
}

TEST_F(PanelConnectionsTest, TheSoundListPlaysPicksOrSetsNoSound)
{
    chooseItem(Scroll);
    press(150, 70);
    ASSERT_EQ(m.td(1), 157);
    pressPopup(40, 420); // the previous page: from the first to the last
    EXPECT_EQ(m.td(2), 2);
    pressPopup(5 + 140, 5 + 20 + 5); // the play part of sound 121
    EXPECT_EQ(played("oto122.wav"), 1);
    EXPECT_EQ(m.td(1), 157);
    pressPopup(5 + 20, 5 + 20 + 5); // its name
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.itemD(Scroll, 0, 1), 122);
    EXPECT_TRUE(shows(sj(u8"効果音：121"), 590, 76));

    press(150, 70);
    pressPopup(150, 415); // no sound
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.itemD(Scroll, 0, 1), 0);
}

} // namespace
