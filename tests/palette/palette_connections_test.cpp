// The palette together with what uses its selection, through the real main
// window: the panel's tabs bring each screen's strip, the event chips are
// what the script editor inserts, the searches open their result pop-ups,
// page through their hits and mark the matching lines of the previewed
// script, and an ability icon goes into a slot of the item card.

#include "palette/palette_fixture.h"

#include "palette/event_search.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using M = ScreenMode;

// A script of two-byte lines: byte 1 their number.
std::string script(const std::vector<std::string>& lines)
{
    std::string s = oneByte(int(lines.size()));
    for (const std::string& l : lines)
        s += l;
    return s;
}
std::string command(int code, int parameter) { return oneByte(code) + oneByte(parameter); }
std::string element(int e) { return pair255(e); }
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

class PaletteConnections : public PaletteTest {
protected:
    // A press on the tab of a screen mode in the main panel's tab bar.
    void pressTab(M mode) { click(520 + 30 * int(mode) + 15, 15); }
    // A press on event chip cell n of the strip.
    void pressChipCell(int n) { press(30 * (n % 16) + 15, 30 * (n / 16) + 15); }
    // A press on the icon of script row r in the main panel: inserts the
    // chosen chip there, or deletes the line with the delete tool.
    void pressScriptIcon(int row) { click(480 + 185, 60 + 30 * row + 10); }
    // A press at offset (x, y) from the open pop-up's corner.
    void pressPopup(int x, int y) { click(m.awn(0) + x, m.awn(1) + y); }

    // Whether the search marker stands at the right end of preview line j
    // (canvas (750, 58 + 30j)): every pixel of the marker that is not
    // see-through shows on the screen.
    bool markerOnLine(int j) const
    {
        bool any = false;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const QRgb c = at(GFmvcBuffer, 174 + x, 6 + y);
                if (c == kWhite)
                    continue;
                any = true;
                if (at(ScreenBuffer, 750 + x, 58 + 30 * j + y) != c)
                    return false;
            }
        return any;
    }
    // The event ids of the hit list, in order.
    std::vector<int> hitIds() const
    {
        std::vector<int> ids;
        for (int p = 1; p + 2 <= int(m.gomi.size()); p += kSearchHitBytes)
            ids.push_back(pairAt256(m.gomi, p));
        return ids;
    }
};

TEST_F(PaletteConnections, EachTabBringsItsScreensStrip)
{
    for (int mode = 0; mode < kEditingScreenModes; ++mode) {
        pressTab(M(mode));
        ASSERT_EQ(m.td(0), mode);
        SCOPED_TRACE("mode " + std::to_string(mode));
        switch (M(mode)) {
        case M::TerrainMode:
            EXPECT_TRUE(showsSheet(GFfdBuffer, 0, 0, 0, 530, 480, 120)) << "no chip chosen, no frame";
            break;
        case M::ObjectsMode:
            EXPECT_TRUE(showsSheet(GFOBJBuffer, 0, 0, 0, 530, 480, 120));
            break;
        case M::LayersMode:
            EXPECT_TRUE(redFrame(0, 530, 24, 24));
            EXPECT_TRUE(showsSheet(GFfdBuffer, 24, 0, 24, 530, 456, 120));
            break;
        case M::MapEventsMode:
        case M::SpecialEventsMode:
            EXPECT_TRUE(redFrame(0, 530, 30, 30));
            EXPECT_TRUE(showsSheet(GFEVMBuffer, 30, 0, 30, 530, 450, 30));
            EXPECT_TRUE(showsSheet(GFEVMBuffer, 0, 60, 0, 590, 480, 60));
            break;
        case M::MoviesMode:
            EXPECT_TRUE(textShows(u8"『option』でムービーに名前をつける", 550, 530));
            break;
        case M::ScenarioItemsMode:
            EXPECT_TRUE(textShows(u8"『shift』でアイテム消去", 550, 530));
            EXPECT_TRUE(allGrey(QRect(0, 530, 550, 120)));
            break;
        case M::ItemCatalogueMode:
            EXPECT_TRUE(redFrame(30, 530, 30, 30)) << "the second ability is picked on entering";
            EXPECT_TRUE(showsSheet(GFitemPBuffer, 120, 0, 120, 530, 120, 30)) << "the tools' abilities 5..8";
            break;
        case M::ItemDatabaseMode:
            EXPECT_TRUE(allGrey(QRect(0, 509, 880, 141)));
            break;
        default:
            break;
        }
    }

    // The strip answers in the screen a tab brought.
    pressTab(M::ObjectsMode);
    press(24 * 5 + 12, 24 * 2 + 12);
    EXPECT_EQ(m.pal(0), 45);
    pressTab(M::SpecialEventsMode);
    pressChipCell(40);
    EXPECT_EQ(m.pal(0), 40);
}

TEST_F(PaletteConnections, TheChosenEventChipIsWhatTheScriptEditorInserts)
{
    pressTab(M::MapEventsMode);
    std::string& edited = m.midc(0, 0, 0);

    // Right after the tab: the screen transition command.
    pressScriptIcon(0);
    ASSERT_EQ(byteAt(edited, 1), 1);
    EXPECT_EQ(byteAt(edited, 2), 100);

    // Every chip that can be picked, each inserted before the first line.
    std::vector<int> cells;
    for (int n = 0; n < 64; ++n)
        if (n != 19 && n != 22 && n != 23 && n != 24 && n != 31)
            cells.push_back(n);
    int lines = 1;
    for (int n : cells) {
        pressChipCell(n);
        const int chip = n >= 25 && n <= 30 ? n + 49 : n;
        ASSERT_EQ(m.pal(0), chip) << n;
        pressScriptIcon(0);
        ASSERT_EQ(byteAt(edited, 1), ++lines) << n;
        const int b1 = byteAt(edited, 2), b2 = byteAt(edited, 3);
        if (chip <= 21) {
            EXPECT_EQ(b1, 100 + chip) << n;
        } else {
            ASSERT_LT(b1, 100) << n;
            EXPECT_EQ(byteAt(m.evea(b1 * 255 + b2), 1), chip - 32) << "the new element's type, chip " << n;
        }
    }

    // The cells that cannot be picked leave the last chip.
    for (int n : {19, 22, 23, 24}) {
        pressChipCell(n);
        EXPECT_EQ(m.pal(0), 63) << n;
    }

    // The delete tool takes the pressed line out and frees its element.
    const int freed = byteAt(edited, 2) * 255 + byteAt(edited, 3);
    const std::string second = piece(edited, 4, 2);
    pressChipCell(31);
    EXPECT_EQ(m.pal(0), 31);
    pressScriptIcon(0);
    EXPECT_EQ(byteAt(edited, 1), lines - 1);
    EXPECT_EQ(piece(edited, 2, 2), second);
    EXPECT_TRUE(m.evea(freed).empty());

    // The special-events screen's strip feeds its script editor the same way.
    pressTab(M::SpecialEventsMode);
    pressChipCell(11);
    pressScriptIcon(0);
    EXPECT_EQ(m.tev(0), script({command(111, 0)}));
}

TEST_F(PaletteConnections, TheCommandSearchPagesThroughItsHitsAndMarksTheirLines)
{
    // Sixteen events use the music command; the first one in two lines of three.
    m.midc(0, 0, 4) = script({command(106, 1), command(100, 0), command(106, 2)});
    for (int n = 1; n < 16; ++n)
        m.midc(1, 2, 10 * n) = script({command(106, n)});
    pressTab(M::MapEventsMode);
    pressChipCell(6);
    press(540, 90);
    ASSERT_EQ(m.td(1), int(PopupKind::ChipSearchPopup));
    EXPECT_EQ(m.td(3), 16);
    EXPECT_EQ(m.td(4), 17);
    ASSERT_EQ(hitIds().size(), 15u);
    EXPECT_EQ(hitIds().front(), 4);

    // The next-page arrow: the sixteenth event alone, then the first page again.
    pressPopup(35, 575);
    EXPECT_EQ(m.td(5), 1);
    EXPECT_EQ(hitIds(), (std::vector<int>{1550}));
    pressPopup(35, 575);
    EXPECT_EQ(m.td(5), 0);
    ASSERT_EQ(hitIds().size(), 15u);
    EXPECT_EQ(hitIds().front(), 4);

    // The first hit's preview marks the lines that use the command.
    pressPopup(100, 45);
    ASSERT_EQ(m.td(6), 0);
    EXPECT_TRUE(markerOnLine(0));
    EXPECT_FALSE(markerOnLine(1));
    EXPECT_TRUE(markerOnLine(2));
    EXPECT_FALSE(markerOnLine(3)) << "past the script's last line";

    // Going there keeps the chip for the next insertion.
    pressPopup(200, 580);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.pal(0), 6);
    EXPECT_EQ(m.pal(4), 4);
}

TEST_F(PaletteConnections, TheLinkTextAndItemSearchesRunFromTheirButtons)
{
    m.evea(1) = bytes({6, 2, 1, 35});
    m.evea(2) = bytes({30, 2, 1, 35});
    m.evea(3) = bytes({6, 2, 1, 34});
    m.evea(4) = oneByte(3) + packFields({kntext(u8"老いた騎士")});
    m.evea(5) = bytes({10, 2, 3, 7});
    m.midc(0, 0, 7) = script({element(1), element(3), element(4)});
    m.tev(11) = script({element(2), element(2)});
    m.midc(4, 4, 199) = script({element(5), command(111, 7)});

    // Link search: the map event chosen on map 2 with the map bar and the panel.
    pressTab(M::MapEventsMode);
    click(10 + 30 * 2 + 10, 500);   // map 2
    click(480 + 50, 55);            // area 1
    click(480 + 50, 75);            // list page 3: events 30..39
    click(480 + 100, 100 + 35 * 5 + 10); // row 5: event 35
    ASSERT_EQ(m.mxy(0), 2);
    ASSERT_EQ(m.pal(3), 1);
    ASSERT_EQ(m.pal(4) + 10 * m.pal(1), 35);
    press(660, 90);
    EXPECT_EQ(m.td(1), int(PopupKind::LinkSearchPopup));
    EXPECT_EQ(m.td(3), 2);
    EXPECT_EQ(m.td(4), 3);
    EXPECT_EQ(hitIds(), (std::vector<int>{7, 5011}));
    click(5, 5); // outside: closes the results

    // Text search: the text typed in the dialog the "文章設定" button opens.
    ASSERT_EQ(m.td(1), 0);
    press(740, 90);
    w.desktop.entry.type(0, kntext(u8"騎士"));
    w.desktop.entry.pressOK();
    ASSERT_EQ(m.aken, kntext(u8"騎士"));
    press(780, 90);
    EXPECT_EQ(m.td(1), int(PopupKind::TextSearchPopup));
    EXPECT_EQ(hitIds(), (std::vector<int>{7}));
    click(5, 5);

    // Item search: item 7 picked in the list the "道具選択" button opens.
    press(820, 90);
    ASSERT_EQ(m.td(1), int(PopupKind::ItemForSearchPopup));
    pressPopup(100, 5 + 20 * 7 + 10);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(m.td(1), 0);
    ASSERT_EQ(m.akend, 7);
    press(860, 90);
    EXPECT_EQ(m.td(1), int(PopupKind::ItemSearchPopup));
    EXPECT_EQ(m.td(3), 1);
    EXPECT_EQ(m.td(4), 2);
    EXPECT_EQ(hitIds(), (std::vector<int>{4999}));
}

TEST_F(PaletteConnections, AnAbilityPickedInTheStripGoesIntoTheItemCardsSlot)
{
    pressTab(M::ItemCatalogueMode);
    ASSERT_EQ(m.pal(0), 0) << "the tools";
    // Panel point of slot s's icon on the item card.
    auto pressSlot = [&](int s) { click(480 + 30, 110 + 30 * (s - 1) + 5); };

    press(30 * 4 + 15, 15); // cell 4: ability type 5
    pressSlot(1);
    EXPECT_EQ(m.itemD(0, 0, 2), 5);
    EXPECT_TRUE(showsSheet(GFitemPBuffer, 120, 0, 500, 110, 30, 30)) << "the card shows the picked icon";

    press(30 * 3 + 15, 15); // cell 3: refused for tools, the pick stays
    EXPECT_EQ(m.pal(3), 4);
    press(30 * 1 + 15, 45); // cell 9: ability type 10
    pressSlot(2);
    EXPECT_EQ(m.itemD(0, 0, 3), 10);

    m.itemD(0, 0, 7) = 3; // slot 1's value
    press(215, 75);       // the clearing tool
    pressSlot(1);
    EXPECT_EQ(m.itemD(0, 0, 2), 0);
    EXPECT_EQ(m.itemD(0, 0, 7), 0);
    EXPECT_EQ(m.itemD(0, 0, 3), 10);
}

} // namespace
