// The object sheet pickers and the movie move pickers: what each shows, what
// a press on a cell writes, the page buttons, misses beside the icons,
// Return and the cancel.

#include "popups/chip_popup_fixture.h"

#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <string>

namespace {

class ObjectAndMovePickers : public ChipPopupTest {};

TEST_F(ObjectAndMovePickers, TheObjectSheetShowsAPageAndTwoPageButtons)
{
    m.td(2) = kElement;
    open(PopupKind::ObjectSheetPopup, 220, 70, 30);
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 0, 480, 120, 5, 5, true));
    EXPECT_TRUE(pieceAt(GFiroiroBuffer, 120, 24, 24, 24, 5, 130, false));
    EXPECT_TRUE(pieceAt(GFiroiroBuffer, 168, 24, 24, 24, 53, 130, false));
    EXPECT_TRUE(blankAt(29, 130, 24, 24)) << "no other button";
    EXPECT_TRUE(blankAt(77, 130, 400, 24)) << "no page number";

    press(58, 135); // previous page: 12
    EXPECT_EQ(m.awn(4), 12);
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 24 * 60, 480, 96, 5, 5, true));
    EXPECT_TRUE(blankAt(5, 101, 480, 24));
    press(10, 135);
    EXPECT_EQ(m.awn(4), 0) << "after page 12 comes page 0";
    press(10, 135);
    press(10, 135);
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 240, 480, 120, 5, 5, true));
}

TEST_F(ObjectAndMovePickers, AnObjectGoesIntoTheElementOrTheStageCell)
{
    const std::string head = oneByte(7) + oneByte(0) + oneByte(4) + oneByte(5);
    m.evea(kElement) = head + std::string(2, '\0') + "tail";
    m.td(2) = kElement;
    open(PopupKind::ObjectSheetPopup, 220, 70, 30);
    press(5 + 24 * 15, 5 + 24 * 3); // cell 75: refused
    EXPECT_EQ(m.td(1), 111);
    press(10, 135);
    press(10, 135);
    press(5 + 24 * 5 + 3, 5 + 24 * 3 + 3); // page 2, cell 265: code 266
    EXPECT_EQ(m.evea(kElement), head + oneByte(1) + oneByte(11) + "tail");
    EXPECT_EQ(m.td(1), 0);

    m.td(2) = kElement;
    m.evea(kElement) = head + std::string(2, '\0');
    open(PopupKind::ObjectSheetPopup, 220, 70, 30);
    press(5 + 24 * 18, 5 + 24 * 3); // cell 78: code 79
    EXPECT_EQ(m.evea(kElement), head + oneByte(0) + oneByte(79));

    m.td(2) = 704; // stage cell (4, 7)
    open(PopupKind::ObjectSheetMoviePopup, 53, 202, 2053);
    press(10, 135);
    press(10, 135);
    press(10, 135);
    press(5 + 24 * 19 + 23, 5 + 23); // page 3, cell 319: code 320
    EXPECT_EQ(m.miti(4, 7), 321) << "object code + 1: 0 and 1 are the stage's own";
}

// Each move picker shows a block of 24-pixel cells of its sheet, cell by
// cell at (5, 5), in a box five pixels wider and taller on every side.
TEST_F(ObjectAndMovePickers, TheMovePickersShowTheirIcons)
{
    constexpr int kIcon = 24;
    struct Case {
        PopupKind kind;
        int sheet;
        int column; // the block's first cell on the sheet
        int row;
        int columns; // the block's size in cells
        int rows;
    };
    const Case cases[] = {
        {PopupKind::ActorMovePopup, GFmvcBuffer, 0, 0, 9, 5},  // the 9 × 5 actor actions
        {PopupKind::ViewScrollPopup, GFmvcBuffer, 1, 1, 4, 1}, // four view scrolls
        {PopupKind::MoveFlagPopup, GFmovdBuffer, 0, 1, 3, 1},  // three flags
    };
    for (const Case& c : cases) {
        m.td(2) = 3;
        open(c.kind, 100, 400, 1005);
        EXPECT_EQ(m.awn(2), kIcon * c.columns + 10) << int(c.kind);
        EXPECT_EQ(m.awn(3), kIcon * c.rows + 10) << int(c.kind);
        for (int r = 0; r < c.rows; ++r)
            for (int k = 0; k < c.columns; ++k)
                EXPECT_TRUE(pieceAt(c.sheet, kIcon * (c.column + k), kIcon * (c.row + r), kIcon, kIcon, 5 + kIcon * k,
                                    5 + kIcon * r, true))
                    << int(c.kind) << ": cell " << k << ", " << r;
        EXPECT_TRUE(blankAt(5 + kIcon * c.columns, 5, 5, kIcon * c.rows)) << "frame only right of the icons";
        press(-1, 0);
    }
}

TEST_F(ObjectAndMovePickers, AMovePickerStoresTheIconsValueFromOne)
{
    struct Case {
        PopupKind kind;
        int actor;
        int x;
        int y;
        int column;
        int row;
        int value; // 0: the press picks nothing
    };
    const Case cases[] = {
        {PopupKind::ActorMovePopup, 5, 5 + 24 * 3, 5 + 24 * 2, 5, 0, 22},  // spin left and move left
        {PopupKind::ActorMovePopup, 29, 220, 124, 29, 0, 45},               // the last icon
        {PopupKind::ActorMovePopup, 0, 221, 50, 0, 0, 0},                   // right of the icons
        {PopupKind::ViewScrollPopup, 0, 100, 10, 30, 0, 4},
        {PopupKind::ViewScrollPopup, 0, 103, 10, 30, 0, 0},
        {PopupKind::ViewScrollPopup, 0, 5, 28, 30, 0, 1},
        {PopupKind::MoveFlagPopup, 0, 76, 10, 30, 1, 3},
        {PopupKind::MoveFlagPopup, 0, 79, 10, 30, 1, 0},
    };
    for (const Case& c : cases) {
        m.miti(c.column, c.row) = 0;
        m.td(2) = c.actor;
        open(c.kind, 100, 400, 1005);
        press(c.x, c.y);
        EXPECT_EQ(m.miti(c.column, c.row), c.value) << int(c.kind) << " at " << c.x;
        EXPECT_EQ(m.td(1), c.value ? 0 : int(c.kind));
        pressReturn();
        EXPECT_EQ(m.td(1), c.value ? 0 : int(c.kind)) << "Return picks nothing";
        if (m.td(1))
            press(m.awn(2), 0);
    }
}

TEST_F(ObjectAndMovePickers, ACancelWritesNothing)
{
    m.evea(kElement) = oneByte(7) + std::string(5, char(3));
    m.td(2) = kElement;
    open(PopupKind::ObjectSheetPopup, 220, 70, 30);
    pressReturn();
    press(300, 150);
    EXPECT_EQ(m.td(1), 111);
    press(300, 160);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kElement), oneByte(7) + std::string(5, char(3)));
}

} // namespace
