// The terrain palettes of a chip change element and of a movie step, and the
// variant picker of the terrain screen: pages and families shown, picks,
// chip memories loaded and never stored (also from the digit keys), the OK
// boxes writing the code, and the registers an opener left unreadable.

#include "popups/chip_popup_fixture.h"

#include "app/frame.h"
#include "render/buffers.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <QTest>

#include <string>

namespace {

class TerrainPalettes : public ChipPopupTest {
protected:
    // A chip change element on map 0, cell (4, 5), with terrain code `code`.
    std::string chipChange(int code) { return bytes({1, 0, 4, 5}) + pair255(code); }

    // Opens the element's palette as the element editor does: the code of
    // bytes 5 and 6 taken apart into family, piece or chip, base or page.
    void openForElement(int code)
    {
        m.evea(kElement) = chipChange(code);
        const int v = byteAt(m.evea(kElement), 5) * 255 + byteAt(m.evea(kElement), 6);
        m.td(2) = kElement;
        m.td(3) = 0;
        auto family = [&](int f, int first, int per) {
            m.td(6) = f;
            m.td(4) = (v - first) % per;
            m.td(5) = (v - first) / per;
        };
        if (v < 1000) {
            m.td(6) = 0;
            m.td(4) = v;
            m.td(5) = v / 100;
        } else if (v < 5000) {
            family(3, 1000, 30);
        } else if (v < 8000) {
            family(2, 5000, 30);
        } else if (v < 30500) {
            family(1, 8000, 150);
        } else if (v < 53000) {
            family(1, 30500, 150);
        } else {
            family(4, 53000, 30);
        }
        open(PopupKind::TerrainPalettePopup, 60, 70, 30);
    }
    // Opens the movie step's palette on stage cell (c, r), the registers
    // td(4)..td(6) left as they are.
    void openForStage(int c, int r)
    {
        m.td(2) = c + 100 * r;
        m.td(3) = 0;
        open(PopupKind::TerrainPaletteMoviePopup, 5 + 12 * c, 34 + 24 * r, 2005 + 12 * c);
    }
    void pressMemory(int n) { press(560 + 50 * (n / 5) + 5, 23 + 24 * (n % 5) + 5); }
    void pressOk() { press(495, 135); }
    void pressSecondOk() { press(520, 135); }
    void pressFamily() { press(505, 175); }
};

TEST_F(TerrainPalettes, ThePlainFamilyShowsItsPageButtonsAndTheMemories)
{
    m.qzmap(0) = 5;
    m.qzmap(7) = -1;
    m.qzmap(9) = 60000;
    openForElement(133);
    EXPECT_EQ(m.td(5), 1);
    EXPECT_TRUE(pieceAt(GFfdBuffer, 0, 120, 480, 120, 5, 5, false)) << "page 1";
    EXPECT_TRUE(blankAt(5, 125, 480, 72)) << "no chips in rows 5..7";
    EXPECT_TRUE(pieceAt(GFiroiroBuffer, 120, 24, 24, 24, 490, 80, false));
    EXPECT_TRUE(pieceAt(GFiroiroBuffer, 168, 24, 24, 24, 490, 30, false));
    EXPECT_TRUE(textAt(u8"選択ＯＫ", 500, 120));
    EXPECT_TRUE(terrainAt(133, 490, 130));
    EXPECT_TRUE(textAt(u8"通常地形", 30, 210));
    EXPECT_FALSE(outlineAt(490, 30, 24, 24, kRed)) << "no part frame for plain chips";
    for (int n = 0; n < 10; ++n) {
        const int x = 560 + 50 * (n / 5), y = 23 + 24 * (n % 5);
        EXPECT_TRUE(textAt(std::to_string(n), x - 10, y + 17)) << n;
        EXPECT_TRUE(outlineAt(x, y, 24, 24, kRed)) << n;
    }
    EXPECT_TRUE(terrainAt(5, 560, 23, true));
    EXPECT_TRUE(filledAt(611, 24 + 48, 22, 22, kGrey)) << "memory 7 holds the void";
    EXPECT_TRUE(blankAt(611, 24 + 96, 22, 22)) << "memory 9 holds a code of no family";
    EXPECT_TRUE(textAt(u8"↑", 590, 158));
    EXPECT_TRUE(textAt(u8"※登録は不可", 560, 170));
    EXPECT_TRUE(pieceAt(GFiroiroBuffer, 144, 24, 24, 24, 500, 170, false));
}

TEST_F(TerrainPalettes, CompositeFamiliesShowTheirListPartsAndCode)
{
    openForElement(5000 + 7 + 30 * 20); // テスリ, piece 7, base 20
    EXPECT_EQ(m.td(6), 2);
    EXPECT_TRUE(textAt(u8"P1", 500, 20));
    EXPECT_TRUE(textAt(u8"P2", 500, 70));
    EXPECT_TRUE(textAt(u8"合成ＯＫ", 500, 120));
    EXPECT_TRUE(textAt(u8"テスリ", 30, 210));
    EXPECT_TRUE(terrainAt(fndatamcn(m, 0, 3), 5, 5)) << "the piece list while the piece is chosen";
    EXPECT_TRUE(terrainAt(fndatamcn(m, 7, 3), 490, 30, true));
    EXPECT_TRUE(terrainAt(fndatamcn(m, 20, 2), 490, 80));
    EXPECT_TRUE(terrainAt(5000 + 7 + 30 * 20, 490, 130));
    EXPECT_TRUE(outlineAt(490, 30, 24, 24, kRed));
    EXPECT_TRUE(filledAt(5 + 24 * 9, 5 + 24, 24, 24, kGrey)) << "entry 29 lies past list 3";

    press(495, 85); // choose the base
    EXPECT_EQ(m.td(3), 1);
    EXPECT_TRUE(outlineAt(490, 80, 24, 24, kRed));
    EXPECT_TRUE(terrainAt(fndatamcn(m, 0, 2), 5, 5)) << "the base list";
    EXPECT_TRUE(filledAt(5, 5 + 24 * 5, 24, 24, kGrey)) << "entry 100 lies past list 2";

    // The ナナメ family offers both variants; the frame stays on the base.
    m.qzmap(4) = 30500 + 3 + 150 * 2;
    pressMemory(4);
    EXPECT_EQ(m.td(6), 1);
    EXPECT_EQ(m.td(4), 3);
    EXPECT_EQ(m.td(5), 2);
    EXPECT_TRUE(terrainAt(8000 + 3 + 300, 490, 130));
    EXPECT_TRUE(terrainAt(30500 + 3 + 300, 514, 130));
    EXPECT_TRUE(outlineAt(490, 80, 24, 24, kRed));
    EXPECT_TRUE(terrainAt(fndatamcn(m, 0, 0), 5, 5)) << "list 0 for either part";
}

TEST_F(TerrainPalettes, ButtonsPicksAndMemoriesChangeOnlyTheRegisters)
{
    openForElement(0);
    press(495, 35);
    EXPECT_EQ(m.td(5), 3) << "page back from 0";
    press(495, 85);
    EXPECT_EQ(m.td(5), 0) << "page forward from 3";
    for (int f : {1, 2, 3, 4, 0}) {
        m.td(4) = 7;
        pressFamily();
        EXPECT_EQ(m.td(6), f);
        EXPECT_EQ(m.td(4), 0);
        EXPECT_EQ(m.td(5), 0);
    }
    // テスリ: the base takes entries 0..99 of list 2, the piece 0..28 of list 3.
    pressFamily();
    pressFamily();
    press(495, 85);
    press(5 + 24 * 19 + 1, 5 + 24 * 4 + 1);
    EXPECT_EQ(m.td(5), 99);
    press(5 + 1, 5 + 24 * 5 + 1);
    EXPECT_EQ(m.td(5), 99) << "a grey cell";
    press(495, 35);
    press(5 + 24 * 8 + 1, 5 + 24 + 1);
    EXPECT_EQ(m.td(4), 28);
    press(5 + 24 * 9 + 1, 5 + 24 + 1);
    EXPECT_EQ(m.td(4), 28);

    m.qzmap(2) = 1000 + 4 + 30 * 6;
    const int before[] = {m.qzmap(0), m.qzmap(1), m.qzmap(2)};
    contextPress(565, 23 + 48 + 5);
    EXPECT_EQ(m.td(6), 3) << "a contextual press loads too";
    EXPECT_EQ(m.td(4), 4);
    EXPECT_EQ(m.td(5), 6);
    EXPECT_EQ(m.qzmap(2), before[2]) << "and stores nothing";
    m.qzmap(1) = 60000;
    pressMemory(1);
    EXPECT_EQ(m.td(6), 3) << "a code of no family loads nothing";
    QTest::keyClick(&window, Qt::Key_2);
    EXPECT_EQ(m.td(6), 3);
    m.qzmap(5) = 77;
    QTest::keyClick(&window, Qt::Key_5);
    EXPECT_EQ(m.td(6), 0) << "the digit key loads memory 5";
    EXPECT_EQ(m.td(4), 77);
    EXPECT_EQ(m.qzmap(5), 77);
    pressReturn();
    EXPECT_EQ(m.td(1), 131) << "Return confirms nothing";
    EXPECT_EQ(m.evea(kElement), chipChange(0));
}

TEST_F(TerrainPalettes, APlainPickTakesOnlyUsableChipsOfThePageRows)
{
    openForElement(7);
    press(5 + 24 * 5 + 2, 5 + 24 + 2); // chip 25
    EXPECT_EQ(m.td(4), 25);
    press(5 + 24 * 5 + 2, 5 + 24 * 6 + 2); // row 6: no chips
    EXPECT_EQ(m.td(4), 25);
    press(495, 85);
    press(5 + 24 * 5 + 2, 5 + 24 + 2); // page 1: chip 125, unusable
    EXPECT_EQ(m.td(4), 25);
    press(5 + 24 * 13 + 2, 5 + 24 + 2); // chip 133
    EXPECT_EQ(m.td(4), 133);
    pressOk();
    EXPECT_EQ(m.evea(kElement), chipChange(133));
}

TEST_F(TerrainPalettes, TheOkBoxesWriteTheCodeTheyShow)
{
    struct Case {
        int memory;  // what the chosen chip memory holds
        bool second; // the second (ナナメ variant 1) OK box
        std::string bytes56;
    };
    const Case cases[] = {
        {255, false, bytes({1, 0})},
        {254, false, bytes({0, 254})},
        {0, false, bytes({0, 0})},
        {8000 + 3 + 300, false, pair255(8303)},
        {8000 + 3 + 300, true, pair255(30803)},
        {53000 + 25 + 30 * 99, false, pair255(53000 + 25 + 2970)},
    };
    for (const Case& c : cases) {
        openForElement(17);
        m.qzmap(6) = c.memory;
        pressMemory(6);
        if (c.second)
            pressSecondOk();
        else
            pressOk();
        EXPECT_EQ(m.evea(kElement), bytes({1, 0, 4, 5}) + c.bytes56) << c.memory;
        EXPECT_EQ(m.td(1), 0);
    }
    openForElement(17);
    pressSecondOk();
    EXPECT_EQ(m.td(1), 131) << "no second box for plain chips";
    m.qzmap(6) = -1;
    pressMemory(6);
    EXPECT_TRUE(filledAt(490, 130, 24, 24, kGrey));
    pressOk();
    EXPECT_EQ(m.td(1), 131) << "the void is no code to write";
    EXPECT_EQ(m.evea(kElement), chipChange(17));

    // The movie step's cell takes the code + 1: chip 0 is 1, apart from 0.
    m.td(4) = 0;
    m.td(5) = 0;
    m.td(6) = 0;
    openForStage(4, 7);
    pressOk();
    EXPECT_EQ(m.miti(4, 7), 1);
    openForStage(16, 16);
    m.qzmap(0) = 5000 + 1 + 30;
    pressMemory(0);
    pressOk();
    EXPECT_EQ(m.miti(16, 16), 5032);
}

TEST_F(TerrainPalettes, UnreadableRegistersStartFromSomethingThePaletteShows)
{
    // Left over from another pop-up: the stage cell's current code instead.
    m.miti(2, 3) = 1000 + 5 + 30 * 3 + 1;
    m.td(4) = -5;
    m.td(5) = 40;
    m.td(6) = 7;
    openForStage(2, 3);
    EXPECT_EQ(m.td(6), 3);
    EXPECT_EQ(m.td(4), 5);
    EXPECT_EQ(m.td(5), 3);
    EXPECT_TRUE(terrainAt(1000 + 5 + 90, 490, 130));
    press(-1, 0);
    // A readable selection left by the last palette is kept.
    m.td(6) = 2;
    m.td(4) = 1;
    m.td(5) = 1;
    openForStage(5, 5);
    EXPECT_EQ(m.td(6), 2);
    press(-1, 0);
    // An unchanged cell and unreadable registers: the first plain chip.
    m.miti(6, 6) = 0;
    m.td(6) = -1;
    openForStage(6, 6);
    EXPECT_EQ(m.td(6), 0);
    EXPECT_EQ(m.td(4), 0);
    EXPECT_EQ(m.td(5), 0);
    press(-1, 0);

    // The element's plain code 500 keeps its chip on a page of the sheet.
    openForElement(500);
    EXPECT_EQ(m.td(4), 500);
    EXPECT_EQ(m.td(5), 3);
    EXPECT_TRUE(pieceAt(GFfdBuffer, 0, 360, 480, 120, 5, 5, false));
    pressOk();
    EXPECT_EQ(m.evea(kElement), chipChange(500)) << "written back unchanged";
    // A code of no family shows the plain chips, not a wrong family.
    openForElement(60000);
    EXPECT_EQ(m.td(6), 0);
    EXPECT_EQ(m.td(4), 0);
    EXPECT_EQ(m.td(5), 0);
    EXPECT_TRUE(textAt(u8"通常地形", 30, 210));
}

TEST_F(TerrainPalettes, TheVariantPickerSetsThePieceOrTheBaseOfTheSubTool)
{
    struct Case {
        int list;
        int last;
        int part;
        int firstGrey;
    };
    for (const Case& c : {Case{2, 99, 1, 100}, Case{4, 25, 0, 26}, Case{0, 144, 1, 145}}) {
        m.pal(4) = -7;
        m.pal(5) = -7;
        m.td(2) = c.list;
        m.td(3) = c.last;
        m.td(4) = c.part;
        open(PopupKind::TerrainVariantPopup, 0, 350, c.part ? 1029 : 1005);
        EXPECT_TRUE(terrainAt(fndatamcn(m, 0, c.list), 5, 5)) << c.list;
        const int gx = 5 + 24 * (c.firstGrey % 20), gy = 5 + 24 * (c.firstGrey / 20);
        EXPECT_TRUE(filledAt(gx, gy, 24, 24, kGrey)) << c.list;
        EXPECT_TRUE(filledAt(5 + 24 * 19, 5 + 24 * 7, 24, 24, kGrey)) << c.list;
        press(gx + 3, gy + 3);
        EXPECT_EQ(m.td(1), 134) << "a grey cell changes nothing";
        pressReturn();
        EXPECT_EQ(m.td(1), 134);
        const int lx = 5 + 24 * (c.last % 20), ly = 5 + 24 * (c.last / 20);
        press(lx + 23, ly + 23);
        EXPECT_EQ(m.td(1), 0);
        EXPECT_EQ(m.pal(4 + c.part), c.last) << c.list;
        EXPECT_EQ(m.pal(5 - c.part), -7);
    }
}

} // namespace
