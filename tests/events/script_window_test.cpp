// The script editor in the real main window under the offscreen platform:
// presses on the canvas go through the shell's routing (contextual for the
// secondary button) to the real event-chip palette and the real script area
// of the main panel, the frame is composed after each, and pop-ups opened by
// the editor take the next press.

#include "events/events_fixture.h"

#include "app/startup.h"
#include "qt/entry_window.h"
#include "qt/main_window.h"
#include "state/popup_kinds.h"
#include "state/screen_modes.h"
#include "state/selected_event.h"

#include <QTest>

namespace {

class ScriptWindowTest : public ::testing::Test {
protected:
    ~ScriptWindowTest() override { cancelDialog(w.desktop); }

    void SetUp() override
    {
        w.desktop.realEntryWindow = Window2::instance();
        window.show();
        Event_Open(m);
        click(300, 200); // past the title screen
    }

    QWidget* canvas() { return window.MAP(); }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(canvas(), button, {}, QPoint(x, y));
    }
    // Palette cell c of the two script screens.
    void pickCell(int c) { click(30 * (c % 16) + 15, 530 + 30 * (c / 16) + 15); }
    // The palette cell of an element type: types 0..31 from cell 32 on,
    // types 42..47 from cell 25 on; types 40 and 41 have none (-1).
    static int elementCell(int type)
    {
        if (type <= 31)
            return type + 32;
        return type >= 42 ? type - 17 : -1;
    }
    // Chooses map event `number` of `area` on the map events page: the
    // area box, the list page, then the row.
    void chooseMapEvent(int area, int number)
    {
        click(480 + 30 + 15 * area + 7, 57);
        click(480 + 15 * (number / 10 % 10) + 7, 70 + 15 * (number / 100) + 7);
        click(480 + 100, 100 + 35 * (number % 10) + 10);
    }
    // Chooses row `row` of group `group` on the special events page.
    void chooseSpecialEvent(int group, int row)
    {
        click(480 + 50 * group + 25, 60);
        click(480 + 75, 125 + 30 * row + 10);
    }
    // The page buttons under the lines.
    void pageForward() { click(480 + 160, 390); }
    void pageBack() { click(480 + 170, 365); }
    // The icon of row r, and the banner of row r at banner x.
    void pressIcon(int r, Qt::MouseButton button = Qt::LeftButton) { click(480 + 185, 60 + 30 * r + 5, button); }
    void pressBanner(int r, int x, bool upper = true, Qt::MouseButton button = Qt::LeftButton)
    {
        click(480 + 200 + x, 60 + 30 * r + (upper ? 5 : 20), button);
    }
    std::string& script() { return *currentEventScript(m); }

    TestWorld w;
    MAIN& m = *w.m;
    MainWindow window{m};
};

// Palette cells and what a line inserted from each holds first: commands
// 0..18, 20, 21, element types 0..31 from cell 32 on, and types 42..47 from
// cell 25 on.
struct Insertion {
    int cell;
    int first; // the line's first byte for a command, the record's type for an element
};
std::vector<Insertion> everyInsertion()
{
    std::vector<Insertion> all;
    for (int c = 0; c <= 21; ++c)
        if (c != 19)
            all.push_back({c, 100 + c});
    for (int c = 32; c <= 63; ++c)
        all.push_back({c, c - 32});
    for (int c = 25; c <= 30; ++c)
        all.push_back({c, c + 17});
    return all;
}

TEST_F(ScriptWindowTest, EveryCommandAndElementTypeIsInsertedFromThePaletteInBothScreens)
{
    for (ScreenMode mode : {ScreenMode::MapEventsMode, ScreenMode::SpecialEventsMode}) {
        fnmausmainsb(m, mode);
        if (mode == ScreenMode::MapEventsMode) {
            m.mxy(0) = 1;
            chooseMapEvent(2, 45);
        } else {
            chooseSpecialEvent(2, 3);
        }
        int lines = 0;
        for (const Insertion& i : everyInsertion()) {
            pickCell(i.cell);
            ASSERT_EQ(m.pal(0), i.cell < 25 || i.cell > 30 ? i.cell : i.cell + 49);
            if (lines > 0 && lines % 10 == 0)
                pageForward();
            ASSERT_EQ(m.pal(5), lines / 10);
            pressIcon(9); // below the last line: appended
            ++lines;
            ASSERT_EQ(byteAt(script(), 1), lines) << "cell " << i.cell;
            const int c = byteAt(script(), 2 * lines), p = byteAt(script(), 2 * lines + 1);
            if (i.first >= 100) {
                EXPECT_EQ(c, i.first);
                EXPECT_EQ(p, i.first == 103 ? 100 : 0);
            } else {
                EXPECT_EQ(byteAt(m.evea(c * 255 + p), 1), i.first) << "cell " << i.cell;
            }
        }
        EXPECT_EQ(byteLength(script()), 1 + 2 * lines);
    }
    EXPECT_EQ(&script(), &m.tev(23));
    EXPECT_EQ(byteAt(m.midc(1, 2, 45), 1), 59);
    EXPECT_EQ(fnevst2(m, 1), 10000 - 2 * 38);
}

TEST_F(ScriptWindowTest, PagesTurnWithTheTwoButtons)
{
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    for (int i = 0; i < 12; ++i)
        pageForward();
    EXPECT_EQ(m.pal(5), 9);
    pageBack();
    EXPECT_EQ(m.pal(5), 8);
}

TEST_F(ScriptWindowTest, DeletionsWithAndWithoutUpkeepAndTheRefusedOne)
{
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    // Lines: 0 go to line 3, 1 a condition naming line 3, 2 and 3 page changes.
    m.evea(40) = bytesOf({17, 3, 100, 0});
    script() = scriptOf({command(103, 3), element(40), command(101, 0), command(101, 1)});
    pickCell(31);
    pressIcon(3, Qt::RightButton);
    EXPECT_EQ(m.td(1), int(PopupKind::DeleteRefusedPopup)) << "line 3 is named";
    EXPECT_EQ(byteAt(script(), 1), 4);
    click(10, 10); // outside the pop-up: it closes
    EXPECT_EQ(m.td(1), 0);

    pressIcon(2, Qt::RightButton);
    EXPECT_EQ(script(), scriptOf({command(103, 2), element(40), command(101, 1)})) << "the targets moved";
    EXPECT_EQ(m.evea(40), bytesOf({17, 2, 100, 0}));

    pressIcon(0);
    EXPECT_EQ(script(), scriptOf({element(40), command(101, 1)})) << "a plain deletion asks nothing";
    EXPECT_EQ(m.evea(40), bytesOf({17, 2, 100, 0})) << "and moves nothing";
    pressIcon(0);
    EXPECT_TRUE(m.evea(40).empty()) << "the deleted element's record is free";
}

TEST_F(ScriptWindowTest, ControlParametersStepWithShiftAndContextualPresses)
{
    fnmausmainsb(m, ScreenMode::SpecialEventsMode);
    script() = scriptOf({command(112, 5), command(101, 0)});
    w.desktop.shift = true;
    pressBanner(0, 50);
    EXPECT_EQ(byteAt(script(), 3), 15);
    pressBanner(0, 50, true, Qt::RightButton);
    EXPECT_EQ(byteAt(script(), 3), 5);
    pressBanner(0, 50, true, Qt::RightButton);
    EXPECT_EQ(byteAt(script(), 3), 69);
    w.desktop.shift = false;
    pressBanner(1, 10, false, Qt::RightButton);
    EXPECT_EQ(byteAt(script(), 5), 15);
    pressBanner(0, 170, true);
    EXPECT_EQ(m.td(1), int(PopupKind::WaitForScriptPopup));
    EXPECT_EQ(m.td(3), 3);
}

// One field of each element type, through its click zone.
struct FieldEdit {
    int type;
    int x;
    int position; // the record byte that changes, or 0 for a pop-up
    int to;       // its new value, or the pop-up's kind
};

TEST_F(ScriptWindowTest, OneFieldOfEveryElementTypeIsEditedThroughItsLine)
{
    const FieldEdit edits[] = {
        {0, 40, 5, 1},    {1, 0, 0, 131},   {2, 10, 5, 1},   {4, 60, 4, 6},   {5, 60, 0, 21},
        {6, 40, 2, 1},    {7, 0, 0, 111},   {8, 70, 2, 1},   {9, 10, 4, 1},   {10, 10, 11, 1},
        {11, 9, 2, 1},    {12, 10, 2, 1},   {13, 30, 3, 1},  {14, 30, 3, 1},  {15, 0, 2, 0},
        {16, 0, 2, 0},    {17, 0, 2, 0},    {18, 0, 2, 0},   {19, 0, 2, 0},   {20, 0, 2, 0},
        {21, 0, 2, 0},    {22, 0, 2, 0},    {23, 0, 2, 0},   {24, 0, 2, 0},   {25, 0, 2, 0},
        {26, 0, 2, 0},    {27, 0, 2, 0},    {28, 0, 2, 0},   {29, 0, 2, 0},   {30, 31, 5, 1},
        {31, 0, 2, 0},    {40, 0, 2, 0},    {41, 0, 2, 0},   {42, 0, 0, 162}, {43, 0, 2, 0},
        {44, 0, 2, 0},    {45, 0, 2, 1},    {46, 60, 2, 1},
    };
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    for (const FieldEdit& e : edits) {
        SCOPED_TRACE(e.type);
        if (elementCell(e.type) >= 0) {
            pickCell(elementCell(e.type));
        } else {
            m.pal(0) = e.type + 32; // the palette offers no cell: such lines come from files
        }
        script() = "";
        pressIcon(0);
        const int slot = pairAt255(script(), 2);
        const std::string before = m.evea(slot);
        pressBanner(0, e.x);
        if (e.position > 0) {
            EXPECT_EQ(byteAt(m.evea(slot), e.position), e.to);
            EXPECT_EQ(byteLength(m.evea(slot)), byteLength(before));
        } else {
            EXPECT_EQ(m.td(1), e.to);
            click(5, 645, Qt::LeftButton); // outside: closes without writing
            EXPECT_EQ(m.td(1), 0);
            EXPECT_EQ(m.evea(slot), before);
        }
        pickCell(31);
        pressIcon(0);
        EXPECT_TRUE(m.evea(slot).empty());
    }
}

TEST_F(ScriptWindowTest, MessageAndNoticeLinesAreTypedInTheDialog)
{
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    pickCell(elementCell(3));
    pressIcon(0);
    pickCell(elementCell(47));
    pressIcon(1);
    pressBanner(0, 100);
    ASSERT_TRUE(dialogSeen());
    typeIntoDialog(w.desktop, 1, u8"二行目");
    pressDialogOK(w.desktop);
    EXPECT_EQ(valuesOf(m.evea(0)),
              valuesOf(bytesOf({3, 8}) + sjis(u8"※なし※") + bytesOf({6}) + sjis(u8"二行目") + bytesOf({0, 0, 0, 0, 0})));
    pressBanner(1, 0, false);
    ASSERT_TRUE(dialogSeen());
    typeIntoDialog(w.desktop, 0, u8"気をつけて");
    pressDialogOK(w.desktop);
    EXPECT_EQ(valuesOf(m.evea(1)), valuesOf(bytesOf({47, 10}) + sjis(u8"気をつけて") + bytesOf({0})));
}

} // namespace
