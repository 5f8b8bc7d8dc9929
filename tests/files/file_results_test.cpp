// Why a file was refused: every reader and the file helpers name the reason
// of a failure, and show nothing themselves.

#include "files/file_fixtures.h"

#include "files/catalogue_file.h"
#include "files/event_file.h"
#include "files/file_encodings.h"
#include "files/item_library.h"
#include "files/map_blocks.h"
#include "files/map_file.h"
#include "files/scenario_format.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Reader = std::function<FileResult(std::string_view)>;

// A single-map file of size class 0 with every cell 0.
std::string smallMapFile()
{
    // Tag, two 16-bit header fields, two size-class-0 grids of 30 × 30 pairs (1800 bytes each) and
    // a 20-byte zero layer table: 3630 bytes in all.
    return std::string(kMapFileTag) + i16(0) + i16(0) + gridBytes(0) + gridBytes(0) + std::string(20, '\0');
}

// An event file of one control command line.
std::string oneLineEventFile()
{
    // Tag, the counted name, four zero bytes, a line count of 1, that one line as two bytes, then
    // a final 16-bit zero.
    return std::string(kEventFileTag) + counted("ev") + bytes({0, 0, 0, 0}) + i16(1) + bytes({107, 5}) + i16(0);
}

// All bytes but the last.
std::string cut(const std::string& file) { return file.substr(0, file.size() - 1); }

// Every reader here gets bytes straight from memory, so a FileResult carries at most a failure
// reason and never a path; std::nullopt in a case means the bytes were read to the end.
TEST(FilesResults, EveryReaderNamesWhyItRefusedAFile)
{
    TestWorld w;
    // The targets are made on the heap and shared by the reader lambdas, which capture them by
    // reference.
    auto scenario = std::make_unique<ScenarioData>();
    auto map = std::make_unique<MapBlocks>();
    auto catalogue = std::make_unique<CatalogueData>();
    EventFile event;
    const Reader readScenario = [&](std::string_view b) { return readScenarioFile(b, *scenario); };
    const Reader readMap = [&](std::string_view b) { return readMapFile(b, *map); };
    const Reader readEvent = [&](std::string_view b) { return readEventFile(b, event); };
    const Reader readCatalogue = [&](std::string_view b) { return readCatalogueFile(b, "item02", *catalogue); };
    const Reader readItemFile = [&](std::string_view b) { return readItemLibraryFile(b, *catalogue); };

    const std::string world = ScenarioFileBuilder{}.build();
    // A size class past 4 (here on the third map) or below 0 makes the scenario reader report
    // Damaged rather than Short.
    ScenarioFileBuilder bigMap;
    bigMap.sizeClass[2] = 5;
    ScenarioFileBuilder negativeMap;
    negativeMap.sizeClass[0] = -1;
    const std::string items = catalogueFileBytes(*w.m);
    // version1 keeps every byte of a current catalogue but swaps the six-byte tag for item01. The
    // catalogue reader, asked for item02, refuses it, while the item library reader takes both
    // versions.
    const std::string version1 = "item01" + items.substr(6);

    struct Case {
        const char* what;
        // A reference to one of the Reader constants above, which outlive the cases array.
        const Reader& read;
        std::string content;
        std::optional<FileFailure> failure; // nothing: read whole
    };
    // A tag mismatch is reported before any length problem: the empty file and a five-byte prefix
    // give WrongTag, while a correct tag with too few bytes after it gives Short.
    const Case cases[] = {
        {"scenario", readScenario, world, std::nullopt},
        {"scenario winmap", readScenario, "winmap" + world.substr(6), std::nullopt},
        {"scenario empty", readScenario, "", FileFailure::WrongTag},
        {"scenario sixth tag byte", readScenario, "macmaq" + world.substr(6), FileFailure::WrongTag},
        {"scenario as map", readScenario, smallMapFile(), FileFailure::WrongTag},
        {"scenario tag only", readScenario, "macmap", FileFailure::Short},
        {"scenario cut", readScenario, cut(world), FileFailure::Short},
        {"scenario size class 5", readScenario, bigMap.build(), FileFailure::Damaged},
        {"scenario size class -1", readScenario, negativeMap.build(), FileFailure::Damaged},

        {"map", readMap, smallMapFile(), std::nullopt},
        {"map short tag", readMap, "mapma", FileFailure::WrongTag},
        {"map as scenario", readMap, world, FileFailure::WrongTag},
        {"map header cut", readMap, "mapmap" + i16(0), FileFailure::Short},
        {"map cut", readMap, cut(smallMapFile()), FileFailure::Short},
        {"map size class 5", readMap, "mapmap" + i16(0) + i16(5), FileFailure::Damaged},

        {"event", readEvent, oneLineEventFile(), std::nullopt},
        {"event tag", readEvent, "vxqevc" + oneLineEventFile().substr(6), FileFailure::WrongTag},
        {"event tag only", readEvent, "vxqevd", FileFailure::Short},
        {"event cut", readEvent, cut(oneLineEventFile()), FileFailure::Short},

        {"catalogue", readCatalogue, items, std::nullopt},
        {"catalogue version 1", readCatalogue, version1, FileFailure::WrongTag},
        {"catalogue short tag", readCatalogue, "item0", FileFailure::WrongTag},
        {"catalogue cut", readCatalogue, cut(items), FileFailure::Short},

        {"item file version 1", readItemFile, version1, std::nullopt},
        {"item file version 2", readItemFile, items, std::nullopt},
        {"item file version 3", readItemFile, "item03" + items.substr(6), FileFailure::WrongTag},
        {"item file no digits", readItemFile, "itemXY" + items.substr(6), FileFailure::WrongTag},
        {"item file cut", readItemFile, cut(version1), FileFailure::Short},
    };
    // Each case runs once, and c.what names the failing row in the message.
    for (const Case& c : cases) {
        const FileResult result = c.read(c.content);
        EXPECT_EQ(result.failure, c.failure) << c.what;
        EXPECT_TRUE(result.path.isEmpty()) << c.what; // bytes in memory are no file
    }
}

// Gives each test paths inside the test desktop's application folder.
class FilesHelpers : public ::testing::Test {
protected:
    TestWorld w;

    QString path(const QString& name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }
};

TEST_F(FilesHelpers, ReadingAFileNamesTheFileThatCouldNotBeRead)
{
    // A 15-byte file, and a folder whose name looks like a file.
    writeFile(path("file.txt"), "macmap and more");
    QDir(w.desktop.applicationFolder()).mkdir("folder.txt");

    std::string got = "stale";
    // The limit caps how many bytes are read: 6 gives the tag alone, while 1000 returns all 15
    // bytes. Each call replaces what got held before.
    EXPECT_TRUE(readFileBytes(path("file.txt"), 6, got).ok());
    EXPECT_EQ(got, "macmap");
    EXPECT_TRUE(readFileBytes(path("file.txt"), 1000, got).ok());
    EXPECT_EQ(got, "macmap and more");

    // A missing file, a folder and an empty path each give CannotOpen. Each result names the path
    // as given and leaves got empty rather than stale.
    for (const QString& bad : {path("missing.txt"), path("folder.txt"), QString()}) {
        const FileResult result = readFileBytes(bad, 1000, got);
        EXPECT_EQ(result.failure, FileFailure::CannotOpen) << bad.toStdString();
        EXPECT_EQ(result.path, bad);
        EXPECT_EQ(got, "");
    }
}

TEST_F(FilesHelpers, LoadingPassesOnTheReadersReasonWithTheFile)
{
    writeFile(path("map.txt"), smallMapFile());
    writeFile(path("world.txt"), ScenarioFileBuilder{}.build());
    writeFile(path("cut.txt"), cut(smallMapFile()));
    auto map = std::make_unique<MapBlocks>();
    const auto read = [&](std::string_view b) { return readMapFile(b, *map); };

    struct Case {
        const char* name;
        std::optional<FileFailure> failure;
    };
    const Case cases[] = {
        {"map.txt", std::nullopt},
        {"world.txt", FileFailure::WrongTag},
        {"cut.txt", FileFailure::Short},
        {"missing.txt", FileFailure::CannotOpen},
    };
    // A FileKind pairs a tag test with the largest size to read. anyTag takes every tag and up to
    // 100000 bytes, so only the map reader decides the outcome.
    const FileKind anyTag{[](std::string_view) { return true; }, 100000};
    for (const Case& c : cases) {
        const FileResult result = loadFile(path(c.name), anyTag, read);
        EXPECT_EQ(result.failure, c.failure) << c.name;
        // The path is set only when loading fails.
        EXPECT_EQ(result.path, c.failure ? path(c.name) : QString()) << c.name;
    }
    // A tag the kind does not take reads no further; a file longer than the
    // kind can hold is not read at all.
    const FileKind mapsOf100Bytes{[](std::string_view tag) { return hasTag(tag, kMapFileTag); }, 100};
    // world.txt is longer than 100 bytes too, yet WrongTag comes back for it. map.txt has the
    // right tag, but its 3630 bytes exceed the limit, so it is refused as CannotOpen. The counter
    // shows the reader was never called for either file.
    std::size_t calls = 0;
    const auto counting = [&](std::string_view b) {
        ++calls;
        return read(b);
    };
    EXPECT_EQ(loadFile(path("world.txt"), mapsOf100Bytes, counting).failure, FileFailure::WrongTag);
    EXPECT_EQ(loadFile(path("map.txt"), mapsOf100Bytes, counting).failure, FileFailure::CannotOpen);
    EXPECT_EQ(calls, 0u);
}

TEST_F(FilesHelpers, SavingNamesWhyTheFileWasNotWritten)
{
    writeFile(path("old.txt"), "previous");
    // An existing file is replaced whole, and empty content still creates the file.
    EXPECT_TRUE(saveWholeFile(path("old.txt"), "new").ok());
    EXPECT_EQ(readFile(path("old.txt")), "new");
    EXPECT_TRUE(saveWholeFile(path("fresh.txt"), "").ok());
    EXPECT_TRUE(QFileInfo(path("fresh.txt")).isFile());

    QDir(w.desktop.applicationFolder()).mkdir("folder.txt");
    struct Case {
        QString target;
        FileFailure failure;
    };
    // An empty path and a folder give NotWritable, and a missing parent folder gives CannotWrite.
    // Each result carries the target path.
    const Case cases[] = {
        {QString(), FileFailure::NotWritable},
        {path("folder.txt"), FileFailure::NotWritable},
        {path("gone/world.txt"), FileFailure::CannotWrite},
    };
    for (const Case& c : cases) {
        const FileResult result = saveWholeFile(c.target, "bytes");
        EXPECT_EQ(result.failure, c.failure) << c.target.toStdString();
        EXPECT_EQ(result.path, c.target);
    }
    // Failed saves leave the folder in place and create no parent folder.
    EXPECT_TRUE(QFileInfo(path("folder.txt")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

} // namespace
