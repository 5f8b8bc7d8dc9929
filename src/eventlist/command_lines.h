#pragma once

// The lines of the 22 control commands (codes 100..121): the caption that
// names what the command does with its parameter, and for some codes a first
// text line, the play mark and the list button that match where the script
// area takes their presses. The icon is the page's.

#include "eventlist/event_line.h"

struct MAIN;

// The pieces of control line `line` with code `code` and parameter `p` of
// the script split into `lines`; a code outside 100..121 has no pieces (an
// empty caption).
EventLine commandLine(MAIN& m, int code, int p, int line, const ScriptView& lines);
