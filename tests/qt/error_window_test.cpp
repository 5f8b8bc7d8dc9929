// The error window and its two messages.

#include "state/error_report.h"
#include "state/main_state.h"
#include "app/startup.h"
#include "qt/main_window.h"
#include "qt/qt_desktop.h"
#include "support/keyboard_nowhere.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Each knerr call reuses the one error window and replaces its message. Numbers 0 and 1 each set a
// message of their own, and any other number leaves the current text as it is.
TEST(ErrorWindowTest, ShowsTheLatestMessageInOneWindow)
{
    QtDesktop desktop;
    auto world = std::make_unique<MAIN>(desktop);
    MAIN& m = *world;
    knerr(m, 0);
    ErrorWindow* first = desktop.errorWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("err"));
    EXPECT_EQ(first->size(), QSize(200, 150));
    EXPECT_EQ(first->message(), QStringLiteral("シナリオ保存に失敗しました"));
    knerr(m, 1);
    // The same pointer as before shows that the second call updated the existing window instead of
    // making another one.
    EXPECT_EQ(desktop.errorWindow(), first);
    EXPECT_EQ(first->message(), QStringLiteral("シナリオ開きに失敗しました"));
    knerr(m, 7);
    EXPECT_EQ(first->message(), QStringLiteral("シナリオ開きに失敗しました")) << "other numbers keep the text";

    QTest::mouseClick(first->okButton(), Qt::LeftButton);
    // Clicking OK does not remove the window at once. Sending the posted DeferredDelete events
    // carries the removal out, so errorWindow() can be checked for null straight after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desktop.errorWindow(), nullptr) << "OK closes the window";

    // After the window is gone, number 5 makes a new window. Since 5 sets no text, that window's
    // message is still empty.
    knerr(m, 5);
    ASSERT_NE(desktop.errorWindow(), nullptr);
    EXPECT_EQ(desktop.errorWindow()->message(), QString()) << "a fresh window starts empty";
    desktop.errorWindow()->close();
}

TEST(ErrorWindowTest, AfterItClosesTheMainWindowTakesTheKeyboardAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDesktop desktop;
    auto world = std::make_unique<MAIN>(desktop);
    MAIN& m = *world;
    MainWindow window(m);
    desktop.setWindow(&window, window.MAP());
    window.show();
    // Event_Open runs the start-up routine, so the main window is in its working state before any
    // keys are sent.
    Event_Open(m);
    ASSERT_TRUE(giveKeyboardTo(&window));

    // Ctrl+S over a file whose folder has gone: the error window comes up
    // and takes the keyboard.
    m.savname = QDir(folder.path()).filePath(QStringLiteral("gone/world.txt"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ErrorWindow* error = desktop.errorWindow();
    ASSERT_NE(error, nullptr);
    KeyboardGoesNowhereOnHide windowSystem;
    error->installEventFilter(&windowSystem);
    ASSERT_TRUE(giveKeyboardTo(error));

    QTest::mouseClick(error->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(desktop.errorWindow(), nullptr);
    EXPECT_TRUE(hasKeyboard(&window));

    // The first Ctrl+S afterwards saves.
    const QString saved = QDir(folder.path()).filePath(QStringLiteral("world.txt"));
    m.savname = saved;
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // The file now exists and no new error window appeared, so this save went through.
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(desktop.errorWindow(), nullptr);
}

} // namespace
