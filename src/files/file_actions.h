#pragma once

// The file commands as the user meets them: the menus, the buttons and the
// close of the main window. They choose the file in the desktop's dialogs,
// show the error window or beep on a failure and recompose the frame; the
// reading and writing of the files themselves is left to the file formats.

#include <QString>

#include <string_view>

struct MAIN;

// Saves the whole scenario: with `ask` through the save dialog, otherwise
// over the current file `savname`. The file is replaced only once it is
// completely written, and `savname` names it only after that; every failure
// shows the error window. Ends by recomposing the frame.
void fnslS(MAIN& m, bool ask);
// Opens a scenario file chosen in the open dialog. The world is replaced
// only when the whole file was read and checked; a damaged file, one that
// cannot be read, one longer than any world and a path that is no file at
// all (a named pipe, a device) show the error window, a file of another kind
// is ignored. Ends with fncls and fnrver.
void fnslL(MAIN& m);

// "マップを保存": writes the current map into a single-map file chosen in
// the save dialog. A failed write shows the error window.
bool _saveM_Action(MAIN& m);
// "マップを開く": replaces the current map by the map of a single-map file
// chosen in the open dialog; cells beyond the imported size keep what they
// held. A damaged file, or one whose size class is outside 0..4, changes
// nothing and shows the error window; a path that is no file at all (a named
// pipe, a device) changes nothing quietly. Ends by recomposing the frame.
bool _lordM_Action(MAIN& m);

// Reads the chip memories and items 0..99 of every kind from the file at
// `path` when it begins with `tag`; answers whether it did. A damaged file
// changes nothing, answers false and shows the error window.
bool fndatasl(MAIN& m, const QString& path, std::string_view tag);
// The main window's close: writes "item02" (a failure shows the error
// window) and ends the program.
void Event_Close(MAIN& m);

// Loads the file of the marked row pal(4) (1..8) into items 100..199. A
// damaged file changes nothing and shows the error window. True when the
// file's items were taken in.
bool ITload(MAIN& m);

// t = 0 exports the current event into a file chosen in the save dialog;
// t = 1 imports the listed file of row td(4) into clipboard slot 1; t = 2
// copies the current event into clipboard slot 2. Any other t does nothing.
void fnevsav(MAIN& m, int t);
// Imports the listed file of row td(4) into slot 1 (fnevsav(1)). A file that
// has gone, carries another tag or is damaged leaves the clipboard as it
// was, sets td(4) to -1 and beeps.
void importStoredEvent(MAIN& m);
// Pastes slot 1 into the current event, giving each of its element lines a
// free record of the world's element pool. The paste is checked first: when
// an element line has no record to copy, or the pool has too few free
// records, nothing changes and the desktop beeps.
void fnevspst(MAIN& m);
