#pragma once

// The event library (the folder "eventdb" beside the application, listed
// eight files to a page in the stored-events pop-up) and the event
// clipboard: slot 1, the source of every paste, filled by importing a
// library file; slot 2, the temporary copy of an event of the world.

struct MAIN;
struct EventFile;

// The library's folder beside the application.
inline constexpr const char* kEventLibraryFolder = "eventdb";

// Lists page td(3) of the library into efname and efga and counts the event
// files into td(2).
void fnevsavset(MAIN& m);
// Pastes slot 1 into the current event, giving each of its element lines a
// free record of the world's element pool. The paste is checked first: when
// an element line has no record to copy, or the pool has too few free
// records, nothing changes and the desktop beeps.
void fnevspst(MAIN& m);

// Imports the listed file of row td(4) into slot 1 (fnevsav(1)). A file that
// has gone, carries another tag or is damaged leaves the clipboard as it
// was, sets td(4) to -1 and beeps.
void importStoredEvent(MAIN& m);
// Copies the current event into slot 2 (fnevsav(2)).
void copyCurrentEvent(MAIN& m);
// Puts a read event file into slot 1 and its records 10000 + i.
void putIntoSlot1(MAIN& m, const EventFile& f);
