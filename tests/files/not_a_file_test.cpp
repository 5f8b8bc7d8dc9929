// Paths that are not files, and files longer than their kind can be. A named
// pipe or a device chosen in an open dialog or standing in a library folder
// is refused without being opened, so the editor never waits for another
// program or reads without end; every reader takes the largest file of its
// kind and refuses a longer one before reading it.

#include "files/file_fixtures.h"

#include "files/catalogue_file.h"
#include "files/event_library.h"
#include "files/file_actions.h"
#include "files/item_library.h"
#include "files/map_file.h"
#include "files/scenario_file.h"
#include "files/scenario_format.h"
#include "support/pipe_watch.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

const QString kOpenFailed = QStringLiteral("シナリオ開きに失敗しました");

// The bytes this process has read so far as the system counts them, or
// nothing where the system does not tell.
std::optional<qint64> bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    qint64 value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

class FilesNotAFile : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;

    QString path(const QString& name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }
    void makeFolder(const QString& name) const { QDir(w.desktop.applicationFolder()).mkpath(name); }
};

TEST_F(FilesNotAFile, APipeChosenAsAScenarioShowsTheErrorWindowAndChangesNothing)
{
    PipeWatch pipe(path("pipe.txt"));
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QFile::link(path("pipe.txt"), path("link.txt")));
    m.wname(0) = "kept";
    for (const char* chosen : {"pipe.txt", "link.txt"}) {
        w.desktop.errors.clear();
        w.desktop.openAnswers.push_back(path(chosen));
        fnslL(m);
        EXPECT_EQ(w.desktop.errors, QStringList{kOpenFailed}) << chosen;
    }
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_EQ(m.wname(0), "kept");
    EXPECT_TRUE(m.savname.isEmpty());
}

TEST_F(FilesNotAFile, ADeviceChosenAsAScenarioIsRefusedUnread)
{
    if (!QFileInfo(QStringLiteral("/dev/zero")).exists())
        GTEST_SKIP() << "no /dev/zero here";
    const std::optional<qint64> before = bytesReadSoFar();
    w.desktop.openAnswers.push_back(QStringLiteral("/dev/zero"));
    fnslL(m);
    EXPECT_EQ(w.desktop.errors, QStringList{kOpenFailed});
    EXPECT_TRUE(m.savname.isEmpty());
    if (before) {
        const std::optional<qint64> after = bytesReadSoFar();
        ASSERT_TRUE(after);
        EXPECT_LT(*after - *before, 64 * 1024);
    }
}

TEST_F(FilesNotAFile, APipeChosenAsAMapPassesQuietly)
{
    PipeWatch pipe(path("pipe.txt"));
    ASSERT_TRUE(pipe.made());
    m.mapd(0, 1, 1) = 7;
    w.desktop.openAnswers.push_back(path("pipe.txt"));
    _lordM_Action(m);
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_TRUE(w.desktop.errors.isEmpty());
    EXPECT_EQ(m.mapd(0, 1, 1), 7);
    EXPECT_FALSE(w.desktop.refreshes.empty()); // the frame is recomposed all the same
    EXPECT_EQ(loadIntoCurrentMap(m, path("pipe.txt")).failure, FileFailure::CannotOpen);
    EXPECT_FALSE(pipe.readerWaited());
}

TEST_F(FilesNotAFile, APipeAsTheItemCataloguePassesQuietly)
{
    PipeWatch pipe(path("item02"));
    ASSERT_TRUE(pipe.made());
    m.iname(0, 0) = "kept";
    EXPECT_FALSE(fndatasl(m, path("item02"), "item02"));
    EXPECT_EQ(loadCatalogue(m, path("item02"), "item02").failure, FileFailure::CannotOpen);
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_TRUE(w.desktop.errors.isEmpty());
    EXPECT_EQ(m.iname(0, 0), "kept");
}

// A link to a pipe is listed by the folder as a file; the listing passes it
// over, and a row that names it imports nothing.
TEST_F(FilesNotAFile, APipeInTheEventLibraryIsNeitherListedNorImported)
{
    makeFolder("eventdb");
    writeFile(path("eventdb/a.txt"), "vxqevd" + counted("ev") + bytes({0, 0, 0, 0}) + i16(0));
    PipeWatch pipe(path("pipe"));
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QFile::link(path("pipe"), path("eventdb/b.txt")));
    m.td(3) = 0;
    fnevsavset(m);
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_EQ(m.td(2), 1);
    EXPECT_EQ(m.efname(0, 0), "a.txt");
    EXPECT_EQ(m.efname(1, 0), "");

    m.copyev(1) = "kept";
    m.efname(0, 0) = "b.txt";
    m.td(4) = 0;
    fnevsav(m, 1);
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_EQ(w.desktop.beeps, 1);
    EXPECT_EQ(m.td(4), -1);
    EXPECT_EQ(m.copyev(1), "kept");
}

TEST_F(FilesNotAFile, APipeInTheItemLibraryIsNeitherListedNorLoaded)
{
    makeFolder("itemdb");
    writeFile(path("itemdb/a"), catalogueFileBytes(m));
    PipeWatch pipe(path("pipe"));
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QFile::link(path("pipe"), path("itemdb/b")));
    m.pal(6) = 0;
    ITset(m);
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_EQ(m.pal(5), 1);
    EXPECT_EQ(m.ifname(0), "a");
    EXPECT_EQ(m.ifname(1), "");

    m.iname(0, 100) = "kept";
    m.ifname(0) = "b";
    m.pal(4) = 1;
    EXPECT_FALSE(ITload(m));
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_TRUE(w.desktop.errors.isEmpty());
    EXPECT_EQ(m.iname(0, 100), "kept");
}

// The largest file of each kind loads; one byte more is refused as a file
// that cannot be read, before anything of it is put into the world.
TEST_F(FilesNotAFile, EveryReaderTakesTheLargestFileOfItsKindAndNoLonger)
{
    m.wlg(0) = 4;
    std::string event = "vxqevd" + i16(32767) + std::string(32767, 'n') + bytes({0, 0, 0, 0}) + i16(100);
    for (int i = 0; i < 100; ++i)
        event += bytes({39, 55 + i}) + i16(32767) + std::string(32767, 'r');
    std::string entries;
    for (int e = 0; e < 700; ++e)
        entries += i16(32767) + bytes({3}) + "abc" + std::string(32763, '\0') + i16(32767) + std::string(32767, 'c');
    const std::string chipMemories = std::string(20, '\0');
    makeFolder("eventdb");
    makeFolder("itemdb");

    struct Kind {
        const char* what;
        QString file;
        std::string largest;
        std::function<std::optional<FileResult>()> load;
    };
    const Kind kinds[] = {
        {"single map", path("map.txt"), mapFileBytes(m, 0), [&] { return loadIntoCurrentMap(m, path("map.txt")); }},
        {"event file", path("eventdb/e.txt"), event,
         [&] {
             m.efname(0, 0) = "e.txt";
             m.td(4) = 0;
             return importChosenEvent(m);
         }},
        {"item catalogue", path("item02"), "item02" + chipMemories + entries,
         [&] { return loadCatalogue(m, path("item02"), "item02"); }},
        {"item library file", path("itemdb/i"), "item01" + chipMemories + entries,
         [&] {
             m.ifname(0) = "i";
             m.pal(4) = 1;
             return loadMarkedItemFile(m);
         }},
    };
    EXPECT_EQ(kinds[0].largest.size(), 90030u);
    for (const Kind& kind : kinds) {
        writeFile(kind.file, kind.largest);
        std::optional<FileResult> loaded = kind.load();
        ASSERT_TRUE(loaded) << kind.what;
        EXPECT_TRUE(loaded->ok()) << kind.what;

        writeFile(kind.file, kind.largest + "x");
        loaded = kind.load();
        ASSERT_TRUE(loaded) << kind.what;
        EXPECT_EQ(loaded->failure, FileFailure::CannotOpen) << kind.what;
    }
    EXPECT_EQ(m.copyev(1), std::string(32767, 'n'));
    EXPECT_EQ(m.icom(6, 99), std::string(32767, 'c'));
    EXPECT_EQ(m.icom(6, 199), std::string(32767, 'c'));
}

// Writes the largest scenario file there can be: every map of size class 4
// and every counted field as long as its 16-bit length can say. Every other
// byte is 0 and left as a hole, so the file takes little room on the disk.
bool writeLargestScenarioFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    qint64 at = 0;
    bool written = true;
    const auto put = [&](const std::string& b) {
        written = written && file.seek(at) && file.write(b.data(), qint64(b.size())) == qint64(b.size());
        at += qint64(b.size());
    };
    const auto longestCounted = [&] {
        put(i16(32767));
        at += 32767;
    };
    put("macmap");
    for (int i = 0; i < 3; ++i) // world texts
        longestCounted();
    for (int map = 0; map < 5; ++map) // outside chip, size class
        put(i16(0) + i16(4));
    at += 5 * (2 * 2 * 150 * 150 + 20); // grids and layer tables
    for (int event = 0; event < 5 * 5 * 200; ++event) {
        longestCounted(); // head and script
        longestCounted(); // page flags and name
    }
    const int texts = 10000 + 10 * 2 + 10 * 10 + 30 + 200 + 40 * (1 + 100);
    for (int i = 0; i < texts; ++i)
        longestCounted();
    return written && file.resize(at);
}

TEST_F(FilesNotAFile, TheLargestScenarioFileLoadsAndALongerOneIsRefusedUnread)
{
    ASSERT_TRUE(writeLargestScenarioFile(path("largest.txt")));
    EXPECT_EQ(QFileInfo(path("largest.txt")).size(), kLargestScenarioFile);
    const FileResult loaded = loadScenario(m, path("largest.txt"));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(m.wlg(4), 4);
    EXPECT_EQ(m.mido(4, 4, 199).size(), 250u);
    EXPECT_EQ(m.evea(9999).size(), 32767u);
    EXPECT_EQ(m.mov(39, 99).size(), 32767u);

    {
        QFile file(path("largest.txt"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write("x", 1), 1);
    }
    m.wname(0) = "kept";
    const QString current = m.savname;
    const std::optional<qint64> before = bytesReadSoFar();
    w.desktop.openAnswers.push_back(path("largest.txt"));
    fnslL(m);
    EXPECT_EQ(w.desktop.errors, QStringList{kOpenFailed});
    EXPECT_EQ(m.wname(0), "kept");
    EXPECT_EQ(m.savname, current);
    if (before) {
        const std::optional<qint64> after = bytesReadSoFar();
        ASSERT_TRUE(after);
        EXPECT_LT(*after - *before, 64 * 1024);
    }
}

} // namespace
