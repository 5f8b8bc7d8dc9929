#pragma once

// The value-entry dialog's window on Qt: the text fields, the prompt, the
// price rows, the buttons "入力" and "キャンセル" and the Edit menu. It shows
// what the editor's dialog (dialog/entry_dialog.h) puts into it and reports
// OK, with the typed texts, and every close.
//
// There is one window for the whole run, made on first use; each close puts
// every control back into its initial state.

#include "platform/entry_window.h"
#include "platform/fixed_array.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

class Window2 : public QDialog, public EntryWindow {
    Q_OBJECT
public:
    // The window of the run, made on first use with the main window (the
    // top-level widget named "MAIN") as its parent when there is one.
    static Window2* instance();

    // The controls, by their names; the index of a control array is checked.
    QLineEdit* TextField1(int i) const;
    QLabel* Label1() const { return label1_; }
    QLabel* Label2(int i) const;
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PushButton2() const { return pushButton2_; }
    QMenuBar* MenuBar1() const { return menuBar_; }
    // The Edit menu item of that name ("EditMenu", "EditUndo", "EditCut", ...),
    // or nullptr.
    QAction* menuItem(const QString& name) const;

    void present(EntryWindowEvents& events) override;
    void showField(int i, std::string_view bytes) override;
    void showPrompt(std::string_view bytes) override;
    void showPriceRow(int row, std::string_view bytes) override;
    void dismiss() override;

    // "入力": hands the typed texts to the editor, which writes them and
    // closes the window or refuses them.
    void PushButton1_Action();
    // "キャンセル": closes without writing.
    void PushButton2_Action();

    // Every close ends here: hides the window, gives the keyboard back to the
    // main window, tells the editor and puts the controls back into their
    // initial state.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Window2(QWidget* parent);
    void buildMenuBar();
    void resetControls();
    QLineEdit* fieldBeingEdited() const;
    void giveKeyboardTo(QLineEdit* field);

    EntryWindowEvents* events_ = nullptr;
    // The text field that last had the keyboard in this use, if any.
    QPointer<QLineEdit> editedField_;
    // Whether that field's text is to be selected when the field gets the keyboard.
    bool selectOnArrival_ = false;
    FixedArray<QLineEdit*, kTextFields> textFields_{"TextField1"};
    FixedArray<QLabel*, kPriceRows> label2_{"Label2"};
    QLabel* label1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};
