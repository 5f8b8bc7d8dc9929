#pragma once

// The layout of the companion form: for each of its forty fields, where it is
// drawn and with what text, and where it answers clicks with what limits.

#include <string>

struct MAIN;

inline constexpr int kCompanionFormFields = 40;

// Field `field` (0..39) of the form of companion pal(2). Mode 1 gives the
// click record (x1, x2, y1, y2 in 5-pixel units, the largest value, and for
// the text fields 31..39 two bytes more, the last the text's length limit);
// any other mode gives the drawing record (column, row, then the text). The
// empty text for a field outside 0..39 or a companion outside 0..9.
std::string datanpcd(MAIN& m, int field, int mode);
