// The chip, location and shop pop-ups as the user opens them: from an element
// line of the script editor, a companion's row of the special events page and
// the family boxes of the terrain screen's palette. Each test checks that the
// pop-up stands where its opener put it, shows what the opener handed it, and
// that its pick or confirm writes into the place the opener named.

#include "popups/chip_popup_fixture.h"
#include "popups/popup_placement.h"

#include "app/frame.h"
#include "render/buffers.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/screen_modes.h"
#include "state/special_events.h"
#include "tables/monster_names.h"

#include <string>

namespace {

using K = PopupKind;

// The map event edited in the map-events screen: map 1, area 2, number 13.
constexpr int kMap = 1, kArea = 2, kNumber = 13;
// The element record that the element line names.
constexpr int kSlot = 300;

class ChipOpeners : public ChipPopupTest {
protected:
    ChipOpeners()
    {
        paintTestMap(1, 0, 1);
        paintTestMap(3, 0, 1);
    }

    // The map-events screen on the edited map event, whose script has the
    // element line of kSlot (holding `record`) at `row`, the main view at
    // map 1, origin (4, 6).
    void editElement(const std::string& record, int row)
    {
        fnmausmainsb(m, ScreenMode::MapEventsMode);
        m.mxy(0) = kMap;
        m.mxy(1) = 4;
        m.mxy(2) = 6;
        m.pal(3) = kArea;
        m.pal(1) = kNumber / 10;
        m.pal(4) = kNumber % 10;
        std::string script = oneByte(10);
        for (int r = 0; r < 10; ++r)
            script += r == row ? pair255(kSlot) : bytes({113, 0});
        m.midc(kMap, kArea, kNumber) = script;
        m.evea(kSlot) = record;
        fnrver(m);
    }
    // A press on the type banner of the element line at `row`, at banner x,
    // in the upper or the lower half of the line.
    void pressBanner(int row, int x, bool upper = true) { click(480 + 200 + x, 60 + 30 * row + (upper ? 5 : 20)); }

    // Whether `kind` is open where its opener put it, with its catalogue size
    // and tail; presses go to its corner from now on.
    ::testing::AssertionResult opened(PopupKind kind, int x, int y, int tail)
    {
        if (auto placed = openedAt(m, kind, x, y, tail); !placed)
            return placed;
        cornerX = x;
        cornerY = y;
        // The sheets' white shows the screen under the pop-up: make it plain,
        // so that only the body's own ink is black.
        Graphics& under = m.offg(UnderPopupBuffer);
        under.setColor(239, 239, 239);
        under.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
        under.setColor(0, 0, 0);
        fnrver(m);
        return ::testing::AssertionSuccess();
    }
    // A pick of the first page of the moving people: graphic code 2000 + cell.
    void pickPerson(int cell)
    {
        press(34, 135); // next sheet
        press(5 + 24 * (cell % 20) + 3, 5 + 24 * (cell / 20) + 3);
    }
};

// A text field of n bytes in a packed text: its length byte, then the bytes.
std::string field(int n) { return oneByte(n) + std::string(std::size_t(n), 'A'); }

struct GraphicCase {
    const char* what;
    std::string record;
    int bannerX;
    K kind;
    int x; // the pop-up's corner; its top is 40 + 30 × row
    int position; // where the pair of the graphic code goes
};

TEST_F(ChipOpeners, EachPictureFieldOpensTheSheetAndTakesTheCodeIntoItsBytes)
{
    // Texts longer than 250 bytes in all: the face picture still follows them.
    std::string fiveLong, fiveShort;
    for (int i = 0; i < 5; ++i) {
        fiveLong += field(100);
        fiveShort += field(i == 0 ? 8 : 0);
    }
    const GraphicCase cases[] = {
        {"picture change", bytes({4, 0, 0, 0, 0}), 20, K::ElementGraphicPopup, 205, 2},
        {"event control picture", bytes({30, 1, 2, 13, 3, 0, 0, 0, 0}), 100, K::ElementGraphicAltPopup, 205, 6},
        {"message", oneByte(3) + fiveShort + bytes({0, 0}), 20, K::MessageGraphicPopup, 195, 2 + 9 + 4},
        {"long message", oneByte(3) + fiveLong + bytes({0, 0}), 20, K::MessageGraphicPopup, 195, 2 + 505},
        {"choice message", bytes({16, 100, 100, 100, 100}) + fiveShort + bytes({0, 0}), 140,
         K::HeaderMessageGraphicPopup, 315, 6 + 9 + 4},
        {"long choice message", bytes({16, 100, 100, 100, 100}) + fiveLong + bytes({0, 0}), 140,
         K::HeaderMessageGraphicPopup, 315, 6 + 505},
    };
    int row = 0;
    for (const GraphicCase& c : cases) {
        row = (row + 3) % 10;
        editElement(c.record, row);
        pressBanner(row, c.bannerX);
        ASSERT_TRUE(opened(c.kind, c.x, 40 + 30 * row, 30)) << c.what;
        EXPECT_EQ(m.td(2), kSlot) << c.what;
        EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 0, 480, 120, 5, 5, false)) << c.what << ": the object sheet's first page";
        pickPerson(45);
        EXPECT_EQ(m.td(1), 0) << c.what;
        EXPECT_EQ(m.evea(kSlot), knmid(c.record, c.position, pair255(2045))) << c.what;
    }
}

TEST_F(ChipOpeners, AShiftPressOnACompanionPicksItsPictureButNeverTheInvisibleEvent)
{
    fnmausmainsb(m, ScreenMode::SpecialEventsMode);
    fnrver(m);
    click(480 + 60, 60); // the companions' tab
    ASSERT_EQ(m.pal(3), Companions);
    w.desktop.shift = true;
    click(480 + 10, 125 + 30 * 3 + 10);
    w.desktop.shift = false;
    ASSERT_TRUE(opened(K::CompanionGraphicPopup, 90, 100 + 35 * 3, 30));
    EXPECT_EQ(m.td(2), 3);
    press(80, 135); // previous sheet: the moving objects
    EXPECT_EQ(m.awn(5), 3);
    EXPECT_TRUE(filledAt(101, 53, 24, 24, kGrey)) << "the invisible event is greyed for a companion";
    press(101 + 10, 53 + 10);
    EXPECT_EQ(m.td(1), int(K::CompanionGraphicPopup)) << "1544 refused";
    press(5 + 3, 5 + 3);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(companionGraphic(m, 3), 1500);
}

struct LocationCase {
    const char* what;
    std::string record;
    int bannerX;
    bool upper;
    K kind;
    int x;
    int map;      // the map the picker shows
    int position; // where map, column and row go
};

// The picker shows the stored place on its map; a scroll of its own map and a
// pick there go into the record, and the main view comes back as it was.
TEST_F(ChipOpeners, EachLocationFieldOpensItsPickerOnTheStoredPlace)
{
    const LocationCase cases[] = {
        {"warp", bytes({0, 3, 10, 12, 7, 8}), 100, false, K::MapLocationPopup, 240, 3, 2},
        {"chip change", bytes({1, 3, 10, 12, 0, 9}), 100, true, K::MapLocationPopup, 240, 3, 2},
        {"vehicle", bytes({2, 3, 10, 12, 5}), 100, true, K::MapLocationPopup, 240, 3, 2},
        {"object change", bytes({7, 3, 10, 12, 0, 9}), 100, true, K::MapLocationPopup, 190, 3, 2},
        {"local warp", bytes({5, 0, 10, 12}), 100, true, K::SameMapLocationPopup, 190, kMap, 2},
        {"event move", bytes({30, 3, 0, 4, 2, 0, 10, 12, 0}), 100, true, K::SameMapLocationAt6Popup, 190, 3, 6},
    };
    int row = 0;
    for (const LocationCase& c : cases) {
        row = (row + 3) % 10;
        editElement(c.record, row);
        pressBanner(row, c.bannerX, c.upper);
        ASSERT_TRUE(opened(c.kind, c.x, 50, 20 + 30 * row)) << c.what;
        EXPECT_EQ(m.td(2), kSlot) << c.what;
        EXPECT_EQ(m.mxy(0), c.map) << c.what;
        EXPECT_EQ(m.td(3), 10) << c.what;
        EXPECT_EQ(m.td(4), 12) << c.what;
        EXPECT_TRUE(textAt(kntext(u8"MAP") + std::to_string(c.map), 340, 500)) << c.what;
        EXPECT_TRUE(textAt(kntext(u8"X軸") + "10", 380, 500)) << c.what;
        EXPECT_EQ(px(5 + 24 * 9, 5 + 24 * 9), kRed) << c.what << ": the stored cell framed in view column 9";

        w.desktop.tickCount += 10;
        contextPress(470, 240); // one cell to the right
        EXPECT_EQ(m.mxy(1), 2) << c.what;
        fnrver(m);
        EXPECT_EQ(px(5 + 24 * 8, 5 + 24 * 9), kRed) << c.what << ": the frame went with the cell";
        press(5 + 24 * 2 + 3, 5 + 3); // view cell (2, 0): map cell (4, 3)
        press(380, 515);              // "enter"
        EXPECT_EQ(m.td(1), 0) << c.what;
        EXPECT_EQ(m.evea(kSlot), knmid(c.record, c.position, bytes({c.map, 4, 3}))) << c.what;
        EXPECT_EQ(m.mxy(0), kMap) << c.what << ": the main view is given back";
        EXPECT_EQ(m.mxy(1), 4) << c.what;
        EXPECT_EQ(m.mxy(2), 6) << c.what;
    }
}

TEST_F(ChipOpeners, TheObjectFieldOpensTheObjectSheetAndShiftClearsIt)
{
    const std::string record = bytes({7, 1, 3, 4, 0, 0});
    editElement(record, 2);
    pressBanner(2, 20);
    ASSERT_TRUE(opened(K::ObjectSheetPopup, 220, 40 + 30 * 2, 30));
    EXPECT_EQ(m.td(2), kSlot);
    press(10, 135); // next page
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 120, 480, 120, 5, 5, false));
    press(5 + 24 * 5 + 3, 5 + 24 * 3 + 3); // sheet cell 165
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), bytes({7, 1, 3, 4, 0, 166}));

    fnrver(m);
    w.desktop.shift = true;
    pressBanner(2, 20);
    w.desktop.shift = false;
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), record);
}

// The terrain palette opens on the family, parts or page of the stored code
// and writes the code of the OK box pressed.
TEST_F(ChipOpeners, TheTerrainOfAChipChangeOpensItsPaletteOnTheStoredCode)
{
    struct Case {
        int code;
        int family, piece, base; // what the palette shows
        int okX;                 // the OK box pressed
        int written;
    } cases[] = {
        {8000 + 3 + 150 * 2, 1, 3, 2, 520, 30500 + 3 + 150 * 2},
        {30500 + 7, 1, 7, 0, 495, 8000 + 7},
        {1000 + 4 + 30 * 5, 3, 4, 5, 495, 1000 + 4 + 30 * 5},
        {5000 + 28 + 30 * 99, 2, 28, 99, 495, 5000 + 28 + 30 * 99},
        {53000 + 25, 4, 25, 0, 495, 53000 + 25},
        {250, 0, 250, 2, 495, 250},
        {450, 0, 450, 3, 495, 450}, // a page past the sheet's four shows the last
    };
    int row = 0;
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.code);
        row = (row + 3) % 10;
        const std::string head = bytes({1, 0, 4, 5});
        editElement(head + pair255(c.code), row);
        pressBanner(row, 30);
        ASSERT_TRUE(opened(K::TerrainPalettePopup, 60, 40 + 30 * row, 30)) << what;
        EXPECT_EQ(m.td(2), kSlot) << what;
        EXPECT_EQ(m.td(3), 0) << what;
        EXPECT_EQ(m.td(6), c.family) << what;
        EXPECT_EQ(m.td(4), c.piece) << what;
        EXPECT_EQ(m.td(5), c.base) << what;
        if (c.family == 0) {
            EXPECT_TRUE(pieceAt(GFfdBuffer, 0, 120 * c.base, 480, 120, 5, 5, false)) << what;
            EXPECT_TRUE(terrainAt(c.code, 490, 130)) << what;
        } else {
            const bool secondVariant = c.code >= 30500 && c.code < 53000;
            EXPECT_TRUE(terrainAt(c.code, secondVariant ? 514 : 490, 130)) << what << ": the OK box of the code";
        }
        press(c.okX, 135);
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(m.evea(kSlot), head + pair255(c.written)) << what;
    }
}

TEST_F(ChipOpeners, TheShopOpensOnItsGoodsAndWritesThemBackOnEnter)
{
    m.mitem(12) = oneByte(1) + std::string(13, '\0') + oneByte(4) + "Axe!";
    const std::string record = bytes({10, 3, 12, 0, 7, 0, 0, 0, 0, 9, 42, 1, 6, 46, 0, 0, 0, 0, 2});
    editElement(record, 4);
    pressBanner(4, 100);
    ASSERT_TRUE(opened(K::ShopGoodsPopup, 440, 55 + 30 * 4, 15));
    EXPECT_EQ(m.td(2), kSlot);
    EXPECT_TRUE(textAt(kntext(u8"商品数　") + "3", 60, 32));
    EXPECT_TRUE(textAt("No12 Axe!", 60, 47));
    EXPECT_TRUE(textAt(kntext(u8"No0  empt"), 60, 62));
    EXPECT_TRUE(textAt("50%", 210, 47));
    press(100, 25);          // the count
    press(100, 35 + 15 * 7); // the item of slot 8
    press(220, 35 + 15 * 3); // the rate of slot 4
    press(-20, 25);          // outside: the cancel
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), record) << "a cancel writes nothing";

    fnrver(m);
    pressBanner(4, 100);
    press(100, 25);
    press(100, 35 + 15 * 7);
    press(220, 35 + 15 * 3);
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), bytes({10, 4, 12, 0, 7, 0, 0, 0, 0, 10, 42, 1, 6, 46, 1, 0, 0, 0, 2}));
}

TEST_F(ChipOpeners, TheBattleOpensOnItsSettingsAfterTheTextAndWritesTheSecondMusic)
{
    const std::string record = bytes({24, 100, 100, 5, 2, 3, 0, 0, 0, 0, 4}) + kntext(u8"無し") + bytes({7, 9});
    editElement(record, 1);
    pressBanner(1, 70);
    ASSERT_TRUE(opened(K::BattleSettingPopup, 480, 55 + 30, 15));
    EXPECT_EQ(m.td(2), kSlot);
    const int expected[] = {5, 2, 3, 0, 0, 0, 0, 7, 9, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m.td1(i), expected[i]) << i;
    EXPECT_TRUE(textAt("6", 40, 22));
    EXPECT_TRUE(textAt(datamonname(6), 80, 22));
    EXPECT_TRUE(textAt(std::string("7") + kntext(u8"ターンで戦闘中断"), 80, 22 + 20 * 7));
    press(100, 5 + 20 * 9 + 5); // the second music
    press(100, 215);            // "enter"
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), record + oneByte(1));
}

TEST_F(ChipOpeners, TheEventTargetOpensOnItsEventAndWritesOnlyBytesTwoToFour)
{
    m.mido(1, 2, 13) = kntext(u8"門番");
    const std::string record = bytes({30, 1, 2, 13, 1, 44, 0, 0, 0});
    editElement(record, 6);
    pressBanner(6, 10);
    ASSERT_TRUE(opened(K::EventChipTargetPopup, 455, 55 + 30 * 6, 15));
    EXPECT_EQ(m.td(2), kSlot);
    EXPECT_TRUE(textAt("13", 150, 32));
    EXPECT_TRUE(textAt(u8"門番", 40, 47));
    press(100, 20); // the area
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), bytes({30, 1, 3, 13, 1, 44, 0, 0, 0}));
}

TEST_F(ChipOpeners, TheItemChoiceOpensOnACopyOfItsRecordAndWritesItOnEnter)
{
    const std::string record =
        bytes({31, 100, 100, 100, 100, 100}) + std::string(18, '\0') + oneByte(8) + kntext(u8"※なし※");
    editElement(record, 3);
    pressBanner(3, 160);
    ASSERT_TRUE(opened(K::ItemBranchPopup, 565, 55 + 30 * 3, 15));
    EXPECT_EQ(m.td(2), kSlot);
    EXPECT_EQ(m.gomi, record);
    EXPECT_TRUE(textAt("100", 10, 32));
    EXPECT_TRUE(textAt(u8"条件無し", 38, 17));
    press(10, 10);  // the first way's line target: 100 → 0
    press(40, 10);  // the first condition's kind: 特定番号
    EXPECT_EQ(m.evea(kSlot), record) << "only the copy changes";
    press(130, 125); // "enter"
    EXPECT_EQ(m.td(1), 0);
    std::string written = record;
    written[1] = '\0';
    written[6] = '\1';
    EXPECT_EQ(m.evea(kSlot), written);
}

// The piece and base boxes of the terrain screen's family sub-tools open the
// family's list; the entry picked becomes the sub-tool's piece or base.
TEST_F(ChipOpeners, TheFamilyBoxesOfTheTerrainPaletteOpenTheVariantPicker)
{
    struct Case {
        int subToolSteps; // presses of the next sub-tool button
        bool base;
        int list, last, tail;
        int pick; // the entry picked
    } cases[] = {
        {1, false, 1, 29, 1005, 29}, // トンガリ
        {1, true, 2, 99, 1029, 99},
        {2, false, 0, 144, 1005, 144}, // ナナメ
        {2, true, 0, 144, 1029, 21},
        {3, false, 3, 28, 1005, 28}, // テスリ
        {4, false, 4, 25, 1005, 25}, // カベギワ
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.subToolSteps) + (c.base ? " base" : " piece");
        fnmausmainsb(m, ScreenMode::TerrainMode);
        fnrver(m);
        for (int i = 0; i < c.subToolSteps; ++i)
            click(495, 530 + 40);
        click(c.base ? 30 : 10, 530 + 45);
        ASSERT_TRUE(opened(K::TerrainVariantPopup, 0, 350, c.tail)) << what;
        EXPECT_EQ(m.td(2), c.list) << what;
        EXPECT_EQ(m.td(3), c.last) << what;
        EXPECT_EQ(m.td(4), c.base ? 1 : 0) << what;
        EXPECT_TRUE(terrainAt(fndatamcn(m, 0, c.list), 5, 5)) << what;
        EXPECT_TRUE(terrainAt(fndatamcn(m, c.last, c.list), 5 + 24 * (c.last % 20), 5 + 24 * (c.last / 20))) << what;
        if (c.last < 159) {
            const int past = c.last + 1;
            press(5 + 24 * (past % 20) + 3, 5 + 24 * (past / 20) + 3);
            EXPECT_EQ(m.td(1), int(K::TerrainVariantPopup)) << what << ": past the list";
        }
        press(5 + 24 * (c.pick % 20) + 3, 5 + 24 * (c.pick / 20) + 3);
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(m.pal(c.base ? 5 : 4), c.pick) << what;
    }
}

} // namespace
