#pragma once

// The lines of the element types: what each type shows of its record over
// its banner (values, names and small pictures). The number, the icon and the
// banner of types 0..31 are the page's.

#include "eventlist/event_line.h"

struct MAIN;

// The pieces of the element line `line` whose record is `record`, chosen by
// the record's type (byte 1); a type without a line of its own (32..39, from
// 48 up) has none.
EventLine elementLine(MAIN& m, std::string_view record, int line);
