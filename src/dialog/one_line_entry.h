#pragma once

// One line typed in the first field (dialog modes 61..80): a name, a comment
// line, the base file name, the search text or the text of an element record.

struct EntryInput;
struct MAIN;

// Checks the line typed in the first field against the limit ("＊＊" counting as the two characters it
// is) and, when it passes, writes it into the mode's value. Answers false, with
// nothing written, when it is too long or cannot be held in Shift-JIS.
bool acceptTextLine(MAIN& m, const EntryInput& input);
