#pragma once

// The control commands of a script (codes 100..121): the parameter each
// keeps in its line, how a click steps it, and the list that picks it.

#include "state/script_view.h"

#include <string>

struct MAIN;

// The last control command code; the first is kFirstControlCommand.
inline constexpr int kLastCommand = 121;
// The go-to-line command, the one command inserted with a parameter of 100 (none).
inline constexpr int kGoToLineCommand = 103;

// The parameter a new line of command `code` gets.
int insertedParameter(int code);
// Steps the parameter at byte `position` of the edited event's script, of the
// command with code index + 99, and stores the script back.
void FNeplus(MAIN& m, std::string script, int position, int index);
// A click on control line k of the script area, in panel coordinates: its
// list, its preview or a step of its parameter; a step stores the script's
// whole lines.
void clickControlLine(MAIN& m, const ScriptView& lines, int x, int y, int k);
