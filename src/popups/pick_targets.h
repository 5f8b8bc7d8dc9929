#pragma once

// Where the pop-ups write what the user picked: a byte of the script of the
// event being edited, a byte of an element record of the world's pool, and
// the catalogue item shown on the item card. Each write checks its place
// first and writes nothing where the place does not exist.

#include <string>

struct MAIN;

// Whether v lies in lo..hi: every index a pop-up takes from a register, a
// record or its scratch text is checked with it before use.
inline bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The script of the event being edited: in the map-events screen the map
// event (mxy(0), pal(3), pal(4) + 10 × pal(1)), in any other screen the
// special event tev(pal(3) × 10 + pal(2)); nothing when the registers point
// outside the tables.
std::string* editedScript(MAIN& m);
// Replaces byte `position` (1-based) of the edited script by `value`; the
// script keeps its length, so a position past its end writes nothing.
void setEditedScriptByte(MAIN& m, int position, int value);
// Replaces byte `position` (2 or more) of element record `slot` (0..9999) by
// `value`. An empty slot is no record and takes nothing; a record shorter
// than `position` is first filled up with zero bytes, the value that every
// reader gives a byte past a record's end.
void setElementByte(MAIN& m, int slot, int position, int value);
// Sets field `field` of the catalogue item shown on the item card (kind
// pal(0), item pal(1) × 25 + pal(2)); nothing when those point outside the
// catalogue.
void setCardItemField(MAIN& m, int field, int value);
