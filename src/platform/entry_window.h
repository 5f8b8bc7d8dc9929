#pragma once

// The window of the value-entry dialog as the editor drives it: shown for one
// use, its text fields, prompt and price rows filled with byte texts, and
// closed. The window tells the editor when OK is pressed, with what was typed,
// and when it closes. The program uses the Qt dialog (src/qt); tests use
// a window without widgets.

#include "platform/fixed_array.h"

#include <optional>
#include <string>
#include <string_view>

// The number of text fields and of price rows.
inline constexpr int kTextFields = 5;
inline constexpr int kPriceRows = 12;
// What the prompt and the price rows hold until they are set.
inline constexpr char8_t kUnsetCaption[] = u8"名称未設定";

// What each text field holds when OK is pressed, as byte text; nothing for a
// text with a character that has no Shift-JIS form.
using TypedTexts = FixedArray<std::optional<std::string>, kTextFields>;

// What the window reports to the editor, while one use lasts.
class EntryWindowEvents {
public:
    // The OK button "入力" was pressed with these texts in the fields.
    virtual void PushButton1_Action(const TypedTexts& typed) = 0;
    // The window closed, whatever closed it (OK, "キャンセル", the close box).
    virtual void Event_Close() = 0;

protected:
    ~EntryWindowEvents() = default;
};

class EntryWindow {
public:
    virtual ~EntryWindow() = default;

    // Shows the window, keeping the rest of the editor from input, and returns
    // at once; `events` hears it until it closes. A closed window shows every
    // control in its initial state; an open one stays as it is.
    virtual void present(EntryWindowEvents& events) = 0;
    // Makes text field i visible and shows a byte text in it.
    virtual void showField(int i, std::string_view bytes) = 0;
    // Shows a byte text as the prompt above the fields.
    virtual void showPrompt(std::string_view bytes) = 0;
    // Makes price row `row` visible and shows a byte text in it.
    virtual void showPriceRow(int row, std::string_view bytes) = 0;
    // Closes the window, which then reports Event_Close.
    virtual void dismiss() = 0;
};
