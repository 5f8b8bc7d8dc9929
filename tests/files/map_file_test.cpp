// The single-map file: exporting the current map, importing into it, and
// what a foreign or damaged file does (nothing).

#include "files/file_fixtures.h"

#include "state/byte_text.h"
#include "files/file_actions.h"
#include "files/map_file.h"
#include "support/test_desktop.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Export and import go through the same actions as the menu, with the file queued as the dialog
// answer. Both act on the current map, mxy(0).
class FilesMap : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;

    QString path(const char* name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }

    void exportTo(const QString& file)
    {
        w.desktop.saveAnswers.push_back(file);
        _saveM_Action(m);
    }
    void importFrom(const QString& file)
    {
        w.desktop.openAnswers.push_back(file);
        _lordM_Action(m);
    }
    // Paints map `map` with values that differ from cell to cell.
    void paint(int map)
    {
        // Size class s gives a side of 30 × (s + 1) cells, from 30 up to 150.
        const int n = 30 * (m.wlg(map) + 1);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                // Terrain below 1000, objects below 4000 and a layer from 0 to 9 keep every joined
                // value under 40000, inside one stored pair.
                m.mapd(map, x, y) = (x * 7 + y) % 1000;
                m.mapd5(map, x, y) = (x + y) % 4000;
                m.mapd4(map, x, y) = (x * y) % 10;
            }
        }
        for (int layer = 0; layer < 10; ++layer) {
            // Layer 0 gets -1 in the first field, and later layers get 49, 99 and so on.
            m.mapd3(map, layer, 0) = layer * 50 - 1;
            m.mapd3(map, layer, 1) = layer * 3;
        }
        m.mapd2(map) = 101;
    }
    // The cells of the first n × n of maps a and b whose terrain, object or layer differ.
    int differingCells(int a, int b, int n) const
    {
        int differing = 0;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                differing += m.mapd(a, x, y) != m.mapd(b, x, y) || m.mapd5(a, x, y) != m.mapd5(b, x, y) ||
                             m.mapd4(a, x, y) != m.mapd4(b, x, y);
        return differing;
    }
};

TEST_F(FilesMap, ExportWritesTheTagAndTheFourBlocksOfTheCurrentMap)
{
    // Map 1 is current at size class 0. Terrain 53000 is stored as 215, 207, since 207 × 255 + 215
    // = 53000. The object 5 + 4000 × 9 = 36005 is stored as 50, 141.
    m.mxy(0) = 1;
    m.mapd2(1) = 258;
    m.mapd(1, 1, 0) = 53000;
    m.mapd5(1, 2, 3) = 5;
    m.mapd4(1, 2, 3) = 9;
    for (int layer = 0; layer < 10; ++layer)
        m.mapd3(1, layer, 0) = -1;
    m.mapd3(1, 1, 0) = 0;
    m.mapd3(1, 1, 1) = 5;
    exportTo(path("map.txt"));
    // The header holds mapd2 as i16(258), then size class 0. In the layer table, layers left at -1
    // with a second field of 0 store 0, 0, and layer 1 stores 156, 19, which is 5001 by the same
    // mod/div 255 rule.
    const std::string expected = std::string("mapmap") + i16(258) + i16(0) + gridBytes(0, {{1, 0, 215, 207}}) +
                                 gridBytes(0, {{2, 3, 50, 141}}) + bytes({0, 0, 156, 19}) + std::string(16, '\0');
    EXPECT_EQ(readFile(path("map.txt")), expected);
    // 6 tag bytes + 4 header bytes + 2 × 1800 grid bytes + 20 layer bytes.
    EXPECT_EQ(expected.size(), 3630u);

    m.wlg(1) = 4;
    exportTo(path("big.txt"));
    // Size class 4: 10 + 2 × 2 × 150 × 150 + 20 = 90030.
    EXPECT_EQ(readFile(path("big.txt")).size(), 90030u);
    EXPECT_TRUE(w.desktop.errors.isEmpty());
}

// Every cell of every map size, each with its own value, lands in its own
// row and column of the file and back: the grids are laid out cell by cell
// here, row after row, and compared whole.
TEST_F(FilesMap, EveryCellOfEverySizeIsWrittenInRowOrderAndReadBack)
{
    for (int sizeClass = 0; sizeClass <= 4; ++sizeClass) {
        SCOPED_TRACE(sizeClass);
        const int n = 30 * (sizeClass + 1);
        m.wlg(0) = sizeClass;
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                // x + 150y differs from cell to cell, and the 40000 added on alternate cells
                // exercises high bytes near the top of the range.
                m.mapd(0, x, y) = x + 150 * y + 40000 * ((x + y) % 2);
                m.mapd5(0, x, y) = (x * 31 + y * 17) % 4000;
                m.mapd4(0, x, y) = (x + 3 * y) % 10;
            }
        }
        m.mapd(0, n - 1, 0) = 65279; // the largest pair
        // Values no pair can hold are written as they always were, v mod 255 and v div 255.
        const struct {
            int x, y, v;
        } odd[] = {{3, 5, -1}, {n - 2, n - 1, 65280}, {0, n - 3, 70000}, {n / 2, 9, -300}};
        for (const auto& c : odd)
            m.mapd(0, c.x, c.y) = c.v;
        m.mapd4(0, 1, n - 1) = 17; // 4000 × 17 is past the largest pair
        // The expected grids are built in row order: cell (x, y) sits at byte 2 × (y × n + x), low
        // byte first.
        std::string terrain(std::size_t(2 * n * n), '\0');
        std::string objects(terrain.size(), '\0');
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const std::size_t at = std::size_t(2 * (y * n + x));
                const int t = m.mapd(0, x, y);
                // The object value joins mapd5 and 4000 × mapd4, as the export stores them in one
                // pair.
                const int o = m.mapd5(0, x, y) + 4000 * m.mapd4(0, x, y);
                terrain[at] = char(t % 255);
                terrain[at + 1] = char(t / 255);
                objects[at] = char(o % 255);
                objects[at + 1] = char(o / 255);
            }
        }
        // 10 header bytes, then terrain, then objects, then the 20-byte layer table.
        const std::string written = mapFileBytes(m, 0);
        ASSERT_EQ(written.size(), 10 + 2 * terrain.size() + 20);
        EXPECT_TRUE(written.substr(10, terrain.size()) == terrain);
        EXPECT_TRUE(written.substr(10 + terrain.size(), objects.size()) == objects);
        // The odd values cannot come back from a pair, so they are replaced by values that can
        // before the round trip; mapd4 at (1, n - 1) is reset for the same reason.
        for (const auto& c : odd)
            m.mapd(0, c.x, c.y) = c.x;
        m.mapd4(0, 1, n - 1) = 0;

        // Export from map 0 and import into map 3 must give the same n × n cells.
        m.mxy(0) = 0;
        exportTo(path("cells.txt"));
        m.mxy(0) = 3;
        importFrom(path("cells.txt"));
        EXPECT_EQ(differingCells(3, 0, n), 0);
    }
}

TEST_F(FilesMap, SuggestedNameIsTheStemDashMAndTheMapNumber)
{
    struct Case {
        std::string base;
        int map;
        QString expected;
    };
    // The stem is the fifth packed field of wname(1). Up to 22 bytes are kept, 23 switch to the
    // fixed -Map form, kntext bytes come back as the same characters, and a slash becomes an
    // underscore.
    const Case cases[] = {
        {"abc", 2, "abc-M2.txt"},
        {"", 0, "-M0.txt"},
        {std::string(22, 'a'), 4, QString(22, QLatin1Char('a')) + "-M4.txt"},
        {std::string(23, 'a'), 0, "-Map0.txt"},
        {kntext(u8"地図"), 3, QStringLiteral("地図-M3.txt")},
        {"../x", 1, ".._x-M1.txt"},
    };
    for (const Case& c : cases) {
        m.wname(1) = packFields({"1", "2", "3", "4", c.base});
        m.mxy(0) = c.map;
        EXPECT_EQ(mapSuggestedName(m), c.expected);
    }
    // With no answer queued the dialog is cancelled; it was offered the last case's name, and no
    // file appears.
    _saveM_Action(m); // cancelled: nothing written
    EXPECT_EQ(w.desktop.suggestedNames, QStringList{".._x-M1.txt"});
    EXPECT_TRUE(QDir(w.desktop.applicationFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(FilesMap, ImportCopiesTheMapIntoTheCurrentSlotWithoutEvents)
{
    // Map 2 at size class 1 (60 × 60) is painted, given an event and exported.
    m.wlg(2) = 1;
    paint(2);
    m.mida(2, 0, 0, 1) = 5;
    m.mxy(0) = 2;
    exportTo(path("map.txt"));

    m.mxy(0) = 4;
    m.td(1) = 30; // an open pop-up stays open
    m.mxy(1) = 12;
    importFrom(path("map.txt"));
    // Size, mapd2, cells and layer tables reach map 4, but the event stays 0. The open pop-up
    // td(1), the current map and mxy(1) are all kept.
    EXPECT_EQ(m.wlg(4), 1);
    EXPECT_EQ(m.mapd2(4), 101);
    EXPECT_EQ(differingCells(4, 2, kMapCells), 0);
    for (int layer = 0; layer < 10; ++layer)
        EXPECT_EQ(m.mapd3(4, layer, 0), m.mapd3(2, layer, 0));
    EXPECT_EQ(m.mida(4, 0, 0, 1), 0);
    EXPECT_EQ(m.td(1), 30);
    EXPECT_EQ(m.mxy(0), 4);
    EXPECT_EQ(m.mxy(1), 12);

    // Into the same map again: nothing changes.
    m.mxy(0) = 2;
    importFrom(path("map.txt"));
    // 59 is the last cell of a 60 × 60 map, so the whole painted grid is still there.
    EXPECT_EQ(m.mapd(2, 59, 59), (59 * 7 + 59) % 1000);
}

TEST_F(FilesMap, ImportOfASmallerMapKeepsTheCellsBeyondIt)
{
    // A painted 150 × 150 map takes in a size-class-0 file.
    m.wlg(0) = 4;
    paint(0);
    m.mxy(0) = 0;
    writeFile(path("small.txt"),
              std::string("mapmap") + i16(0) + i16(0) + gridBytes(0, {{0, 0, 1, 0}}) + gridBytes(0) +
                  std::string(20, '\0'));
    importFrom(path("small.txt"));
    EXPECT_EQ(m.wlg(0), 0);
    EXPECT_EQ(m.mapd(0, 0, 0), 1);
    // Inside the first 30 × 30, the file's zero cells overwrite the paint.
    EXPECT_EQ(m.mapd(0, 29, 29), 0);
    // Beyond it, terrain at (30, 0) keeps 210, and the far corner and row 3 keep their painted
    // objects and layers.
    EXPECT_EQ(m.mapd(0, 30, 0), 30 * 7 % 1000);
    EXPECT_EQ(m.mapd5(0, 149, 149), 298 % 4000);
    EXPECT_EQ(m.mapd4(0, 100, 3), 300 % 10);
    // The zero layer table reads back as -1 in layer 5's first field, which paint had set to 249.
    EXPECT_EQ(m.mapd3(0, 5, 0), -1);
}

TEST_F(FilesMap, ForeignAndDamagedFilesChangeNothing)
{
    paint(0);
    m.mxy(0) = 0;
    const std::string valid = std::string("mapmap") + i16(0) + i16(0) + gridBytes(0) + gridBytes(0) +
                              std::string(20, '\0');
    struct Case {
        std::string content;
        bool reported;
    };
    // A wrong or too-short tag is passed over with no message, while a right tag followed by a cut
    // body or a size class outside 0 to 4 shows one error.
    const Case cases[] = {
        {"macmap" + valid.substr(6), false},           // a scenario file
        {"mapma", false},                              // shorter than the tag
        {valid.substr(0, valid.size() - 1), true},     // the layer table cut short
        {std::string("mapmap") + i16(5) + i16(5), true}, // size class 5
        {std::string("mapmap") + i16(5) + i16(-1) + std::string(20, '\0'), true},
    };
    for (const Case& c : cases) {
        w.desktop.errors.clear();
        writeFile(path("bad.txt"), c.content);
        importFrom(path("bad.txt"));
        EXPECT_EQ(w.desktop.errors.size(), c.reported ? 1 : 0) << c.content.size();
        EXPECT_EQ(m.mapd2(0), 101);
        EXPECT_EQ(m.wlg(0), 0);
        // Paint put 7 at (1, 0) and 101 in mapd2, and none of the cases may change them.
        EXPECT_EQ(m.mapd(0, 1, 0), 7);
    }
    // errors is cleared for each case, so the one left comes from the last reported case.
    ASSERT_EQ(w.desktop.errors.size(), 1);
    EXPECT_EQ(w.desktop.errors.front(), QStringLiteral("シナリオ開きに失敗しました"));

    // A cancelled dialog changes nothing either.
    _lordM_Action(m);
    // A cancelled open dialog, with no answer queued, also leaves the cell at 7.
    EXPECT_EQ(m.mapd(0, 1, 0), 7);
}

TEST_F(FilesMap, FailedExportShowsTheErrorWindow)
{
    // A folder with the chosen file's name cannot be written over, so the export shows the error
    // window.
    QDir(w.desktop.applicationFolder()).mkdir("dir.txt");
    exportTo(path("dir.txt"));
    EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ保存に失敗しました")});
}

} // namespace
