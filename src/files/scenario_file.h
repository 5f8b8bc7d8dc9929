#pragma once

// Saving and opening a whole scenario through the "保存" menu.

#include <QString>

struct MAIN;

// Saves the whole scenario: with `ask` through the save dialog, otherwise
// over the current file `savname`. The file is replaced only once it is
// completely written, and `savname` names it only after that; every failure
// shows the error window. Ends by recomposing the frame.
void fnslS(MAIN& m, bool ask);
// Opens a scenario file chosen in the open dialog. The world is replaced
// only when the whole file was read and checked; a damaged file shows the
// error window, a file of another kind is ignored. Ends with fncls and fnrver.
void fnslL(MAIN& m);

// The name the save dialog proposes: "LV00-", the base file name and ".txt",
// the base file name dropped when the two together pass 25 bytes.
QString scenarioSuggestedName(const MAIN& m);
// Whether the current file `savname` can still be written over: its folder
// is there and the file, when it exists, may be written.
bool savedScenarioWritable(const MAIN& m);
