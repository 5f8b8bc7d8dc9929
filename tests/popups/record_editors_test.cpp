// The shop goods, battle setting and event target editors: the working
// record shown, its steppers, "enter" and Return writing the element back,
// and the cancel that writes nothing.

#include "popups/chip_popup_fixture.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "tables/cp_effects.h"
#include "tables/cp_labels.h"
#include "tables/monster_names.h"
#include "tables/name_tables.h"

#include <string>

namespace {

// An item record of `kind` named `name`.
std::string itemRecord(int kind, std::string_view name)
{
    // Kind byte, thirteen zero bytes, one length byte, then the name. For example, itemRecord(1,
    // "sword") is 1 + 13 + 1 + 5 = 20 bytes.
    return oneByte(kind) + std::string(13, '\0') + oneByte(int(name.size())) + std::string(name);
}

// Each open helper copies bytes of evea(kElement) into td1 entries and sets td(2) to kElement
// before opening at (300, 100) with tail 15. The enter tests then expect the write-back to land in
// evea(kElement).
class RecordEditors : public ChipPopupTest {
protected:
    // The shop element: count 3, items 12, 0, 7, 199, 5, 6, 8, 9, line target
    // 42, rates 0, 1, 6, 46, 0, 0, 0, 2.
    const std::string shop = oneByte(10) + oneByte(3) + oneByte(12) + oneByte(0) + oneByte(7) + oneByte(199) +
                             oneByte(5) + oneByte(6) + oneByte(8) + oneByte(9) + oneByte(42) + oneByte(0) +
                             oneByte(1) + oneByte(6) + oneByte(46) + std::string(3, '\0') + oneByte(2);

    // Opens the editor of a shop element as the element editor does.
    void openShop()
    {
        // Positions 2..10 hold the count and the eight item numbers, so td1(0) is the count and
        // td1(1..8) are the slots. In `shop` these are 3, 12, 0, 7, 199, 5, 6, 8, 9, as the drawn
        // rows confirm.
        const std::string& r = m.evea(kElement);
        for (int i = 0; i <= 8; ++i)
            m.td1(i) = byteAt(r, 2 + i);
        // td1(9) is skipped because position 11 is the line target (42 in `shop`), which the enter
        // test expects back unchanged. td1(10..17) take the eight rates from positions 12..19.
        for (int i = 10; i <= 17; ++i)
            m.td1(i) = byteAt(r, 2 + i);
        m.td(2) = kElement;
        open(PopupKind::ShopGoodsPopup, 300, 100, 15);
    }
    // The same for a battle element: bytes 4..10 and the three after its text.
    void openBattle()
    {
        const std::string& r = m.evea(kElement);
        for (int i = 0; i <= 6; ++i)
            m.td1(i) = byteAt(r, 4 + i);
        // l is the text length at position 11. The three settings after the text are at positions
        // 12 + l to 14 + l, reached as 5 + l + i for i = 7..9. With l = 4 they are positions 16,
        // 17 and 18.
        const int l = byteAt(r, 11);
        for (int i = 7; i <= 9; ++i)
            m.td1(i) = byteAt(r, 5 + l + i);
        m.td(2) = kElement;
        open(PopupKind::BattleSettingPopup, 300, 100, 15);
    }
    // Copies positions 2..4 (map, area and event number) into td1(0..2). With 30, 1, 2, 17 that
    // gives map 1, area 2, number 17.
    void openTarget()
    {
        for (int i = 0; i <= 2; ++i)
            m.td1(i) = byteAt(m.evea(kElement), 2 + i);
        m.td(2) = kElement;
        open(PopupKind::EventChipTargetPopup, 300, 100, 15);
    }
};

// All eight goods rows are expected although the count byte is 3, so slot 8 (item 9) still shows.
// Only item 7 has an item record and so shows a name; items 12 and 0 show the empty marker.
TEST_F(RecordEditors, TheShopShowsEveryGoodsRowWhateverTheCount)
{
    m.evea(kElement) = shop;
    m.mitem(7) = itemRecord(1, "sword");
    openShop();
    EXPECT_TRUE(outlineAt(5, 5, 240, 15));
    EXPECT_TRUE(textAt(u8"商品の数と商品の設定", 40, 17));
    EXPECT_TRUE(textAt(kntext(u8"商品数　") + "3", 60, 32));
    EXPECT_TRUE(textAt(kntext(u8"No") + "12" + kntext(u8"  empt"), 60, 47)) << "an empty slot";
    EXPECT_TRUE(textAt(kntext(u8"No") + "0" + kntext(u8"  empt"), 60, 62));
    EXPECT_TRUE(textAt(kntext(u8"No") + "7 sword", 60, 77));
    // The first four slots' rates, 0, 1, 6 and 46, are expected as these labels down the right
    // column, 15 apart.
    const char8_t* rates[] = {u8"通常", u8"50%", u8"100%", u8"500%"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(textAt(rates[i], 210, 47 + 15 * i)) << i;
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(textAt(kntext(u8"商品") + std::to_string(i), 8, 32 + 15 * i)) << i;
        EXPECT_TRUE(outlineAt(55, 20 + 15 * i, 150, 15)) << i;
    }
    EXPECT_TRUE(textAt(kntext(u8"No") + "9" + kntext(u8"  empt"), 60, 152)) << "slot 8, beyond the count";
    EXPECT_TRUE(outlineAt(90, 160, 50, 20));
    EXPECT_TRUE(textAt(u8"enter", 100, 175));
}

TEST_F(RecordEditors, TheShopsSteppersWrapAtTheirEnds)
{
    m.evea(kElement) = shop;
    openShop();
    struct Case {
        int x;
        int y;
        int entry;
        int before;
        bool shift;
        bool contextual;
        int after;
    };
    // Each case is {x, y, td1 entry, value before, shift, contextual, value after}. The count
    // wraps between 0 and 8 and rates between 0 and 46. Items wrap between 0 and 199: a shifted
    // step up from 195 lands on 0, and a shifted contextual step from 3 lands on 199.
    const Case cases[] = {
        {100, 25, 0, 8, false, false, 0},     {100, 25, 0, 0, false, true, 8},
        {100, 35, 1, 195, true, false, 0},    {100, 154, 8, 3, true, true, 199},
        {210, 36, 10, 46, false, false, 0},   {244, 154, 17, 45, false, false, 46},
    };
    for (const Case& c : cases) {
        m.td1(c.entry) = c.before;
        stepAt(c.x, c.y, c.shift, c.contextual);
        EXPECT_EQ(m.td1(c.entry), c.after) << c.x << "," << c.y;
    }
    // With slot 1's rate zeroed, a press that redraws must show rate 0 as 通常 at the top of the
    // rate column.
    m.td1(10) = 0;
    press(100, 36);
    EXPECT_TRUE(textAt(u8"通常", 210, 47));
    int before[18];
    for (int i = 0; i < 18; ++i)
        before[i] = m.td1(i);
    // These presses fall just below slot 8, left of the steppers, on the enter row's left and
    // above the title. None may change any of the 18 td1 entries.
    for (auto [x, y] : {std::pair{100, 155}, {30, 40}, {50, 170}, {100, 10}})
        press(x, y);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(m.td1(i), before[i]) << "nothing answers there: " << i;
    EXPECT_EQ(m.evea(kElement), shop) << "steppers write nothing";
}

TEST_F(RecordEditors, TheShopsEnterWritesTheWholeElementKeepingItsLineTarget)
{
    m.evea(kElement) = shop;
    openShop();
    // Return with nothing stepped must give back the same bytes, skipped line target included, and
    // td(1) must become 0, closing the pop-up.
    pressReturn();
    EXPECT_EQ(m.evea(kElement), shop) << "unchanged: the same 19 bytes";
    EXPECT_EQ(m.td(1), 0);

    openShop();
    press(100, 140); // slot 8's item: 9 -> 10
    press(210, 40);  // slot 1's rate: 0 -> 1
    press(100, 30);  // the count: 3 -> 4
    // This press falls inside the enter box drawn at (90, 160, 50, 20). The three changes land at
    // string indices 1, 9 and 11.
    press(95, 165);
    std::string expected = shop;
    expected[1] = char(4);
    expected[9] = char(10);
    expected[11] = char(1);
    EXPECT_EQ(m.evea(kElement), expected);

    openShop();
    press(100, 140);
    press(260, 100); // outside: the changes go
    // The earlier write stands: the cancelled step of slot 8 is dropped, and td(1) is 0 again.
    EXPECT_EQ(m.evea(kElement), expected);
    EXPECT_EQ(m.td(1), 0);
}

TEST_F(RecordEditors, TheBattleEditorShowsItsTenSettings)
{
    // Monster 0, level 49, music 0, CP 0, 1, 0, 0, text "無し", turn limit 5,
    // its line target 100, second music 3.
    const std::string& none = kntext(u8"無し");
    // Monster, level, music and the four CP values are at positions 4..10, then the text length
    // and text, then turn limit, line target and second music.
    m.evea(kElement) = oneByte(24) + oneByte(100) + oneByte(100) + oneByte(0) + oneByte(49) + oneByte(0) +
                       oneByte(0) + oneByte(1) + oneByte(0) + oneByte(0) + oneByte(int(none.size())) + none +
                       oneByte(5) + oneByte(100) + oneByte(3);
    openBattle();
    const char8_t* labels[] = {u8"魔物", u8"ＬＶ", u8"音楽", u8"ＣＰ", u8"ＣＰ", u8"ＣＰ", u8"ＣＰ", u8"時限", u8"↑時", u8"音２"};
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(textAt(labels[r], 7, 18 + 20 * r)) << r;
        EXPECT_TRUE(outlineAt(35, 5 + 20 * r, 170, 20)) << r;
    }
    // Stored monster 0 shows as 1 with the name of monster 1, as level 49 shows as 50.
    EXPECT_TRUE(textAt(std::string("1"), 40, 22));
    EXPECT_TRUE(textAt(datamonname(1), 80, 22));
    EXPECT_TRUE(textAt(std::string("50"), 40, 42)) << "level 49 shows 50";
    EXPECT_TRUE(textAt(std::string("0"), 40, 62));
    EXPECT_TRUE(textAt(u8"音楽停止", 80, 62));
    EXPECT_TRUE(textAt(u8"なし", 80, 82));
    EXPECT_TRUE(textAt(datacp2(0, 0), 80, 102)) << "CP value 1 is effect 0";
    EXPECT_TRUE(textAt(std::string("5") + kntext(u8"ターンで戦闘中断"), 80, 162));
    EXPECT_TRUE(textAt(std::string("100") + kntext(u8"番へ進行を進める"), 80, 182));
    EXPECT_TRUE(textAt(fnomainevname(1, 3), 80, 202));
    EXPECT_TRUE(textAt(u8"enter", 90, 225));

    m.td1(7) = 0;
    press(10, 170); // the label column does nothing
    press(300, 170);
    openBattle();
    // openBattle reloads td1(7) from the element, so it is zeroed again. The press in the label
    // column only redraws, and a turn limit of 0 must read ターン制限なし.
    m.td1(7) = 0;
    press(10, 170);
    EXPECT_TRUE(textAt(u8"ターン制限なし", 80, 162));
}

TEST_F(RecordEditors, TheBattleSteppersPassOverWhatTheirFiltersRefuse)
{
    m.evea(kElement) = oneByte(24) + std::string(16, '\0');
    openBattle();
    struct Case {
        int row;
        int before;
        bool shift;
        bool contextual;
        int after;
    };
    // Each case is {row, value before, shift, contextual, value after}, stepped at y = 10 + 20 *
    // row. Monster 217 is passed over both ways (216 up gives 218, 218 down gives 216), and 248
    // wraps to 0. Level wraps between 0 and 49. A shifted step from 95 wraps rows 7 and 8 to 0,
    // and second music wraps from 61 to 0.
    const Case cases[] = {
        {0, 216, false, false, 218}, {0, 218, false, true, 216}, {0, 207, true, false, 218}, {0, 248, false, false, 0},
        {1, 49, false, false, 0},    {1, 0, false, true, 49},    {7, 95, true, false, 0},    {8, 95, true, false, 0},
        {9, 61, false, false, 0},
    };
    for (const Case& c : cases) {
        m.td1(c.row) = c.before;
        stepAt(100, 10 + 20 * c.row, c.shift, c.contextual);
        EXPECT_EQ(m.td1(c.row), c.after) << c.row << " from " << c.before;
    }
    // A CP field stops only on effects that last, and on 0.
    m.td1(4) = 0;
    stepAt(100, 90, false, true);
    // highest is the largest value up to 216 whose effect fndatatama2(value - 1, 8) is positive. A
    // contextual step down from 0 must land there.
    int highest = 216;
    while (fndatatama2(highest - 1, 8) <= 0)
        --highest;
    EXPECT_EQ(m.td1(4), highest);
    // Thirty further up steps must each stop on 0 or on a value whose effect is positive.
    for (int i = 0; i < 30; ++i) {
        press(100, 90);
        EXPECT_TRUE(m.td1(4) == 0 || fndatatama2(m.td1(4) - 1, 8) > 0) << m.td1(4);
    }
}

TEST_F(RecordEditors, TheBattleEnterKeepsTheHeadAndTextAndAddsTheSecondMusic)
{
    // A new battle element ends before its second-music byte.
    const std::string& none = kntext(u8"無し");
    const std::string head = oneByte(24) + oneByte(100) + oneByte(100);
    // 3 + 7 + 1 + 4 + 1 + 1 = 17 bytes: head, seven zero settings, text length, the four-byte
    // text, turn limit 0 and line target 100.
    m.evea(kElement) = head + std::string(7, '\0') + oneByte(4) + none + oneByte(0) + oneByte(100);
    ASSERT_EQ(m.evea(kElement).size(), 17u);
    openBattle();
    press(100, 10); // monster 1
    press(100, 30); // level 2
    pressReturn();
    // Monster and level now hold 1, and the write appends a second-music byte of 0 after the line
    // target, making 18 bytes.
    EXPECT_EQ(m.evea(kElement),
              head + oneByte(1) + oneByte(1) + std::string(5, '\0') + oneByte(4) + none + oneByte(0) + oneByte(100) +
                  oneByte(0));
    EXPECT_EQ(m.td(1), 0);

    // Bytes after the second music go; the confirm box is where it is drawn.
    m.evea(kElement) = m.evea(kElement) + "extra";
    openBattle();
    press(100, 190); // second music 1
    // The enter box here lies lower than the shop's, under the tenth row, with its text at y 225.
    press(85, 215);
    EXPECT_EQ(m.evea(kElement),
              head + oneByte(1) + oneByte(1) + std::string(5, '\0') + oneByte(4) + none + oneByte(0) + oneByte(100) +
                  oneByte(1));
}

TEST_F(RecordEditors, TheEventTargetEditorStepsAndWritesBytesTwoToFourOnly)
{
    // Names the event at map 1, area 2, number 17, which the editor shows under its three columns.
    m.mido(1, 2, 17) = kntext(u8"門番");
    const std::string tail = oneByte(2) + oneByte(3) + oneByte(4) + oneByte(5);
    m.evea(kElement) = oneByte(30) + oneByte(1) + oneByte(2) + oneByte(17) + tail;
    openTarget();
    EXPECT_TRUE(textAt(u8"地図No", 7, 17));
    EXPECT_TRUE(textAt(u8"エリア", 77, 17));
    EXPECT_TRUE(textAt(u8"番号", 147, 17));
    EXPECT_TRUE(textAt(std::string("17"), 150, 32));
    EXPECT_TRUE(textAt(u8"門番", 40, 47));
    EXPECT_TRUE(outlineAt(85, 55, 50, 20));

    press(100, 20); // area 2 -> 3
    EXPECT_TRUE(textAt(u8"名無し", 40, 47)) << "an event without a name";
    struct Case {
        int x;
        int entry;
        int before;
        bool contextual;
        int after;
    };
    // Each case steps one column at y 20. Area and map wrap from 4 to 0, the number wraps from 199
    // to 0, and a contextual step at x 5 takes map 0 to 4.
    for (const Case& c : {Case{80, 1, 4, false, 0}, Case{200, 2, 199, false, 0}, Case{5, 0, 0, true, 4},
                          Case{74, 0, 4, false, 0}}) {
        m.td1(c.entry) = c.before;
        stepAt(c.x, 20, false, c.contextual);
        EXPECT_EQ(m.td1(c.entry), c.after) << c.x;
    }
    m.td1(0) = 3;
    m.td1(1) = 4;
    m.td1(2) = 150;
    // The press falls in the box at (85, 55, 50, 20). It writes td1(0..2) to string indices 1..3
    // and keeps head byte 30 and the four tail bytes.
    press(90, 60);
    EXPECT_EQ(m.evea(kElement), oneByte(30) + oneByte(3) + oneByte(4) + oneByte(150) + tail);
    EXPECT_EQ(m.td(1), 0);

    openTarget();
    press(10, 20);
    // Reopening reloads 3, 4, 150. The step at x 10 raises the map to 4, and Return writes it just
    // as the box does.
    pressReturn();
    EXPECT_EQ(m.evea(kElement), oneByte(30) + oneByte(4) + oneByte(4) + oneByte(150) + tail);
}

} // namespace
