#pragma once

// The editor of a compare condition element: two value references, side A
// and side B, each a kind and its operands, and the comparison between them,
// kept in the working record td1 until "enter" (or Return, Enter) writes
// them into the element.
//
// td1 while it is open: (0) the comparison 0..2; (1), (2) the kinds of side
// A and B; (3 + s) a hero value number; (5 + 3s)..(7 + 3s) map, area and
// event number of an event position; (11 + 2s), (12 + 2s) a constant's high
// and low byte; (15 + s) a clock value number (s = 0 for A, 1 for B).

struct MAIN;

void drawConditionEditor(MAIN& m);
// Steps a kind, an operand or the comparison, or confirms.
bool pressConditionEditor(MAIN& m, int x, int y);
