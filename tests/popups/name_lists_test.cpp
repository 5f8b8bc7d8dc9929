// The name-list pickers: their cells as drawn, a pick on the first and the
// last page of each, where each kind writes and in which form, the sound
// preview, the do-not-set box and the wait/transition switch.

#include "popups/popup_fixture.h"

#include "render/buffers.h"
#include "state/byte_text.h"
#include "tables/name_tables.h"
#include "tables/techniques_spells.h"

#include <QDir>
#include <QFile>

namespace {

using K = PopupKind;

// Where a kind writes.
enum class Target { Script, Element, Movie, Card };

// The element slot the element kinds write into, and the item kind and item number whose catalogue
// field the card kinds edit.
constexpr int kElementSlot = 37;
constexpr int kCardKind = 3;
constexpr int kCardItem = 28; // page 1, row 3

// One pick list: the window its opener gives it (x, y, tail), where and how a pick is stored, its
// page layout in cells of width by 20 pixels, how many entries it has, and the top of its
// do-not-set box.
struct Case {
    PopupKind kind;
    int x, y, tail;
    Target target;
    int field;       // element byte, movie field or catalogue field
    int offset;      // stored for entry n: n + offset
    // columns × rows is one page. Every list except the sound lists fits on one page; for example,
    // music has 3 × 21 = 63 cells for 62 entries and transitions have 2 × 19 = 38 for 38.
    int columns, rows, width;
    int entries;
    int doNotSetRow; // -1: none
};

// Every kind with a do-not-set box stores entry n as n + 1 (n + 71 for the movie transitions), and
// its box stores 0. The kinds without a box store n itself.
const Case kCases[] = {
    {K::SoundForScriptPopup, 180, 40, 30, Target::Script, 0, 0, 3, 20, 160, 172, -1},
    {K::SoundForElementPopup, 310, 40, 20, Target::Element, 6, 1, 3, 20, 160, 172, 410},
    {K::SoundForMoviePopup, 0, 80, 1065, Target::Movie, 2, 1, 3, 20, 160, 172, 410},
    {K::SoundForItemPopup, 85, 35, 30, Target::Card, 1, 1, 3, 20, 160, 172, 410},
    {K::MusicForScriptPopup, 180, 50, 20, Target::Script, 0, 0, 3, 21, 160, 62, -1},
    {K::Music2ForScriptPopup, 180, 50, 20, Target::Script, 0, 0, 3, 21, 160, 62, -1},
    {K::MusicForMoviePopup, 0, 60, 1035, Target::Movie, 1, 1, 3, 21, 160, 62, 430},
    {K::Music2ForMoviePopup, 0, 60, 1185, Target::Movie, 6, 1, 3, 21, 160, 62, 430},
    {K::TransitionForScriptPopup, 340, 50, 20, Target::Script, 0, 0, 2, 19, 160, 38, -1},
    {K::TransitionForElementPopup, 370, 50, 10, Target::Element, 5, 1, 2, 19, 160, 38, 390},
    {K::TransitionForMoviePopup, 0, 100, 1005, Target::Movie, 0, 71, 2, 19, 160, 38, 390},
    {K::WaitForScriptPopup, 60, 40, 30, Target::Script, 0, 0, 4, 20, 150, 70, -1},
    {K::WaitForMoviePopup, 0, 80, 1005, Target::Movie, 0, 1, 4, 20, 150, 70, 410},
    {K::TechniqueForItemPopup, 110, 40, 80, Target::Card, 8, 0, 2, 26, 200, 51, -1},
    {K::SpotlightForScriptPopup, 340, 40, 30, Target::Script, 0, 0, 2, 20, 160, 40, -1},
    {K::SpotlightForMoviePopup, 0, 80, 1215, Target::Movie, 7, 1, 2, 20, 160, 40, 410},
};

// The text of entry n as the list shows it.
std::string entryText(PopupKind kind, int n)
{
    // Sound, music and transition entries show their number before the name. Transition names
    // start 70 entries into table 2, wait names come from table 2 from 0 with no number,
    // techniques come from datawaza, and the spotlights fall through to table 3.
    switch (kind) {
    case K::SoundForScriptPopup:
    case K::SoundForElementPopup:
    case K::SoundForMoviePopup:
    case K::SoundForItemPopup:
        return std::to_string(n) + fnomainevname(0, n);
    case K::MusicForScriptPopup:
    case K::Music2ForScriptPopup:
    case K::MusicForMoviePopup:
    case K::Music2ForMoviePopup:
        return std::to_string(n) + fnomainevname(1, n);
    case K::TransitionForScriptPopup:
    case K::TransitionForElementPopup:
    case K::TransitionForMoviePopup:
        return std::to_string(n) + fnomainevname(2, 70 + n);
    case K::WaitForScriptPopup:
    case K::WaitForMoviePopup:
        return fnomainevname(2, n);
    case K::TechniqueForItemPopup:
        return datawaza(n);
    default:
        return std::to_string(n) + fnomainevname(3, n);
    }
}

// Only the sound lists span more than one page, and they have a note box in each cell that narrows
// the name part to 130 pixels.
bool isSoundList(PopupKind k)
{
    return k == K::SoundForScriptPopup || k == K::SoundForElementPopup || k == K::SoundForMoviePopup ||
           k == K::SoundForItemPopup;
}

class NameLists : public PopupTest {
protected:
    // The registers each opener sets, and a target that holds 200 before the pick.
    void openCase(const Case& c)
    {
        // Every open starts on page 0.
        m.td(2) = 0;
        switch (c.target) {
        case Target::Script:
            m.td(0) = int(ScreenMode::SpecialEventsMode);
            m.pal(3) = 1;
            m.pal(2) = 4;
            // Both parameter bytes hold 0xC8 (200), so a written 0 can be told from an untouched
            // byte.
            m.tev(14) = std::string("\x02\x6B\xC8\x6A\xC8", 5);
            m.td(3) = 5; // line 1's parameter
            break;
        case Target::Element:
            // Bytes 5 and 6 hold 200; these are the two fields the element kinds write, and td(4)
            // picks which one.
            m.evea(kElementSlot) = std::string("\x00\x01\x02\x03\xC8\xC8", 6);
            m.td(3) = kElementSlot;
            m.td(4) = c.field;
            break;
        case Target::Movie:
            m.miti(0, c.field) = 200;
            // Field 5 is set so the spotlight box test can check that it survives.
            m.miti(0, 5) = 3;
            break;
        case Target::Card:
            m.td(0) = int(ScreenMode::ItemCatalogueMode);
            m.pal(0) = kCardKind;
            m.pal(1) = 1;
            m.pal(2) = 3;
            m.td(3) = 2; // the technique's ability slot
            // The field the card kind writes, in item 28 of kind 3, holds 200 before the pick.
            m.itemD(kCardKind, kCardItem, c.field) = 200;
            break;
        }
        open(c.kind, c.x, c.y, c.tail);
    }
    // Reads back the same place openCase seeded: an untouched target reads 200, the do-not-set box
    // gives 0, and a pick gives n plus the offset.
    int stored(const Case& c)
    {
        switch (c.target) {
        case Target::Script:
            return byteAt(m.tev(14), 5);
        case Target::Element:
            return byteAt(m.evea(kElementSlot), c.field);
        case Target::Movie:
            return m.miti(0, c.field);
        case Target::Card:
            return m.itemD(kCardKind, kCardItem, c.field);
        }
        return -1;
    }
    // The press point in the name part of the cell of entry n's slot.
    static std::pair<int, int> cellPoint(const Case& c, int slot)
    {
        // Cells fill column by column: slot 25 of a 20-row list is column 1 row 5, pressed at (5 +
        // 160 + 20, 5 + 100 + 10) = (185, 115) for a 160-pixel cell.
        return {5 + c.width * (slot / c.rows) + 20, 5 + 20 * (slot % c.rows) + 10};
    }
};

TEST_F(NameLists, TheFirstAndTheLastEntryAreDrawnAndPicked)
{
    for (const Case& c : kCases) {
        const std::string what = std::to_string(int(c.kind));
        const bool sounds = isSoundList(c.kind);
        // The first entry, on the first page.
        openCase(c);
        // Sound cells outline only their 130-pixel name part; the note box sits beside it.
        EXPECT_TRUE(outlineAt({5, 5, sounds ? 130 : c.width, 20})) << what;
        EXPECT_TRUE(textAt(entryText(c.kind, 0), 10, 20, sounds ? 120 : c.width - 10)) << what;
        auto [x0, y0] = cellPoint(c, 0);
        press(x0, y0);
        EXPECT_EQ(m.td(1), 0) << what << ": a pick closes";
        EXPECT_EQ(stored(c), c.offset) << what;

        // The last entry: the sound lists' last page is one page back from the first.
        openCase(c);
        if (sounds) {
            // (35, 415) is the sound list's previous-page button, and from page 0 it wraps to page
            // 2.
            press(35, 415);
            EXPECT_EQ(m.td(2), 2) << what;
        }
        const int last = c.entries - 1;
        // 172 sound entries at 60 a page put the last one, 171, in slot 51 of page 2: column 2,
        // row 11.
        const int slot = sounds ? last - 120 : last;
        const int col = slot / c.rows, row = slot % c.rows;
        EXPECT_TRUE(textAt(entryText(c.kind, last), 10 + c.width * col, 20 + 20 * row, sounds ? 120 : c.width - 10))
            << what;
        // Transitions (2 × 19) and spotlights (2 × 20) fill their page exactly, so they have no
        // cell after the last to check.
        if (slot + 1 < c.columns * c.rows) {
            const int nx = 5 + c.width * ((slot + 1) / c.rows), ny = 5 + 20 * ((slot + 1) % c.rows);
            EXPECT_TRUE(blankAt(nx + 1, ny + 1, c.width - 2, 18)) << what << ": the cell after the last is empty";
            press(nx + 20, ny + 10);
            EXPECT_EQ(m.td(1), int(c.kind)) << what << ": an empty cell picks nothing";
        }
        auto [xl, yl] = cellPoint(c, slot);
        press(xl, yl);
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(stored(c), last + c.offset) << what;
        // For the script kinds, only byte 5 of the five may change.
        if (c.target == Target::Script)
            EXPECT_EQ(m.tev(14), std::string("\x02\x6B\xC8\x6A", 4) + char(last)) << "only the parameter changes";
    }
}

TEST_F(NameLists, TheDoNotSetBoxStoresNothingSetWhereItIsDrawn)
{
    for (const Case& c : kCases) {
        const std::string what = std::to_string(int(c.kind));
        openCase(c);
        // Kinds without a box are probed at y 420, but only where that point lies below the grid
        // and within the window height awn(3).
        const int row = c.doNotSetRow >= 0 ? c.doNotSetRow : 410;
        if (c.doNotSetRow < 0) {
            if (row + 10 >= 5 + 20 * c.rows && row + 10 < m.awn(3)) {
                press(200, row + 10);
                EXPECT_EQ(m.td(1), int(c.kind)) << what << ": no box, no pick";
                EXPECT_EQ(stored(c), 200) << what;
            }
            continue;
        }
        EXPECT_TRUE(outlineAt(doNotSetBox(row))) << what;
        EXPECT_TRUE(textAt(u8"設定しない", 150, row + 15)) << what;
        // A press near the box's lower edge still counts and stores 0 in the target.
        press(300, row + 19);
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(stored(c), 0) << what;
        if (c.kind == K::SpotlightForMoviePopup)
            EXPECT_EQ(m.miti(0, 5), 3) << "the box keeps the effect field";
    }
}

TEST_F(NameLists, TheSoundListPagesRoundAndPlaysFromItsNoteBox)
{
    const QDir app(w.desktop.applicationFolder());
    // Two empty files in snd under the application folder, whose names the two note-box presses
    // below are expected to report.
    app.mkdir("snd");
    for (const char* name : {"oto01.wav", "oto02.wav"}) {
        QFile f(app.filePath(QStringLiteral("snd/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const Case& c = kCases[0];
    openCase(c);
    EXPECT_TRUE(textAt(u8"♪", 140, 20));
    EXPECT_TRUE(outlineAt({135, 5, 30, 20}));
    EXPECT_TRUE(textAt(u8"1/3", 90, 425));
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 192, 24, 24, 24, 30, 410)) << "previous page";
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 144, 24, 24, 24, 54, 410)) << "next page";

    // The note box spans x 135 to 164 of the 160-pixel cell, so x 134 still picks entry 0.
    press(134, 10);
    EXPECT_EQ(m.td(1), 0) << "x 134 is still the name";
    EXPECT_EQ(stored(c), 0);
    openCase(c);
    // Two note-box presses, on rows 0 and 1, play in order without closing the list or writing
    // anything.
    press(135, 10);
    press(164, 30);
    EXPECT_EQ(m.td(1), int(c.kind)) << "the note box plays and picks nothing";
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"oto01.wav", "oto02.wav"}));
    EXPECT_EQ(stored(c), 200);
    // x 165 starts column 1, which is slot 20, so the script byte gets 20.
    press(165, 10);
    EXPECT_EQ(stored(c), 20) << "x 165 is column 1";

    openCase(c);
    for (int expected : {1, 2, 0}) {
        // (60, 420) is the next-page button: pages 1, 2, then back to 0.
        press(60, 420);
        EXPECT_EQ(m.td(2), expected);
    }
    press(40, 420);
    EXPECT_EQ(m.td(2), 2);
    EXPECT_TRUE(textAt(u8"3/3", 90, 425));
    EXPECT_TRUE(textAt(entryText(c.kind, 120), 10, 20, 120));
    // Page 2 holds entries 120 to 171, 52 of them: columns 0 and 1 are full (40), and column 2 has
    // 12 rows, leaving its rows 12 to 19 blank.
    EXPECT_TRUE(blankAt(5 + 320 + 1, 5 + 20 * 12 + 1, 158, 20 * 8 - 2)) << "rows 12..19 of the last column";
}

TEST_F(NameLists, TheMovieWaitAndTransitionListsLeadToEachOther)
{
    // Field 0 of the movie row holds 5, so the switch can be seen not to write.
    m.miti(0, 0) = 5;
    m.offg(ScreenBuffer).setColor(1, 2, 3);
    m.offg(ScreenBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    // The palette freezes the screen itself when it opens the wait list.
    m.offg(UnderPopupBuffer).drawPicture(m.offp(ScreenBuffer), 0, 0);
    open(K::WaitForMoviePopup, 0, 80, 1005);
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 168, 24, 24, 24, 30, 410));
    EXPECT_TRUE(textAt(u8"画面更新へ", 58, 425));
    press(40, 420);
    // The switch at (40, 420) opens the movie transition list with the same window values as its
    // kCases row: (0, 100), tail 1005, here 330 by 420.
    EXPECT_EQ(m.td(1), int(K::TransitionForMoviePopup));
    EXPECT_EQ(m.awn(0), 0);
    EXPECT_EQ(m.awn(1), 100);
    EXPECT_EQ(m.awn(2), 330);
    EXPECT_EQ(m.awn(3), 420);
    EXPECT_EQ(m.awn(6), 1005);
    EXPECT_EQ(m.miti(0, 0), 5) << "the switch writes nothing";
    EXPECT_EQ(canvasAt(700, 10), qRgb(1, 2, 3)) << "the first frozen screen stays under it";
    // Press points are taken from the window corner, so the corner moves to the transition
    // window's y of 100.
    cornerY = 100;
    EXPECT_TRUE(textAt(u8"waitへ", 58, 405));
    press(40, 400);
    // This goes back to the wait list's own window at y 80 and 610 pixels wide, still over the
    // frozen screen.
    EXPECT_EQ(m.td(1), int(K::WaitForMoviePopup));
    EXPECT_EQ(m.awn(1), 80);
    EXPECT_EQ(m.awn(2), 610);
    EXPECT_EQ(canvasAt(700, 10), qRgb(1, 2, 3));
}

} // namespace
