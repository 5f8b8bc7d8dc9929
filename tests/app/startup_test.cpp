// Start-up makes the library folders "eventdb" and "itemdb" beside the
// application when they are missing, leaves whatever stands under those names
// alone, and carries on without a word when it cannot make them.

#include "app/startup.h"

#include "files/file_fixtures.h"
#include "files/event_library.h"
#include "files/item_library.h"
#include "render/buffers.h"
#include "state/screen_modes.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kLibraries[] = {QLatin1String(kEventLibraryFolder), QLatin1String(kItemLibraryFolder)};

// A desktop whose application folder is the given path.
class DesktopElsewhere : public TestDesktop {
public:
    explicit DesktopElsewhere(QString folder) : where_(std::move(folder)) {}
    QString applicationFolder() const override { return where_; }

private:
    QString where_;
};

// Everything under a folder, each entry with its kind and bytes, so two
// looks at it tell whether anything changed.
QStringList contentsOf(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        out << e.fileName() + (e.isDir() ? "/" : "=" + QString::fromStdString(readFile(e.filePath())));
        if (e.isDir())
            for (const QString& inner : contentsOf(e.filePath()))
                out << e.fileName() + "/" + inner;
    }
    return out;
}

TEST(Startup, MissingLibraryFoldersAreMadeEmpty)
{
    TestWorld w;
    const QDir app(w.desktop.applicationFolder());
    for (const QString& name : kLibraries)
        ASSERT_FALSE(QFileInfo::exists(app.filePath(name))) << name.toStdString();
    Event_Open(*w.m);
    for (const QString& name : kLibraries) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFileInfo(app.filePath(name)).isDir());
        EXPECT_TRUE(contentsOf(app.filePath(name)).isEmpty());
    }
    EXPECT_TRUE(w.desktop.errors.isEmpty());
    EXPECT_EQ(w.desktop.beeps, 0);
}

// A library folder with files (read-only, so any change would show in its
// permissions too), and a plain file under the other library's name: both
// stay exactly as they were, whichever library each stands for.
TEST(Startup, WhatStandsUnderALibraryNameIsLeftAlone)
{
    for (const bool eventLibraryIsAFolder : {true, false}) {
        SCOPED_TRACE(eventLibraryIsAFolder ? "eventdb a folder, itemdb a file" : "eventdb a file, itemdb a folder");
        TestWorld w;
        const QDir app(w.desktop.applicationFolder());
        const QString folder = app.filePath(kLibraries[eventLibraryIsAFolder ? 0 : 1]);
        const QString file = app.filePath(kLibraries[eventLibraryIsAFolder ? 1 : 0]);
        ASSERT_TRUE(app.mkpath(folder + "/inner"));
        writeFile(folder + "/stored.txt", std::string_view("vxqevd\0\0", 8));
        writeFile(folder + "/inner/other", "item02");
        writeFile(file, "not a folder");
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
        ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
        const QStringList before = contentsOf(w.desktop.applicationFolder());
        const QFile::Permissions permissionsBefore = QFile::permissions(folder);

        Event_Open(*w.m);
        EXPECT_EQ(contentsOf(w.desktop.applicationFolder()), before);
        EXPECT_EQ(QFile::permissions(folder), permissionsBefore);
        EXPECT_TRUE(QFileInfo(file).isFile());
        EXPECT_TRUE(w.desktop.errors.isEmpty());
        EXPECT_EQ(w.desktop.beeps, 0);
        QFile::setPermissions(folder, readOnly | QFile::WriteOwner); // lets the folder be cleaned up
    }
}

// When the folders cannot be made, start-up goes on as usual and says
// nothing: the defaults are in the catalogue and the title screen is shown.
TEST(Startup, LibraryFoldersThatCannotBeMadeAreLetGo)
{
    TestWorld place;
    const QDir scratch(place.desktop.applicationFolder());
    writeFile(scratch.filePath("a-file"), "x");
    struct Case {
        const char* what;
        QString folder;
    };
    const Case cases[] = {
        {"the application folder has gone", scratch.filePath("gone")},
        {"the application folder is a file", scratch.filePath("a-file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopElsewhere desktop(c.folder);
        auto m = std::make_unique<MAIN>(desktop);
        Event_Open(*m);
        for (const QString& name : kLibraries)
            EXPECT_FALSE(QFileInfo::exists(QDir(c.folder).filePath(name))) << name.toStdString();
        EXPECT_TRUE(desktop.errors.isEmpty());
        EXPECT_EQ(desktop.beeps, 0);
        EXPECT_EQ(m->td(0), int(ScreenMode::TitleMode));
        EXPECT_EQ(m->itemD(3, 42, 0), 1) << "the default items";
        EXPECT_EQ(m->offp(ScreenBuffer).width(), 880);
        EXPECT_FALSE(desktop.refreshes.empty()) << "the title screen is shown";
    }
    EXPECT_EQ(contentsOf(scratch.path()), QStringList{"a-file=x"});
}

} // namespace
