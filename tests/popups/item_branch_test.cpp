// The item choice branch: the five line targets and six item conditions of
// the working copy, their steppers, "enter" and Return writing the element,
// and the cancel.

#include "popups/chip_popup_fixture.h"

#include "app/frame.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "tables/cp_kinds.h"

#include <string>

namespace {

// Fixture for the item choice branch: openBranch copies the element into the working copy m.gomi,
// and setCondition and value read and write only that copy.
class ItemBranchEditor : public ChipPopupTest {
protected:
    // A new item choice element: five line targets 100, eighteen zero
    // bytes, then its text.
    const std::string fresh = oneByte(31) + std::string(5, char(100)) + std::string(18, '\0') + oneByte(2) + "ok";

    // Opens the branch on element `kElement` as the element editor does.
    void openBranch()
    {
        m.gomi = m.evea(kElement);
        m.td(2) = kElement;
        m.td(1) = 129;
        open(PopupKind::ItemBranchPopup, 565, 85, 15);
    }
    // Sets condition j of the working copy and draws it again.
    void setCondition(int j, int kind, int value)
    {
        // The value is split low then high: 300 becomes 44 and 1.
        m.gomi[std::size_t(6 + 3 * j)] = char(kind);
        m.gomi[std::size_t(7 + 3 * j)] = char(value % 256);
        m.gomi[std::size_t(8 + 3 * j)] = char(value / 256);
        // Redraws so the new condition can be read at once.
        fnrver(m);
    }
    // Condition j's value as low + 256*high, the two bytes setCondition writes.
    int value(int j) const { return byteAt(m.gomi, 8 + 3 * j) + 256 * byteAt(m.gomi, 9 + 3 * j); }
};

TEST_F(ItemBranchEditor, ANewElementShowsItsTargetsAndEmptyConditions)
{
    m.evea(kElement) = fresh;
    openBranch();
    for (int v = 0; v < 5; ++v) {
        EXPECT_TRUE(outlineAt(5, 5 + 30 * v, 30, 30)) << v;
        EXPECT_TRUE(textAt(std::string("100"), 10, 32 + 30 * v)) << v;
    }
    for (int v = 0; v < 3; ++v)
        EXPECT_TRUE(textAt(kntext(u8"道") + std::to_string(v + 1), 8, 17 + 30 * v)) << v;
    EXPECT_TRUE(textAt(u8"取消", 8, 107));
    EXPECT_TRUE(textAt(u8"無い", 8, 137));
    for (int j = 0; j < 6; ++j) {
        // Six 15-px condition rows end at y 95, so the strip at y 100 beside boxes 3 and 4 holds
        // none.
        EXPECT_TRUE(textAt(u8"条件無し", 38, 17 + 15 * j)) << j;
        EXPECT_TRUE(textAt(u8"データなし", 148, 17 + 15 * j)) << j;
        EXPECT_TRUE(outlineAt(145, 5 + 15 * j, 110, 15)) << j;
    }
    EXPECT_TRUE(outlineAt(120, 120, 50, 20));
    EXPECT_TRUE(textAt(u8"enter", 130, 135));
    EXPECT_TRUE(blankAt(35, 100, 80, 15)) << "no condition beside boxes 3 and 4";
}

TEST_F(ItemBranchEditor, EachConditionKindShowsItsValue)
{
    m.evea(kElement) = fresh;
    openBranch();
    struct Case {
        int kind;
        int value;
        std::string kindText;
        std::string valueText;
    };
    const std::string weapon = oneByte(1) + std::string(13, '\0') + oneByte(3) + "axe";
    const Case cases[] = {
        {1, 7, kntext(u8"特定番号"), "7" + kntext(u8"番は empty")},
        {5, 5, kntext(u8"道具タイプ"), kntext(u8"道　防　　")},
        {5, 0, kntext(u8"道具タイプ"), kntext(u8"　　　　　")},
        {6, 5, kntext(u8"道具-効果"), "HPDD"},
        {7, 44, kntext(u8"道具-CP系"), datacp(0) + kntext(u8"消し")},
        {7, 43, kntext(u8"道具-CP系"), datacp(43) + kntext(u8"受け")},
        {14, 0, kntext(u8"装備-ランク-以上"), "1"},
        {16, 6, kntext(u8"装備-ランク-以下"), "7"},
        {9, 255, kntext(u8"武器-攻撃力-同じ"), "255"},
        {13, 12, kntext(u8"防具-防御力-以下"), "12"},
        {3, 300, kntext(u8"値段-同じ"), "300"},
    };
    for (const Case& c : cases) {
        setCondition(2, c.kind, c.value);
        EXPECT_TRUE(textAt(c.kindText, 38, 47)) << c.kind << "/" << c.value;
        EXPECT_TRUE(textAt(c.valueText, 148, 47)) << c.kind << "/" << c.value;
        const bool price = c.kind >= 2 && c.kind <= 4;
        // Kinds 2..4 are the prices: only they draw a divider at x 210 with "+-100" to its right.
        EXPECT_EQ(px(210, 36) == kBlack, price) << "the divider of a price only";
        if (price)
            EXPECT_TRUE(textAt(u8"+-100", 212, 47));
    }
    m.mitem(7) = weapon;
    setCondition(2, 1, 7);
    // Once slot 7 holds a weapon, kind 1 names it.
    EXPECT_TRUE(textAt("7" + kntext(u8"番 武器") + " axe", 148, 47));
    setCondition(2, 6, 0);
    EXPECT_TRUE(blankAt(146, 36, 108, 13)) << "no effect bit: an empty cell";
    setCondition(2, 1, 250);
    EXPECT_TRUE(blankAt(146, 36, 108, 13)) << "a number that names no slot";
}

TEST_F(ItemBranchEditor, TargetsKindsAndValuesStepWithinTheirRanges)
{
    m.evea(kElement) = fresh;
    openBranch();
    // Line targets.
    stepAt(20, 10, false, false);
    // A target steps through 0..100 and wraps: 100 forward is 0, and 0 back is 100.
    EXPECT_EQ(byteAt(m.gomi, 2), 0) << "100 is followed by 0";
    stepAt(20, 10, false, true);
    EXPECT_EQ(byteAt(m.gomi, 2), 100);
    m.gomi[5] = char(95);
    stepAt(20, 154, true, false);
    EXPECT_EQ(byteAt(m.gomi, 6), 0) << "box 4, Shift: 95 + 10 passes 100";
    stepAt(20, 155, false, false);
    // y 155 is below box 4, and (100, 120) is beside boxes 3 and 4, where no condition row lies.
    stepAt(100, 120, false, false);
    EXPECT_EQ(byteAt(m.gomi, 6), 0) << "nothing below the boxes or beside boxes 3 and 4";

    // A kind change resets the value, also when Shift makes the kind wrap.
    setCondition(0, 10, 300);
    // Shift steps kind 10 by 10 and it wraps to 0; the value 300 is cleared with it.
    stepAt(50, 10, true, false);
    EXPECT_EQ(byteAt(m.gomi, 7), 0);
    EXPECT_EQ(value(0), 0);
    setCondition(1, 0, 0);
    stepAt(150, 25, false, false);
    EXPECT_EQ(value(1), 0) << "kind 0 holds only 0";
    setCondition(1, 14, 6);
    // Kind 14's rank runs 0..6, shown as 1..7, so 6 steps to 0.
    stepAt(150, 25, false, false);
    EXPECT_EQ(value(1), 0);

    // Prices step both bytes: by 1 left of the divider, by 100 right of it.
    struct Case {
        int x;
        int before;
        bool shift;
        bool contextual;
        int after;
    };
    // Left of x 210 steps by 1, right of it by 100, Shift by ten times that; back from 0 gives
    // 65535, 255 + 1 carries to 256, and 65500 + 100 passes 65535 and wraps to 0.
    const Case cases[] = {
        {150, 0, false, true, 65535}, {220, 0, false, true, 65535}, {209, 255, false, false, 256},
        {210, 255, false, false, 355}, {209, 5, true, false, 15},   {210, 5, true, false, 1005},
        {254, 65500, false, false, 0},
    };
    for (const Case& c : cases) {
        setCondition(4, 2, c.before);
        stepAt(c.x, 70, c.shift, c.contextual);
        EXPECT_EQ(value(4), c.after) << c.x << " from " << c.before;
    }
    setCondition(4, 4, 256);
    // 256 is stored as low 0, high 1.
    EXPECT_EQ(byteAt(m.gomi, 20), 0);
    EXPECT_EQ(byteAt(m.gomi, 21), 1);
    EXPECT_EQ(m.gomi.substr(24), oneByte(2) + "ok") << "the text stays";
    EXPECT_EQ(m.evea(kElement), fresh) << "only the working copy changes";
}

TEST_F(ItemBranchEditor, EnterAndReturnWriteTheWorkingCopyAndACancelDropsIt)
{
    m.evea(kElement) = fresh;
    openBranch();
    stepAt(20, 40, false, false);   // way 2: 100 -> 0
    stepAt(50, 85, false, false);   // condition 5: kind 1
    stepAt(150, 85, true, false);   // its item: 10
    // (260, 100) lies outside the pop-up, so it closes and drops the copy.
    press(260, 100);
    EXPECT_EQ(m.evea(kElement), fresh) << "a click outside writes nothing";
    EXPECT_EQ(m.td(1), 0);

    openBranch();
    stepAt(20, 40, false, false);
    pressReturn();
    std::string expected = fresh;
    // Return writes the copy back: box 1, byte 2, is now 0.
    expected[2] = char(0);
    EXPECT_EQ(m.evea(kElement), expected);
    EXPECT_EQ(m.td(1), 0);

    openBranch();
    stepAt(50, 85, false, false);
    // A press inside the enter button writes as Return does; byte 21 is condition 5's kind, now 1.
    press(125, 125);
    expected[21] = char(1);
    EXPECT_EQ(m.evea(kElement), expected);
}

} // namespace
