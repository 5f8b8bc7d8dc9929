#pragma once

// Opening the value-entry dialog in one of its modes: the prompt that states
// the limit, and the price table beside the item price.

#include <optional>
#include <string>
#include <string_view>

struct MAIN;
enum class DialogMode : int;

// Shows the dialog for a mode, with the index of what is edited and the limit
// (characters of a line, or bytes of a number), sets its prompt and, for the
// item price, its price table, and returns at once. The caller then shows and
// fills the fields it needs (showEntryField) and returns; OK writes later.
void W2set(MAIN& m, int mode, int index, int maxlen);
void W2set(MAIN& m, DialogMode mode, int index, int maxlen);
// Makes text field i (0..4) of the dialog visible with a stored byte text in
// it, as the caller of W2set does for each field its mode uses.
void showEntryField(MAIN& m, int i, std::string_view bytes);

// The prompt of a mode as byte text; nothing for a mode outside 51..100.
std::optional<std::string> dialogPrompt(int mode, int limit);
