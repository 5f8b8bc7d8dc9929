#pragma once

// Opening the value-entry dialog in one of its modes: the prompt that states
// the limit, and the price table beside the item price.

#include <optional>
#include <string>

struct MAIN;

// Shows the dialog for a mode, with the index of what is edited and the limit
// (characters of a line, or bytes of a number), sets its prompt and, for the
// item price, its price table, and returns at once. The caller then shows and
// fills the fields it needs (Window2::showField) and returns; OK writes later.
void W2set(MAIN& m, int mode, int index, int maxlen);

// The prompt of a mode as byte text; nothing for a mode outside 51..100.
std::optional<std::string> dialogPrompt(int mode, int limit);
