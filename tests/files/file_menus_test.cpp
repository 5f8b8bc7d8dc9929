// The file commands of the "保存" menu, chosen in the real main window with
// the test desktop answering the dialogs.

#include "files/file_fixtures.h"

#include "state/byte_text.h"
#include "app/startup.h"
#include "qt/main_window.h"
#include "support/test_desktop.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Each test builds a fresh TestWorld and a real MainWindow over its MAIN, so menu actions change
// the same state the test inspects. Dialogs take their answers from the desktop's queued
// saveAnswers and openAnswers, and an empty queue acts as a cancelled dialog.
class FilesMenus : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        // The two save sounds must exist to be played.
        QDir(w.desktop.applicationFolder()).mkdir("snd");
        writeFile(path("snd/oto24.wav"), "");
        writeFile(path("snd/oto44.wav"), "");
        Event_Open(m);
        window = std::make_unique<MainWindow>(m);
    }
    QString path(const QString& name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }
    // Looks the action up by its menu key and triggers it, so the same slot runs as for a click.
    void choose(const char* item) { window->menuItem(QString::fromLatin1(item))->trigger(); }
};

TEST_F(FilesMenus, SaveAsOverwriteAndOpenRunThroughTheMenu)
{
    m.wname(0) = kntext(u8"最初の世界");
    m.mapd(0, 3, 4) = 53000;
    w.desktop.saveAnswers.push_back(path("world.txt"));
    choose("savet");
    EXPECT_EQ(w.desktop.suggestedNames, QStringList{"LV00-.txt"});
    EXPECT_EQ(m.savname, QFileInfo(path("world.txt")).absoluteFilePath());
    EXPECT_TRUE(w.desktop.sounds.empty());

    m.wname(0) = kntext(u8"二番目");
    // Overwrite writes to m.savname without a dialog, so the suggested-name list keeps its single
    // entry, and it plays oto44.wav where save-as played nothing.
    choose("saveW");
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList{"oto44.wav"});
    EXPECT_EQ(w.desktop.suggestedNames.size(), 1); // no dialog

    m.wname(0) = "changed";
    m.mapd(0, 3, 4) = 0;
    m.td(1) = 20;
    w.desktop.openAnswers.push_back(path("world.txt"));
    // Opening restores both the text and the cell that the overwrite saved, and sets td(1) back to
    // 0.
    choose("lordt");
    EXPECT_EQ(m.wname(0), kntext(u8"二番目"));
    EXPECT_EQ(m.mapd(0, 3, 4), 53000);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_TRUE(w.desktop.errors.isEmpty());
}

TEST_F(FilesMenus, OverwriteWithoutACurrentFileAsksForOne)
{
    // With no current file, overwrite asks for one first; the empty answer queue cancels that
    // dialog, and oto24.wav is what plays.
    choose("saveW"); // cancelled
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList{"oto24.wav"});
    EXPECT_EQ(w.desktop.suggestedNames.size(), 1);
    EXPECT_TRUE(m.savname.isEmpty());

    w.desktop.saveAnswers.push_back(path("first.txt"));
    choose("saveW");
    EXPECT_EQ(m.savname, QFileInfo(path("first.txt")).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(path("first.txt")));
}

TEST_F(FilesMenus, OverwriteIntoAGoneFolderReportsInsteadOfTheSaveSound)
{
    QDir(w.desktop.applicationFolder()).mkdir("sub");
    w.desktop.saveAnswers.push_back(path("sub/world.txt"));
    choose("savet");
    // The folder of m.savname is removed after save-as, so the overwrite fails and shows one error
    // window instead of playing a sound.
    QDir(path("sub")).removeRecursively();
    choose("saveW");
    EXPECT_TRUE(w.desktop.sounds.empty());
    EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ保存に失敗しました")});
}

TEST_F(FilesMenus, SaveMapAndOpenMapRunThroughTheMenu)
{
    // Map 1 is current, size class 2 gives a 90 × 90 grid, and the suggested name comes from the
    // fifth packed field of wname(1).
    m.mxy(0) = 1;
    m.wlg(1) = 2;
    m.mapd(1, 80, 80) = 321;
    m.wname(1) = packFields({"", "", "", "", "abc"});
    w.desktop.saveAnswers.push_back(path("map.txt"));
    choose("saveM");
    EXPECT_EQ(w.desktop.suggestedNames, QStringList{"abc-M1.txt"});
    // 30 bytes of tag, header and layer table plus two grids of 2 bytes per cell: 30 + 4 × 8100 =
    // 32430.
    EXPECT_EQ(readFile(path("map.txt")).size(), 30u + 4 * 90 * 90);

    m.mxy(0) = 3;
    w.desktop.openAnswers.push_back(path("map.txt"));
    // The file goes into map 3, the current one, and the current map number stays 3.
    choose("lordM");
    EXPECT_EQ(m.wlg(3), 2);
    EXPECT_EQ(m.mapd(3, 80, 80), 321);
    EXPECT_EQ(m.mxy(0), 3);
    EXPECT_TRUE(w.desktop.errors.isEmpty());
}

} // namespace
