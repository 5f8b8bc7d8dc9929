// Event files and the event clipboard: exporting the current event, listing
// and importing the event library, copying into the temporary slot, and
// pasting with fresh element records.

#include "files/file_fixtures.h"

#include "state/byte_text.h"
#include "files/event_file.h"
#include "files/event_library.h"
#include "files/file_actions.h"
#include "support/selection.h"
#include "support/test_desktop.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh TestWorld. Its desktop member supplies the application folder and queued
// save-dialog answers, and it records suggested names, error texts and a beep count that the tests
// inspect.
class FilesEvent : public ::testing::Test {
protected:
    TestWorld w;
    // Declared after w on purpose: members are initialised in declaration order, and this
    // reference binds to *w.m.
    MAIN& m = *w.m;

    QString path(const QString& name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }
    // The event library is the eventdb folder inside the application folder; both the listing and
    // the import read from it.
    QString library(const QString& name) const { return path("eventdb/" + name); }

    // Queues export.txt as the save-dialog answer, runs mode 0 (export of the current event) and
    // returns the bytes written. If no file appeared, it returns an empty string, because readFile
    // gives back empty for a file it cannot open.
    std::string exportCurrent()
    {
        w.desktop.saveAnswers.push_back(path("export.txt"));
        fnevsav(m, 0);
        return readFile(path("export.txt"));
    }
    // Lists a sound event file in row 0 of page 0, then replaces its content
    // by `content` and imports it through that row.
    void importFile(const std::string& content)
    {
        QDir(w.desktop.applicationFolder()).mkpath("eventdb");
        // The listing leaves out files whose tag does not match. So a minimal valid file is listed
        // first and only then overwritten, which lets damaged or foreign content reach the import.
        writeFile(library("one.txt"), "vxqevd" + i16(0) + bytes({0, 0, 0, 0}) + i16(0));
        // td(3) is the listing page; page 0 puts this file in row 0.
        m.td(3) = 0;
        fnevsavset(m);
        ASSERT_EQ(m.efname(0, 0), "one.txt");
        writeFile(library("one.txt"), content);
        // td(4) is the clicked row that mode 1 imports from; a failed import sets it to -1.
        m.td(4) = 0;
        fnevsav(m, 1);
    }
};

// The example event: a four-character name, pages 0 and 2, graphic 2043,
// a sound effect command and an element line with a 3-byte record.
TEST_F(FilesEvent, ExportOfAMapEventMatchesTheWorkedExample)
{
    selectMapEvent(m, 1, 2, 37);
    m.mido(1, 2, 37) = kntext(u8"村の長老");
    m.mids(1, 2, 37, 0) = true;
    m.mids(1, 2, 37, 2) = true;
    m.mida(1, 2, 37, 0) = 2043;
    m.midc(1, 2, 37) = bytes({2, 107, 5}) + pair255(4321);
    m.evea(4321) = bytes({9, 1, 2});
    // Flags 160,0 form the page word 40960: bit 15 for page 0 and bit 13 for page 2. Graphic 2043
    // = 8*255+3 is written high byte first as 8,3. Element line pair255(4321) comes out as 39,56,
    // which is 39*255+56 = 10001, i.e. 10000 plus its line index 1, followed by its counted
    // record. The control line carries an empty count.
    const std::string expected = std::string("vxqevd") + counted(kntext(u8"村の長老")) + bytes({160, 0, 8, 3}) +
                                 i16(2) + bytes({107, 5}) + i16(0) + bytes({39, 56}) + counted(bytes({9, 1, 2}));
    EXPECT_EQ(exportCurrent(), expected);
    EXPECT_EQ(w.desktop.suggestedNames, QStringList{"-evd.txt"});

    // Where the record lives in the pool does not matter; an empty record is length 0.
    m.midc(1, 2, 37) = bytes({3, 107, 5}) + pair255(17) + pair255(18);
    m.evea(17) = bytes({9, 1, 2});
    // 6 tag bytes + 2 for the name length + 8 for the four-character name + 4 flag and graphic
    // bytes = 20.
    const std::string head = expected.substr(0, 6 + 2 + 8 + 4);
    EXPECT_EQ(exportCurrent(), head + i16(3) + bytes({107, 5}) + i16(0) + bytes({39, 56}) +
                                   counted(bytes({9, 1, 2})) + bytes({39, 57}) + i16(0));
}

TEST_F(FilesEvent, ExportOfSpecialEventsTakesTheirNamesAndGraphics)
{
    for (int i = 0; i < 30; ++i)
        m.tev(i) = bytes({1, 110, i});
    m.npcc(4, 0) = kntext(u8"剣士");
    // The graphic bytes 7,200 placed at position 23 of npcc(4,9) come out as the last two head
    // bytes for list 1.
    m.npcc(4, 9) = knmid(std::string(28, '\0'), 23, bytes({7, 200}));
    m.ein(6, 0) = "key";
    struct Case {
        int list;
        int row;
        std::string head; // name and the four flag and graphic bytes
        int tev;
    };
    const Case cases[] = {
        {0, 1, counted(kntext(u8"戦闘勝利")) + bytes({0, 0, 0, 0}), 1},
        {0, 3, counted(kntext(u8"戦闘退却")) + bytes({0, 0, 0, 0}), 3},
        {1, 4, counted(kntext(u8"剣士")) + bytes({0, 0, 7, 200}), 14},
        {2, 6, counted("key") + bytes({0, 0, 0, 0}), 26},
    };
    for (const Case& c : cases) {
        selectSpecialEvent(m, c.list, c.row);
        EXPECT_EQ(exportCurrent(), "vxqevd" + c.head + i16(1) + bytes({110, c.tev}) + i16(0)) << c.tev;
    }
}

TEST_F(FilesEvent, ExportNameAndFailures)
{
    selectMapEvent(m, 0, 0, 0);
    m.midc(0, 0, 0) = bytes({1, 107, 5});
    m.wname(1) = packFields({"", "", "", "", kntext(u8"冒険")});
    // No save answer is queued, so the dialog returns nothing. The suggested name is the fifth
    // field of wname(1) followed by -evd.txt, and no file is written.
    fnevsav(m, 0); // cancelled
    EXPECT_EQ(w.desktop.suggestedNames, QStringList{QStringLiteral("冒険-evd.txt")});
    EXPECT_TRUE(QDir(w.desktop.applicationFolder()).entryList(QDir::Files).isEmpty());

    // A directory under the chosen name cannot be written as a file, so the export reports the
    // scenario-save error text.
    QDir(w.desktop.applicationFolder()).mkdir("dir.txt");
    w.desktop.saveAnswers.push_back(path("dir.txt"));
    fnevsav(m, 0);
    EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ保存に失敗しました")});

    // Outside the two event modes there is no current event: no dialog at all.
    m.td(0) = int(ScreenMode::TerrainMode);
    fnevsav(m, 0);
    fnevsav(m, 7);
    // The count stays at the two earlier dialogs: neither mode 0 nor mode 7 opens one in terrain
    // mode.
    EXPECT_EQ(w.desktop.suggestedNames.size(), 2);
}

TEST_F(FilesEvent, LibraryListsEventFilesEightToAPageInNameOrder)
{
    // A folder whose name ends in .txt is not listed as a file.
    QDir(w.desktop.applicationFolder()).mkpath("eventdb/folder.txt");
    for (int i = 0; i < 9; ++i)
        writeFile(library(QString("e%1.txt").arg(i)),
                  "vxqevd" + counted("name" + std::to_string(i)) + bytes({0, 0, 1, i}) + i16(0));
    writeFile(library("a-other.txt"), "macmap");
    writeFile(library("b-short.txt"), "vxq");
    // This file has an empty name and graphic 39,54 = 39*255+54 = 9999. It is still listed, and it
    // sorts first by file name.
    writeFile(library("c-noname.txt"), "vxqevd" + i16(0) + bytes({0, 0, 39, 54}));

    m.td(3) = 0;
    fnevsavset(m);
    // td(2) counts the listed files: e0 to e8 plus c-noname make 10. The folder, the wrong-tag
    // file and the three-byte file are left out.
    EXPECT_EQ(m.td(2), 10);
    EXPECT_EQ(m.efname(0, 0), "c-noname.txt");
    EXPECT_EQ(m.efname(0, 1), "");
    EXPECT_EQ(m.efga(0), 9999);
    EXPECT_EQ(m.efname(1, 0), "e0.txt");
    EXPECT_EQ(m.efname(1, 1), "name0");
    // efga holds the graphic read high byte first: 1,0 gives 255, and on page 1 e8's 1,8 gives
    // 263.
    EXPECT_EQ(m.efga(1), 255);
    EXPECT_EQ(m.efname(7, 0), "e6.txt");

    // Eight rows to a page, so page 1 starts with the ninth listed file, e7.
    m.td(3) = 1;
    fnevsavset(m);
    EXPECT_EQ(m.efname(0, 0), "e7.txt");
    EXPECT_EQ(m.efname(1, 0), "e8.txt");
    EXPECT_EQ(m.efga(1), 263);
    EXPECT_EQ(m.efname(2, 0), "");
    EXPECT_EQ(m.td(2), 10);

    QDir(path("eventdb")).removeRecursively();
    // With the library folder gone, the listing empties and the count drops to 0.
    fnevsavset(m);
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(m.efname(0, 0), "");
}

TEST_F(FilesEvent, ImportFillsSlotOneAndItsRecords)
{
    m.evea(10005) = "older";
    m.copyev(2) = "slot two";
    importFile("vxqevd" + counted("imp") + bytes({128, 1, 8, 3}) + i16(4) + bytes({39, 55}) + counted("r0") +
               bytes({107, 5}) + i16(0) + bytes({12, 34}) + counted("r2") + bytes({39, 58}) + i16(0));
    EXPECT_EQ(m.td(4), 0);
    EXPECT_EQ(m.copyev(0), bytes({4, 39, 55, 107, 5, 39, 57, 39, 58}));
    EXPECT_EQ(m.copyev(1), "imp");
    // copyevd(0) holds the flag word 128*256+1; copyevd(1) holds the graphic 8*255+3.
    EXPECT_EQ(m.copyevd(0), 32769);
    EXPECT_EQ(m.copyevd(1), 2043);
    EXPECT_EQ(m.copyevd(2), 2);
    EXPECT_EQ(m.evea(10000), "r0");
    EXPECT_EQ(m.evea(10001), "");
    EXPECT_EQ(m.evea(10002), "r2");
    EXPECT_EQ(m.evea(10003), "");
    // Records past the file's lines, and slot two, are left alone.
    EXPECT_EQ(m.evea(10005), "older");
    EXPECT_EQ(m.copyev(2), "slot two");
    EXPECT_EQ(w.desktop.beeps, 0);
}

TEST_F(FilesEvent, ImportFindsAFileNamedWithTheFullWidthTilde)
{
    // The name lists with the wave dash it is shown with, and the import
    // still finds the file.
    QDir(w.desktop.applicationFolder()).mkpath("eventdb");
    writeFile(library(QString::fromUtf8(u8"ev\uFF5E.txt")), "vxqevd" + counted("tilde") + bytes({0, 0, 0, 0}) + i16(0));
    m.td(3) = 0;
    fnevsavset(m);
    // The row shows the two-byte form of the name rather than the UTF-8 name on disk, yet mode 1
    // still opens the file.
    ASSERT_EQ(m.efname(0, 0), "ev\x81\x60.txt");
    m.td(4) = 0;
    fnevsav(m, 1);
    EXPECT_EQ(m.copyev(1), "tilde");
    EXPECT_EQ(w.desktop.beeps, 0);
}

TEST_F(FilesEvent, ImportHoldsLineCountsToZeroTo100)
{
    std::string lines;
    for (int i = 0; i < 101; ++i)
        lines += bytes({39, 55 + i % 100}) + counted("r" + std::to_string(i));
    importFile("vxqevd" + i16(0) + bytes({0, 0, 0, 0}) + i16(101) + lines);
    // 101 lines are cut to 100: the count byte becomes 100, the script is 1 + 100*2 = 201 bytes,
    // and record 10099 is the last one taken.
    EXPECT_EQ(byteAt(m.copyev(0), 1), 100);
    EXPECT_EQ(m.copyev(0).size(), 201u);
    EXPECT_EQ(m.copyevd(2), 100);
    EXPECT_EQ(m.evea(10099), "r99");

    // A negative line count is read as no lines, not as a failure.
    importFile("vxqevd" + i16(0) + bytes({0, 0, 0, 0}) + i16(-4));
    EXPECT_EQ(m.copyev(0), bytes({0}));
    EXPECT_EQ(m.copyevd(2), 0);
}

TEST_F(FilesEvent, ImportOfAGoneForeignOrDamagedFileBeepsAndKeepsTheClipboard)
{
    m.copyev(0) = bytes({1, 39, 55});
    m.copyev(1) = "kept";
    m.evea(10000) = "kept";
    // The four cases are a wrong tag, a name length of 4 with only two bytes, a line count of 2
    // with one line, and a record length of 9 with five bytes.
    const std::string cases[] = {
        "macmap" + i16(0) + bytes({0, 0, 0, 0}) + i16(0),
        "vxqevd" + i16(4) + "ab",
        "vxqevd" + i16(0) + bytes({0, 0, 0, 0}) + i16(2) + bytes({107, 5}) + i16(0),
        "vxqevd" + i16(0) + bytes({0, 0, 0, 0}) + i16(1) + bytes({39, 55}) + i16(9) + "short",
    };
    int beeps = 0;
    for (const std::string& content : cases) {
        importFile(content);
        // Each failure sets the clicked row to -1 and beeps once, leaving slot one and its records
        // as they were.
        EXPECT_EQ(m.td(4), -1);
        EXPECT_EQ(w.desktop.beeps, ++beeps);
        EXPECT_EQ(m.copyev(1), "kept");
        EXPECT_EQ(m.evea(10000), "kept");
    }
    // Listed, then removed before the click.
    importFile("vxqevd" + i16(0) + bytes({0, 0, 0, 0}) + i16(0));
    QFile::remove(library("one.txt"));
    m.td(4) = 0;
    fnevsav(m, 1);
    EXPECT_EQ(m.td(4), -1);
    EXPECT_EQ(w.desktop.beeps, beeps + 1);

    // The whole library gone: the import does nothing at all, not even beep.
    m.copyev(1) = "kept";
    QDir(path("eventdb")).removeRecursively();
    m.td(4) = 0;
    fnevsav(m, 1);
    EXPECT_EQ(m.td(4), 0);
    EXPECT_EQ(w.desktop.beeps, beeps + 1);
    EXPECT_EQ(m.copyev(1), "kept");
}

TEST_F(FilesEvent, CopyIntoSlotTwoTakesTheScriptAndRecords)
{
    selectMapEvent(m, 0, 1, 3);
    m.mido(0, 1, 3) = "src";
    m.mids(0, 1, 3, 15) = true;
    m.mida(0, 1, 3, 0) = 777;
    // The two element lines point at records 40 and 41; 41 is empty.
    m.midc(0, 1, 3) = bytes({3}) + pair255(40) + bytes({110, 2}) + pair255(41);
    m.evea(40) = "forty";
    fnevsav(m, 2);
    EXPECT_EQ(m.copyev(2), bytes({3, 39, 155, 110, 2, 39, 157}));
    EXPECT_EQ(m.copyev(3), "src");
    // The page word with only page 15 set is 1.
    EXPECT_EQ(m.copyevd(3), 1);
    EXPECT_EQ(m.copyevd(4), 777);
    EXPECT_EQ(m.copyevd(5), 2); // every element line counts
    EXPECT_EQ(m.evea(10100), "forty");
    EXPECT_EQ(m.evea(10102), "");
    EXPECT_EQ(m.midc(0, 1, 3), bytes({3}) + pair255(40) + bytes({110, 2}) + pair255(41));

    selectSpecialEvent(m, 1, 2);
    m.npcc(2, 9) = knmid(std::string(28, '\0'), 23, bytes({3, 4}));
    m.tev(12) = bytes({0});
    fnevsav(m, 2);
    EXPECT_EQ(m.copyevd(3), 0);
    // A special event has no pages, so its word is 0. List 1 row 2 takes its graphic from
    // npcc(2,9): 3*255+4.
    EXPECT_EQ(m.copyevd(4), 3 * 255 + 4);
    EXPECT_EQ(m.copyev(2), bytes({0}));
}

TEST_F(FilesEvent, PasteGivesEachElementLineTheNextFreeRecord)
{
    // Every record is used except 5, 6 and 300, which are handed out in ascending order.
    for (int k = 0; k < 10000; ++k)
        m.evea(k) = "used";
    m.evea(5).clear();
    m.evea(6).clear();
    m.evea(300).clear();
    m.copyev(0) = bytes({4, 39, 55, 39, 56, 103, 9, 39, 58});
    m.copyev(1) = "pasted";
    m.copyevd(0) = 32768 + 1;
    m.copyevd(1) = 2043;
    m.evea(10000) = "a";
    m.evea(10001) = "b";
    m.evea(10003) = "c";
    selectMapEvent(m, 2, 0, 15);
    m.mida(2, 0, 15, 1) = 7;
    fnevspst(m);
    // The last pair 1,45 is 255+45 = 300.
    EXPECT_EQ(m.midc(2, 0, 15), bytes({4, 0, 5, 0, 6, 103, 9, 1, 45}));
    EXPECT_EQ(m.evea(5), "a");
    EXPECT_EQ(m.evea(6), "b");
    EXPECT_EQ(m.evea(300), "c");
    EXPECT_EQ(m.mido(2, 0, 15), "pasted");
    EXPECT_TRUE(m.mids(2, 0, 15, 0));
    // Flag word 32769 sets pages 0 and 15 only.
    EXPECT_FALSE(m.mids(2, 0, 15, 1));
    EXPECT_TRUE(m.mids(2, 0, 15, 15));
    EXPECT_EQ(m.mida(2, 0, 15, 0), 2043);
    // Field 1 is not part of the clipboard and keeps its 7.
    EXPECT_EQ(m.mida(2, 0, 15, 1), 7);
    // Pasting leaves slot one in place, so it can be pasted again.
    EXPECT_EQ(m.copyev(0), bytes({4, 39, 55, 39, 56, 103, 9, 39, 58}));
    EXPECT_EQ(w.desktop.beeps, 0);
}

TEST_F(FilesEvent, PasteIsRefusedWholeWhenItCannotComplete)
{
    for (int k = 0; k < 10000; ++k)
        m.evea(k) = "used";
    m.evea(9998).clear();
    selectMapEvent(m, 0, 0, 0);
    m.midc(0, 0, 0) = bytes({0});
    m.copyev(0) = bytes({2, 39, 55, 39, 56});
    m.evea(10000) = "a";
    m.evea(10001) = "b";
    fnevspst(m); // one free record for two element lines
    EXPECT_EQ(m.midc(0, 0, 0), bytes({0}));
    // Nothing is half written: record 9998 stays empty and the script is untouched.
    EXPECT_EQ(m.evea(9998), "");
    EXPECT_EQ(w.desktop.beeps, 1);

    m.evea(9999).clear();
    m.evea(10001).clear(); // an element line without a record to copy
    fnevspst(m);
    EXPECT_EQ(m.midc(0, 0, 0), bytes({0}));
    EXPECT_EQ(w.desktop.beeps, 2);

    // No element lines: a full pool does not matter.
    m.evea(9998) = "used";
    m.evea(9999) = "used";
    m.copyev(0) = bytes({1, 110, 3});
    fnevspst(m);
    EXPECT_EQ(m.midc(0, 0, 0), bytes({1, 110, 3}));
    EXPECT_EQ(w.desktop.beeps, 2);
}

TEST_F(FilesEvent, PasteWritesWhatEachKindOfEventKeeps)
{
    m.copyev(0) = bytes({1, 110, 3});
    m.copyev(1) = "name";
    m.copyevd(0) = 65535;
    m.copyevd(1) = 2043;
    m.npcc(1, 9) = std::string(28, 'x');
    m.ein(5, 0) = "old item";

    // List 0 rows take only the script, into tev(row).
    selectSpecialEvent(m, 0, 2);
    fnevspst(m);
    EXPECT_EQ(m.tev(2), bytes({1, 110, 3}));

    // List 1 row 1 writes tev(11) and the name into npcc(1,0). It also writes graphic 2043 as 8,3
    // into bytes 23 and 24 of npcc(1,9), keeping the rest.
    selectSpecialEvent(m, 1, 1);
    fnevspst(m);
    EXPECT_EQ(m.tev(11), bytes({1, 110, 3}));
    EXPECT_EQ(m.npcc(1, 0), "name");
    EXPECT_EQ(m.npcc(1, 9), std::string(22, 'x') + bytes({8, 3}) + "xxxx");

    // List 2 row 5 writes tev(25) and the name into ein(5,0).
    selectSpecialEvent(m, 2, 5);
    fnevspst(m);
    EXPECT_EQ(m.tev(25), bytes({1, 110, 3}));
    EXPECT_EQ(m.ein(5, 0), "name");

    // A special event as the source clears every page of a map event.
    selectSpecialEvent(m, 0, 0);
    m.tev(0) = bytes({1, 110, 4});
    fnevsav(m, 2);
    // Moves slot two into slot one by hand; the script has no element lines, so no records need
    // moving.
    m.copyev(0) = m.copyev(2);
    m.copyev(1) = m.copyev(3);
    for (int i = 0; i < 3; ++i)
        m.copyevd(i) = m.copyevd(3 + i);
    selectMapEvent(m, 0, 0, 0);
    for (int p = 0; p < 16; ++p)
        m.mids(0, 0, 0, p) = true;
    m.mida(0, 0, 0, 0) = 55;
    fnevspst(m);
    EXPECT_EQ(m.mido(0, 0, 0), kntext(u8"世界開始"));
    // The copied special event brings page word 0 and graphic 0, so the paste clears the graphic
    // and every page flag.
    EXPECT_EQ(m.mida(0, 0, 0, 0), 0);
    for (int p = 0; p < 16; ++p)
        EXPECT_FALSE(m.mids(0, 0, 0, p));
}

TEST_F(FilesEvent, ExportedEventImportsAndPastesAsTheSameEvent)
{
    selectMapEvent(m, 3, 4, 199);
    m.mido(3, 4, 199) = kntext(u8"門番");
    m.mids(3, 4, 199, 7) = true;
    m.mida(3, 4, 199, 0) = 6001;
    m.midc(3, 4, 199) = bytes({3}) + pair255(9000) + bytes({120, 1}) + pair255(9001);
    m.evea(9000) = bytes({3, 1, 'a'});
    m.evea(9001) = bytes({47, 1, 'b'});
    const std::string exported = exportCurrent();

    importFile(exported);
    selectMapEvent(m, 0, 0, 0);
    fnevspst(m);
    EXPECT_EQ(m.mido(0, 0, 0), kntext(u8"門番"));
    EXPECT_TRUE(m.mids(0, 0, 0, 7));
    EXPECT_EQ(m.mida(0, 0, 0, 0), 6001);
    // On an empty pool, the two records land in 0 and 1.
    EXPECT_EQ(m.midc(0, 0, 0), bytes({3, 0, 0, 120, 1, 0, 1}));
    EXPECT_EQ(m.evea(0), bytes({3, 1, 'a'}));
    EXPECT_EQ(m.evea(1), bytes({47, 1, 'b'}));
    // Export renumbers element lines to 10000+i, so the pasted copy exports to the same bytes as
    // the original.
    EXPECT_EQ(exportCurrent(), exported);
}

} // namespace
