#pragma once

// Where the pop-ups write what the user picked: a byte of the script of the
// event being edited, a byte of an element record of the world's pool, and
// the catalogue item shown on the item card. Each write checks its place
// first and writes nothing where the place does not exist.

#include "state/ranges.h"

#include <string>

struct MAIN;

// Replaces byte `position` (1-based) of the script of the event being edited
// (the selected map event of the map-events screen, or the selected special
// event) by `value`; the script keeps its length, so a position past its end
// writes nothing, and so does a selection that names no event.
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
