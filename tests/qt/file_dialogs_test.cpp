// The Qt desktop's open and save dialogs under the offscreen platform, driven
// as a user drives them: what they list, the filters they offer, the names
// they give back and the folder they remember.

#include "qt/qt_desktop.h"
#include "support/keyboard_nowhere.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kTextFilter = QStringLiteral("Text (*.asc *.ascii *.text *.txt)");
const QString kAllFilesFilter = QStringLiteral("すべてのファイル (*)");

// The first bytes of a PNG picture: a file that starts with them reads as a
// picture to anything that looks inside.
const QByteArray kPngStart = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");

class FileDialogsTest : public ::testing::Test {
protected:
    // Qt's file dialog keeps its history in the user's settings; these tests
    // keep theirs in a folder of their own, out of the user's home.
    static void SetUpTestSuite()
    {
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile noext(path("noext"));
        ASSERT_TRUE(noext.open(QIODevice::WriteOnly));
        noext.write(kPngStart);
        noext.close();
        QFile text(path("world.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Runs `ask`, which brings up a file dialog; once the dialog is shown,
    // `use` works it as a user would. A dialog that `use` leaves open is
    // cancelled. Gives what `ask` returns.
    QString withDialog(const std::function<QString()>& ask, const std::function<void(QFileDialog&)>& use)
    {
        bool used = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (used || !dialog || !dialog->isVisible())
                return;
            used = true;
            poll.stop();
            use(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        const QString answer = ask();
        EXPECT_TRUE(used) << "no file dialog came up";
        return answer;
    }

    static QFileSystemModel& listing(QFileDialog& dialog)
    {
        auto* model = dialog.findChild<QFileSystemModel*>();
        EXPECT_NE(model, nullptr);
        return *model;
    }

    // The row of the file `name` among those the dialog lists in the folder
    // it shows; invalid while it lists no such file. (QFileSystemModel's
    // lookup by path would make a file that the filter hides show.)
    static QModelIndex listedAt(QFileDialog& dialog, const QString& name)
    {
        QFileSystemModel& model = listing(dialog);
        const QModelIndex folder = model.index(model.rootPath());
        for (int row = 0; row < model.rowCount(folder); ++row) {
            const QModelIndex at = model.index(row, 0, folder);
            if (model.fileName(at) == name)
                return at;
        }
        return QModelIndex();
    }

    // Waits until the dialog lists the file `name`, with its type.
    static bool lists(QFileDialog& dialog, const QString& name)
    {
        return QTest::qWaitFor([&] {
            const QModelIndex at = listedAt(dialog, name);
            return at.isValid() && !listing(dialog).type(at).isEmpty();
        });
    }

    // Types a file name into the dialog's name field and presses Return.
    static void typeName(QFileDialog& dialog, const QString& name)
    {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QTemporaryDir folder;
    QtDesktop desktop;
};

TEST_F(FileDialogsTest, ListingNamesAFileTypeByNameAndKindWithoutReadingIt)
{
    QMimeDatabase mimeTypes;
    ASSERT_EQ(mimeTypes.mimeTypeForFile(path("noext")).name(), QStringLiteral("image/png"))
        << "read, the file is a picture";
    const QFileInfo noext(path("noext"));
    const QString byName = mimeTypes.mimeTypeForFile(noext, QMimeDatabase::MatchExtension).comment();
    const QString byContent = mimeTypes.mimeTypeForFile(noext).comment();
    ASSERT_NE(byName, byContent);

    const std::function<QString()> dialogs[] = {
        [&] { return desktop.chooseFileToOpen(); },
        [&] { return desktop.chooseFileToSave(QStringLiteral("world.txt")); },
    };
    for (const auto& ask : dialogs) {
        withDialog(ask, [&](QFileDialog& dialog) {
            dialog.setDirectory(folder.path());
            QFileSystemModel& model = listing(dialog);
            ASSERT_NE(model.iconProvider(), nullptr);
            EXPECT_EQ(model.iconProvider()->type(noext), byName);
            if (dialog.acceptMode() != QFileDialog::AcceptOpen)
                return;
            // What the detail view's type column shows.
            dialog.selectNameFilter(kAllFilesFilter);
            ASSERT_TRUE(lists(dialog, QStringLiteral("noext")));
            const QModelIndex at = listedAt(dialog, QStringLiteral("noext"));
            EXPECT_EQ(model.type(at), byName);
            EXPECT_EQ(at.siblingAtColumn(2).data().toString(), byName);
        });
    }
}

TEST_F(FileDialogsTest, OpenDialogOffersTextFilesFirstThenEveryFile)
{
    const QString chosen = withDialog([&] { return desktop.chooseFileToOpen(); }, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList({kTextFilter, kAllFilesFilter}));
        EXPECT_EQ(dialog.selectedNameFilter(), kTextFilter);
        dialog.setDirectory(folder.path());
        ASSERT_TRUE(lists(dialog, QStringLiteral("world.txt")));
        EXPECT_FALSE(listedAt(dialog, QStringLiteral("noext")).isValid()) << "text files only";

        dialog.selectNameFilter(kAllFilesFilter);
        ASSERT_TRUE(lists(dialog, QStringLiteral("noext")));
        typeName(dialog, QStringLiteral("noext"));
    });
    EXPECT_EQ(chosen, path("noext"));
}

TEST_F(FileDialogsTest, SaveDialogKeepsTheNameAsTyped)
{
    // The suggested name stands in the name field with its own ending.
    withDialog([&] { return desktop.chooseFileToSave(QStringLiteral("hero-evd.txt")); }, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList({kTextFilter}));
        EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), QStringLiteral("hero-evd.txt"));
    });

    const QString saved = withDialog([&] { return desktop.chooseFileToSave(QStringLiteral("world.txt")); },
                                     [&](QFileDialog& dialog) {
                                         dialog.setDirectory(folder.path());
                                         typeName(dialog, QStringLiteral("fresh"));
                                     });
    EXPECT_EQ(saved, path("fresh"));
}

TEST_F(FileDialogsTest, EachDialogOpensInTheFolderOfTheFileLastChosen)
{
    const QString chosenFolder = QDir(folder.path()).absolutePath();
    const QString chosen = withDialog([&] { return desktop.chooseFileToOpen(); }, [&](QFileDialog& dialog) {
        dialog.setDirectory(folder.path());
        dialog.selectNameFilter(kAllFilesFilter);
        ASSERT_TRUE(lists(dialog, QStringLiteral("noext")));
        typeName(dialog, QStringLiteral("noext"));
    });
    ASSERT_EQ(chosen, path("noext"));

    // A cancelled dialog leaves the remembered folder as it was.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    const QString cancelled = withDialog([&] { return desktop.chooseFileToSave(QStringLiteral("world.txt")); },
                                         [&](QFileDialog& dialog) {
                                             EXPECT_EQ(dialog.directory().absolutePath(), chosenFolder);
                                             dialog.setDirectory(path("elsewhere"));
                                         });
    EXPECT_TRUE(cancelled.isEmpty());
    withDialog([&] { return desktop.chooseFileToOpen(); }, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), chosenFolder);
    });
}

TEST_F(FileDialogsTest, AfterADialogClosesTheWindowBehindTakesTheKeyboardAgain)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(giveKeyboardTo(&window));
    desktop.setWindow(&window, &window);
    KeyboardGoesNowhereOnHide windowSystem;

    // Each dialog has the keyboard while it is up; one file is chosen, the
    // other dialog cancelled.
    const auto takeKeyboard = [&](QFileDialog& dialog) {
        dialog.installEventFilter(&windowSystem);
        return giveKeyboardTo(&dialog);
    };
    const QString chosen = withDialog([&] { return desktop.chooseFileToOpen(); }, [&](QFileDialog& dialog) {
        ASSERT_TRUE(takeKeyboard(dialog));
        dialog.setDirectory(folder.path());
        ASSERT_TRUE(lists(dialog, QStringLiteral("world.txt")));
        typeName(dialog, QStringLiteral("world.txt"));
    });
    EXPECT_EQ(chosen, path("world.txt"));
    EXPECT_TRUE(hasKeyboard(&window));

    const QString cancelled = withDialog([&] { return desktop.chooseFileToSave(QStringLiteral("world.txt")); },
                                         [&](QFileDialog& dialog) { ASSERT_TRUE(takeKeyboard(dialog)); });
    EXPECT_TRUE(cancelled.isEmpty());
    EXPECT_TRUE(hasKeyboard(&window));
}

} // namespace
