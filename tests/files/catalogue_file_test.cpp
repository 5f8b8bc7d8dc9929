// The item catalogue file "item02" and the item library folder "itemdb".

#include "files/file_fixtures.h"

#include "app/startup.h"
#include "files/catalogue_file.h"
#include "files/file_actions.h"
#include "files/item_library.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test gets a TestWorld whose desktop supplies the application folder that holds the
// catalogue file.
class FilesCatalogue : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;

    QString path(const QString& name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }

    // One entry: the catalogue record and the comment, each as counted bytes.
    static std::string entry(const std::string& record, const std::string& comment)
    {
        // counted puts a two-byte length before its bytes, as the i16(16) before the 16-byte
        // record in the layout test shows.
        return counted(record) + counted(comment);
    }
    // A record with the given name and numbers 0..10 (prices as low-first pairs).
    static std::string record(const std::string& name, std::array<int, 11> n)
    {
        // Fields 0 and 1 are base-255 pairs, low first: 60000 = 235 × 255 + 75 gives 75, 235. The
        // other nine fields are single bytes, so an empty record is 14 bytes long.
        std::string r = bytes({int(name.size())}) + name;
        r += bytes({n[0] % 255, n[0] / 255, n[1] % 255, n[1] / 255});
        for (int f = 2; f < 11; ++f)
            r += bytes({n[std::size_t(f)]});
        return r;
    }
    // A whole file: header, chip memories, then `first` entries followed by
    // empty records (R = 14, L = 0) and empty comments up to 700.
    static std::string file(const std::string& header, const std::vector<std::string>& first)
    {
        // The header comes first, then ten two-byte chip memories from -30000 to -29991 (read back
        // as 0..9), then 700 entries.
        std::string out = header;
        for (int n = 0; n < 10; ++n)
            out += i16(n - 30000);
        for (int e = 0; e < 700; ++e)
            out += e < int(first.size()) ? first[std::size_t(e)] : entry(record("", {}), "");
        return out;
    }
};

TEST_F(FilesCatalogue, FirstRunUsesDefaultsAndClosingWritesThemForTheNextRun)
{
    // No item02 exists yet, so Event_Open fills defaults, such as 1 in field 0 and the comment
    // "3/42" for item (3, 42).
    Event_Open(m);
    EXPECT_EQ(m.itemD(3, 42, 0), 1);
    EXPECT_EQ(m.icom(3, 42), bytes({4}) + "3/42");
    EXPECT_EQ(m.qzmap(0), 0);
    // Chip memories are written as value - 30000: 0 becomes -30000, -1 becomes -30001, and 53000
    // still fits as 23000.
    m.qzmap(1) = -1;
    m.qzmap(2) = 53000;
    m.iname(6, 99) = std::string(255, 'n');
    m.itemD(6, 99, 0) = 65279;
    m.itemD(6, 99, 10) = 255;
    // Field 11 is not part of the record, so the 9 set here reads back as 0.
    m.itemD(6, 99, 11) = 9;
    Event_Close(m);
    EXPECT_EQ(w.desktop.quits, 1);
    EXPECT_TRUE(w.desktop.errors.isEmpty());
    const std::string written = readFile(path("item02"));
    EXPECT_EQ(written.substr(0, 10), "item02" + i16(-30000) + i16(-30001));

    TestWorld next;
    QFile::copy(path("item02"), QDir(next.desktop.applicationFolder()).filePath("item02"));
    Event_Open(*next.m);
    EXPECT_EQ(next.m->qzmap(0), 0);
    EXPECT_EQ(next.m->qzmap(1), -1);
    EXPECT_EQ(next.m->qzmap(2), 53000);
    EXPECT_EQ(next.m->iname(6, 99), std::string(255, 'n'));
    EXPECT_EQ(next.m->itemD(6, 99, 0), 65279);
    EXPECT_EQ(next.m->itemD(6, 99, 10), 255);
    EXPECT_EQ(next.m->itemD(6, 99, 11), 0);
    EXPECT_EQ(next.m->icom(3, 42), bytes({4}) + "3/42");
    EXPECT_EQ(next.m->icom(5, 150), bytes({5}) + "5/150" + bytes({0}));
    EXPECT_TRUE(next.desktop.errors.isEmpty());
}

TEST_F(FilesCatalogue, RecordsAreLaidOutWithLowFirstPrices)
{
    // An empty catalogue is 6 header bytes, 20 memory bytes and 700 entries of 2 + 14 record bytes
    // plus 2 comment bytes: 6 + 20 + 700 × 18 = 12626.
    EXPECT_EQ(catalogueFileBytes(m).size(), 12626u);
    struct Case {
        int price;
        int low;
        int high;
    };
    // 65279 = 255 × 255 + 254 is the largest pair, giving 254, 255, and 255 gives 0, 1. Field 1 at
    // 300 gives 45, 1.
    const Case cases[] = {{60000, 75, 235}, {255, 0, 1}, {1, 1, 0}, {65279, 254, 255}};
    for (const Case& c : cases) {
        m.iname(0, 0) = "ab";
        m.itemD(0, 0, 0) = c.price;
        m.itemD(0, 0, 1) = 300;
        for (int f = 2; f <= 10; ++f)
            m.itemD(0, 0, f) = f;
        m.icom(0, 0) = "cm";
        const std::string written = catalogueFileBytes(m);
        // Entry 0 starts at byte 26, after the header and memories. The name "ab" and the comment
        // "cm" add 2 + 2 bytes to the file.
        EXPECT_EQ(written.substr(26, 22), i16(16) + bytes({2, 'a', 'b', c.low, c.high, 45, 1}) +
                                              bytes({2, 3, 4, 5, 6, 7, 8, 9, 10}) + counted("cm"));
        EXPECT_EQ(written.size(), 12626u + 2 + 2);
    }
}

TEST_F(FilesCatalogue, ReaderFollowsRecordLengthsAndKeepsEmptyEntries)
{
    m.iname(0, 1) = "keep";
    m.itemD(0, 1, 0) = 77;
    m.icom(0, 2) = "keep";
    // Entry 0 has bytes past its fields, which are skipped by its length. Entry 1 has a
    // zero-length record, which keeps item (0, 1), and entry 2 has comment length -1, which keeps
    // its comment. In entry 3 the name length 5 runs past the record's two bytes, so the name is
    // cut to "a" and the numbers are zero.
    writeFile(path("item02"),
              file("item02", {counted(record("long", {60000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + "extra") + counted("c0"),
                              i16(0) + counted("c1"), counted(record("two", {})) + i16(-1),
                              counted(bytes({5, 'a'})) + i16(0)}));
    EXPECT_TRUE(fndatasl(m, path("item02"), "item02"));
    EXPECT_EQ(m.iname(0, 0), "long");
    EXPECT_EQ(m.itemD(0, 0, 0), 60000);
    EXPECT_EQ(m.itemD(0, 0, 10), 10);
    EXPECT_EQ(m.icom(0, 0), "c0");
    EXPECT_EQ(m.iname(0, 1), "keep");
    EXPECT_EQ(m.itemD(0, 1, 0), 77);
    EXPECT_EQ(m.icom(0, 1), "c1");
    EXPECT_EQ(m.iname(0, 2), "two");
    EXPECT_EQ(m.icom(0, 2), "keep");
    EXPECT_EQ(m.iname(0, 3), "a"); // a record shorter than its fields
    EXPECT_EQ(m.itemD(0, 3, 0), 0);
    EXPECT_EQ(m.qzmap(9), 9);
    EXPECT_TRUE(w.desktop.errors.isEmpty());
}

TEST_F(FilesCatalogue, OtherHeadersMissingAndDamagedFilesChangeNothing)
{
    m.iname(0, 0) = "kept";
    m.qzmap(0) = 5;
    const std::string good = file("item02", {});
    struct Case {
        std::string content;
        bool reported;
    };
    // Another version's header and a text too short for a header fail without a report. Truncated
    // files and a record length past the end fail with one report. In every case neither the items
    // nor the memories change.
    const Case cases[] = {
        {file("item01", {}), false},
        {"item0", false},
        {good.substr(0, good.size() - 1), true},
        {good.substr(0, 20), true},
        {file("item02", {i16(30000) + "x"}), true},
    };
    for (const Case& c : cases) {
        w.desktop.errors.clear();
        writeFile(path("item02"), c.content);
        EXPECT_FALSE(fndatasl(m, path("item02"), "item02"));
        EXPECT_EQ(w.desktop.errors.size(), c.reported ? 1 : 0);
        EXPECT_EQ(m.iname(0, 0), "kept");
        EXPECT_EQ(m.qzmap(0), 5);
    }
    EXPECT_FALSE(fndatasl(m, path("nothing"), "item02"));
    QFile::remove(path("item02"));
    QDir(w.desktop.applicationFolder()).mkdir("item02");
    EXPECT_FALSE(fndatasl(m, path("item02"), "item02"));
}

TEST_F(FilesCatalogue, AFailedWriteAtExitIsReportedBeforeTheProgramEnds)
{
    // A folder named item02 makes the write at exit fail; the error is shown and the program still
    // quits once.
    QDir(w.desktop.applicationFolder()).mkdir("item02");
    Event_Close(m);
    EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ保存に失敗しました")});
    EXPECT_EQ(w.desktop.quits, 1);
}

// pal(6) picks the listing page before ITset, and pal(4) picks the row before ITload, with row 1
// for the first listed file.
class FilesItemLibrary : public FilesCatalogue {
protected:
    void addFile(const QString& name, const std::string& content)
    {
        QDir(w.desktop.applicationFolder()).mkpath("itemdb");
        writeFile(path("itemdb/" + name), content);
    }
    void list(int page)
    {
        m.pal(6) = page;
        ITset(m);
    }
    // Whether the load reports the file's items taken in.
    bool load(int row)
    {
        m.pal(4) = row;
        return ITload(m);
    }
};

TEST_F(FilesItemLibrary, ListsItemFilesEightToAPage)
{
    list(0);
    EXPECT_EQ(m.pal(5), 0);
    EXPECT_EQ(m.ifname(0), "");
    for (int i = 0; i < 17; ++i)
        addFile(QString("f%1").arg(i, 2, 10, QLatin1Char('0')), "item99");
    addFile("not-items", "itex02");
    addFile("short", "ite");
    QDir(path("itemdb")).mkdir("item-folder");
    // Files starting "item99" are listed, while "itex02", the three-byte "ite" and a folder are
    // not. pal(5) holds the 17 listed, and page 2 starts at file 16 = 2 × 8.
    list(0);
    EXPECT_EQ(m.pal(5), 17);
    EXPECT_EQ(m.ifname(0), "f00");
    EXPECT_EQ(m.ifname(7), "f07");
    list(2);
    EXPECT_EQ(m.ifname(0), "f16");
    EXPECT_EQ(m.ifname(1), "");
    list(3);
    EXPECT_EQ(m.ifname(0), "");
    EXPECT_EQ(m.pal(5), 17);
}

TEST_F(FilesItemLibrary, LoadsVersionsOneAndTwoIntoTheLibraryItems)
{
    m.iname(0, 0) = "catalogue";
    m.qzmap(0) = 5;
    addFile("a", file("item02", {entry(record("A0", {100}), "ca"), entry(record("A1", {101}), "cb")}));
    addFile("b", file("item01", {entry(record("B0", {200}), "cc"), i16(0) + i16(0)}));
    addFile("c", file("item03", {entry(record("C0", {300}), "cd")}));
    addFile("d", file("itemXY", {entry(record("D0", {400}), "ce")}));
    // Only the item02 and item01 headers load, into items (0, 100) on. item03 and itemXY are
    // refused without a report, and the catalogue's own items and memories stay as they were.
    list(0);
    EXPECT_TRUE(load(1));
    EXPECT_EQ(m.iname(0, 100), "A0");
    EXPECT_EQ(m.itemD(0, 100, 0), 100);
    EXPECT_EQ(m.icom(0, 101), "cb");
    EXPECT_EQ(m.iname(6, 199), "");
    EXPECT_TRUE(load(2));
    EXPECT_EQ(m.iname(0, 100), "B0");
    EXPECT_EQ(m.iname(0, 101), "A1"); // B's entry 1 has no record and no comment
    EXPECT_EQ(m.icom(0, 101), "cb");
    EXPECT_FALSE(load(3));
    EXPECT_FALSE(load(4));
    EXPECT_EQ(m.iname(0, 100), "B0");
    EXPECT_EQ(m.iname(0, 0), "catalogue");
    EXPECT_EQ(m.qzmap(0), 5);
    EXPECT_TRUE(w.desktop.errors.isEmpty());

    EXPECT_FALSE(load(5)); // an empty row
    QFile::remove(path("itemdb/a"));
    EXPECT_FALSE(load(1)); // gone since the listing
    EXPECT_EQ(m.iname(0, 100), "B0");
}

TEST_F(FilesItemLibrary, NamesWithEitherFormOfTheWaveDashLoad)
{
    // Both names list as the same bytes and show with the wave dash; each
    // row still finds a file to load.
    addFile(QString::fromUtf8(u8"a\u301C"), file("item02", {entry(record("W0", {1}), "w")}));
    addFile(QString::fromUtf8(u8"b\uFF5E"), file("item02", {entry(record("T0", {2}), "t")}));
    list(0);
    EXPECT_EQ(m.ifname(0), "a\x81\x60");
    EXPECT_EQ(m.ifname(1), "b\x81\x60");
    EXPECT_TRUE(load(1));
    EXPECT_EQ(m.iname(0, 100), "W0");
    EXPECT_TRUE(load(2));
    EXPECT_EQ(m.iname(0, 100), "T0");
    EXPECT_TRUE(w.desktop.errors.isEmpty());
}

TEST_F(FilesItemLibrary, ADamagedFileLoadsNothingAndIsReported)
{
    const std::string good = file("item02", {entry(record("X", {1}), "x")});
    // Three bytes short, the file fails to load: item (0, 100) keeps its name and the open error
    // is reported once.
    addFile("a", good.substr(0, good.size() - 3));
    list(0);
    m.iname(0, 100) = "before";
    EXPECT_FALSE(load(1));
    EXPECT_EQ(m.iname(0, 100), "before");
    EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ開きに失敗しました")});
}

} // namespace
