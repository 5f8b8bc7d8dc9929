#pragma once

// Several lines typed at once (dialog modes up to 60): each visible field is
// one line of a packed text that replaces the lines of one stored value.

struct EntryInput;
struct MAIN;

// Checks every visible field against the limit ("＊＊" counting six) and, when
// all pass, writes the packed lines into the mode's value. Answers false, with
// nothing written, when a line is too long or cannot be held in Shift-JIS.
bool acceptTextLines(MAIN& m, const EntryInput& input);
