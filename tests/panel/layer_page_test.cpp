// The layers and encounters page, pressed on the real main window.

#include "panel/panel_fixture.h"

#include "state/byte_text.h"
#include "tables/monster_names.h"

namespace {

// Each test starts on the layers page. The helpers turn a table row or group line into a panel
// press: layer rows are 26 points tall from y 50, groups are 75 points tall, and member lines sit
// 15 points apart inside a group.
class LayerPageTest : public PanelTest {
protected:
    LayerPageTest() { enter(ScreenMode::LayersMode); }

    // Panel points of the layer table's columns and the group table's lines.
    void pressSwatch(int n, Keys k = {}) { press(10, 50 + 26 * n + 5, k); }
    void pressPicture(int n, Keys k = {}) { press(30, 50 + 26 * n + 5, k); }
    void pressSetting(int n, Keys k = {}) { press(100, 50 + 26 * n + 5, k); }
    void pressGroupNumber(int g, Keys k = {}) { press(140, 50 + 75 * g + 40, k); }
    void pressMonster(int g, int j, Keys k = {}) { press(200, 50 + 75 * g + 15 * j + 5, k); }
    // Group g keeps its record in tev(5 + g). The group number sits at byteAt position 1, so
    // member slot j is read at position j + 2. Slot 4 is the boss line, drawn 60 points below slot
    // 0.
    int monster(int g, int j) const { return byteAt(m.tev(5 + g), j + 2); }
};

TEST_F(LayerPageTest, ANewWorldShowsEmptyLayersAndOrcs)
{
    // The setting names are drawn at canvas x 560 on each 26-point layer row, and each group draws
    // its four member names and its boss line at x 666.
    for (int n = 0; n < 10; ++n)
        EXPECT_TRUE(shows(sj(u8"魔物なし"), 560, 70 + 26 * n)) << n;
    for (int g = 0; g < 5; ++g) {
        EXPECT_TRUE(shows("1", 614, 120 + 75 * g));
        for (int j = 0; j < 4; ++j)
            EXPECT_TRUE(shows(sj(u8"オーク"), 666, 63 + 75 * g + 15 * j)) << g << "," << j;
        EXPECT_TRUE(shows(sj(u8"ボスなし"), 666, 63 + 75 * g + 60)) << g;
    }
}

TEST_F(LayerPageTest, TheSwatchChoosesTheLayerThePictureTakesTheChip)
{
    // A brush size set beforehand shows that choosing a layer row also resets pal(1) to 0. The
    // chosen row gets a red mark at its left edge, canvas x 480.
    m.pal(1) = 3;
    pressSwatch(4);
    EXPECT_EQ(m.pal(6), 4);
    EXPECT_EQ(m.pal(1), 0) << "the single-cell brush";
    EXPECT_EQ(m.offp(ScreenBuffer).pixel(480, 50 + 26 * 4), 0xFFFF0000u);

    // Pictures are written on the current map mxy(0), here map 2, at the pressed row. A plain
    // press stores 0. A contextual press stores page pal(2) and chip pal(0), so 3 and 12 give 312.
    // Shift stores -1.
    m.mxy(0) = 2;
    pressPicture(3);
    EXPECT_EQ(m.mapd3(2, 3, 0), 0) << "palette chip 0 of page 0";
    m.pal(0) = 12;
    m.pal(2) = 3;
    pressPicture(3, kContextual);
    EXPECT_EQ(m.mapd3(2, 3, 0), 312);
    pressPicture(3, kShift);
    EXPECT_EQ(m.mapd3(2, 3, 0), -1);
    EXPECT_EQ(m.mapd3(0, 3, 0), -1) << "only the current map";

    // the gaps between the columns and below the table answer nothing
    for (const auto& [x, y] : {std::pair{0, 60}, {25, 60}, {50, 60}, {77, 60}, {100, 310}, {100, 49}, {395, 60}})
        press(x, y);
    // Presses at x 0, 25, 50, 77 and 395, above row 0 at y 49 and below row 9 at y 310 change
    // neither the chosen layer nor map 2's row 0 setting.
    EXPECT_EQ(m.pal(6), 4);
    EXPECT_EQ(m.mapd3(2, 0, 1), 0);
}

TEST_F(LayerPageTest, EncounterSettingsAndGroupNumbersStepAndWrap)
{
    // Each case sets row 6's setting on map 0, presses it with the case's keys, and checks both
    // the stored value and the name drawn at x 560.
    struct Case {
        int from;
        Keys keys;
        int to;
        const char8_t* text;
    };
    // Settings run from 0 to 31. A plain press steps up and wraps 31 to 0, and a contextual press
    // wraps 0 to 31. Shift alone sets 0, and Shift with a contextual press sets 31.
    const Case cases[] = {
        {31, {}, 0, u8"魔物なし"}, {0, kContextual, 31, u8"特殊4"}, {25, kShift, 0, u8"魔物なし"},
        {5, {true, false, true}, 31, u8"特殊4"}, {3, {}, 4, u8"強さ3"},
    };
    for (const Case& c : cases) {
        m.mapd3(0, 6, 1) = c.from;
        pressSetting(6, c.keys);
        EXPECT_EQ(m.mapd3(0, 6, 1), c.to) << c.from;
        EXPECT_TRUE(shows(sj(c.text), 560, 70 + 26 * 6)) << c.from;
    }
    // Group 2's number is set to 49, and one plain press wraps it to 0 while the record keeps its
    // six bytes.
    m.tev(7) = knmid(m.tev(7), 1, oneByte(49));
    pressGroupNumber(2);
    EXPECT_EQ(byteAt(m.tev(7), 1), 0);
    EXPECT_EQ(byteLength(m.tev(7)), 6);
}

TEST_F(LayerPageTest, MonsterSlotsSkipWhatTheyDoNotOffer)
{
    struct Case {
        int slot, from;
        Keys keys;
        int to;
    };
    // Plain presses step up and contextual presses step down, passing over values the slot does
    // not offer. From 0, the boss slot steps to 3; from 2, member slot 0 steps to 4.
    const Case cases[] = {
        {4, 0, {}, 3},   {4, 0, kContextual, 246}, {4, 216, {}, 220},
        {0, 2, {}, 4},   {0, 0, kContextual, 248},
    };
    for (const Case& c : cases) {
        m.tev(8) = knmid(m.tev(8), c.slot + 2, oneByte(c.from));
        pressMonster(3, c.slot, c.keys);
        EXPECT_EQ(monster(3, c.slot), c.to) << c.slot << " from " << c.from;
        // The drawn name is looked up in datamonname one past the stored value.
        EXPECT_TRUE(shows(datamonname(c.to + 1), 666, 63 + 75 * 3 + 15 * c.slot)) << c.to;
    }
}

TEST_F(LayerPageTest, ForbiddenMonstersShowInPlaceOfTheirName)
{
    m.tev(5) = std::string("\0\x03\0\0\0\x02", 6); // a boss among the members, no boss in the boss slot
    // Entering the page again redraws it from the edited record.
    enter(ScreenMode::LayersMode);
    // Slot 0 holds 3 and the number column at x 637 draws it as 4; its name reads as forbidden,
    // with the orc name in brackets. The boss slot holds 2, drawn as 3, with the no-boss text.
    EXPECT_TRUE(shows("4", 637, 63));
    EXPECT_TRUE(shows(sj(u8"※不可(オーク)"), 666, 63));
    EXPECT_TRUE(shows("3", 637, 123));
    EXPECT_TRUE(shows(sj(u8"ボスなし"), 666, 123));
}

TEST_F(LayerPageTest, AShortGroupRecordIsPaddedBeforeItIsEdited)
{
    // Group 4's record is only two bytes long. Pressing its slot 3 first pads the record to six
    // bytes, then steps slot 3 from 0 to 1.
    m.tev(9) = std::string("\x07\x01", 2);
    pressMonster(4, 3);
    EXPECT_EQ(m.tev(9), std::string("\x07\x01\0\0\x01\0", 6)) << "bytes that were missing read as 0";
    // An empty group 1 record is padded to six zero bytes as soon as its text column at x 300
    // opens the dialog.
    m.tev(6) = "";
    press(300, 50 + 75 + 5);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(m.tev(6), std::string(6, '\0'));
}

TEST_F(LayerPageTest, MemberTextsAreTypedInTheDialog)
{
    // Member texts follow the six data bytes as packed fields. A press on group 1's text column
    // opens dialog mode 59 for tev(6), with five fields each limited to 8; fields beyond the
    // packed ones show empty.
    m.tev(6) = std::string(6, '\0') + packFields({sj(u8"前衛"), "", "b"});
    press(300, 50 + 75 + 40);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 59);
    EXPECT_EQ(dialogIndex(), 6);
    EXPECT_EQ(dialogLimit(), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(fieldShown(i)) << i;
    EXPECT_EQ(field(0), sj(u8"前衛"));
    EXPECT_EQ(field(2), "b");
    EXPECT_EQ(field(4), "");
    type(3, u8"＊＊ボス");
    pressOK();
    EXPECT_FALSE(dialogOpen());
    // After OK, all five fields are packed back: the fourth now holds the typed text and the fifth
    // stays an empty field. The new text is drawn at x 771 in group 1.
    EXPECT_EQ(m.tev(6), std::string(6, '\0') + packFields({sj(u8"前衛"), "", "b", sj(u8"＊＊ボス"), ""}));
    EXPECT_TRUE(shows(sj(u8"＊＊ボス"), 771, 63 + 75 + 45));
}

} // namespace
