// The world settings page and the scenario encyclopedia box, pressed on the
// real main window.

#include "panel/panel_fixture.h"

#include "state/byte_text.h"
#include "render/buffers.h"
#include "render/terrain_renderer.h"

namespace {

// Each test begins with the terrain screen freshly entered, so presses and `shows` checks start
// from a new world's page.
class WorldSettingsTest : public PanelTest {
protected:
    WorldSettingsTest() { enter(ScreenMode::TerrainMode); }

    // The encyclopedia is one packed text in m.wname(2), and knmojid reads its field 0, 1 or 2;
    // after a delete it is three empty fields.
    std::string identifier() const { return knmojid(m.wname(2), 0); }
    std::string name() const { return knmojid(m.wname(2), 1); }
    std::string data() const { return knmojid(m.wname(2), 2); }
    // The box's create-or-delete button.
    void pressCreateOrDelete() { press(330, 285); }
};

TEST_F(WorldSettingsTest, ANewWorldShowsItsDefaults)
{
    EXPECT_TRUE(shows(sj(u8"ミセッテイ"), 560, 110));
    EXPECT_TRUE(shows(sj(u8"なし"), 560, 130));
    // The five outside-chip boxes stand 70 pixels apart and the five map-size rows 15 pixels
    // apart; a new world has every box looping and every size at ×30.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(shows(sj(u8"ループ"), 520 + 70 * i, 60)) << i;
        EXPECT_TRUE(shows(sj(u8"No") + std::to_string(i) + sj(u8"　×30"), 510, 230 + 15 * i)) << i;
    }
    EXPECT_TRUE(shows(sj(u8"作成"), 810, 285));
    EXPECT_TRUE(shows(sj(u8"0個"), 700, 285));
    EXPECT_FALSE(shows(sj(u8"抹消"), 810, 285));
    EXPECT_FALSE(shows(sj(u8"ループ"), 560, 110)) << "the check tells texts apart";
}

TEST_F(WorldSettingsTest, OutsideChipsComeFromThePaletteOrLoop)
{
    // A press with no palette chip chosen stores 0, the looping value.
    press(25, 40);
    EXPECT_EQ(m.mapd2(0), 0) << "no chip chosen on entering: the map loops";

    // With palette values 57 and 2, a press on map 3's box, at x = 20 + 70 × 3 + 5, stores 258.
    m.pal(0) = 57;
    m.pal(2) = 2;
    press(20 + 70 * 3 + 5, 75);
    EXPECT_EQ(m.mapd2(3), 258);
    press(20 + 70 * 4 + 5, 76);
    EXPECT_EQ(m.mapd2(4), 0) << "the box's bottom border row is not part of it";

    m.pal(3) = 2;
    press(20 + 70 * 1 + 5, 50);
    EXPECT_EQ(m.mapd2(1), 0) << "a composite family gives no outside chip";
    press(20 + 70 * 3 + 5, 50, kShift);
    EXPECT_EQ(m.mapd2(3), 0) << "Shift makes the map loop whatever the tool";

    // the box shows the chip of code 257, as the terrain renderer draws it
    m.mapd2(2) = 258;
    // Entering again redraws the page from mapd2, so box 2 at x = 520 + 70 × 2 shows chip 257 for
    // the stored 258, one below the stored value.
    enter(ScreenMode::TerrainMode);
    // The expected picture is buffer 37, set up 24 × 24 and drawn with code 257 by the same
    // terrain routine.
    kngazou(m, 24, 24, 37, 0);
    fnpatu2(m, 0, 0, 257, 37, 1);
    EXPECT_EQ(m.offp(ScreenBuffer).image().copy(520 + 140, 50, 24, 24), m.offp(37).image());
}

TEST_F(WorldSettingsTest, MapSizesStepThroughTheFiveClasses)
{
    struct Case {
        int from;
        Keys keys;
        int to;
    };
    // Plain presses step up and wrap 4 to 0, a contextual press steps down and wraps 0 to 4, Shift
    // gives 0 from any class, and the last key set takes 1 to 4.
    const Case cases[] = {
        {4, {}, 0}, {0, {}, 1}, {0, kContextual, 4}, {3, kShift, 0}, {1, {true, false, true}, 4},
    };
    for (const Case& c : cases) {
        m.wlg(2) = c.from;
        press(50, 218 + 30 + 7, c.keys);
        EXPECT_EQ(m.wlg(2), c.to) << c.from;
    }
    // The row of map 4 steps from 0 to 1, and its text shows class 1 as ×60 against class 0's ×30.
    m.wlg(4) = 0;
    press(119, 292);
    EXPECT_EQ(m.wlg(4), 1);
    EXPECT_TRUE(shows(sj(u8"No4　×60"), 510, 290));
}

TEST_F(WorldSettingsTest, TheWorldNameIsTypedInTheDialog)
{
    press(100, 105);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 68);
    EXPECT_EQ(dialogLimit(), 8);
    EXPECT_EQ(field(0), sj(u8"ミセッテイ"));
    // Eight characters, exactly the dialog's limit, are accepted.
    type(0, u8"ななもじ以上ある");
    pressOK();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(m.wname(0), sj(u8"ななもじ以上ある"));
    EXPECT_TRUE(shows(sj(u8"ななもじ以上ある"), 560, 110));

    press(100, 105);
    // A name over the eight-character limit keeps the dialog open, plays the refusal sound and
    // leaves the stored name as it was.
    type(0, u8"九文字になる名前です");
    pressOK();
    EXPECT_TRUE(dialogOpen()) << "nine characters are refused";
    EXPECT_EQ(played("oto123.wav"), 1);
    EXPECT_EQ(m.wname(0), sj(u8"ななもじ以上ある"));
}

TEST_F(WorldSettingsTest, CommentAndBaseFileNameKeepEachOther)
{
    // The comment dialog edits four lines, fields 0 to 3 of wname(1); the fifth field stays
    // hidden.
    press(100, 150);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 54);
    EXPECT_EQ(dialogLimit(), 20);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(fieldShown(k)) << k;
    EXPECT_FALSE(fieldShown(4));
    EXPECT_EQ(field(0), sj(u8"なし"));
    EXPECT_EQ(field(1), "");
    pressCancel();

    press(100, 205);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 74);
    EXPECT_EQ(dialogLimit(), 10);
    // The base file name is field 4 of the same packed text, so the four comment lines before it
    // keep their values.
    type(0, u8"base");
    pressOK();
    EXPECT_EQ(m.wname(1), packFields({sj(u8"なし"), "", "", "", "base"}));

    // Saving the comment rewrites fields 0–3 and keeps the base name in field 4, which the base
    // dialog reads back.
    press(100, 150);
    type(0, u8"一行目");
    type(2, u8"三行目");
    pressOK();
    EXPECT_EQ(m.wname(1), packFields({sj(u8"一行目"), "", sj(u8"三行目"), "", "base"}));
    EXPECT_TRUE(shows(sj(u8"三行目"), 560, 160));
    EXPECT_TRUE(shows(sj(u8"base"), 600, 210));

    press(100, 205);
    EXPECT_EQ(field(0), "base");
}

TEST_F(WorldSettingsTest, TheEncyclopediaIsCreatedRenamedAndDeleted)
{
    // absent: the field rows and the data box do nothing
    press(200, 245);
    press(200, 285);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(m.td(1), 0);

    // The identifier's eight characters follow the random value: 0.999 gives '~' (126 = 33 + 93),
    // and 0.5 below gives 33 + 47.
    w.desktop.randoms = {0.999};
    pressCreateOrDelete();
    // 17 bytes, with a length byte before each field: 1 + 8 for the identifier, 1 + 4 for the
    // two-character Shift-JIS name, and 1 + 2 for one zeroed two-byte entry, counted as 1個.
    EXPECT_EQ(byteLength(m.wname(2)), 17);
    EXPECT_EQ(identifier(), "~~~~~~~~");
    EXPECT_EQ(name(), sj(u8"事典"));
    EXPECT_EQ(data(), std::string(2, '\0'));
    EXPECT_TRUE(shows(sj(u8"抹消"), 810, 285));
    EXPECT_TRUE(shows(sj(u8"変"), 852, 252));
    EXPECT_TRUE(shows(sj(u8"1個"), 700, 285));

    w.desktop.randoms = {0.5};
    press(372, 245);
    EXPECT_EQ(identifier(), std::string(8, char(33 + 47))) << "変 gives a new identifier";
    EXPECT_EQ(name(), sj(u8"事典"));
    press(375, 255);
    EXPECT_EQ(identifier(), std::string(8, char(33 + 47))) << "the button is 15 pixels high";

    // Rows 245–254 open field 0 with limit 8, and rows from 255 open field 1 with limit 15.
    press(200, 254);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 61);
    EXPECT_EQ(dialogIndex(), 0);
    EXPECT_EQ(dialogLimit(), 8);
    pressCancel();
    press(200, 255);
    EXPECT_EQ(dialogIndex(), 1);
    EXPECT_EQ(dialogLimit(), 15);
    EXPECT_EQ(field(0), sj(u8"事典"));
    type(0, u8"魔物図鑑");
    pressOK();
    EXPECT_EQ(name(), sj(u8"魔物図鑑"));
    EXPECT_TRUE(shows(sj(u8"魔物図鑑"), 682, 267));

    // Deleting leaves three empty fields, three zero length bytes, and the button reads 作成 again.
    pressCreateOrDelete();
    EXPECT_EQ(m.wname(2), std::string(3, '\0'));
    EXPECT_TRUE(shows(sj(u8"作成"), 810, 285));
}

TEST_F(WorldSettingsTest, TheDataEditorWorksOnAPaddedCopy)
{
    // Six data bytes are three two-byte entries, so td(2), the last entry's index, is 2.
    m.wname(2) = packFields({"id", "nm", std::string("\x05\x02\x07\x00\x09\x01", 6)});
    press(319, 280);
    ASSERT_EQ(m.td(1), 138);
    EXPECT_EQ(m.awn(0), 130);
    EXPECT_EQ(m.awn(1), 150);
    EXPECT_EQ(m.awn(2), 510);
    EXPECT_EQ(m.awn(3), 310);
    EXPECT_EQ(m.awn(6), 130);
    EXPECT_EQ(m.td(2), 2);
    EXPECT_EQ(m.td(6), 0);
    // The editor works on gomi, 202 bytes long for this six-byte data, and piece 1, 6 of it holds
    // the stored bytes unchanged.
    EXPECT_EQ(byteLength(m.gomi), 202);
    EXPECT_EQ(piece(m.gomi, 1, 6), std::string("\x05\x02\x07\x00\x09\x01", 6));
}

TEST_F(WorldSettingsTest, DataOfMoreThanAHundredEntriesIsNotOpenedToBeCut)
{
    // 101 two-byte entries are refused: the refusal sound plays and the data stays whole, while
    // 100 entries open with 99 as the last index.
    const std::string entries(2 * 101, '\x01');
    m.wname(2) = packFields({"id", "nm", entries});
    press(200, 285);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(played("oto123.wav"), 1);
    EXPECT_EQ(data(), entries);

    m.wname(2) = packFields({"id", "nm", std::string(2 * 100, '\x01')});
    press(200, 285);
    EXPECT_EQ(m.td(1), 138) << "a hundred entries open";
    EXPECT_EQ(m.td(2), 99);
}

} // namespace
