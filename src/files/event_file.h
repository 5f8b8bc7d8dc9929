#pragma once

// The event file (tag "vxqevd"): one event outside any world, with its name,
// page flags, graphic code and script, and the bytes of every element record
// the script uses. Element line i of a file always refers to record
// 10000 + i, the import record of clipboard slot 1.

#include "state/script_view.h"
#include "state/selected_event.h"
#include "files/file_encodings.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

struct MAIN;

// The element records of the event clipboard: line i of slot 1 refers to
// record 10000 + i, line i of slot 2 to record 10100 + i.
inline constexpr int kSlot1Records = 10000;
inline constexpr int kSlot2Records = 10100;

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
// An event file up to its graphic code: the tag, the longest name, the page
// flags and the graphic code, all the listing of the library reads.
inline constexpr qint64 kEventFileHeadBytes = kTagBytes + kLargestCountedField + 4;
// The largest event file any reader takes in: its head, the line count and
// the most lines a script holds, each two script bytes and the longest record.
inline constexpr qint64 kLargestEventFile = kEventFileHeadBytes + 2 + kMaxScriptLines * (2 + kLargestCountedField);

// The name the export proposes: the base file name, "-evd" and ".txt".
QString eventSuggestedName(const MAIN& m);
