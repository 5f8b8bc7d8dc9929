#pragma once

// The event file (tag "vxqevd"): one event outside any world, with its name,
// page flags, graphic code and script, and the bytes of every element record
// the script uses. Element line i of a file always refers to record
// 10000 + i, the import record of clipboard slot 1.

#include "files/file_encodings.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MAIN;

// The element records of the event clipboard: line i of slot 1 refers to
// record 10000 + i, line i of slot 2 to record 10100 + i.
inline constexpr int kSlot1Records = 10000;
inline constexpr int kSlot2Records = 10100;

// The event the main panel has selected in MapEventsMode or
// SpecialEventsMode, as the event file and the event clipboard take it.
struct CurrentEvent {
    std::string name;
    int pageMask = 0;    // special events have none: 0
    int graphicHigh = 0; // the graphic code as a base-255 pair, high byte first
    int graphicLow = 0;
    std::string script;
};
// The current event; nothing in another screen mode or for a selection
// outside the lists.
std::optional<CurrentEvent> currentEvent(const MAIN& m);
// Where the current event's script is kept (midc or tev), for editing it in
// place; nothing where currentEvent answers nothing.
std::string* currentEventScript(MAIN& m);
// Writes a script, and for the kinds of event that keep them a name, page
// flags and a graphic code, into the current event. A world event keeps its
// label, and no special event takes the page flags.
void putIntoCurrentEvent(MAIN& m, const std::string& script, const std::string& name, int pageMask,
                         int graphic);

// The element record that a script line's reference points to; the empty
// text for a reference beyond the pool.
const std::string& elementRecord(const MAIN& m, int ref);

// An event file, read but not yet put anywhere.
struct EventFile {
    struct Line {
        int b1 = 0; // the two script bytes as stored
        int b2 = 0;
        std::string record; // the element record of an element line
    };
    std::string name;
    int pageMask = 0;
    int graphic = 0;
    std::vector<Line> lines; // at most 100
};

// The bytes of the event file of `ev`, whose element lines take their
// records from the world's element pool.
std::string eventFileBytes(const MAIN& m, const CurrentEvent& ev);
// Reads a whole event file held in memory. A line count above 100 reads the
// first 100 lines. A file tagged otherwise is WrongTag, one that ends early
// Short.
FileResult readEventFile(std::string_view bytes, EventFile& out);
// The name and graphic code of an event file, as far as its bytes go, for
// the listing of the event library (the tag already checked).
void readEventFileHead(std::string_view bytes, std::string& name, int& graphic);
// The largest event file any reader takes in: the tag, the longest name, the
// flags and graphic code, the line count and 100 lines of the longest record.
inline constexpr qint64 kLargestEventFile = 6 + 2 + 32767 + 4 + 2 + 100 * (2 + 2 + 32767);

// t = 0 exports the current event into a file chosen in the save dialog;
// t = 1 imports the listed file of row td(4) into clipboard slot 1; t = 2
// copies the current event into clipboard slot 2. Any other t does nothing.
void fnevsav(MAIN& m, int t);

// The name the export proposes: the base file name, "-evd" and ".txt".
QString eventSuggestedName(const MAIN& m);
