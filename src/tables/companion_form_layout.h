#pragma once

// The layout of the companion form: for each of its forty fields, where it is
// drawn and with what text, and where it answers clicks with what limits.

#include <string>

struct MAIN;

inline constexpr int kCompanionFormFields = 40;
// Fields 0..30 hold numbers, 31..39 texts.
inline constexpr int kCompanionFormFirstTextField = 31;
// The form places its fields and click boxes on a grid of 5 pixels.
inline constexpr int kCompanionFormGrid = 5;
// A special attack's record: three header bytes (kind, sound, parameter),
// then its text of at most 40 bytes.
inline constexpr int kCompanionAttackHeaderBytes = 3;
inline constexpr int kCompanionAttackTextBytes = 40;

// The cell of a field in pixels from the form's corner: the box that answers
// its presses, which the form outlines.
struct CompanionFieldCell {
    int x;
    int y;
    int width;
    int height;
};
// The cell of field `field` (0..39); all zero for a number outside 0..39.
CompanionFieldCell companionFieldCell(int field);

// Field `field` (0..39) of the form of companion pal(2). Mode 1 gives the
// click record (x1, x2, y1, y2 in 5-pixel units, the largest value, and for
// the text fields 31..39 two bytes more, the last the text's length limit);
// any other mode gives the drawing record (column, row, then the text). The
// empty text for a field outside 0..39 or a companion outside 0..9.
std::string datanpcd(MAIN& m, int field, int mode);
