// The map location pickers: the map, its bar, the read-out and the picked
// cell; picks, scrolls with a held contextual press, the map bar, "enter" and
// Return with the map's size checked, and the view given back at the close.

#include "popups/chip_popup_fixture.h"

#include "app/frame.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <QTest>

#include <string>

namespace {

// Fixture for the map location pickers: maps 1 and 3 get a test pattern, and the main view is set
// to map 0 at origin (4, 6) on page 1, the values the closing tests expect back.
class MapLocationPickers : public ChipPopupTest {
protected:
    MapLocationPickers()
    {
        paintTestMap(1, 0, 1);
        paintTestMap(3, 0, 1);
        m.mxy(0) = 0;
        m.mxy(1) = 4;
        m.mxy(2) = 6;
        m.mxy(5) = 1;
    }

    // Opens a picker on element `kElement` as the element editor does: the
    // pop-up first, then the map, the picked cell and the view around it.
    void openPicker(PopupKind kind, int mapByte, int columnByte)
    {
        // byteAt counts bytes from 1, so mapByte 2 and columnByte 3 read the second, third and
        // fourth bytes of a record.
        const std::string& r = m.evea(kElement);
        m.td(2) = kElement;
        open(kind, 190, 50, 20);
        // The same-map picker keeps the map the main view already shows instead of reading it from
        // the record.
        if (kind != PopupKind::SameMapLocationPopup)
            m.mxy(0) = byteAt(r, mapByte);
        m.td(3) = byteAt(r, columnByte);
        m.td(4) = byteAt(r, columnByte + 1);
        // The origin is set nine cells up and to the left so the picked cell lands in view cell
        // (9, 9); for example, column 10 and row 12 give origin (1, 3).
        m.mxy(1) = m.td(3) - 9;
        m.mxy(2) = m.td(4) - 9;
        fnrver(m); // as the shell does after the opener's click
    }
    // A contextual press in the map, Shift held when `ten`, a few ticks after
    // the last one.
    void scrollAt(int x, int y, bool ten)
    {
        w.desktop.tickCount += 10;
        w.desktop.shift = ten;
        contextPress(x, y);
        // Shift is dropped straight after the press, so later presses scroll one cell unless asked
        // otherwise.
        w.desktop.shift = false;
    }
    void pressEnter() { press(380, 515); }
    // Whether view cell (c, r) of the picker's map shows map cell (mx, my) at
    // zoom 0 (white is see-through in the pop-up's layer).
    bool viewCellShows(int c, int r, int mx, int my)
    {
        // Builds the expected 24-pixel cell from both layers of the map the picker shows, mxy(0);
        // pixels are compared only where that cell is not white.
        const QImage expected = viewCell(m.mapd(m.mxy(0), mx, my), m.mapd5(m.mxy(0), mx, my), 0, 1);
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < 24; ++i)
                if (expected.pixel(i, j) != kWhite && px(5 + 24 * c + i, 5 + 24 * r + j) != expected.pixel(i, j))
                    return false;
        return true;
    }
    // Whether map button `map` of the bar is crossed out.
    bool crossedOut(int map) { return px(15 + 30 * map + 10, 495 + 10) == kBlack && px(45 + 30 * map - 10, 505) == kBlack; }
};

TEST_F(MapLocationPickers, ShowsTheStoredPlaceOnItsMapWithTheReadOut)
{
    m.evea(kElement) = oneByte(0) + oneByte(1) + oneByte(10) + oneByte(12) + oneByte(0) + oneByte(0);
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    ASSERT_EQ(m.td(1), 24);
    // Column 10 and row 12, each minus 9, give the origin (1, 3), so view cell (19, 19) shows map
    // cell (20, 22).
    EXPECT_EQ(m.mxy(1), 1);
    EXPECT_EQ(m.mxy(2), 3);
    EXPECT_TRUE(viewCellShows(0, 0, 1, 3));
    EXPECT_TRUE(viewCellShows(19, 19, 20, 22));
    EXPECT_TRUE(outlineAt(5 + 24 * 9, 5 + 24 * 9, 24, 24, kRed)) << "the picked cell (10, 12)";
    EXPECT_TRUE(outlineAt(15 + 30, 495, 30, 30, kRed)) << "map 1's button";
    EXPECT_TRUE(textAt(kntext(u8"MAP") + "1", 340, 500));
    EXPECT_TRUE(textAt(kntext(u8"X軸") + "10", 380, 500));
    EXPECT_TRUE(textAt(kntext(u8"Y軸") + "12", 430, 500));
    EXPECT_TRUE(outlineAt(370, 510, 50, 20));
    EXPECT_TRUE(textAt(u8"enter", 380, 525));
    EXPECT_TRUE(filledAt(335, 502, 30, 23, kGrey)) << "the look tool is covered (the read-out runs over its top)";
    for (int map = 0; map < 5; ++map)
        EXPECT_FALSE(crossedOut(map)) << map;
}

TEST_F(MapLocationPickers, ThePickersThatKeepTheirMapCrossOutTheOthers)
{
    m.mxy(0) = 2;
    m.evea(kElement) = oneByte(5) + oneByte(2) + oneByte(10) + oneByte(12);
    // The record's map byte is ignored for this kind, and the main view's map 2 is kept.
    openPicker(PopupKind::SameMapLocationPopup, 2, 3);
    for (int map = 0; map < 5; ++map)
        EXPECT_EQ(crossedOut(map), map != 2) << map;
    // A press on map 4's button still leaves map 2.
    press(15 + 30 * 4 + 5, 500);
    EXPECT_EQ(m.mxy(0), 2) << "the map buttons are inert";
}

TEST_F(MapLocationPickers, ReturnAtOnceWritesTheStoredPlaceBackAndClosesGivingTheViewBack)
{
    const std::string record = oneByte(0) + oneByte(1) + oneByte(10) + oneByte(12) + oneByte(3) + oneByte(4);
    m.evea(kElement) = record;
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    // Return before any pick writes the stored map and place back unchanged and restores the main
    // view saved before opening.
    pressReturn();
    EXPECT_EQ(m.evea(kElement), record);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.awn(0), 0);
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(1), 4);
    EXPECT_EQ(m.mxy(2), 6);
}

TEST_F(MapLocationPickers, APickAfterScrollingIsCheckedAgainstTheMapShown)
{
    m.evea(kElement) = oneByte(7) + oneByte(1) + oneByte(10) + oneByte(12) + oneByte(0) + oneByte(9);
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    // Map buttons are 30 pixels wide from x 15, so x 110 hits map 3.
    press(15 + 90 + 5, 500); // map 3
    EXPECT_EQ(m.mxy(0), 3);
    scrollAt(470, 240, true); // right, ten cells
    scrollAt(470, 240, true);
    // Two ten-cell scrolls from origin 1 give 21.
    EXPECT_EQ(m.mxy(1), 21);
    EXPECT_TRUE(viewCellShows(0, 0, 21, 3));
    // View cell (19, 2) on origin (21, 3) is map cell (40, 5).
    press(5 + 24 * 19 + 3, 5 + 24 * 2 + 3);
    EXPECT_EQ(m.td(3), 40);
    EXPECT_EQ(m.td(4), 5);
    EXPECT_TRUE(textAt(kntext(u8"X軸") + "40", 380, 500));
    const int beeps = w.desktop.beeps;
    pressEnter();
    EXPECT_EQ(w.desktop.beeps, beeps + 1) << "column 40 lies outside a map of 30";
    EXPECT_EQ(m.td(1), 24);
    // x 10 is on the view's left side, so the scroll goes left; without Shift it moves one cell.
    scrollAt(10, 240, false); // left, one cell
    EXPECT_EQ(m.mxy(1), 20);
    press(5 + 3, 5 + 24 * 2 + 3);
    pressEnter();
    // The map goes into byte 2 and the place into bytes 3 and 4; bytes 1, 5 and 6 keep 7, 0 and 9.
    EXPECT_EQ(m.evea(kElement), oneByte(7) + oneByte(3) + oneByte(20) + oneByte(5) + oneByte(0) + oneByte(9));
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mxy(0), 0) << "the main view is as it was";
    EXPECT_EQ(m.mxy(1), 4);
}

TEST_F(MapLocationPickers, TheEventMoveDestinationGoesIntoBytesSixToEight)
{
    const std::string head = oneByte(30) + oneByte(0) + oneByte(1) + oneByte(17) + oneByte(2);
    m.evea(kElement) = head + oneByte(1) + oneByte(10) + oneByte(12);
    // The map is in byte 6, and the column and row are in bytes 7 and 8; bytes 1 to 5 must survive
    // the write.
    openPicker(PopupKind::SameMapLocationAt6Popup, 6, 7);
    EXPECT_EQ(m.mxy(0), 1);
    // View cell (3, 4) on origin (1, 3) is map cell (4, 7).
    press(5 + 24 * 3, 5 + 24 * 4);
    pressEnter();
    EXPECT_EQ(m.evea(kElement), head + oneByte(1) + oneByte(4) + oneByte(7));
}

TEST_F(MapLocationPickers, PlacesOutsideTheMapAndMapsNoMapHasAreRefusedWithTheBeep)
{
    const std::string record = oneByte(0) + oneByte(1) + oneByte(0) + oneByte(0);
    m.evea(kElement) = record;
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    // Column 0 minus 9 gives origin -9, so the view's first nine columns and rows lie outside the
    // map.
    EXPECT_EQ(m.mxy(1), -9);
    press(5, 5);
    EXPECT_EQ(m.td(3), -9);
    EXPECT_EQ(m.td(4), -9);
    EXPECT_TRUE(textAt(kntext(u8"X軸") + "-9", 380, 500));
    EXPECT_TRUE(outlineAt(5, 5, 24, 24, kRed)) << "framed among the outside chips";
    const int beeps = w.desktop.beeps;
    // The place (-9, -9) is refused with one beep: the record is untouched and the picker stays
    // open.
    pressReturn();
    EXPECT_EQ(w.desktop.beeps, beeps + 1);
    EXPECT_EQ(m.evea(kElement), record);
    EXPECT_EQ(m.td(1), 24);
    // A press left of the window closes the picker before the next open.
    press(-5, 100);

    // A record naming map 7: no map is shown, and "enter" beeps.
    m.evea(kElement) = oneByte(0) + oneByte(7) + oneByte(3) + oneByte(3);
    // There is no map 7, so the view stays blank, and a pick there followed by enter only beeps.
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    EXPECT_TRUE(blankAt(5, 5, 480, 480));
    EXPECT_TRUE(outlineAt(370, 510, 50, 20));
    press(100, 100);
    pressEnter();
    EXPECT_EQ(w.desktop.beeps, beeps + 2);
    EXPECT_EQ(m.evea(kElement), oneByte(0) + oneByte(7) + oneByte(3) + oneByte(3));
}

TEST_F(MapLocationPickers, ZoomAndScrollInsideLastOnlyUntilACancel)
{
    const std::string record = oneByte(0) + oneByte(1) + oneByte(10) + oneByte(12);
    m.evea(kElement) = record;
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    // The zoom button sets mxy(6) to 1 and halves cells to 12 pixels, so view cell (3, 2) on
    // origin (1, 3) picks column 4.
    press(300, 500); // zoom
    EXPECT_EQ(m.mxy(6), 1);
    press(5 + 12 * 3, 5 + 12 * 2);
    EXPECT_EQ(m.td(3), 4);
    EXPECT_TRUE(outlineAt(5 + 12 * 3, 5 + 12 * 2, 12, 12, kRed)) << "a 12-pixel frame at zoom 1";
    // A press just right of the window's width cancels: the record is kept, and zoom, map and
    // origin return to what they were before opening.
    press(m.awn(2) + 3, 10);
    EXPECT_EQ(m.evea(kElement), record);
    EXPECT_EQ(m.mxy(6), 0);
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(1), 4);
    EXPECT_EQ(m.mxy(2), 6);
}

TEST_F(MapLocationPickers, AHeldContextualPressKeepsScrollingWithoutComposingTheFrame)
{
    m.evea(kElement) = oneByte(0) + oneByte(1) + oneByte(30) + oneByte(30);
    openPicker(PopupKind::MapLocationPopup, 2, 3);
    // The place (30, 30) gives origin (21, 21).
    ASSERT_EQ(m.mxy(2), 21);
    const std::size_t before = w.desktop.refreshes.size();
    const QPoint at(cornerX + 5 + 240, cornerY + 5 + 10); // the upper triangle
    w.desktop.tickCount += 10;
    // This Control-held press lies in the view's upper triangle and scrolls up one row at once.
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_EQ(m.mxy(2), 20);
    // Each move four ticks later, with the button still down, scrolls one more row: 19, 18, 17.
    for (int step = 1; step <= 3; ++step) {
        w.desktop.tickCount += 4;
        QTest::mouseMove(canvas(), at + QPoint(step, 0));
        EXPECT_EQ(m.mxy(2), 20 - step) << step;
    }
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_FALSE(frameComposedSince(before)) << "the scrolls are handled";
    // After four scrolls up, the origin row is 17, so view cell (0, 0) shows map cell (21, 17).
    EXPECT_TRUE(viewCellShows(0, 0, 21, 17)) << "the canvas's copy shows the scrolled map";
}

} // namespace
