// The graphic sheet pickers: the page of the sheet shown, its caption, the
// greyed cells and the buttons; picks written where each kind was opened
// from, refusals, page and sheet turns, Return and the cancel.

#include "popups/chip_popup_fixture.h"

#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/screen_modes.h"

#include <string>

namespace {

// Fixture for the graphic sheet pickers: openPicker stores in td(2) the number that says where the
// pick is written, and the press helpers address 24-px cells from (5, 5) and four 24-px buttons
// along y 135.
class GraphicSheetPickers : public ChipPopupTest {
protected:
    // Opens `kind` beside where its openers put it.
    void openPicker(PopupKind kind, int target = kElement)
    {
        m.td(2) = target;
        open(kind, 100, 80, 30);
    }
    // Where the cell of column c, row r is pressed.
    void pressCell(int c, int r) { press(5 + 24 * c + 12, 5 + 24 * r + 12); }
    void nextPage() { press(10, 135); }
    void nextSheet() { press(34, 135); }
    void previousPage() { press(58, 135); }
    void previousSheet() { press(82, 135); }
};

TEST_F(GraphicSheetPickers, OpensOnTheFirstObjectPageWithItsCaptionAndButtons)
{
    openPicker(PopupKind::ElementGraphicPopup);
    // A page is 20 columns by 5 rows of 24-px cells, so page 0 copies the top 480 x 120 of the
    // sheet.
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 0, 480, 120, 5, 5, true)) << "rows 0..4, the window's grey through the white";
    EXPECT_TRUE(textAt(kntext(u8"動かないオブジェ(") + "1/13)", 150, 145));
    const int icons[] = {120, 144, 168, 192};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pieceAt(GFiroiroBuffer, icons[i], 24, 24, 24, 5 + 24 * i, 130, false)) << i;
}

TEST_F(GraphicSheetPickers, TheLastPagesShowWhatIsLeftOfTheirSheet)
{
    openPicker(PopupKind::ElementGraphicPopup);
    // Previous page from page 0 wraps to the last, 12, which starts at sheet row 5*12 = 60; only
    // rows 60..63 exist, so 96 px are copied and the fifth row stays blank.
    previousPage();
    EXPECT_EQ(m.awn(4), 12);
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 24 * 60, 480, 96, 5, 5, true));
    EXPECT_TRUE(blankAt(5, 101, 480, 24)) << "row 64 lies past the sheet";
    EXPECT_TRUE(textAt(kntext(u8"動かないオブジェ(") + "13/13)", 150, 145));

    nextSheet(); // moving people, page 0
    // The moving people sheet has 15 pages; page 14 starts at row 70 and holds rows 70..72,
    // leaving two blank rows.
    previousPage();
    EXPECT_EQ(m.awn(5), 1);
    EXPECT_EQ(m.awn(4), 14);
    EXPECT_TRUE(pieceAt(GFNPCdBuffer, 0, 24 * 70, 480, 72, 5, 5, true));
    EXPECT_TRUE(blankAt(5, 77, 480, 48));
    EXPECT_TRUE(textAt(kntext(u8"動く人(") + "15/15)", 150, 145));

    nextSheet();
    EXPECT_EQ(m.awn(4), 0) << "a sheet switch shows the first page";
    EXPECT_TRUE(textAt(kntext(u8"動かない人(") + "1/15)", 150, 145));
    // Sheet 2, the standing people, draws from the same buffer as sheet 1.
    EXPECT_TRUE(pieceAt(GFNPCdBuffer, 0, 0, 480, 120, 5, 5, true)) << "the same picture as the moving people";
}

TEST_F(GraphicSheetPickers, TheMovingObjectSheetGreysTheCellsNoPickerTakes)
{
    for (PopupKind kind : {PopupKind::ActorGraphicPopup, PopupKind::CompanionGraphicPopup}) {
        openPicker(kind, 0);
        // Previous sheet from sheet 0 wraps to sheet 3, the moving objects, one page of three
        // rows.
        previousSheet();
        EXPECT_EQ(m.awn(5), 3);
        EXPECT_TRUE(textAt(kntext(u8"動くオブジェ(") + "1/1)", 150, 145));
        EXPECT_TRUE(pieceAt(GFOBJ2Buffer, 0, 0, 480, 48, 5, 5, true));
        // Row 2 counts on from 1540 at column 0, so columns 0..3 are 1540..1543 and column 4 is
        // 1544; greyed cells are the ones the picker refuses.
        EXPECT_TRUE(filledAt(5, 53, 96, 24, kGrey)) << "codes 1540..1543";
        EXPECT_TRUE(pieceAt(GFOBJ2Buffer, 120, 48, 360, 24, 125, 53, true));
        EXPECT_TRUE(blankAt(5, 77, 480, 48)) << "two empty rows";
        const bool companion = kind == PopupKind::CompanionGraphicPopup;
        EXPECT_EQ(filledAt(101, 53, 24, 24, kGrey), companion) << "1544 only in the companion picker";
        nextPage();
        previousPage();
        EXPECT_EQ(m.awn(4), 0) << "one page: both buttons keep it";
        // A press outside the window cancels, so the next kind opens fresh.
        press(-1, 10); // cancel
    }
}

TEST_F(GraphicSheetPickers, ButtonsTurnPagesAndSheetsRound)
{
    // The buttons from the left: next page, next sheet, previous page,
    // previous sheet.
    constexpr int kNextPage = 10, kNextSheet = 34, kPreviousPage = 58, kPreviousSheet = 82;
    struct Case {
        int sheet;
        int page;
        int button;
        int sheetAfter;
        int pageAfter;
    };
    // Each case sets sheet and page directly and presses one button: next page past the last page
    // wraps to 0, previous page from 0 goes to the last, and a sheet change, wrapping between 0
    // and 3, resets the page to 0.
    const Case cases[] = {
        {0, 0, kPreviousPage, 0, 12}, {0, 12, kNextPage, 0, 0},     {1, 5, kNextPage, 1, 6},
        {2, 14, kNextPage, 2, 0},     {0, 7, kPreviousSheet, 3, 0}, {3, 0, kNextSheet, 0, 0},
        {1, 9, kNextSheet, 2, 0},     {2, 3, kPreviousSheet, 1, 0},
    };
    openPicker(PopupKind::ElementGraphicPopup);
    for (const Case& c : cases) {
        m.awn(5) = c.sheet;
        m.awn(4) = c.page;
        press(c.button, 135);
        EXPECT_EQ(m.awn(5), c.sheetAfter) << c.sheet << "/" << c.page;
        EXPECT_EQ(m.awn(4), c.pageAfter) << c.sheet << "/" << c.page;
        // td(1) keeps its open value after every button, so page and sheet turns never close the
        // picker.
        EXPECT_EQ(m.td(1), 2);
    }
}

TEST_F(GraphicSheetPickers, PicksGoWhereEachKindWasOpenedFrom)
{
    // A message element whose first text is 200 bytes long and second 100:
    // its face picture lies past byte 250.
    const std::string texts = oneByte(200) + std::string(200, 'a') + oneByte(100) + std::string(100, 'b') +
                              std::string(3, '\0');
    const std::string message = oneByte(3) + texts + std::string(2, '\0');
    const std::string header = oneByte(16) + std::string(4, char(100)) + texts + std::string(2, '\0');

    // Element graphic: sheet 2 (standing people), page 14, column 19, row 2.
    m.evea(kElement) = oneByte(4) + std::string(2, '\0');
    openPicker(PopupKind::ElementGraphicPopup);
    nextSheet();
    nextSheet();
    previousPage();
    // On sheet 2 page 14, cell (19, 2) is sheet row 72, column 19; the code stored is 7459, split
    // as 29*255 + 64.
    pressCell(19, 2);
    EXPECT_EQ(m.evea(kElement), oneByte(4) + oneByte(29) + oneByte(64)) << "7459 as a base-255 pair";
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.awn(0), 0);

    m.evea(kElement) = message;
    openPicker(PopupKind::MessageGraphicPopup);
    // 20*1 + 3 = 23, stored as the pair 0, 23 in place of the message element's two trailing zero
    // bytes.
    pressCell(3, 1); // object 23
    EXPECT_EQ(m.evea(kElement), oneByte(3) + texts + oneByte(0) + oneByte(23));

    m.evea(kElement) = header;
    openPicker(PopupKind::HeaderMessageGraphicPopup);
    nextSheet();
    // Moving people cell 0 is 2000 = 7*255 + 215, stored after the header's texts.
    pressCell(0, 0); // 2000
    EXPECT_EQ(m.evea(kElement), oneByte(16) + std::string(4, char(100)) + texts + oneByte(7) + oneByte(215));

    m.evea(kElement) = oneByte(30) + oneByte(1) + oneByte(2) + oneByte(3) + oneByte(3);
    openPicker(PopupKind::ElementGraphicAltPopup);
    // The alt kind appends the pair 0, 5 after the element's existing bytes.
    pressCell(5, 0);
    EXPECT_EQ(m.evea(kElement), oneByte(30) + oneByte(1) + oneByte(2) + oneByte(3) + oneByte(3) + oneByte(0) +
                                    oneByte(5));

    m.mxy(0) = 2;
    m.pal(3) = 4;
    // Cell (1, 1) is 21, written into field 0 of mida(mxy(0), pal(3), target), here mida(2, 4,
    // 130, 0).
    openPicker(PopupKind::MapEventGraphicPopup, 130);
    pressCell(1, 1);
    EXPECT_EQ(m.mida(2, 4, 130, 0), 21);

    openPicker(PopupKind::ActorGraphicPopup, 7);
    previousSheet();
    // Sheet 3 cell (4, 2) is 1544, which the actor picker takes.
    pressCell(4, 2);
    EXPECT_EQ(m.miti(7, 0), 1544) << "the invisible event is an actor's picture";

    m.npcc(3, 9) = std::string(30, char(9));
    openPicker(PopupKind::CompanionGraphicPopup, 3);
    previousSheet();
    pressCell(4, 2);
    // The companion picker ignores 1544 and stays open.
    EXPECT_EQ(m.td(1), 4) << "but not a companion's";
    pressCell(2, 0); // 1502
    // The pick replaces bytes 22 and 23 of npcc(3, 9) with the base-255 pair and keeps the other
    // 28 bytes.
    EXPECT_EQ(m.npcc(3, 9), std::string(22, char(9)) + pair255(1502) + std::string(6, char(9)));

    m.mitim.clear();
    openPicker(PopupKind::PortraitGraphicPopup, 1);
    pressCell(2, 0);
    EXPECT_EQ(m.mitim, std::string(5, '\0') + oneByte(0) + oneByte(2)) << "five empty fields, then the pair";
    m.mitim = oneByte(2) + "ab" + std::string(4, '\0') + oneByte(9) + oneByte(9) + "rest";
    openPicker(PopupKind::PortraitGraphicPopup, 1);
    pressCell(3, 0);
    // The pair after the five fields is replaced, and the bytes after it are kept.
    EXPECT_EQ(m.mitim, oneByte(2) + "ab" + std::string(4, '\0') + oneByte(0) + oneByte(3) + "rest");
}

TEST_F(GraphicSheetPickers, RefusedCellsMissesReturnAndCancelWriteNothing)
{
    m.evea(kElement) = oneByte(4) + oneByte(1) + oneByte(2);
    const std::string before = m.evea(kElement);
    openPicker(PopupKind::ElementGraphicPopup);
    nextSheet();
    nextSheet();
    previousPage();
    // On the last standing people page, x 484 is column 19 and y 124 is row 4, sheet row 74: 7499,
    // which the picker refuses.
    press(484, 124); // 7499: past the people
    // x 485 is one past the 20 columns and y 125 lies between the grid and the buttons; neither
    // press writes or closes.
    press(485, 10);
    press(10, 125);
    pressReturn();
    EXPECT_EQ(m.evea(kElement), before);
    EXPECT_EQ(m.td(1), 2) << "the picker stays open";
    // awn(0) is nonzero while the picker is open, and the close resets it to 0.
    const int corner = m.awn(0);
    press(490, 10); // one past the right edge
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.awn(0), 0);
    EXPECT_NE(corner, 0);
    EXPECT_EQ(m.evea(kElement), before);
}

} // namespace

namespace {

// The picker as a user reaches it: the graphic box of a row of the map event
// list opens it, and the sprite picked shows on the map at once.
TEST_F(GraphicSheetPickers, APickFromTheMapEventListShowsOnTheMap)
{
    paintTestMap(0, 0, 1);
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    m.mxy(0) = 0;
    m.mxy(1) = 0;
    m.mxy(2) = 0;
    m.mxy(5) = 1;
    m.mids(0, 0, 2, 0) = true;
    m.mida(0, 0, 2, 1) = 3;
    m.mida(0, 0, 2, 2) = 4;
    // The graphic box of the map event list's row 2; the picker opens with td(2) = 2, the row.
    click(480 + 30, 100 + 35 * 2 + 10); // the graphic box of row 2
    ASSERT_EQ(m.td(1), 1);
    EXPECT_EQ(m.td(2), 2);
    // Later pixel checks are relative to the window's corner, read from awn(0) and awn(1).
    cornerX = m.awn(0);
    cornerY = m.awn(1);
    EXPECT_TRUE(pieceAt(GFOBJBuffer, 0, 0, 480, 120, 5, 5, false)) << "the object sheet's first page";
    press(34, 135); // moving people
    // Moving people page 0, column 5 row 0: 2005, written straight into the event's field 0.
    press(5 + 24 * 5 + 3, 5 + 3);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mida(0, 0, 2, 0), 2005);
    // Column 5 of the sheet is at buffer x 120; every non-white pixel of that cell must appear at
    // the event's map square (3, 4), 24 px a square, and white pixels are not compared.
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i) {
            const QRgb s = m.offp(GFNPCdBuffer).pixel(120 + i, j);
            if (s != kWhite)
                ASSERT_EQ(at(ScreenBuffer, 24 * 3 + i, 24 * 4 + j), s) << i << "," << j;
        }
}

} // namespace
