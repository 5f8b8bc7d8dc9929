#pragma once

// Line targets: bytes of a script line or of an element record that name
// another line of the same script. When the user inserts or deletes a line
// with a contextual click, they move with the lines they name.

#include <array>
#include <string>
#include <string_view>

struct MAIN;

// The line target bytes of one holder: their 1-based positions (in the
// element record, or 2 for a control command's parameter within its line)
// and the offset o, so that a stored v names line v − o.
struct LineTargets {
    std::array<int, 6> positions{};
    int count = 0;
    int offset = 0;
};

// The line targets of an element record, by its type.
LineTargets recordLineTargets(std::string_view record);
// The line targets of a control command line with code c.
LineTargets commandLineTargets(int code);

// The line-target upkeep of an insertion or deletion at `line`:
// delta 0 asks whether line `line` may be deleted (the empty text when
// another line names it, else the script unchanged); delta −1 lowers every
// target above `line`, delta +1 raises every target above `line` (called
// with k − 1 before an insertion at k). Targets of control commands change
// in the returned script, those of element records in place in the pool.
std::string fnevst3(MAIN& m, std::string script, int line, int delta);
