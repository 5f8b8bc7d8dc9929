#pragma once

// The value-entry dialog Window2: the one dialog in which names, comments,
// lines of text and numbers are typed. A click handler opens it with W2set
// (dialog/entry_modes.h), shows and fills the text fields it needs and
// returns at once; the dialog stays up, window-modal, until "入力" accepts the
// input or "キャンセル" or the close box ends it. Every close recomposes the
// main window's frame.
//
// The editor keeps the dialog's state here (ddd2, the prompt, the fields
// shown and their texts, the price rows) and shows it in the desktop's
// window of the dialog (Desktop::entryWindow), which reports OK and the
// close. There is one dialog for the whole run; each close puts it back into
// its initial state, so nothing of one use carries over into the next. What
// OK makes of the typed texts is a function of them alone (enterTypedTexts).

#include "platform/entry_window.h"
#include "platform/fixed_array.h"

#include <string>
#include <string_view>

struct MAIN;

// Dialog modes in use, kept in ddd2(0).
enum class DialogMode : int {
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

// One press of OK: the dialog's mode, index and limit (ddd2(0..2)), which
// fields are shown and what each holds.
struct EntryInput {
    int mode = 0;
    int index = 0;
    int limit = 0;
    FixedArray<bool, kTextFields> shown{"shown"};
    TypedTexts typed{"typed"};
};

// What OK makes of the typed texts.
enum class EntryVerdict {
    Written, // they passed the mode's check and are written: the dialog closes
    Refused, // they failed it: nothing is written, the dialog stays open
    Ignored, // the mode is beyond every group: OK does nothing at all
};

// Checks the typed texts by the mode's group (several lines up to 60, one
// line 61..80, a number 81..100) and, when they pass, writes them into m.
EntryVerdict enterTypedTexts(MAIN& m, const EntryInput& input);

class EntryDialog final : public EntryWindowEvents {
public:
    EntryDialog();

    // ddd2(0) the dialog mode, (1) the index of what is edited, (2) the limit.
    FixedArray<int, 10> ddd2{"ddd2"};

    // Whether the dialog is shown.
    bool isOpen() const { return owner_ != nullptr; }
    // What the controls were given in this use: whether text field i is
    // shown and the byte text put into it, the prompt, and whether price row
    // `row` is shown and its byte text.
    bool fieldShown(int i) const { return fieldShown_(i); }
    const std::string& fieldText(int i) const { return fieldText_(i); }
    const std::string& prompt() const { return prompt_; }
    bool priceRowShown(int row) const { return priceRowShown_(row); }
    const std::string& priceRow(int row) const { return priceRow_(row); }

    // Shows the dialog for the editor state m, which OK writes into, and
    // returns at once.
    void open(MAIN& m);
    // Makes text field i visible and puts a stored byte text into it.
    void showField(int i, std::string_view bytes);
    // Sets the prompt above the fields.
    void showPrompt(std::string_view bytes);
    // Makes price row `row` visible with a byte text in it.
    void showPriceRow(int row, std::string_view bytes);

    // "入力": checks the typed texts by the mode's group, writes them and
    // closes, or refuses them with the refusal sound and stays open.
    void PushButton1_Action(const TypedTexts& typed) override;
    // Every close ends here: recomposes the main window's frame and puts the
    // dialog back into its initial state.
    void Event_Close() override;

private:
    void reset();

    MAIN* owner_ = nullptr;
    EntryWindow* window_ = nullptr;
    FixedArray<bool, kTextFields> fieldShown_{"TextField1"};
    FixedArray<std::string, kTextFields> fieldText_{"TextField1"};
    std::string prompt_;
    FixedArray<bool, kPriceRows> priceRowShown_{"Label2"};
    FixedArray<std::string, kPriceRows> priceRow_{"Label2"};
};

// The dialog of the run.
EntryDialog& entryDialog();
