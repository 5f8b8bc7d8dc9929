#include "qt/entry_window.h"

#include "state/byte_text.h"
#include "app/menus.h"
#include "platform/cp932.h"
#include "qt/keyboard_return.h"
#include "qt/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace {

constexpr int kContentWidth = 530;
constexpr int kContentHeight = 360;

struct FieldPlace {
    int left;
    int top;
};
// The five text fields, 300 × 30 each; the first stands one pixel further right.
constexpr FieldPlace kFieldPlaces[kTextFields] = {
    {30, 50}, {29, 100}, {29, 150}, {29, 200}, {29, 250},
};

// What each entry of the Edit menu does to the focused text field.
struct EditCommand {
    const char* name;
    void (*run)(QLineEdit& field);
};
constexpr EditCommand kEditCommands[] = {
    {"EditUndo", [](QLineEdit& f) { f.undo(); }},
    {"EditCut", [](QLineEdit& f) { f.cut(); }},
    {"EditCopy", [](QLineEdit& f) { f.copy(); }},
    {"EditPaste", [](QLineEdit& f) { f.paste(); }},
    {"EditClear",
     [](QLineEdit& f) {
         if (f.hasSelectedText())
             f.del();
     }},
    {"EditSelectAll", [](QLineEdit& f) { f.selectAll(); }},
};

QPointer<Window2>& theDialog()
{
    static QPointer<Window2> dialog;
    return dialog;
}

// Deletes a dialog that no window owns before the application goes away.
void deleteParentlessDialog()
{
    if (Window2* w = theDialog(); w && !w->parent())
        delete w;
}

// The editor's main window, when one is open: the top-level widget named "MAIN".
QWidget* findMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("MAIN"))
            return w;
    }
    return nullptr;
}

// A program text shown on a control: its byte text, shown as the characters
// it encodes.
QString caption(const char8_t* text) { return cp932ToQString(kntext(std::u8string_view(text))); }

} // namespace

Window2* Window2::instance()
{
    QPointer<Window2>& dialog = theDialog();
    if (!dialog) {
        static const bool cleanupRegistered = (qAddPostRoutine(deleteParentlessDialog), true);
        (void)cleanupRegistered;
        dialog = new Window2(findMainWindow());
    }
    return dialog;
}

Window2::Window2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("textinput"));
    // While it is shown, no other window of the editor takes input.
    setWindowModality(Qt::ApplicationModal);

    // The menu bar sits above the content; the content keeps its own size and
    // the controls their places in it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar1"));
    layout->setMenuBar(menuBar_);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentWidth, kContentHeight);
    layout->addWidget(content);

    // Created in tab order: the fields, then the buttons.
    for (int i = 0; i < kTextFields; ++i) {
        auto* field = new QLineEdit(content);
        field->setObjectName(QStringLiteral("TextField1(%1)").arg(i));
        field->setGeometry(kFieldPlaces[i].left, kFieldPlaces[i].top, 300, 30);
        field->installEventFilter(this);
        textFields_(i) = field;
    }

    pushButton1_ = new QPushButton(caption(u8"入力"), content);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(127, 320, 80, 20);
    pushButton1_->setAutoDefault(false);
    pushButton1_->setDefault(true);
    connect(pushButton1_, &QPushButton::clicked, this, &Window2::PushButton1_Action);

    pushButton2_ = new QPushButton(caption(u8"キャンセル"), content);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(300, 320, 80, 20);
    pushButton2_->setAutoDefault(false);
    connect(pushButton2_, &QPushButton::clicked, this, &Window2::PushButton2_Action);

    label1_ = new QLabel(content);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(136, 15, 250, 20);
    label1_->setTextInteractionFlags(Qt::NoTextInteraction);

    for (int i = 0; i < kPriceRows; ++i) {
        auto* row = new QLabel(content);
        row->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        row->setGeometry(360, 50 + 20 * i, 150, 20);
        row->setTextInteractionFlags(Qt::NoTextInteraction);
        label2_(i) = row;
    }

    buildMenuBar();
    resetControls();
}

// Builds the dialog's one menu, "編集", whose items work on the focused field.
void Window2::buildMenuBar()
{
    addMenu(*menuBar_, dialogEditMenu(), [this](QAction& action, const MenuEntry& entry) {
        for (const EditCommand& command : kEditCommands) {
            if (qstrcmp(command.name, entry.name) != 0)
                continue;
            auto run = command.run;
            connect(&action, &QAction::triggered, this, [this, run] {
                if (auto* field = qobject_cast<QLineEdit*>(focusWidget()))
                    run(*field);
            });
        }
    });
}

// Puts every control back into the state of a new dialog.
void Window2::resetControls()
{
    // As in a new dialog, no field keeps the focus: the first field shown
    // takes it when the dialog comes up.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    editedField_ = nullptr;
    selectOnArrival_ = false;
    for (int i = 0; i < kTextFields; ++i) {
        QLineEdit* field = textFields_(i);
        field->setText(QString()); // also forgets what undo could bring back
        field->setVisible(false);
    }

    label1_->setText(caption(kUnsetCaption));
    for (int i = 0; i < kPriceRows; ++i) {
        label2_(i)->setText(caption(kUnsetCaption));
        label2_(i)->setVisible(false);
    }
}

QLineEdit* Window2::TextField1(int i) const { return textFields_(i); }

QLabel* Window2::Label2(int i) const { return label2_(i); }

QAction* Window2::menuItem(const QString& name) const { return menuBar_->findChild<QAction*>(name); }

void Window2::present(EntryWindowEvents& events)
{
    events_ = &events;
    show();
}

// The first field shown takes the keyboard, its text selected, so that
// typing replaces it.
void Window2::showField(int i, std::string_view bytes)
{
    QLineEdit* field = TextField1(i);
    field->setVisible(true);
    field->setText(cp932ToQString(bytes));
    if (!editedField_)
        giveKeyboardTo(field);
}

void Window2::showPrompt(std::string_view bytes) { label1_->setText(cp932ToQString(bytes)); }

void Window2::showPriceRow(int row, std::string_view bytes)
{
    QLabel* label = Label2(row);
    label->setVisible(true);
    label->setText(cp932ToQString(bytes));
}

void Window2::dismiss() { close(); }

void Window2::PushButton1_Action()
{
    if (!events_)
        return;
    TypedTexts typed("typed");
    for (int i = 0; i < kTextFields; ++i) {
        bool ok = false;
        std::string bytes = qstringToCp932(TextField1(i)->text(), &ok);
        if (ok)
            typed(i) = std::move(bytes);
    }
    QLineEdit* edited = fieldBeingEdited();
    events_->PushButton1_Action(typed);
    // Still open: the texts were refused. The keyboard goes back to the field
    // being edited, its text selected, so that the user sees where to correct
    // and can type at once.
    if (events_ && edited)
        giveKeyboardTo(edited);
}

// The field the user is typing in: the one that had the keyboard last (a
// click on "入力" takes it away), else the first field shown.
QLineEdit* Window2::fieldBeingEdited() const
{
    if (editedField_ && editedField_->isVisibleTo(this))
        return editedField_;
    for (int i = 0; i < kTextFields; ++i) {
        if (TextField1(i)->isVisibleTo(this))
            return TextField1(i);
    }
    return nullptr;
}

// Puts the keyboard into a field with all of its text selected. In a window
// that is not active yet the field gets the keyboard only when the window
// becomes active, and Qt may drop the selection before then: it is made
// again when the field gets the keyboard.
void Window2::giveKeyboardTo(QLineEdit* field)
{
    editedField_ = field;
    selectOnArrival_ = true;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void Window2::PushButton2_Action() { close(); }

void Window2::done(int result)
{
    QDialog::done(result);
    giveKeyboardBack(parentWidget());
    if (EntryWindowEvents* events = std::exchange(events_, nullptr))
        events->Event_Close();
    resetControls();
}

// Notes which text field has the keyboard.
bool Window2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            if (std::exchange(selectOnArrival_, false) && field == editedField_)
                field->selectAll();
            editedField_ = field;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape presses nothing; Return and Enter press the default button "入力".
void Window2::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
