// The condition editor: both value references as drawn from td1, their
// steppers, and the element written back by "enter".

#include "popups/popup_fixture.h"

#include "state/byte_text.h"
#include "tables/value_references.h"

namespace {

// The evea slot that holds the edited record; it is passed to the editor through td(2).
constexpr int kSlot = 77;

class ConditionEditor : public PopupTest {
protected:
    // Opens the editor on `record` as the element editor does: td1 cleared,
    // then the comparison, the kinds and each side's operands of its kind.
    void openOn(const std::string& record)
    {
        // The positions read here line up with element(): position 4 is the first side byte after
        // the three-byte header, and 12 is the comparison.
        m.evea(kSlot) = record;
        // td1 is cleared first, so that when openOn runs twice in one test, operands of the
        // earlier record do not stay in slots the new kinds leave unset.
        for (int i = 0; i < 200; ++i)
            m.td1(i) = 0;
        m.td1(0) = byteAt(record, 12);
        for (int k = 0; k < 2; ++k) {
            // Side k's kind is read from position 4 + 4k and its operands from 5 + 4k onward. The
            // td1 slot depends on the kind; for side B of kind 4, td1(13) and td1(14) take
            // positions 9 and 10.
            const int kind = byteAt(record, 4 + 4 * k);
            m.td1(1 + k) = kind;
            if (kind == 0)
                m.td1(3 + k) = byteAt(record, 5 + 4 * k);
            else if (kind >= 1 && kind <= 3)
                for (int f = 0; f < 3; ++f)
                    m.td1(5 + 3 * k + f) = byteAt(record, 5 + 4 * k + f);
            else if (kind == 4) {
                m.td1(11 + 2 * k) = byteAt(record, 5 + 4 * k);
                m.td1(12 + 2 * k) = byteAt(record, 6 + 4 * k);
            } else if (kind == 5)
                m.td1(15 + k) = byteAt(record, 5 + 4 * k);
        }
        m.td(2) = kSlot;
        open(PopupKind::ConditionPopup, 220, 55, 15);
    }
    static std::string element(std::initializer_list<int> sides, int comparison)
    {
        // The record is a fixed three-byte header, the eight side bytes (four per side: the kind,
        // then its operands) and the comparison, 12 bytes in all.
        std::string r{char(43), char(7), char(100)};
        for (int b : sides)
            r += char(b);
        return r + char(comparison);
    }
};

TEST_F(ConditionEditor, ANewElementShowsTwoHeroValuesAtLeast)
{
    openOn(element({0, 0, 0, 0, 0, 0, 0, 0}, 0));
    const std::string hero = fnovergomi(m, std::string(4, '\0'));
    EXPECT_EQ(hero, kntext(u8"主人公の") + kntext(u8"ＬＶ"));
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(outlineAt({5 + 250 * s, 5, 250, 30})) << s;
        EXPECT_TRUE(outlineAt({5 + 250 * s, 35, 250, 50})) << s;
        EXPECT_TRUE(textAt(u8"主人公のデータ", 20 + 250 * s, 25)) << s;
        EXPECT_TRUE(textAt(hero, 20 + 250 * s, 80)) << s;
    }
    EXPECT_TRUE(outlineAt({230, 85, 50, 20}));
    EXPECT_TRUE(textAt(u8"≧以上", 235, 100));
    EXPECT_TRUE(outlineAt({230, 110, 50, 20}));
    EXPECT_TRUE(textAt(u8"enter", 240, 125));
}

TEST_F(ConditionEditor, EachKindShowsItsOperands)
{
    m.mido(2, 1, 30) = "Gate";
    m.ein(3, 0) = "";
    // Side A is kind 2 with fields 2, 1 and 30. Side B is kind 4 with high byte 1 and low byte 0,
    // which reads as 256.
    openOn(element({2, 2, 1, 30, 4, 1, 0, 0}, 2));
    EXPECT_TRUE(textAt(kntext(u8"対象イベントの") + kntext(u8"Ｙ軸") + kntext(u8"位置"), 20, 25));
    EXPECT_TRUE(textAt(u8"Z=2", 15, 55));
    EXPECT_TRUE(textAt(u8"A=1", 85, 55));
    EXPECT_TRUE(textAt(u8"No=30", 155, 55));
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(outlineAt({10 + 70 * c, 40, 70, 25})) << c;
    EXPECT_TRUE(textAt("Gate" + kntext(u8"Ｙ"), 20, 80));
    EXPECT_TRUE(textAt(u8"固定の値", 270, 25));
    EXPECT_TRUE(textAt(u8"+-100", 265, 55));
    EXPECT_TRUE(textAt(u8"+-1", 335, 55));
    EXPECT_TRUE(textAt("256", 270, 80)) << "high 1, low 0";
    // A constant has two boxes, so the rectangle where a third box would stand must show only the
    // window.
    EXPECT_TRUE(blankAt(401, 41, 68, 23)) << "a constant has two boxes";
    EXPECT_TRUE(textAt(u8"＝同じ", 235, 100));

    // A clock value from a stored element: its label, and the weekday note
    // only on its own side and only for the weekday.
    openOn(element({5, 6, 0, 0, 5, 5, 0, 0}, 1));
    EXPECT_TRUE(textAt(u8"年月日", 20, 25));
    EXPECT_TRUE(textAt(u8"（曜日は日曜日=1　土曜日=7）", 15, 55));
    EXPECT_TRUE(textAt(u8"現在の曜日(7)", 20, 80));
    EXPECT_TRUE(textAt(u8"年月日", 270, 25));
    EXPECT_TRUE(blankAt(260, 41, 240, 20)) << "no note for the second's clock value";
    EXPECT_TRUE(textAt(u8"≦以下", 235, 100));

    // A hero value of a world item; one past the list leaves the text empty.
    openOn(element({0, 13, 0, 0, 0, 20, 0, 0}, 0));
    EXPECT_TRUE(textAt(kntext(u8"w3") + kntext(u8"："), 20, 80));
    EXPECT_TRUE(blankAt(261, 66, 240, 16));
}

TEST_F(ConditionEditor, KindsStepWithinTheChoosableOnes)
{
    openOn(element({0, 0, 0, 0, 5, 1, 0, 0}, 0));
    // Stepping from 0 visits 1 to 4 and wraps to 0; a context press then steps back from 0 to 4.
    for (int expected : {1, 2, 3, 4, 0}) {
        press(100, 20);
        EXPECT_EQ(m.td1(1), expected);
    }
    contextPress(100, 20);
    EXPECT_EQ(m.td1(1), 4);
    press(300, 20);
    EXPECT_EQ(m.td1(2), 0) << "a clock value steps on to 0";
    m.td1(2) = 5;
    contextPress(300, 20);
    EXPECT_EQ(m.td1(2), 4) << "and back to 4";
}

TEST_F(ConditionEditor, OperandsStepInTheirOwnBoxes)
{
    openOn(element({1, 4, 4, 199, 4, 255, 255, 0}, 2));
    // Each of the three field boxes steps only its own field: from 4, 4 and 199, one press apiece
    // gives 0.
    press(20, 50);
    press(90, 50);
    press(160, 50);
    EXPECT_EQ(m.td1(5), 0);
    EXPECT_EQ(m.td1(6), 0);
    EXPECT_EQ(m.td1(7), 0);
    press(160, 70);
    press(230, 50);
    EXPECT_EQ(m.td1(7), 0) << "outside the field boxes nothing steps";
    // The constant 65535: "+-1" goes round to 0; "+-100" on 65500 gives 0.
    press(340, 50);
    EXPECT_EQ(m.td1(13) * 256 + m.td1(14), 0);
    m.td1(13) = 65500 / 256;
    m.td1(14) = 65500 % 256;
    press(270, 50);
    EXPECT_EQ(m.td1(13) * 256 + m.td1(14), 0);
    m.td1(14) = 50;
    // td1(13) is 0 after the wrap, so the value is 50; stepping it down by 100 gives 65535.
    contextPress(270, 50);
    EXPECT_EQ(m.td1(13) * 256 + m.td1(14), 65535);
    w.desktop.shift = true;
    m.td1(13) = 0;
    m.td1(14) = 0;
    // From 0, Shift makes the "+-100" box add 1000 and the "+-1" box add 10.
    press(270, 50);
    press(340, 50);
    w.desktop.shift = false;
    EXPECT_EQ(m.td1(13) * 256 + m.td1(14), 1010) << "Shift steps by 1000 and by 10";
    // The comparison steps 2 to 0.
    press(250, 95);
    EXPECT_EQ(m.td1(0), 0);

    openOn(element({0, 19, 0, 0, 5, 6, 0, 0}, 0));
    // Both presses lie far from the operand text but inside the hero value boxes. Side A steps
    // from 19 to 0, and side B's clock value from 6 to 0.
    press(100, 70);
    press(400, 70);
    EXPECT_EQ(m.td1(3), 0) << "a hero value steps anywhere in its box";
    EXPECT_EQ(m.td1(16), 0);
}

TEST_F(ConditionEditor, EnterWritesTheChosenKindsOnly)
{
    openOn(element({1, 3, 2, 17, 0, 5, 0, 0}, 1));
    press(100, 20);
    press(100, 20);
    // Three presses step side A's kind from 1 through 2 and 3 to 4; the presses at (90, 50) then
    // add 3 to the constant.
    press(100, 20); // side A: event position 1 → 4, a constant
    EXPECT_EQ(m.td1(1), 4);
    for (int i = 0; i < 3; ++i)
        press(90, 50); // +3
    press(100, 20); // round to 0, on to 1: the event position again
    press(100, 20);
    EXPECT_EQ(m.td1(1), 1);
    EXPECT_TRUE(textAt(u8"No=17", 155, 55)) << "its operands come back";
    press(100, 20);
    press(100, 20);
    press(100, 20); // a constant again, holding 3
    // A press at x = -2 lies outside the window. It closes the editor without writing, so evea
    // still holds the record as it was opened.
    press(-2, 30);
    EXPECT_EQ(m.evea(kSlot), element({1, 3, 2, 17, 0, 5, 0, 0}, 1)) << "a press outside writes nothing";

    openOn(element({1, 3, 2, 17, 0, 5, 0, 0}, 1));
    press(100, 20);
    press(100, 20);
    press(100, 20);
    m.td1(11) = 1;
    m.td1(12) = 44;
    // The constant 300 is stored as 1 and 44. Side A's old fourth byte (17) becomes 0, while side
    // B and the header stay as they were.
    press(250, 120);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), element({4, 1, 44, 0, 0, 5, 0, 0}, 1)) << "300 as 1 and 44; the line targets kept";

    openOn(element({5, 6, 9, 9, 0, 2, 0, 0}, 2));
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    // A kind 5 side keeps only its first operand byte; the two 9s are cleared.
    EXPECT_EQ(m.evea(kSlot), element({5, 6, 0, 0, 0, 2, 0, 0}, 2)) << "Return confirms; only used bytes are kept";
}

} // namespace
