// Presses on the left area of the companion form, the scenario item list and
// the two item catalogue screens, through the real main window.

#include "movies/movie_fixture.h"

#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "tables/cp_effects.h"

#include <set>
#include <string>
#include <vector>

namespace {

// popupBox gathers the open pop-up's kind td(1) and awn entries 0, 1, 2, 3 and 6, so a whole
// pop-up can be compared in one expectation.
class LeftAreaClicks : public MovieTest {
protected:
    std::vector<int> popupBox() const { return {m.td(1), m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6)}; }
};

// ---------------------------------------------------------------- companion form

class CompanionForm : public LeftAreaClicks {
protected:
    CompanionForm()
    {
        enter(ScreenMode::SpecialEventsMode);
        m.pal(3) = 1; // the companions group
        m.pal(2) = 4; // companion 5
        // The form is composed once, so the presses below hit the fields as drawn.
        compose();
    }
    // The companion's record is ten text columns of npcc(4, …). Its numbers are single bytes
    // inside those strings.
    std::string& column(int c) { return m.npcc(4, c); }
    // Bytes are counted from 1: stepping byte 11 of a 3-byte column yields 11 values, the last
    // being the stepped one.
    int number(int c, int byte) { return byteAt(column(c), byte); }
    void setNumber(int c, int byte, int v) { column(c) = knmid(column(c), byte, oneByte(v)); }
    // A copy of all ten columns, so a press can be checked to change nothing but its own byte.
    std::vector<std::string> record() const
    {
        std::vector<std::string> r;
        for (int c = 0; c < 10; ++c)
            r.push_back(m.npcc(4, c));
        return r;
    }
};

TEST_F(CompanionForm, APressFindsTheFieldUnderIt)
{
    struct Case {
        int x, y;
        int column, byte; // the number that steps; -1: nothing changes
    };
    // Points on and just past the field edges, and dead spots between the fields, each with the
    // byte it should step.
    const Case cases[] = {
        {99, 50, 9, 3},   {0, 40, 9, 3},    {100, 50, 9, 11}, {30, 160, 2, 1},  {179, 219, 3, 1},
        {180, 160, 2, 2}, {479, 259, 4, 3}, {0, 60, 9, 1},    {0, 159, 9, 6},   {249, 139, 9, 10},
        {150, 280, 9, 12}, {449, 339, 9, 22}, {0, 339, 9, 19}, {29, 160, -1, 0}, {50, 340, -1, 0},
        {300, 10, -1, 0}, {450, 290, -1, 0}, {479, 479, -1, 0}, {250, 130, -1, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> before = record();
        const int old = c.column >= 0 ? number(c.column, c.byte) : 0;
        click(c.x, c.y);
        std::vector<std::string> expected = before;
        if (c.column >= 0) {
            EXPECT_NE(number(c.column, c.byte), old) << c.x << "," << c.y;
            // The expected record is the old one with only the new value spliced in, so a change
            // to any other byte fails.
            expected[std::size_t(c.column)] = knmid(expected[std::size_t(c.column)], c.byte, oneByte(number(c.column, c.byte)));
            // Stepping a move's kind (byte 1 of columns 2 to 4) also clears that move's parameter
            // in byte 3.
            if (c.column >= 2 && c.column <= 4 && c.byte == 1)
                expected[std::size_t(c.column)] = knmid(expected[std::size_t(c.column)], 3, oneByte(0));
        }
        EXPECT_EQ(record(), expected) << c.x << "," << c.y;
        // Number fields step in place and never open the text dialog.
        EXPECT_FALSE(dialog().open) << c.x << "," << c.y;
    }
}

TEST_F(CompanionForm, NumbersStepWithinTheirLimits)
{
    // The level skips 0.
    setNumber(9, 3, 29);
    std::vector<int> levels;
    for (int k = 0; k < 3; ++k) {
        // A plain press steps up, and the level wraps from 30 to 1 without passing through 0.
        click(50, 50);
        levels.push_back(number(9, 3));
    }
    EXPECT_EQ(levels, (std::vector<int>{30, 1, 2}));
    setNumber(9, 3, 1);
    // A right press steps down, wrapping from 1 to 30.
    rightClick(50, 50);
    EXPECT_EQ(number(9, 3), 30);
    setNumber(9, 3, 25);
    // Shift sets the lowest value, 1, instead of stepping from 25.
    withShift([&] { click(50, 50); });
    EXPECT_EQ(number(9, 3), 1);

    // A rating: 0..4.
    std::vector<int> ratings;
    for (int k = 0; k < 5; ++k) {
        click(50, 110);
        ratings.push_back(number(9, 4));
    }
    // The rating at (50, 110) is byte 4 and wraps from 4 to 0.
    EXPECT_EQ(ratings, (std::vector<int>{1, 2, 3, 4, 0}));
    withShift([&] { click(50, 110); });
    EXPECT_EQ(number(9, 4), 0);

    // A move's sound: up to 172, then none.
    setNumber(3, 2, 171);
    click(200, 205);
    EXPECT_EQ(number(3, 2), 172);
    click(200, 205);
    EXPECT_EQ(number(3, 2), 0);
}

TEST_F(CompanionForm, AMovesParameterFollowsItsKind)
{
    setNumber(2, 3, 5);
    // The press at (40, 165) steps byte 1 of column 2, the kind of the first move.
    click(40, 165); // kind 0 -> 1
    EXPECT_EQ(number(2, 1), 1);
    EXPECT_EQ(number(2, 3), 0) << "a new kind starts its parameter from 0";
    std::vector<int> params;
    for (int k = 0; k < 8; ++k) {
        click(400, 165);
        params.push_back(number(2, 3));
    }
    // For kind 1 the parameter cycles through 1 to 7, then back to 0.
    EXPECT_EQ(params, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));

    setNumber(2, 1, 2);
    for (int k = 0; k < 3; ++k) {
        click(400, 165);
        EXPECT_EQ(number(2, 3), 0) << "kind 2 has no parameter";
    }

    // Kinds 5 and 6 step through the CP effects that can be given.
    setNumber(2, 1, 5);
    std::set<int> seen;
    // 216 presses on the parameter of kind 5. None may land on 160 to 164, and fndatatama2 must
    // give more than -100 for each value.
    for (int k = 0; k < 216; ++k) {
        click(400, 165);
        const int v = number(2, 3);
        seen.insert(v);
        EXPECT_FALSE(v >= 160 && v <= 164) << v;
        EXPECT_GT(fndatatama2(v, 0), -100) << v;
    }
    // More than 100 distinct values show the steps go through a long list and do not stay in a
    // short loop.
    EXPECT_GT(seen.size(), 100u);
}

TEST_F(CompanionForm, TextFieldsOpenTheDialogWithTheirStoredText)
{
    column(0) = kntext(u8"勇者");
    column(1) = packFields({kntext(u8"一"), "two", ""});
    column(3) = bytesOf({1, 2, 3}) + "boom";
    column(5) = "hale";

    click(10, 10);
    DialogView d = dialog();
    ASSERT_TRUE(d.open);
    // Mode, index and limit of the dialog: the name opens mode 69 at index 0 with limit 7.
    EXPECT_EQ((std::vector<int>{d.mode, d.index, d.limit}), (std::vector<int>{69, 0, 7}));
    EXPECT_EQ(d.fields[0], std::optional<std::string>(kntext(u8"勇者")));
    // The fields past those stored are absent, not empty strings.
    for (int k = 1; k < 5; ++k)
        EXPECT_FALSE(d.fields[std::size_t(k)]) << k;
    closeDialog();

    click(50, 39);
    d = dialog();
    ASSERT_TRUE(d.open);
    // Column 1 holds packed fields. Each comes back as its own dialog field, and an empty third
    // field stays present as "".
    EXPECT_EQ((std::vector<int>{d.mode, d.index, d.limit}), (std::vector<int>{56, 0, 7}));
    EXPECT_EQ(d.fields[0], std::optional<std::string>(kntext(u8"一")));
    EXPECT_EQ(d.fields[1], std::optional<std::string>("two"));
    EXPECT_EQ(d.fields[2], std::optional<std::string>(""));
    EXPECT_FALSE(d.fields[3]);
    EXPECT_FALSE(d.fields[4]);
    closeDialog();

    click(100, 225); // the text of special move 2
    d = dialog();
    ASSERT_TRUE(d.open);
    EXPECT_EQ((std::vector<int>{d.mode, d.index, d.limit}), (std::vector<int>{72, 3, 20}));
    EXPECT_EQ(d.fields[0], std::optional<std::string>("boom"));
    typeInDialog(0, "bang");
    confirmDialog();
    // Only the text after the three header bytes is replaced.
    EXPECT_EQ(column(3), bytesOf({1, 2, 3}) + "bang") << "the header bytes survive";

    click(300, 45); // state text 1
    d = dialog();
    ASSERT_TRUE(d.open);
    EXPECT_EQ((std::vector<int>{d.mode, d.index, d.limit}), (std::vector<int>{69, 5, 7}));
    EXPECT_EQ(d.fields[0], std::optional<std::string>("hale"));
    closeDialog();
    click(300, 115);
    // The state text at (300, 115) opens index 8 instead of 5.
    EXPECT_EQ(dialog().index, 8);
}

TEST_F(CompanionForm, OnlyTheCompanionsGroupShowsAForm)
{
    // Groups 0 and 2 show no form, so presses on number or text fields neither change the record
    // nor open the dialog.
    for (int group : {0, 2}) {
        m.pal(3) = group;
        const std::vector<std::string> before = record();
        click(50, 50);
        click(10, 10);
        EXPECT_EQ(record(), before);
        EXPECT_FALSE(dialog().open);
    }
}

// A foreign file may leave a companion's numbers short: the stepped byte lands
// where the form reads it.
TEST_F(CompanionForm, AShortRecordIsFilledUpToTheSteppedByte)
{
    column(9) = bytesOf({1, 2, 3});
    click(150, 45); // behaviour at death, byte 11
    // Bytes 4 to 10 are filled with 0 and byte 11 steps from 0 to 1.
    EXPECT_EQ(valuesOf(column(9)), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 1}));
    column(4) = std::string();
    click(200, 245); // move 3's sound, byte 2
    // An empty column grows to two bytes: a filler 0, then the stepped 1.
    EXPECT_EQ(valuesOf(column(4)), (std::vector<int>{0, 1}));
}

// ---------------------------------------------------------------- scenario item list

class ScenarioItems : public LeftAreaClicks {
protected:
    ScenarioItems()
    {
        enter(ScreenMode::ScenarioItemsMode);
        // Every third slot from 0 to 198 gets a record: three bytes, eleven zero bytes, then
        // packed text fields.
        for (int s = 0; s < 200; s += 3)
            m.mitem(s) = bytesOf({1, 0, 50}) + std::string(11, '\0') + packFields({"item", "note"});
    }
};

TEST_F(ScenarioItems, TheArrowsTurnThePagesRound)
{
    // (30, 400) steps back, so page 0 wraps to 7. (53, 448) steps forward, so 7 wraps to 0.
    click(30, 400);
    EXPECT_EQ(m.pal(2), 7);
    click(53, 448);
    EXPECT_EQ(m.pal(2), 0);
    // Eight forward presses come back to page 0, so the list has eight pages.
    for (int k = 0; k < 8; ++k)
        click(40, 430);
    EXPECT_EQ(m.pal(2), 0);
    for (const QPoint& p : {QPoint(40, 424), QPoint(54, 410), QPoint(29, 430), QPoint(40, 449)}) {
        click(p.x(), p.y());
        EXPECT_EQ(m.pal(2), 0) << p.x() << "," << p.y();
    }
    // Modifiers do not matter on the arrows.
    w.desktop.shift = true;
    click(40, 430);
    w.desktop.shift = false;
    w.desktop.option = true;
    click(40, 430);
    w.desktop.option = false;
    rightClick(40, 430);
    // The Shift, Option and right presses each step forward once: 3 pages from 0.
    EXPECT_EQ(m.pal(2), 3);
    // td(1) 0 means no pop-up opened from the arrows.
    EXPECT_EQ(m.td(1), 0);
}

TEST_F(ScenarioItems, ARowOpensThePickerForItsSlot)
{
    m.pal(2) = 2;
    // Rows are 15 pixels high from y 18. This press is row 7 of page 2.
    click(100, 18 + 15 * 7 + 3);
    EXPECT_EQ(m.td(2), 7) << "the row, not the slot";
    // awn(6) goes from 3005 on row 0 to 3005 + 105 on row 7.
    EXPECT_EQ(popupBox(), (std::vector<int>{124, 150, 13, 490, 490, 3005 + 105}));
    closePopup(m);
    m.pal(2) = 0;
    rightClick(5, 18);
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(popupBox(), (std::vector<int>{124, 150, 13, 490, 490, 3005}));
    closePopup(m);
    // y 392 is the last pixel of row 24, the last row of a page. With 25 rows × 8 pages the list
    // holds 200 slots.
    click(404, 392);
    EXPECT_EQ(m.td(2), 24);
    closePopup(m);
    // Points one pixel past the rows' band (x 5 to 404, y 18 to 392) open nothing.
    for (const QPoint& p : {QPoint(4, 100), QPoint(405, 100), QPoint(100, 17), QPoint(100, 393)}) {
        click(p.x(), p.y());
        EXPECT_EQ(m.td(1), 0) << p.x() << "," << p.y();
    }
}

TEST_F(ScenarioItems, OptionShowsTheItemCardAndShiftEmptiesTheSlot)
{
    m.mitem(199) = m.mitem(196) = m.mitem(0);
    m.mitem(198).clear();
    m.pal(2) = 7;
    w.desktop.option = true;
    w.desktop.shift = true;
    // Page 7 row 24 is slot 7 × 25 + 24 = 199. With Option held, Shift does not empty it; the item
    // card opens instead.
    click(100, 18 + 15 * 24); // slot 199: filled
    EXPECT_EQ(m.td(2), 24);
    EXPECT_EQ(popupBox(), (std::vector<int>{132, 150, 373, 350, 240, 3005})) << "not moved to fit";
    EXPECT_FALSE(m.mitem(199).empty());
    closePopup(m);
    // Option on an empty slot opens no card.
    click(100, 18 + 15 * 23); // slot 198: empty
    EXPECT_EQ(m.td(1), 0);
    EXPECT_TRUE(m.mitem(198).empty());
    w.desktop.option = false;
    const std::string kept = m.mitem(196);
    // Shift alone empties slot 199 and leaves the copy in slot 196 untouched.
    click(100, 18 + 15 * 24);
    EXPECT_TRUE(m.mitem(199).empty());
    EXPECT_EQ(m.mitem(196), kept);
    EXPECT_EQ(m.td(1), 0);
    click(100, 18 + 15 * 24);
    EXPECT_TRUE(m.mitem(199).empty());
    w.desktop.shift = false;
    m.pal(2) = 0;
    w.desktop.option = true;
    click(100, 20);
    // On row 0 the card sits at y 13 instead of 373, so its place follows the row.
    EXPECT_EQ(popupBox(), (std::vector<int>{132, 150, 13, 350, 240, 3005}));
    w.desktop.option = false;
}

// ---------------------------------------------------------------- item catalogue lists

class CatalogueItems : public LeftAreaClicks {
protected:
    CatalogueItems() { enter(ScreenMode::ItemCatalogueMode); }
    // Kind, page, row and icon, read together as the current item.
    std::vector<int> selection() const { return {m.pal(0), m.pal(1), m.pal(2), m.pal(3)}; }
};

TEST_F(CatalogueItems, RowsTabsAndPageButtonsChooseTheCurrentItem)
{
    // A newly entered catalogue starts on kind 0, page 0, row 0, icon 1.
    ASSERT_EQ(selection(), (std::vector<int>{0, 0, 0, 1}));
    struct Case {
        int x, y;
        std::vector<int> expected; // after the press, from kind 2, page 1, row 5, icon 0
    };
    // Rows run 15 pixels apart from y 20 across x 0 to 199, tabs sit near y 425 to 439, and page
    // buttons near y 455 to 469. Points just past them change nothing. The tab for kind 0 also
    // sets icon 1.
    const Case cases[] = {
        {0, 20, {2, 1, 0, 0}},   {199, 394, {2, 1, 24, 0}}, {50, 34, {2, 1, 0, 0}},  {50, 35, {2, 1, 1, 0}},
        {200, 100, {2, 1, 5, 0}}, {50, 19, {2, 1, 5, 0}},  {50, 395, {2, 1, 5, 0}}, {279, 430, {6, 1, 5, 0}},
        {280, 430, {2, 1, 5, 0}}, {10, 425, {0, 1, 5, 1}},  {45, 439, {1, 1, 5, 0}}, {69, 455, {2, 0, 5, 0}},
        {70, 469, {2, 1, 5, 0}},  {279, 460, {2, 3, 5, 0}}, {100, 454, {2, 1, 5, 0}}, {100, 470, {2, 1, 5, 0}},
        {300, 460, {2, 1, 5, 0}},
    };
    // Both catalogue screens, every case, and no modifier, Shift or Option, each run from the same
    // starting selection.
    for (ScreenMode mode : {ScreenMode::ItemCatalogueMode, ScreenMode::ItemDatabaseMode})
        for (const Case& c : cases)
            for (int modifier = 0; modifier < 3; ++modifier) {
                enter(mode);
                m.pal(0) = 2;
                m.pal(1) = 1;
                m.pal(2) = 5;
                m.pal(3) = 0;
                w.desktop.shift = modifier == 1;
                w.desktop.option = modifier == 2;
                click(c.x, c.y);
                w.desktop.shift = w.desktop.option = false;
                EXPECT_EQ(selection(), c.expected) << c.x << "," << c.y << " modifier " << modifier;
                // No press in this area opens a pop-up.
                EXPECT_EQ(m.td(1), 0);
            }
}

TEST_F(CatalogueItems, AContextualPressOnACatalogueRowOpensTheItemCopy)
{
    m.pal(2) = 9;
    m.td(3) = 2;
    // (120, 65) is row (65 − 20) / 15 = 3. The item copy pop-up 137 opens with td(2) 3, and td(3)
    // resets to 0.
    rightClick(120, 65);
    EXPECT_EQ(popupBox(), (std::vector<int>{137, 150, 13, 490, 490, 3050}));
    EXPECT_EQ(m.td(2), 3);
    EXPECT_EQ(m.td(3), 0);
    EXPECT_EQ(m.pal(2), 9) << "the current row stays";
    closePopup(m);
    click(120, 65, Qt::ControlModifier);
    EXPECT_EQ(m.td(1), 137) << "Control counts as contextual";
    closePopup(m);
    rightClick(10, 430);
    EXPECT_EQ(m.td(1), 0) << "a contextual press on a tab acts as a plain one";
    EXPECT_EQ(m.pal(0), 0);

    enter(ScreenMode::ItemDatabaseMode);
    rightClick(120, 65);
    // The library screen opens nothing, but the press still selects row 3.
    EXPECT_EQ(m.td(1), 0) << "the library screen opens nothing";
    EXPECT_EQ(m.pal(2), 3);
}

} // namespace
