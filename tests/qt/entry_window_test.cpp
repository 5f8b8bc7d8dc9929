// The value-entry dialog's real window under the offscreen platform: its
// controls, its Edit menu, its keys, its life cycle from opening to closing,
// and refusals, with the editor's dialog behind it.

#include "dialog/dialog_fixture.h"

#include "app/menus.h"
#include "qt/entry_window.h"
#include "qt/main_window.h"
#include "support/keyboard_nowhere.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Label1 and every Label2 row hold this text in a new dialog, and Label1 keeps it in a mode with
// no prompt of its own. It goes through sj and cp932ToQString so it compares equal to what the
// window shows.
QString unset() { return cp932ToQString(sj(u8"名称未設定")); }

// A world whose value-entry dialog shows in the real window, with the steps
// a user takes: open it in a mode the way a caller does, type into its fields
// (keys for plain ASCII, the input method's commit for Japanese), press its
// buttons.
class EntryWindowTest : public ::testing::Test {
protected:
    // Each test installs the refusal sound that refusals() later counts. It also points the
    // desktop at the shared Window2 instance, so openAsCaller and W2set show this real window.
    EntryWindowTest()
    {
        makeRefusalSound(w.desktop);
        w.desktop.realEntryWindow = Window2::instance();
    }

    // The Window2 instance outlives each test. A dialog left visible is cancelled through
    // PushButton2, which closes it without writing, so the next test starts with it hidden.
    void TearDown() override
    {
        if (dialog().isVisible())
            dialog().PushButton2()->click();
    }

    Window2& dialog() { return *Window2::instance(); }
    QLineEdit* field(int i) { return dialog().TextField1(i); }
    bool isOpen() { return dialog().isVisible(); }

    // The int overload serves modes with no DialogMode name, such as 50 or 101, and the enum
    // overload serves named ones. Both open through openAsCaller on this world's m.
    void open(int mode, int index, int limit, const std::vector<std::string>& texts = {})
    {
        openAsCaller(m, mode, index, limit, texts);
    }
    void open(DialogMode mode, int index, int limit, const std::vector<std::string>& texts = {})
    {
        openAsCaller(m, int(mode), index, limit, texts);
    }

    // Replaces what field i holds with typed text.
    void type(int i, const QString& text)
    {
        // Select-all plus Backspace empties the field by keyboard first, so the typed text
        // replaces the old text instead of joining it.
        QLineEdit* f = field(i);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        // Only printable ASCII (0x20 to 0x7E) can be typed key by key. For example, "abc" goes by
        // keyClicks, while "勇者よ" or an emoji has characters at or above 0x7F and arrives as one
        // input-method commit.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
        if (ascii) {
            QTest::keyClicks(f, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(f, &commit);
        }
        // This stops the test if the field does not end up holding exactly the requested text, so
        // later checks never run on a half-typed field.
        ASSERT_EQ(f->text(), text);
    }
    // This overload lets tests pass u8 literals. The cast only changes the pointer type that
    // fromUtf8 expects.
    void type(int i, const char8_t* utf8) { type(i, QString::fromUtf8(reinterpret_cast<const char*>(utf8))); }

    // The button is clicked with the mouse, so the click takes the keyboard from the field as a
    // user's click does. The refusal-focus test depends on this.
    void pressOK() { QTest::mouseClick(dialog().PushButton1(), Qt::LeftButton); }

    // The dialog comes up in front: its window takes the keyboard.
    void bringUp()
    {
        // Activation is requested, then the test waits until the window reports itself active.
        // Without the wait, focus checks could run before the dialog holds the keyboard.
        dialog().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog()));
    }

    // Keys typed where the keyboard goes, as a user types them.
    void typeKeys(const QString& keys)
    {
        // Keys go to whatever widget holds the focus, not to a named field, so the tests see where
        // the keyboard really is. With no focus widget the test fails instead of dereferencing
        // null.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, keys);
    }
    void pressKey(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }

    // The count only grows, so tests compare it with a value taken before the action.
    int refusals() const { return refusalsHeard(w.desktop); }

    TestWorld w;
    // Members initialize in declaration order, so w exists before m binds to its MAIN.
    MAIN& m = *w.m;
};

} // namespace

// Nothing has opened the dialog yet, so every expectation here is the state it is built with.
TEST_F(EntryWindowTest, NewDialogHasItsControlsInPlaceAndHidden)
{
    Window2& d = dialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("textinput"));
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(d.isVisible());

    // The controls stand in a content area of 530 × 360 under the menu bar.
    QWidget* content = d.TextField1(0)->parentWidget();
    EXPECT_EQ(content->size(), QSize(530, 360));
    // Every control must lie wholly inside the 530 × 360 area. A control moved past an edge fails
    // with its object name.
    for (QWidget* c : content->findChildren<QWidget*>())
        EXPECT_TRUE(content->rect().contains(c->geometry())) << c->objectName().toStdString();

    const QRect fieldPlaces[] = {{30, 50, 300, 30}, {29, 100, 300, 30}, {29, 150, 300, 30},
                                 {29, 200, 300, 30}, {29, 250, 300, 30}};
    for (int i = 0; i < kTextFields; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.TextField1(i)->geometry(), fieldPlaces[i]);
        EXPECT_TRUE(d.TextField1(i)->text().isEmpty());
        EXPECT_FALSE(d.TextField1(i)->isVisibleTo(&d));
        EXPECT_FALSE(d.TextField1(i)->isReadOnly());
        EXPECT_EQ(d.TextField1(i)->echoMode(), QLineEdit::Normal);
    }
    EXPECT_EQ(d.PushButton1()->geometry(), QRect(127, 320, 80, 20));
    EXPECT_EQ(d.PushButton1()->text(), cp932ToQString(sj(u8"入力")));
    // Being the default button is what lets Return and Enter in a field act as "入力" in the key
    // tests below.
    EXPECT_TRUE(d.PushButton1()->isDefault());
    EXPECT_EQ(d.PushButton2()->geometry(), QRect(300, 320, 80, 20));
    EXPECT_EQ(d.PushButton2()->text(), cp932ToQString(sj(u8"キャンセル")));
    EXPECT_FALSE(d.PushButton2()->isDefault());
    EXPECT_EQ(d.Label1()->geometry(), QRect(136, 15, 250, 20));
    EXPECT_EQ(d.Label1()->text(), unset());
    EXPECT_TRUE(d.Label1()->isVisibleTo(&d));
    for (int i = 0; i < kPriceRows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Label2(i)->geometry(), QRect(360, 50 + 20 * i, 150, 20));
        EXPECT_EQ(d.Label2(i)->text(), unset());
        EXPECT_FALSE(d.Label2(i)->isVisibleTo(&d));
    }
    // All ten ddd2 slots start at zero. W2set later stores the mode, index and limit in slots 0, 1
    // and 2.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(entryDialog().ddd2(i), 0);

    // Tab goes through the fields in order, then to the buttons.
    EXPECT_EQ(d.TextField1(0)->nextInFocusChain(), d.TextField1(1));
    // Field 4 leads to the OK button, so Tab from the last field never wraps back to field 0
    // before reaching the buttons.
    EXPECT_EQ(d.TextField1(4)->nextInFocusChain(), d.PushButton1());
    EXPECT_EQ(d.PushButton1()->nextInFocusChain(), d.PushButton2());
}

TEST_F(EntryWindowTest, EditMenuHoldsTheEditingItemsInOrder)
{
    const QList<QAction*> bar = dialog().MenuBar1()->actions();
    // The bar holds exactly one menu; a second top-level entry fails here.
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->objectName(), QStringLiteral("EditMenu"));
    EXPECT_EQ(qstringToCp932(bar[0]->text()), sj(u8"編集"));
    EXPECT_EQ(dialog().menuItem(QStringLiteral("EditMenu")), bar[0]);

    struct Item {
        const char* name;
        const char8_t* caption;
        const char* key;
    };
    // A null caption marks a separator, which the loop checks with isSeparator and then skips. An
    // empty key means no shortcut, since QKeySequence("") is empty.
    const Item expected[] = {
        {"EditUndo", u8"元に戻す", "Ctrl+Z"}, {"UntitledMenu1", nullptr, ""}, {"EditCut", u8"カット", "Ctrl+X"},
        {"EditCopy", u8"コピー", "Ctrl+C"},   {"EditPaste", u8"貼り付け", "Ctrl+V"}, {"EditClear", u8"削除", ""},
        {"UntitledMenu0", nullptr, ""},       {"EditSelectAll", u8"すべてを選択", "Ctrl+A"},
    };
    const QList<QAction*> items = bar[0]->menu()->actions();
    // The count is checked first, so the loop below never indexes past the expected table.
    ASSERT_EQ(items.size(), int(std::size(expected)));
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(dialog().menuItem(QString::fromLatin1(expected[i].name)), items[i]);
        if (!expected[i].caption) {
            EXPECT_TRUE(items[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(qstringToCp932(items[i]->text()), sj(expected[i].caption));
        EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(expected[i].key)));
        EXPECT_TRUE(items[i]->isEnabled());
    }
}

TEST_F(EntryWindowTest, EditMenuWorksOnTheFocusedField)
{
    // Two texts show fields 0 and 1. Field 0 gets text directly and field 1 holds the focus, so
    // the last check proves the menu touched only the focused field.
    open(DialogMode::ElementTextEntry, 0, 20, {"", ""});
    auto item = [&](const char* name) { return dialog().menuItem(QString::fromLatin1(name)); };

    field(1)->setFocus();
    type(1, u8"abc");
    field(0)->setText(QStringLiteral("other"));
    field(1)->setFocus();

    // Select all selects "abc", Cut empties the field and puts "abc" on the clipboard, and two
    // Pastes give "abcabc". Undo then removes only the last paste, leaving "abc".
    item("EditSelectAll")->trigger();
    EXPECT_EQ(field(1)->selectedText(), QStringLiteral("abc"));
    item("EditCut")->trigger();
    EXPECT_EQ(field(1)->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    item("EditPaste")->trigger();
    item("EditPaste")->trigger();
    EXPECT_EQ(field(1)->text(), QStringLiteral("abcabc"));
    item("EditUndo")->trigger();
    EXPECT_EQ(field(1)->text(), QStringLiteral("abc"));

    // "削除" removes the selection and nothing when there is none.
    field(1)->setSelection(0, 1);
    item("EditCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a"));
    item("EditClear")->trigger();
    EXPECT_EQ(field(1)->text(), QStringLiteral("bc"));
    field(1)->setCursorPosition(0);
    item("EditClear")->trigger();
    EXPECT_EQ(field(1)->text(), QStringLiteral("bc"));

    EXPECT_EQ(field(0)->text(), QStringLiteral("other"));
}

TEST_F(EntryWindowTest, OpeningReturnsAtOnceWithTheDialogShown)
{
    // W2set keeps the same instance and returns with the dialog shown, instead of waiting in a
    // modal loop that would block the test. ddd2 then holds the mode, 3 and 8.
    Window2* before = Window2::instance();
    W2set(m, DialogMode::WorldNameEntry, 3, 8);
    EXPECT_EQ(Window2::instance(), before);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(entryDialog().ddd2(0), int(DialogMode::WorldNameEntry));
    EXPECT_EQ(entryDialog().ddd2(1), 3);
    EXPECT_EQ(entryDialog().ddd2(2), 8);
    // W2set shows no field: the caller does.
    for (int i = 0; i < kTextFields; ++i)
        EXPECT_FALSE(field(i)->isVisible());
}

TEST_F(EntryWindowTest, WhatTheDialogSetsShowsInTheControls)
{
    m.pal(0) = 0;
    open(DialogMode::ItemPriceEntry, 0, 5, {"640"});
    EXPECT_EQ(qstringToCp932(dialog().Label1()->text()), sj(u8"数字代入：1〜60000"));
    for (int i = 0; i < kPriceRows; ++i) {
        SCOPED_TRACE(i);
        // Only the first ten price rows are visible, and each row's text equals priceRow(i)
        // whether shown or not.
        EXPECT_EQ(dialog().Label2(i)->isVisible(), i < 10);
        EXPECT_EQ(qstringToCp932(dialog().Label2(i)->text()), entryDialog().priceRow(i));
    }
    EXPECT_EQ(field(0)->text(), QStringLiteral("640"));
    dialog().close();

    // A stored text shows as the characters it encodes.
    open(DialogMode::ElementTextEntry, 0, 20, {sj(u8"勇者よ"), ""});
    EXPECT_EQ(field(0)->text(), QString::fromUtf8("勇者よ"));
    EXPECT_TRUE(field(1)->isVisible());
    EXPECT_FALSE(field(2)->isVisible());
}

TEST_F(EntryWindowTest, ReturnAndEnterPressOkAndEscapePressesNothing)
{
    // Escape is pressed first to show that it neither closes nor writes, since the name stays
    // empty. Return and Enter then both accept "abc", and the name is cleared so the second round
    // starts the same.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        open(DialogMode::WorldNameEntry, 0, 8, {sj(u8"旧名")});
        type(0, u8"abc");
        QTest::keyClick(field(0), Qt::Key_Escape);
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(m.wname(0), sj(u8""));

        QTest::keyClick(field(0), key);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(m.wname(0), "abc");
        m.wname(0).clear();
    }
}

TEST_F(EntryWindowTest, CancelAndCloseBoxCloseWithoutWritingAndRecompose)
{
    m.wname(0) = "old";
    // Each way of closing discards the typed "new", leaves the name "old" and recomposes the frame
    // at least once. No refusal sound is heard.
    const auto closeWith = [&](const std::function<void()>& how) {
        open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
        type(0, u8"new");
        const std::size_t refreshes = w.desktop.refreshes.size();
        how();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(m.wname(0), "old");
        EXPECT_GT(w.desktop.refreshes.size(), refreshes);
    };
    closeWith([&] { QTest::mouseClick(dialog().PushButton2(), Qt::LeftButton); });
    closeWith([&] { dialog().close(); });
    EXPECT_EQ(refusals(), 0);
}

TEST_F(EntryWindowTest, AcceptedInputIsWrittenAndTheFrameRecomposedOnce)
{
    open(DialogMode::WorldNameEntry, 0, 8, {""});
    type(0, u8"abc");
    const std::size_t refreshes = w.desktop.refreshes.size();
    pressOK();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m.wname(0), "abc");
    // Acceptance recomposes exactly once: one more refresh, not two.
    EXPECT_EQ(w.desktop.refreshes.size(), refreshes + 1);
}

TEST_F(EntryWindowTest, NextOpeningStartsFromTheInitialState)
{
    m.pal(0) = 0;
    // These openings leave state behind: price rows shown, five fields filled, an index of 7 and
    // focus in field 4.
    open(DialogMode::ItemPriceEntry, 0, 5, {"100"});
    dialog().close();
    open(DialogMode::ElementTextEntry, 7, 20, {"a", "b", "c", "d", "e"});
    type(0, u8"typed before");
    field(4)->setFocus();
    dialog().close();

    // The next opening must undo all of that: focus on field 0, index 0, only field 0 shown with
    // "x", and no price rows. Undo proves no earlier typing can come back into field 0.
    open(DialogMode::WorldNameEntry, 0, 8, {"x"});
    dialog().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog()));
    EXPECT_EQ(QApplication::focusWidget(), field(0));
    dialog().menuItem(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(entryDialog().ddd2(1), 0);
    EXPECT_TRUE(field(0)->isVisible());
    EXPECT_EQ(field(0)->text(), QStringLiteral("x"));
    for (int i = 1; i < kTextFields; ++i) {
        EXPECT_FALSE(field(i)->isVisible());
        EXPECT_TRUE(field(i)->text().isEmpty());
    }
    for (int i = 0; i < kPriceRows; ++i)
        EXPECT_FALSE(dialog().Label2(i)->isVisible());
    dialog().close();

    // A mode without a prompt of its own keeps the initial one.
    open(101, 0, 5);
    EXPECT_EQ(dialog().Label1()->text(), unset());
}

TEST_F(EntryWindowTest, RefusalKeepsTheDialogAndACorrectionWritesOnce)
{
    m.wname(0) = "old";
    open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
    // "ninechars" has nine characters, one over the limit of 8. The dialog refuses once, stays
    // open with the text and mode kept, and writes nothing.
    type(0, u8"ninechars");
    pressOK();
    EXPECT_EQ(refusals(), 1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(field(0)->text(), QStringLiteral("ninechars"));
    EXPECT_EQ(entryDialog().ddd2(0), int(DialogMode::WorldNameEntry));
    EXPECT_EQ(m.wname(0), "old");

    // "eight!!!" has exactly 8 characters and is accepted: no new refusal, the name written and
    // one refresh.
    type(0, u8"eight!!!");
    const std::size_t refreshes = w.desktop.refreshes.size();
    pressOK();
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m.wname(0), "eight!!!");
    EXPECT_EQ(w.desktop.refreshes.size(), refreshes + 1);
}

TEST_F(EntryWindowTest, TheFirstFieldShownTakesTheKeyboardWithItsTextSelected)
{
    m.pal(0) = 0;
    struct Case {
        DialogMode mode;
        int limit;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {DialogMode::WorldNameEntry, 8, {"old"}},
        {DialogMode::WorldCommentEntry, 20, {"one", "two", "three", "four"}},
        {DialogMode::ItemPriceEntry, 5, {"640"}},
    };
    // In each mode field 0 comes up focused with its whole text selected, so typing "12" replaces
    // "old", "one" or "640". The other fields keep their texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        open(c.mode, 0, c.limit, c.texts);
        bringUp();
        EXPECT_EQ(QApplication::focusWidget(), field(0));
        EXPECT_EQ(field(0)->selectedText(), QString::fromStdString(c.texts[0]));
        typeKeys(QStringLiteral("12"));
        EXPECT_EQ(field(0)->text(), QStringLiteral("12")) << "typing replaces the old text";
        for (std::size_t i = 1; i < c.texts.size(); ++i)
            EXPECT_EQ(field(int(i))->text(), QString::fromStdString(c.texts[i]));
        dialog().close();
    }
}

TEST_F(EntryWindowTest, AfterARefusalTheKeyboardGoesBackToTheFieldBeingEdited)
{
    // "入力" clicked: the click took the keyboard from the field.
    m.wname(0) = "old";
    // The refusals counted in this test go 1, 2, 3, one per case.
    open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
    bringUp();
    typeKeys(QStringLiteral("ninechars"));
    pressOK();
    EXPECT_EQ(refusals(), 1);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(QApplication::focusWidget(), field(0));
    EXPECT_EQ(field(0)->selectedText(), QStringLiteral("ninechars"));
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(isOpen()) << "Escape presses nothing";
    typeKeys(QStringLiteral("eight"));
    EXPECT_EQ(field(0)->text(), QStringLiteral("eight"));
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m.wname(0), "eight");
    EXPECT_EQ(refusals(), 1);

    // Enter in the field: the keyboard stays there, the refused text selected.
    open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
    bringUp();
    typeKeys(QStringLiteral("ninechars"));
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(QApplication::focusWidget(), field(0));
    EXPECT_EQ(field(0)->selectedText(), QStringLiteral("ninechars"));
    dialog().close();

    // Several lines: the line being typed when "入力" was clicked, not the first.
    const std::string comment = m.wname(1);
    open(DialogMode::WorldCommentEntry, 0, 20, {"one", "two", "three", "four"});
    bringUp();
    // Two Tabs move from field 0 to field 2 along the focus chain checked earlier. "twenty-one
    // characters" has 21 characters, over the limit of 20, and the keyboard must come back to
    // field 2, not field 0.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field(2));
    typeKeys(QStringLiteral("twenty-one characters"));
    pressOK();
    EXPECT_EQ(refusals(), 3);
    EXPECT_EQ(QApplication::focusWidget(), field(2));
    EXPECT_EQ(field(2)->selectedText(), QStringLiteral("twenty-one characters"));
    typeKeys(QStringLiteral("short"));
    EXPECT_EQ(field(2)->text(), QStringLiteral("short"));
    EXPECT_EQ(field(0)->text(), QStringLiteral("one"));
    EXPECT_EQ(m.wname(1), comment) << "nothing written yet";
}

TEST_F(EntryWindowTest, AfterItClosesTheMainWindowTakesTheKeyboardAgain)
{
    // Deleting the instance makes the next instance() call build one owned by this MainWindow. The
    // desktop must then be pointed at that new instance.
    delete Window2::instance();
    MainWindow window(m);
    w.desktop.realEntryWindow = Window2::instance();
    ASSERT_EQ(dialog().parentWidget(), &window);
    window.show();
    ASSERT_TRUE(giveKeyboardTo(&window));
    KeyboardGoesNowhereOnHide windowSystem;
    dialog().installEventFilter(&windowSystem);

    // Return accepts "name", four characters within the limit of 8, Cancel discards it, and the
    // close box closes. After each, the main window must hold the keyboard again.
    const std::function<void()> closings[] = {
        [&] { pressKey(Qt::Key_Return); },
        [&] { QTest::mouseClick(dialog().PushButton2(), Qt::LeftButton); },
        [&] { dialog().close(); },
    };
    for (const auto& close : closings) {
        open(DialogMode::WorldNameEntry, 0, 8, {"name"});
        ASSERT_TRUE(giveKeyboardTo(&dialog()));
        ASSERT_EQ(QApplication::focusWidget(), field(0));
        close();
        ASSERT_FALSE(isOpen());
        EXPECT_TRUE(hasKeyboard(&window));
    }
}

TEST_F(EntryWindowTest, TextWithoutAShiftJisFormIsRefusedInEveryGroup)
{
    // Element 5 is given bytes so the ElementNumberAt2Entry case has an element to write into. The
    // final check proves it is unchanged.
    m.evea(5) = bytes({9, 0, 1, 0});
    struct Case {
        DialogMode mode;
        int index;
        int limit;
    };
    for (Case c : {Case{DialogMode::WorldItemDescriptionEntry, 2, 20}, Case{DialogMode::WorldNameEntry, 0, 8},
                   Case{DialogMode::ElementNumberAt2Entry, 5, 5}}) {
        SCOPED_TRACE(int(c.mode));
        const int before = refusals();
        open(c.mode, c.index, c.limit, {"", ""});
        // The emoji has no Shift-JIS form, so each of the three modes refuses once and stays open.
        // ein(2,1), wname(0) and evea(5) stay as they were.
        type(0, QString::fromUtf8("1\xF0\x9F\x98\x80")); // "1" and an emoji
        pressOK();
        EXPECT_EQ(refusals(), before + 1);
        EXPECT_TRUE(isOpen());
        dialog().close();
    }
    EXPECT_EQ(m.ein(2, 1), "");
    EXPECT_EQ(m.wname(0), "");
    EXPECT_EQ(m.evea(5), bytes({9, 0, 1, 0}));
}

TEST_F(EntryWindowTest, ModeBeyondEveryGroupMakesOkDoNothing)
{
    // Mode 101 belongs to no group, so OK neither closes the dialog nor sounds a refusal.
    open(101, 0, 5, {"x"});
    pressOK();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(refusals(), 0);
}

TEST_F(EntryWindowTest, ModesWithoutAWriteCloseAfterTheirCheck)
{
    for (int mode : {50, 60, 62, 65, 77, 80, 86, 100}) {
        SCOPED_TRACE(mode);
        // Modes above 80 take a number: "12" passes the limit of 5 and "123456" fails it, while
        // the others take "abc" and "abcdef". Eight modes each refuse once, making 8.
        const bool number = mode > 80;
        open(mode, 0, 5, {number ? "12" : "abc"});
        pressOK();
        EXPECT_FALSE(isOpen());

        // The same modes still refuse what fails their check.
        open(mode, 0, 5, {number ? "123456" : "abcdef"});
        pressOK();
        EXPECT_TRUE(isOpen());
        dialog().close();
    }
    EXPECT_EQ(refusals(), 8);
    EXPECT_EQ(m.wname(0), "");
    EXPECT_EQ(m.aken, "");
}

TEST_F(EntryWindowTest, StoredTextsComeBackByteForByte)
{
    // Shift-JIS text with a wave dash, half-width katakana, a yen-less
    // backslash and full-width letters survives showing and accepting.
    const std::string stored = sj(u8"〜ｱｲ\\Ａ～");
    // SearchTextEntry writes to aken. The stored bytes must come back identical after being
    // decoded for display and accepted.
    open(DialogMode::SearchTextEntry, 0, 20, {stored});
    pressOK();
    EXPECT_EQ(m.aken, stored);
}

TEST_F(EntryWindowTest, DialogBelongsToTheMainWindowWhenThereIsOne)
{
    delete Window2::instance();
    {
        // Leaving this scope destroys the MainWindow together with its child dialog, so instance()
        // must hand out a new, unparented and hidden one.
        MainWindow window(m);
        EXPECT_EQ(Window2::instance()->parentWidget(), &window);
    }
    // The dialog went with its window; the next use makes a new one.
    Window2* fresh = Window2::instance();
    EXPECT_EQ(fresh->parentWidget(), nullptr);
    EXPECT_FALSE(fresh->isVisible());
}
