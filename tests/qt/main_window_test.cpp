// The real main window under the offscreen platform: canvas, presses, keys, menus.

#include "state/byte_text.h"
#include "app/startup.h"
#include "qt/main_window.h"
#include "support/test_desktop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture builds m and window from w. Members are initialised in declaration order, so w must
// stay declared before m, and m before window.
class MainWindowTest : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;
    MainWindow window{m};

    void SetUp() override
    {
        // Empty files named wellcome, oto24 and oto44 are made under the application folder's snd
        // directory, so each sound name the routines ask for exists. The test desktop records the
        // names that are played.
        const QDir app(w.desktop.applicationFolder());
        app.mkdir("snd");
        for (const char* name : {"wellcome.wav", "oto24.wav", "oto44.wav"}) {
            QFile f(app.filePath(QStringLiteral("snd/") + name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // The window is shown first, then Event_Open runs the start-up routine. This leaves the
        // title screen (TitleMode) that every test starts from.
        window.show();
        Event_Open(m);
    }
    QWidget* canvas() { return window.MAP(); }
};

TEST_F(MainWindowTest, IsAFixedWindowWhoseCanvasShowsBufferZero)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("doro"));
    EXPECT_EQ(canvas()->size(), QSize(880, 650));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_EQ(canvas()->focusPolicy(), Qt::NoFocus);

    // The grab is converted to RGB32 so that both images give pixel values in one format before
    // they are compared one by one.
    const QImage shown = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& buffer = m.offp(ScreenBuffer).image();
    ASSERT_EQ(shown.size(), buffer.size());
    int differing = 0;
    for (int y = 0; y < 650; ++y)
        for (int x = 0; x < 880; ++x)
            differing += shown.pixel(x, y) != buffer.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The first left click on the title screen enters TerrainMode and plays wellcome.wav. After that,
// at (600, 300), a right click sets ddd(0) to 1, a Ctrl+left click leaves it at 1, and a plain
// left click sets it back to 0.
TEST_F(MainWindowTest, AClickOnTheTitleEntersTheTerrainScreen)
{
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(m.td(0), int(ScreenMode::TerrainMode));
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"wellcome.wav"}));
    EXPECT_EQ(m.ddd(0), 0);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(600, 300));
    EXPECT_EQ(m.ddd(0), 1);
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ControlModifier, QPoint(600, 300));
    EXPECT_EQ(m.ddd(0), 1);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_EQ(m.ddd(0), 0);
}

// An open pop-up is simulated with td(1) = 60 and a 100 × 100 size in awn(2) and awn(3). Return
// and Enter each confirm it, which shows up as a new refresh. In ObjectsMode with no pop-up,
// Return and 5 cause no refresh, while a keypad 5 in TerrainMode causes exactly one.
TEST_F(MainWindowTest, ReturnAndEnterConfirmAnOpenPopup)
{
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(300, 200));
    m.td(1) = 60;
    m.awn(2) = 100;
    m.awn(3) = 100;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const auto before = w.desktop.refreshes.size();
        QTest::keyClick(&window, key);
        EXPECT_GT(w.desktop.refreshes.size(), before) << key;
        EXPECT_EQ(m.td(1), 60) << "the confirm click counts as inside";
    }
    m.td(1) = 0;
    m.td(0) = int(ScreenMode::ObjectsMode);
    const auto before = w.desktop.refreshes.size();
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_5);
    EXPECT_EQ(w.desktop.refreshes.size(), before);
    m.td(0) = int(ScreenMode::TerrainMode);
    QTest::keyClick(&window, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(w.desktop.refreshes.size(), before + 1) << "keypad digits count as digits";
}

TEST_F(MainWindowTest, TheMenuBarHoldsItsMenusInOrder)
{
    QStringList titles;
    for (QAction* a : window.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"ファイル", "編集", "データ", "保存"}));

    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {
        {"well", "wellcome", ""},         {"FileQuit", "終了", ""},
        {"EditUndo", "元に戻す", "Ctrl+Z"}, {"EditCut", "カット", "Ctrl+X"},
        {"EditCopy", "コピー", "Ctrl+C"},   {"EditPaste", "貼り付け", "Ctrl+V"},
        {"EditClear", "削除", ""},          {"EditSelectAll", "すべてを選択", "Ctrl+A"},
        {"sinki", "新規作成", ""},          {"savet", "シナリオを保存", ""},
        {"lordt", "シナリオを開く", ""},    {"saveW", "上書き保存", "Ctrl+S"},
        {"saveM", "マップを保存", ""},      {"lordM", "マップを開く", ""},
    };
    // QKeySequence built from an empty string is empty, so the items listed with "" are checked to
    // have no shortcut at all.
    for (const Item& item : items) {
        QAction* a = window.menuItem(QString::fromLatin1(item.name));
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
        EXPECT_TRUE(a->isEnabled()) << item.name;
    }
    // Every menu's entries in order, separators as "-"; the titles are items too.
    const std::pair<const char*, QStringList> menus[] = {
        {"FileMenu", {"well", "-", "FileQuit"}},
        {"EditMenu",
         {"EditUndo", "-", "EditCut", "EditCopy", "EditPaste", "EditClear", "-", "EditSelectAll"}},
        {"datamenu", {"sinki"}},
        {"slMenu", {"savet", "lordt", "-", "saveW", "-", "saveM", "lordM"}},
    };
    for (const auto& [name, expected] : menus) {
        QMenu* menu = window.menuBar()->findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr) << name;
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        EXPECT_EQ(entries, expected) << name;
        // menuItem finds menu titles as well, by the menu's object name, and the action it returns
        // must be that menu's own menuAction.
        QAction* title = window.menuItem(QString::fromLatin1(name));
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(title, menu->menuAction()) << name;
        EXPECT_TRUE(title->isEnabled()) << name;
        EXPECT_TRUE(title->shortcut().isEmpty()) << name;
    }
}

// With a pop-up open, each command is checked for three things. Closing means td(1) becomes 0 and
// mxy(0) is reset. Recomposing means at least one new refresh. In every case the screen stays in
// TerrainMode.
TEST_F(MainWindowTest, CommandsWithAPopupOpenCloseItRecomposeOrLeaveTheScreen)
{
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(300, 200));
    struct Case {
        const char* item;
        bool closes;
        bool recomposes;
    };
    // Every dialog is cancelled: the test desktop has no answers queued.
    const Case cases[] = {
        {"sinki", true, true},  {"lordt", true, true},   {"savet", false, true}, {"saveW", false, true},
        {"lordM", false, true}, {"saveM", false, false}, {"well", false, false},
    };
    // The pop-up state and mxy(0) = 2 are set again for each case, so one command's effect does
    // not carry over into the next.
    for (const Case& c : cases) {
        m.td(1) = 60;
        m.awn(2) = 100;
        m.awn(3) = 100;
        m.mxy(0) = 2;
        const auto before = w.desktop.refreshes.size();
        window.menuItem(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(m.td(1) == 0, c.closes) << c.item;
        EXPECT_EQ(m.mxy(0) == 0, c.closes) << c.item << ": only a reset view forgets map 2";
        EXPECT_EQ(w.desktop.refreshes.size() > before, c.recomposes) << c.item;
        EXPECT_EQ(m.td(0), int(ScreenMode::TerrainMode)) << c.item;
    }
}

// The pop-up covers the whole 880 × 650 canvas. Rounding 879.6 to the nearest pixel would give
// 880, one past the pop-up, and the press would close it. td(1) staying 60 shows that each press
// stays on the last pixel.
TEST_F(MainWindowTest, APressOnTheLastPixelStaysOnTheCanvas)
{
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(300, 200));
    // A pop-up as large as the canvas: a press one pixel past it would close it.
    m.awn(2) = 880;
    m.awn(3) = 650;
    for (QPointF at : {QPointF(879.6, 649.6), QPointF(0.4, 649.7), QPointF(879.9, 0.2)}) {
        m.td(1) = 60;
        // QTest::mouseClick only takes whole-pixel QPoint positions, so the press and release
        // events are built by hand to carry fractional coordinates.
        QMouseEvent press(QEvent::MouseButtonPress, at, canvas()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, canvas()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &release);
        EXPECT_EQ(m.td(1), 60) << at.x() << "," << at.y();
    }
}

TEST_F(MainWindowTest, MenuCommandsRunTheirRoutines)
{
    window.menuItem("well")->trigger();
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"wellcome.wav"}));
    EXPECT_EQ(m.td(0), int(ScreenMode::TitleMode)) << "the title screen stays";

    m.wname(0) = "changed";
    m.mxy(0) = 3;
    window.menuItem("sinki")->trigger();
    EXPECT_EQ(m.wname(0), kntext(u8"ミセッテイ"));
    EXPECT_EQ(m.mxy(0), 0);

    // Overwrite-save without a current file plays sound 23 first; with one, 43.
    window.menuItem("saveW")->trigger();
    EXPECT_EQ(w.desktop.soundFileNames().last(), QStringLiteral("oto24.wav"));
    // With savname set to a path in the application folder, saveW now has a current file. The
    // sound it plays changes from oto24 to oto44.
    m.savname = QDir(w.desktop.applicationFolder()).filePath("world.txt");
    window.menuItem("saveW")->trigger();
    EXPECT_EQ(w.desktop.soundFileNames().last(), QStringLiteral("oto44.wav"));
}

// Closing the main window asks the test desktop to quit exactly once; quits counts those requests.
TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram)
{
    window.close();
    EXPECT_EQ(w.desktop.quits, 1);
}

} // namespace
