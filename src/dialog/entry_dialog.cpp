/*
 * Keeps the value-entry dialog's state and handles its OK and close. open binds the dialog to the
 * editor state and the desktop window. Each show method records what a control holds and forwards
 * it only while a window is bound. OK passes the typed texts to enterTypedTexts, and close
 * recomposes the frame and resets everything.
 */
#include "dialog/entry_dialog.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/shell.h"
#include "state/sound.h"
#include "dialog/number_entry.h"
#include "dialog/one_line_entry.h"
#include "dialog/text_lines_entry.h"
#include "platform/desktop.h"

EntryVerdict enterTypedTexts(MAIN& m, const EntryInput& input)
{
    bool accepted = false;
    // Modes are checked by range: for example, 75 is 61..80, so acceptTextLine; 85 goes to
    // acceptNumber; 101 and up are Ignored without the refusal sound.
    if (input.mode <= 60)
        accepted = acceptTextLines(m, input);
    else if (input.mode <= 80)
        accepted = acceptTextLine(m, input);
    else if (input.mode <= 100)
        accepted = acceptNumber(m, input);
    else
        return EntryVerdict::Ignored;
    return accepted ? EntryVerdict::Written : EntryVerdict::Refused;
}

EntryDialog::EntryDialog() { reset(); }

void EntryDialog::open(MAIN& m)
{
    owner_ = &m;
    window_ = &m.desktop.entryWindow();
    window_->present(*this);
}

void EntryDialog::showField(int i, std::string_view bytes)
{
    fieldShown_(i) = true;
    fieldText_(i) = bytes;
    if (window_)
        window_->showField(i, bytes);
}

void EntryDialog::showPrompt(std::string_view bytes)
{
    prompt_ = bytes;
    if (window_)
        window_->showPrompt(bytes);
}

void EntryDialog::showPriceRow(int row, std::string_view bytes)
{
    priceRowShown_(row) = true;
    priceRow_(row) = bytes;
    if (window_)
        window_->showPriceRow(row, bytes);
}

void EntryDialog::PushButton1_Action(const TypedTexts& typed)
{
    // Before open, or after a close has reset the dialog, owner_ is null and OK does nothing.
    if (!owner_)
        return;
    EntryInput input;
    input.mode = ddd2(0);
    input.index = ddd2(1);
    input.limit = ddd2(2);
    input.shown = fieldShown_;
    input.typed = typed;
    switch (enterTypedTexts(*owner_, input)) {
    case EntryVerdict::Written:
        window_->dismiss();
        break;
    case EntryVerdict::Refused:
        fnkoukaon(*owner_, SoundEffect::Refusal);
        break;
    case EntryVerdict::Ignored:
        break;
    }
}

// Recomposes the main window's frame, so that a value just written shows.
void EntryDialog::Event_Close()
{
    if (owner_)
        recomposeFrame(*owner_);
    reset();
}

// Puts ddd2 and every control back into the state of a new dialog.
void EntryDialog::reset()
{
    owner_ = nullptr;
    window_ = nullptr;
    ddd2.fill(0);
    fieldShown_.fill(false);
    fieldText_.fill(std::string());
    prompt_ = kntext(std::u8string_view(kUnsetCaption));
    priceRowShown_.fill(false);
    // Every price row starts as the unset caption held in prompt_.
    priceRow_.fill(prompt_);
}

EntryDialog& entryDialog()
{
    static EntryDialog dialog;
    return dialog;
}
