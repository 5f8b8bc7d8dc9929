#pragma once

// The event library (the folder "eventdb" beside the application, listed
// eight files to a page in the stored-events pop-up) and the event
// clipboard: slot 1, the source of every paste, filled by importing a
// library file; slot 2, the temporary copy of an event of the world.

#include "files/file_encodings.h"

#include <optional>

struct MAIN;
struct EventFile;

// The library's folder beside the application.
inline constexpr const char* kEventLibraryFolder = "eventdb";

// Lists page td(3) of the library into efname and efga and counts the event
// files into td(2).
void fnevsavset(MAIN& m);
// Pastes slot 1 into the current event (which must be there), giving each of
// its element lines a free record of the world's element pool. The paste is
// checked first: when an element line has no record to copy, or the pool has
// too few free records, nothing changes and the answer is false.
bool pasteSlot1(MAIN& m);

// Imports the listed file of row td(4) into slot 1, only when it was read
// whole. Nothing when no row is chosen or the library folder is gone; a
// failure when the chosen file has gone (CannotOpen), carries another tag or
// is damaged, the clipboard then left as it was.
std::optional<FileResult> importChosenEvent(MAIN& m);
// Copies the current event into slot 2 (fnevsav(2)).
void copyCurrentEvent(MAIN& m);
// Puts a read event file into slot 1 and its records 10000 + i.
void putIntoSlot1(MAIN& m, const EventFile& f);
