// The item card, the item catalogue page and the item file page, pressed on
// the real main window.

#include "panel/panel_fixture.h"

#include "files/catalogue_file.h"
#include "items/item_value.h"
#include "items/item_record.h"
#include "render/buffers.h"
#include "state/byte_text.h"

#include <QDir>
#include <QFile>

namespace {

// Opaque red in ARGB form, compared directly against the pixel values of the screen buffer.
constexpr QRgb kRed = 0xFFFF0000u;

// The pal(0) values and first itemD index of the five item kinds that have full cards; kinds 5 and
// 6 are used as bare numbers.
enum Kind : int { Tool = 0, Weapon = 1, Armour = 2, Accessory = 3, Scroll = 4 };

class ItemCatalogueTest : public PanelTest {
protected:
    ItemCatalogueTest() { enter(ScreenMode::ItemCatalogueMode); }

    // Shows catalogue item i of a kind, as the left area chooses it, with the
    // palette's ability icon.
    void choose(int kind, int i, int icon = 1)
    {
        // A catalogue index is split into a page of 25 and a row within it: i = 30 gives page 1
        // (pal(1)) and row 5 (pal(2)).
        m.pal(0) = kind;
        m.pal(1) = i / 25;
        m.pal(2) = i % 25;
        m.pal(3) = icon;
        // This press lands on no box, so its only effect is a freshly composed frame for the new
        // choice.
        press(380, 520); // a press on no box recomposes the frame
    }
    // Judging by the tests: field 0 holds the price, field 1 the flag box at (150, 70), fields
    // 2..5 the ability types of slots 1..4, and fields 7..10 those slots' values.
    int& item(int kind, int i, int f) { return m.itemD(kind, i, f); }
    // Panel points of the card: the icon of slot s, row r at x.
    void pressIcon(int s, Keys k = {}) { press(30, 110 + 30 * (s - 1) + 5, k); }
    // Row r sits at the height of slot r's icon; row 0 lies above slot 1.
    void pressRow(int r, int x = 100, Keys k = {}) { press(x, 80 + 30 * r + 5, k); }
    // Whether any pixel of the rectangle is red.
    bool redIn(int x, int y, int w, int h) const
    {
        // Returns at the first red pixel found; a rectangle with none is scanned in full.
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (m.offp(ScreenBuffer).pixel(xx, yy) == kRed)
                    return true;
        return false;
    }
};

TEST_F(ItemCatalogueTest, AbilityTypesFollowTheSlotRulesAndOncePerItem)
{
    // The type written is the icon number plus one, as shown by icon 1 giving type 2, 5 giving 6,
    // and 4 giving 5.
    choose(Tool, 3, 1); // icon 1: tool ability type 2, once per item
    pressIcon(1);
    EXPECT_EQ(item(Tool, 3, 2), 2);
    EXPECT_EQ(item(Tool, 3, 7), 0);
    pressIcon(2);
    pressIcon(1);
    // Two beeps: one for slot 2, and one for slot 1 pressed again while it already holds type 2.
    EXPECT_EQ(w.desktop.beeps, 2) << "the item has the type already, also in the slot pressed";
    EXPECT_EQ(item(Tool, 3, 3), 0);

    choose(Tool, 3, 5); // type 6, not once per item: may stand twice
    pressIcon(3);
    pressIcon(4);
    EXPECT_EQ(item(Tool, 3, 4), 6);
    EXPECT_EQ(item(Tool, 3, 5), 6);
    EXPECT_EQ(w.desktop.beeps, 2);

    choose(Weapon, 10, 1);
    pressIcon(4);
    EXPECT_EQ(item(Weapon, 10, 5), 0) << "slot 4 of a weapon takes no icon";
    pressIcon(3);
    // Icon 1 is refused in slot 3 of a weapon; icon 4 is accepted right after.
    EXPECT_EQ(item(Weapon, 10, 4), 0) << "slot 3 of a weapon takes only icons 0, 4 and 14";
    choose(Weapon, 10, 4);
    pressIcon(3);
    EXPECT_EQ(item(Weapon, 10, 4), 5);
    EXPECT_EQ(item(Weapon, 10, 9), 1) << "durability starts at 1";
    pressRow(3, 100, kContextual);
    // A contextual press on row 3 steps the durability down from 1 and wraps to 99, skipping 0.
    EXPECT_EQ(item(Weapon, 10, 9), 99) << "and never steps to 0";
    item(Weapon, 10, 5) = 2;
    // Icon 23 clears slot 4's type (field 5) and its value (field 10) together.
    choose(Weapon, 10, 23);
    pressIcon(4);
    EXPECT_EQ(item(Weapon, 10, 5), 0) << "the clearing icon empties any slot";
    EXPECT_EQ(item(Weapon, 10, 10), 0);
}

TEST_F(ItemCatalogueTest, UpgradeSoundAndToolResetShareOneBox)
{
    choose(Weapon, 0);
    item(Weapon, 0, 1) = 1;
    // For a weapon, a plain or shift press sets the flag to 0 and a contextual press sets it to 1.
    // A tool's -1 is reset to 0 without opening a pop-up, while a scroll opens pop-up 157 at (85,
    // 35) with its tail at 30.
    press(150, 70);
    EXPECT_EQ(item(Weapon, 0, 1), 0);
    press(150, 70, kShift);
    EXPECT_EQ(item(Weapon, 0, 1), 0);
    press(150, 70, kContextual);
    EXPECT_EQ(item(Weapon, 0, 1), 1);

    choose(Tool, 0);
    item(Tool, 0, 1) = -1;
    press(150, 70);
    EXPECT_EQ(item(Tool, 0, 1), 0);
    EXPECT_EQ(m.td(1), 0);

    choose(Scroll, 0);
    press(150, 70);
    ASSERT_EQ(m.td(1), 157);
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(m.awn(0), 85);
    EXPECT_EQ(m.awn(1), 35);
    EXPECT_EQ(m.awn(6), 30);
}

TEST_F(ItemCatalogueTest, CpValuesOpenTheirListWithTheFieldThatFiltersIt)
{
    struct Case {
        int kind, type, cpField;
    };
    const Case cases[] = {
        {Tool, 6, 7}, {Tool, 11, 7}, {Weapon, 3, 2}, {Weapon, 14, 2}, {Armour, 14, 2}, {Armour, 9, 9},
        {Scroll, 12, 0},
    };
    // td(4) is preset to 99 so the test proves the press writes the filtering field itself. Each
    // case expects pop-up 155 at (60, 40) with td(3) = 2 for the slot pressed, and a press outside
    // the list closes it again.
    for (const Case& c : cases) {
        choose(c.kind, 7);
        item(c.kind, 7, 3) = c.type; // slot 2
        m.td(4) = 99;
        pressRow(2, 200);
        ASSERT_EQ(m.td(1), 155) << c.kind << "/" << c.type;
        EXPECT_EQ(m.td(2), 0);
        EXPECT_EQ(m.td(3), 2);
        EXPECT_EQ(m.td(4), c.cpField) << c.kind << "/" << c.type;
        EXPECT_EQ(m.awn(0), 60);
        EXPECT_EQ(m.awn(1), 40);
        EXPECT_EQ(m.awn(6), 110);
        press(-470, 640); // closes the list
        ASSERT_EQ(m.td(1), 0);
    }
}

TEST_F(ItemCatalogueTest, RowsStepWithTheirFilters)
{
    choose(Tool, 2);
    item(Tool, 2, 2) = 11;
    item(Tool, 2, 7) = 214;
    // Type 11 at 214 wraps to 0 on a plain press.
    pressRow(1);
    EXPECT_EQ(item(Tool, 2, 7), 0);
    // The first CP ability (type 6) skips the effects a tool cannot hold
    // (4, 212..214 among them); the second (type 11) steps through every effect.
    struct Step {
        int type, from;
        Keys keys;
        int to;
    };
    // Worked steps: type 6 goes 3→5, skipping 4, and a contextual press from 0 goes back to 211,
    // skipping 212..214; type 11 goes 3→4 and 0→214.
    for (const Step& s : {Step{6, 3, {}, 5}, {6, 0, kContextual, 211}, {11, 3, {}, 4}, {11, 0, kContextual, 214}}) {
        item(Tool, 2, 2) = s.type;
        item(Tool, 2, 7) = s.from;
        pressRow(1, 100, s.keys);
        EXPECT_EQ(item(Tool, 2, 7), s.to) << "type " << s.type << " from " << s.from;
    }
    item(Tool, 2, 6) = 0;
    // The uses row is pressed at x 60 with the contextual key, stepping back from 0 to its maximum
    // of 8.
    pressRow(0, 60, kContextual);
    EXPECT_EQ(item(Tool, 2, 6), 8) << "the uses wrap at their maximum";

    choose(Accessory, 2);
    item(Accessory, 2, 3) = 4; // the technique
    item(Accessory, 2, 8) = 50;
    pressRow(2);
    EXPECT_EQ(item(Accessory, 2, 8), 0) << "techniques end at 50";
    // Pressed further right, at x 190, the same row opens pop-up 156 instead of stepping its
    // value.
    pressRow(2, 190);
    ASSERT_EQ(m.td(1), 156);
    EXPECT_EQ(m.td(3), 2);
    EXPECT_EQ(m.awn(0), 110);
    EXPECT_EQ(m.awn(6), 110);
    press(-470, 640);

    choose(Armour, 2);
    item(Armour, 2, 5) = 2;
    item(Armour, 2, 10) = 0;
    pressRow(4);
    EXPECT_EQ(item(Armour, 2, 10), 0) << "row 4 of armour takes no press";
    pressRow(3);
    // Slot 3 of this armour has no type, so a press on row 3 leaves its value at 0.
    EXPECT_EQ(item(Armour, 2, 9), 0) << "an empty slot stays 0";
}

TEST_F(ItemCatalogueTest, NameCommentAndPriceAreTypedInTheDialog)
{
    struct Case {
        int kind, nameLimit, commentMode, commentFields;
    };
    // The name is opened at (100, 55) in dialog mode 66 with a per-kind limit; the comment at
    // (100, 250) with limit 20, showing a second field only for kinds 5 and 6.
    for (const Case& c : {Case{Tool, 8, 67, 1}, {Accessory, 8, 67, 1}, {Scroll, 7, 67, 1}, {5, 11, 55, 2}, {6, 11, 55, 2}}) {
        choose(c.kind, 30);
        m.iname(c.kind, 30) = sj(u8"名");
        m.icom(c.kind, 30) = packFields({sj(u8"一"), sj(u8"二")});
        press(100, 55);
        ASSERT_TRUE(dialogOpen());
        EXPECT_EQ(dialogMode(), 66);
        EXPECT_EQ(dialogLimit(), c.nameLimit) << c.kind;
        EXPECT_EQ(field(0), sj(u8"名"));
        pressCancel();
        press(100, 250);
        ASSERT_TRUE(dialogOpen());
        EXPECT_EQ(dialogMode(), c.commentMode) << c.kind;
        EXPECT_EQ(dialogLimit(), 20);
        EXPECT_EQ(field(0), sj(u8"一"));
        EXPECT_EQ(fieldShown(1), c.commentFields == 2);
        pressCancel();
    }
    choose(Armour, 40);
    item(Armour, 40, 0) = 1234;
    // The price dialog runs in mode 83 with a 5-character limit; the typed "777" is stored back as
    // the number 777.
    press(50, 70);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialogMode(), 83);
    EXPECT_EQ(dialogLimit(), 5);
    EXPECT_EQ(field(0), "1234");
    type(0, u8"777");
    pressOK();
    EXPECT_EQ(item(Armour, 40, 0), 777);

    choose(5, 30);
    press(50, 70);
    // On kinds 5 and 6, the price point and (30, 120) open no dialog.
    press(30, 120);
    EXPECT_FALSE(dialogOpen()) << "kinds 5 and 6 have only a name and a comment";
}

TEST_F(ItemCatalogueTest, AValueOverBudgetShowsRedInTheCatalogueOnly)
{
    choose(Weapon, 5);
    item(Weapon, 5, 0) = 100;
    item(Weapon, 5, 2) = 3; // a CP ability of effect 2
    item(Weapon, 5, 7) = 2;
    item(Weapon, 5, 3) = 7;
    // Choosing again recomposes the card after the direct field edits, so the value text is drawn
    // red once fncost2 is negative.
    choose(Weapon, 5);
    ASSERT_LT(fncost2(fnitemN(m, 5)), 0);
    EXPECT_TRUE(redIn(600, 88, 80, 14));
    EXPECT_TRUE(shows(sj(u8"一覧"), 673, 131)) << "the CP ability has its list button";
    EXPECT_FALSE(redIn(480, 104, 220, 175)) << "black again after the value";

    // the same item outside the catalogue: its stored value, 0, in black
    m.iname(Weapon, 105) = m.iname(Weapon, 5);
    for (int f = 0; f < 13; ++f)
        item(Weapon, 105, f) = item(Weapon, 5, f);
    // In item-database mode, pal(2) = 5 shows record 105 of the kind, which is why the copy is
    // placed there.
    enter(ScreenMode::ItemDatabaseMode);
    m.pal(0) = Weapon;
    m.pal(2) = 5;
    press(380, 520);
    EXPECT_FALSE(redIn(600, 88, 80, 14));
    EXPECT_TRUE(shows(sj(u8"攻撃力0"), 600, 100));
}

TEST_F(ItemCatalogueTest, TheCardOfAnEmptyRecordIsTheBareCard)
{
    choose(Tool, 9);
    // Setting field 1 to -1 makes the card an exact copy of the GFitemA sheet.
    item(Tool, 9, 1) = -1;
    choose(Tool, 9);
    EXPECT_EQ(m.offp(ScreenBuffer).image().copy(480, 50, 220, 230), m.offp(GFitemABuffer).image().copy());
}

TEST_F(ItemCatalogueTest, KindsFiveAndSixCountBothCommentLines)
{
    choose(6, 1);
    m.icom(6, 1) = packFields({sj(u8"あいう")});
    choose(6, 1);
    // "3+0" counts the three characters of the first comment line and none of the second.
    EXPECT_TRUE(shows(sj(u8"3+0文字"), 560, 245));
    EXPECT_FALSE(shows(sj(u8"●相性表●"), 530, 295));
}

class ItemFileTest : public PanelTest {
protected:
    // An item file in "itemdb" holding the catalogue as it stands, under
    // another header when asked.
    void writeItemFile(const QString& name, const std::string& header = "item02")
    {
        // The catalogue's file bytes get their leading header overwritten, by default with
        // "item02", which makes files that differ only in header.
        std::string bytes = catalogueFileBytes(m);
        bytes.replace(0, header.size(), header);
        const QDir app(w.desktop.applicationFolder());
        app.mkpath("itemdb");
        QFile f(app.filePath("itemdb/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
};

TEST_F(ItemFileTest, FilesAreListedEightAPage)
{
    enter(ScreenMode::ItemDatabaseMode);
    EXPECT_TRUE(shows("(1/1)", 510, 485));
    // Nine files make two pages of eight: f7 is the eighth row, at y 455 (315 + 7 × 20). The press
    // at (10, 480) turns to page 2, which holds only f8, and a second press wraps back to page 0.
    for (int i = 0; i < 9; ++i)
        writeItemFile(QStringLiteral("f%1").arg(i));
    enter(ScreenMode::ItemDatabaseMode);
    EXPECT_EQ(m.pal(5), 9);
    EXPECT_TRUE(shows("f7", 490, 315 + 140));
    EXPECT_TRUE(shows("(1/2)", 510, 485));
    press(10, 480);
    EXPECT_EQ(m.pal(6), 1);
    EXPECT_EQ(m.ifname(0), "f8");
    EXPECT_EQ(m.ifname(1), "");
    EXPECT_TRUE(shows("(2/2)", 510, 485));
    press(10, 480);
    EXPECT_EQ(m.pal(6), 0);
}

TEST_F(ItemFileTest, APressLoadsAFileAndMarksItsRowOnlyWhenItLoads)
{
    m.iname(Armour, 5) = sj(u8"鎧");
    writeItemFile("a-good");
    writeItemFile("b-other-version", "item07");
    // The damaged file keeps only the first 40 bytes. The armour name is cleared after writing, so
    // a name that reappears can only have come from loading.
    std::string damaged = catalogueFileBytes(m).substr(0, 40);
    {
        const QDir app(w.desktop.applicationFolder());
        QFile f(app.filePath("itemdb/c-damaged"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged.data(), qint64(damaged.size()));
    }
    m.iname(Armour, 5) = "";
    enter(ScreenMode::ItemDatabaseMode);
    ASSERT_EQ(m.pal(5), 3);

    // Row 1 loads "a-good": pal(4) becomes 1, the armour lands in record 105, and the row is
    // marked red at (600, 300).
    press(100, 305);
    EXPECT_EQ(m.pal(4), 1);
    EXPECT_EQ(m.iname(Armour, 105), sj(u8"鎧"));
    EXPECT_EQ(m.offp(ScreenBuffer).pixel(600, 300), kRed);

    // Rows 2 and 3 hold the file with the other header and the truncated file; neither loads, so
    // the mark stays on row 1.
    for (const int row : {2, 3}) {
        press(100, 300 + 20 * (row - 1) + 5);
        EXPECT_EQ(m.pal(4), 1) << "row " << row << " did not load: the mark stays on the loaded file";
        EXPECT_NE(m.offp(ScreenBuffer).pixel(600, 300 + 20 * (row - 1)), kRed);
    }
    press(100, 305 + 20 * 5);
    EXPECT_EQ(m.pal(4), 1) << "an empty row does nothing";

    m.pal(0) = Armour;
    m.pal(2) = 5;
    press(380, 520);
    EXPECT_TRUE(shows(sj(u8"鎧"), 505, 61)) << "the card shows the loaded item";
}

TEST_F(ItemFileTest, AFileNamedWithTheOtherWaveDashIsMarkedWhenItLoads)
{
    m.iname(Weapon, 3) = sj(u8"剣");
    // The name ends in U+FF5E, the fullwidth tilde; once loaded, the weapon appears as record 103
    // and its row is marked.
    writeItemFile(QString::fromUtf8(u8"b\uFF5E"));
    m.iname(Weapon, 3) = "";
    enter(ScreenMode::ItemDatabaseMode);
    ASSERT_EQ(m.pal(5), 1);
    press(100, 305);
    EXPECT_EQ(m.iname(Weapon, 103), sj(u8"剣"));
    EXPECT_EQ(m.pal(4), 1) << "the row of a file that loaded is marked";
}

} // namespace
