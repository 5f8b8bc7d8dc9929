#pragma once

// The value-entry dialog Window2: the one window in which names, comments,
// lines of text and numbers are typed. A click handler opens it with W2set
// (dialog/entry_modes.h), shows and fills the text fields it needs and
// returns at once; the dialog stays up, window-modal, until "入力" accepts the
// input or "キャンセル" or the close box ends it. Every close recomposes the
// main window's frame.
//
// There is one dialog for the whole run, made on first use; each close puts
// every control back into its initial state, so no text, prompt or visible
// field of one use carries over into the next.

#include "platform/fixed_array.h"

#include <QDialog>

#include <optional>
#include <string>
#include <string_view>

struct MAIN;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

// Dialog modes in use, kept in ddd2(0).
enum DialogMode : int {
    ElementTextEntry = 51,
    HeaderElementTextEntry = 52,
    MovieTalkEntry = 53,
    WorldCommentEntry = 54,
    ItemLongCommentEntry = 55,
    CompanionShortTextsEntry = 56,
    WorldItemDescriptionEntry = 57,
    MovieMessageEntry = 58,
    MonsterGroupTextEntry = 59,
    EncyclopediaTextEntry = 61,
    ElementShortTextEntry = 63,
    WorldItemNameEntry = 64,
    ItemNameEntry = 66,
    ItemCommentEntry = 67,
    WorldNameEntry = 68,
    CompanionTextEntry = 69,
    MapEventNameEntry = 70,
    MovieNameEntry = 71,
    CompanionHeaderTextEntry = 72,
    BranchTextEntry = 73,
    BaseFileNameEntry = 74,
    SearchTextEntry = 75,
    ElementTinyTextEntry = 76,
    ElementNumberAt2Entry = 81,
    ElementNumberAt4Entry = 82,
    ItemPriceEntry = 83,
    ElementNumberAt3Entry = 84,
    ElementNumberAt6Entry = 85,
};

// The sound that refuses typed input.
inline constexpr int kRefusalSound = 122;
// The number of text fields and of price rows.
inline constexpr int kTextFields = 5;
inline constexpr int kPriceRows = 12;

class Window2 : public QDialog {
    Q_OBJECT
public:
    // The dialog of the run, made on first use with the main window (the
    // top-level widget named "MAIN") as its parent when there is one.
    static Window2* instance();

    // ddd2(0) the dialog mode, (1) the index of what is edited, (2) the limit.
    FixedArray<int, 10> ddd2{"ddd2"};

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

    // The editor state that this use of the dialog writes into (set by W2set).
    void setOwner(MAIN* m) { owner_ = m; }
    MAIN* owner() const { return owner_; }

    // Makes text field i visible and shows a stored byte text in it.
    void showField(int i, std::string_view bytes);
    // The byte text typed in field i; nothing when a character has no
    // Shift-JIS form.
    std::optional<std::string> fieldBytes(int i) const;

    // "入力": checks the input by the mode's group, writes it and closes, or
    // refuses it with a sound and stays open.
    void PushButton1_Action();
    // "キャンセル": closes without writing.
    void PushButton2_Action();

    // Every close ends here: hides the dialog, recomposes the main window's
    // frame and puts the controls back into their initial state.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit Window2(QWidget* parent);
    void buildMenuBar();
    void Event_Close();
    void resetControls();

    MAIN* owner_ = nullptr;
    FixedArray<QLineEdit*, kTextFields> textFields_{"TextField1"};
    FixedArray<QLabel*, kPriceRows> label2_{"Label2"};
    QLabel* label1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};
