// The floors of the source tree: every folder under src/ includes only its
// own headers and those of the floors below it, so no include loop spans two
// folders. A new folder has to be given its floor here first.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <map>

namespace {

// Lowest first. A folder may include a folder of a lower floor, never one of
// a higher floor; within a floor only itself.
const std::map<QString, int> kFloors = {
    {"platform", 0},    // pictures, Shift-JIS, byte streams, the Desktop seam
    {"state", 1},       // MAIN, byte text, shared enums, services, the tables' types
    {"render", 2},      // buffers, sheets, primitives, renderers
    {"tables", 3},      // game-data tables, CP effect tables, the value stepper
    {"items", 4},       // item rules and item panels
    {"files", 5},       // scenario, map, event and item files
    {"dialog", 6},      // the value-entry dialog
    {"map", 7},         // map view, map editing, left-area screens of the map
    {"palette", 8},     // the tool palette and the event search
    {"eventlist", 9},   // script lines as readable lines
    {"events", 10},     // the event script editor
    {"movies", 11},     // the movie editor
    {"panel", 12},      // the main panel
    {"popups", 13},     // pop-up windows and their presses
    {"app", 14},        // the shell: start-up, routing, frames, menus, the tables
    {"qt", 15}          // the widgets behind the Desktop seam
};
// src/main.cpp stands above everything.
constexpr int kTopFloor = 16;

struct Include {
    QString file;   // path under src/
    QString folder; // the folder it names
    QString header; // the header it names, as written
};

// The folder a path under src/ belongs to: its first directory; empty for a
// file directly in src/.
QString folderOf(const QString& path)
{
    const int slash = path.indexOf('/');
    return slash < 0 ? QString() : path.left(slash);
}

int floorOf(const QString& folder)
{
    if (folder.isEmpty())
        return kTopFloor;
    const auto it = kFloors.find(folder);
    return it == kFloors.end() ? -1 : it->second;
}

// Every quoted include of every source file under src/.
std::vector<Include> projectIncludes(std::vector<QString>& files)
{
    const QDir src(QStringLiteral(OSTREVANE_SOURCE_DIR));
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    std::vector<Include> includes;
    QDirIterator it(src.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = src.relativeFilePath(it.next());
        files.push_back(path);
        QFile f(src.filePath(path));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const auto m = include.match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch())
                includes.push_back({path, folderOf(m.captured(1)), m.captured(1)});
        }
    }
    return includes;
}

TEST(IncludeFloors, EveryFolderHasAFloor)
{
    std::vector<QString> files;
    projectIncludes(files);
    ASSERT_FALSE(files.empty()) << "no sources found under " << OSTREVANE_SOURCE_DIR;
    for (const QString& file : files)
        EXPECT_GE(floorOf(folderOf(file)), 0) << file.toStdString() << " lies in a folder without a floor";
}

TEST(IncludeFloors, NoFolderIncludesAHigherOneOrASideOne)
{
    std::vector<QString> files;
    const std::vector<Include> includes = projectIncludes(files);
    ASSERT_GT(includes.size(), 100u);
    for (const Include& inc : includes) {
        const QString from = folderOf(inc.file);
        if (inc.folder == from)
            continue;
        EXPECT_LT(floorOf(inc.folder), floorOf(from))
            << inc.file.toStdString() << " includes a header of " << inc.folder.toStdString()
            << ", which is not below " << (from.isEmpty() ? "src" : from.toStdString());
    }
}

// The headers through which code reaches the desktop session: its dialogs,
// the error window, sounds, the frame and the pop-ups.
const QStringList kDesktopHeaders = {"platform/desktop.h", "state/error_report.h", "state/sound.h",
                                     "state/shell.h", "state/popup_life.h"};

// The file commands: the one place of files/ that chooses files, shows the
// error window and beeps.
bool isFileAction(const QString& file) { return file.startsWith(QStringLiteral("files/file_actions.")); }

// The file formats read and write bytes and put what they read into the
// world; choosing a file, the error window, the beep and the frame belong
// to the file commands alone.
TEST(IncludeFloors, TheFileFormatsReachNoDesktop)
{
    std::vector<QString> files;
    const std::vector<Include> includes = projectIncludes(files);
    int formats = 0, actionsReach = 0;
    for (const Include& inc : includes) {
        if (folderOf(inc.file) != QStringLiteral("files"))
            continue;
        if (isFileAction(inc.file)) {
            actionsReach += kDesktopHeaders.contains(inc.header) ? 1 : 0;
            continue;
        }
        ++formats;
        EXPECT_FALSE(kDesktopHeaders.contains(inc.header))
            << inc.file.toStdString() << " includes " << inc.header.toStdString()
            << ": only the file commands reach the desktop";
    }
    EXPECT_GT(formats, 0);
    // The checker sees a desktop header where there is one.
    EXPECT_GT(actionsReach, 0);
}

// A checker that put a folder on the wrong floor would let an upward include
// pass; the checker itself must see a violation when there is one.
TEST(IncludeFloors, TheCheckerSeesAnUpwardInclude)
{
    EXPECT_GT(floorOf("app"), floorOf("state"));
    EXPECT_EQ(folderOf("qt/main_window.h"), "qt");
    EXPECT_EQ(folderOf("platform/picture.h"), "platform");
    EXPECT_EQ(floorOf(folderOf("main.cpp")), kTopFloor);
    EXPECT_EQ(floorOf("nowhere"), -1);
}

} // namespace
