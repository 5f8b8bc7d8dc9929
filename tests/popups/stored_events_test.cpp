// The stored events pop-up: the library's files and the temporary copy, the
// chosen source's preview, page flags and capacity, paging, and the paste.

#include "popups/popup_fixture.h"

#include "app/frame.h"
#include "files/event_library.h"
#include "render/buffers.h"
#include "state/byte_text.h"

#include <QDir>
#include <QFile>

namespace {

using K = PopupKind;

// Two bytes, high first; for example, i16(258) gives 1, 2.
std::string i16(int v) { return std::string{char((v >> 8) & 255), char(v & 255)}; }

// An event file: its name, page flags, graphic code and control-command lines.
std::string eventFile(const std::string& name, int flags, int graphic, std::initializer_list<int> lines)
{
    // The fixed marker, then name length and name, page flags, graphic in base 255 (2001 gives 7,
    // 216), and line count. Each line is its command byte, 3 and two zero bytes.
    std::string f = "vxqevd" + i16(int(name.size())) + name + i16(flags);
    f += std::string{char(graphic / 255), char(graphic % 255)};
    f += i16(int(lines.size()));
    for (int command : lines)
        f += std::string{char(command), char(3)} + i16(0);
    return f;
}

class StoredEvents : public PopupTest {
protected:
    StoredEvents()
    {
        // The empty map event being edited, and an element pool with no
        // free record, so the capacity is the same however it is counted.
        m.td(0) = int(ScreenMode::MapEventsMode);
        m.mxy(0) = 0;
        m.pal(3) = 0;
        m.pal(1) = 0;
        m.pal(4) = 0;
        m.midc(0, 0, 0) = std::string(1, '\0');
        for (int i = 0; i < kWorldElements; ++i)
            m.evea(i) = "x";
        // The library files are written into eventdb under the application folder, so the folder
        // must exist first.
        QDir(w.desktop.applicationFolder()).mkpath("eventdb");
    }
    void writeLibrary(int files)
    {
        for (int i = 0; i < files; ++i) {
            QFile f(QDir(w.desktop.applicationFolder()).filePath(QStringLiteral("eventdb/e%1.txt").arg(i)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const std::string bytes = eventFile("Ev" + std::to_string(i), i == 0 ? 0x8000 : 1, 2000 + i, {107, 106});
            f.write(bytes.data(), qint64(bytes.size()));
        }
    }
    // Opens the pop-up as the main panel does, and lists the first page.
    void openStored()
    {
        // Page 0 and no choice, then the two listing calls in the order the main panel makes them.
        m.td(3) = 0;
        m.td(4) = -1;
        open(K::StoredEventsPopup, 220, 5, 20);
        fnevsavset(m);
        fnrver(m);
    }
};

TEST_F(StoredEvents, NineFilesMakeTwoPages)
{
    writeLibrary(9);
    openStored();
    // Nine files must be counted into td(2). Eight fill the first page, and the row at y 350 is
    // kept for the temporary copy.
    EXPECT_EQ(m.td(2), 9);
    for (int r = 0; r < 8; ++r) {
        EXPECT_TRUE(outlineAt({10, 35 + 35 * r, 250, 35})) << r;
        EXPECT_TRUE(outlineAt({18, 39 + 35 * r, 26, 26})) << r;
        EXPECT_TRUE(textAt("e" + std::to_string(r) + ".txt", 48, 48 + 35 * r)) << r;
        EXPECT_TRUE(textAt("Ev" + std::to_string(r), 48, 63 + 35 * r)) << r;
    }
    EXPECT_TRUE(outlineAt({10, 350, 250, 35}));
    EXPECT_TRUE(blankAt(11, 351, 248, 33)) << "no temporary copy";
    EXPECT_TRUE(textAt(u8"1/2", 70, 585));
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 144, 24, 24, 24, 30, 570));
    // The arrow turns to page 2, which shows only e8. A second press wraps td(3) back to 0.
    press(40, 575);
    EXPECT_EQ(m.td(3), 1);
    EXPECT_TRUE(textAt(u8"e8.txt", 48, 48));
    EXPECT_TRUE(blankAt(11, 71, 248, 33)) << "the second row of page 2 is empty";
    EXPECT_TRUE(textAt(u8"2/2", 70, 585));
    press(40, 575);
    EXPECT_EQ(m.td(3), 0);
}

TEST_F(StoredEvents, EightFilesMakeOnePageWithoutAnArrow)
{
    writeLibrary(8);
    openStored();
    EXPECT_TRUE(blankAt(25, 565, 100, 30));
    // With eight files the arrow's place still lists the first page again and drops the choice of
    // row 0.
    press(100, 45);
    EXPECT_EQ(m.td(4), 0);
    press(40, 575);
    EXPECT_EQ(m.td(3), 0);
    EXPECT_EQ(m.td(4), -1) << "the arrow's place lists the first page again and clears the choice";
}

TEST_F(StoredEvents, AChosenFileIsPreviewedWithItsFlagsAndPasted)
{
    writeLibrary(2);
    openStored();
    EXPECT_TRUE(blankAt(280, 45, 250, 300)) << "nothing chosen, nothing previewed";
    EXPECT_EQ(m.td(9), 0);
    press(100, 45);
    EXPECT_EQ(m.td(4), 0);
    // Choosing copies the file's script into copyev(0): count 2, then 107 and 106, each followed
    // by 3. The two zero bytes per line are not kept.
    EXPECT_EQ(m.copyev(0), std::string("\x02\x6B\x03\x6A\x03", 5));
    EXPECT_TRUE(outlineAt({10, 35, 250, 35}, kRed));
    EXPECT_TRUE(sheetPieceAtCanvas(gfEVENTBuffer, 180, 70, 220, 240, 530, 110)) << "the backdrop under the two lines";
    EXPECT_TRUE(sheetPieceAtCanvas(ipgBuffer, 0, 0, 180, 12, 540, 385)) << "the flag panel's top, above the marks";
    // Page marks run 8 to a row, 20 apart, in rows 30 apart. Page p is at (320 + 20 * (p % 8), 405
    // + 30 * (p / 8)), so page 15 is at (460, 435).
    EXPECT_TRUE(inkAt(u8"♪", 320, 405)) << "page 0: canvas (540, 410)";
    // The pool has no free record and the script uses none, so both figures are 0 and td(9)
    // becomes 1, allowing the paste.
    EXPECT_TRUE(textAt(u8"残り容量0／消費容量0", 320, 465));
    EXPECT_EQ(m.td(9), 1);
    EXPECT_TRUE(outlineAt({350, 480, 60, 30}));
    EXPECT_TRUE(textAt(u8"貼付ける", 355, 500));
    EXPECT_TRUE(sheetPieceAt(GFiroiroBuffer, 168, 24, 24, 24, 285, 345));

    press(100, 80); // file 1: only page 15 set
    EXPECT_EQ(m.td(4), 1);
    EXPECT_TRUE(inkAt(u8"♪", 460, 435)) << "page 15: canvas (680, 440)";
    EXPECT_FALSE(inkAt(u8"♪", 320, 405)) << "and not page 0";
    pressReturn();
    EXPECT_EQ(m.td(1), int(K::StoredEventsPopup)) << "Return does nothing here";
    // The press in the paste box writes copyev(0) into the edited event's script and the file's
    // graphic 2001 into mida(0, 0, 0, 0), then closes the pop-up.
    press(355, 485);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.midc(0, 0, 0), std::string("\x02\x6B\x03\x6A\x03", 5)) << "pasted into the edited event";
    EXPECT_EQ(m.mida(0, 0, 0, 0), 2001);
}

TEST_F(StoredEvents, TheTemporaryCopyNeedsRoomInThePool)
{
    m.copyev(2) = std::string("\x01\x00\x05", 3); // one element line
    m.copyev(3) = "Tmp";
    // Flags 0xFFFF set all sixteen pages, so every mark below must be drawn.
    m.copyevd(3) = 0xFFFF;
    m.copyevd(4) = 2005;
    m.copyevd(5) = 1;
    m.evea(10105) = std::string("\x09\x01", 2);
    openStored();
    EXPECT_TRUE(textAt(u8"一時保存のデータ", 48, 363));
    EXPECT_TRUE(textAt("Tmp", 48, 378));
    EXPECT_TRUE(blankAt(25, 565, 100, 30)) << "an empty library: no arrow";
    press(100, 360);
    // The temporary copy row is chosen as td(4) = 99. Its data and copyevd(3..5) are copied into
    // copyev(0) and copyevd(0..2).
    EXPECT_EQ(m.td(4), 99);
    EXPECT_EQ(m.copyev(0), m.copyev(2));
    EXPECT_EQ(m.copyevd(0), 0xFFFF);
    EXPECT_EQ(m.copyevd(2), 1);
    EXPECT_TRUE(outlineAt({10, 350, 250, 35}, kRed));
    // One element line needs one record where none is free, so the capacity line turns red, td(9)
    // is 0, and the paste box is neither drawn nor pressable.
    EXPECT_TRUE(textAt(u8"残り容量0／消費容量1", 320, 465, 0, kRed));
    EXPECT_EQ(m.td(9), 0);
    EXPECT_TRUE(blankAt(351, 481, 58, 28)) << "no paste button";
    press(355, 485);
    EXPECT_EQ(m.td(1), int(K::StoredEventsPopup)) << "no paste without room";
    EXPECT_EQ(m.midc(0, 0, 0), std::string(1, '\0'));
    for (int p = 0; p < 16; ++p)
        EXPECT_TRUE(inkAt(u8"♪", 320 + 20 * (p % 8), 405 + 30 * (p / 8))) << p;

    // Paging clears the choice: no mark, no preview, no capacity line.
    press(40, 575);
    EXPECT_EQ(m.td(4), -1);
    EXPECT_TRUE(blankAt(320, 452, 200, 16));
    EXPECT_TRUE(outlineAt({10, 350, 250, 35}, kBlack));
}

TEST_F(StoredEvents, RowsThatHoldNothingCannotBeChosen)
{
    writeLibrary(1);
    m.copyev(2) = "";
    openStored();
    // With one file, row 1 (y 80), the empty temporary row (y 360) and the preview arrow all hold
    // nothing, so td(4) must stay -1.
    press(100, 80);
    press(100, 360);
    press(290, 350);
    EXPECT_EQ(m.td(4), -1);
    // A file gone since the listing clears the choice when it is chosen.
    QFile::remove(QDir(w.desktop.applicationFolder()).filePath("eventdb/e0.txt"));
    press(100, 45);
    EXPECT_EQ(m.td(4), -1);
    EXPECT_TRUE(outlineAt({10, 35, 250, 35}, kBlack));
}

} // namespace
