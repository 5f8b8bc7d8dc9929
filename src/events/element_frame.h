#pragma once

// What every element type of a script has in common: the record a new line
// gets, the click on an element line handed to its type's editor, and the
// small edits that the editors share (stepping a byte, storing bytes, opening
// a pop-up or the value-entry dialog for the record).

#include "dialog/entry_dialog.h"
#include "eventlist/event_list_page.h" // the rows of the list page
#include "state/popup_kinds.h"

#include <initializer_list>
#include <string>
#include <string_view>

struct MAIN;

// The highest element type, and the number of rows of the type table.
inline constexpr int kLastElementType = 47;

// The value of a line target that names no line.
inline constexpr int kNoLine = 100;

// A click on an element line, as the editors see it: the record's slot, the
// x from the left edge of the type banner (0..199), the row of the list page
// (0..9) and whether it fell in the upper half of the row.
struct ElementClick {
    int slot;
    int x;
    int row;
    bool upper;
};

// One element type: the bytes that follow the type byte in a new record, and
// what a click on its line does. A type without an entry has neither.
struct ElementType {
    std::string (*defaults)() = nullptr;
    void (*click)(MAIN&, const ElementClick&) = nullptr;
};

// The entry of element type t (an empty one for a number without a type).
const ElementType& elementType(int t);

// Stores the default record of the palette's element type (pal(0) − 32)
// in evea(slot).
void FNeve0(MAIN& m, int slot);
// A click on the line of record `element`: x from the banner's left edge,
// y from the top of row 0 of the list page.
void FNevda(MAIN& m, int element, int x, int y);
// Steps byte `position` of evea(element) within 0..maximum: up by 1 (10 with
// Shift), down after a contextual click, wrapping to the far end.
void fneplus2(MAIN& m, int element, int position, int maximum);

// A byte text of the given byte values, and one of n zero bytes: the pieces
// of the default records.
std::string byteList(std::initializer_list<int> values);
std::string zeroBytes(int n);

// Byte p (1-based) of evea(slot); 0 past its end.
int recordByte(const MAIN& m, int slot, int p);
// The base-255 pair at bytes p, p + 1 of evea(slot).
int recordPair255(const MAIN& m, int slot, int p);
// Writes bytes over evea(slot) from position p. A record too short to reach
// p is first lengthened with zero bytes, so the bytes land where the layout
// puts them.
void setRecordBytes(MAIN& m, int slot, int p, std::string_view bytes);
void setRecordByte(MAIN& m, int slot, int p, int v);
// The first n bytes of a record, lengthened with zero bytes to n when short.
std::string recordHead(std::string_view record, int n);
// One column of a line whose click steps a byte: it reaches up to click x
// `lastX` (from where the column before it ends) and steps byte `position`
// within 0..max.
struct ByteColumn {
    int lastX;
    int position;
    int max;
};
// Steps the byte of the first column that reaches the click's x; false when
// the click lies right of every column.
bool stepColumns(MAIN& m, const ElementClick& c, std::initializer_list<ByteColumn> columns);
// Steps the line target under the click of a row of 30-pixel target
// columns from byte 2 on (0..100, 100 names no line).
void stepTargetColumn(MAIN& m, const ElementClick& c);
// Steps the first line target (x 0..30) or the second (x 31..60) of a
// condition line; true when the click fell on one of them.
inline bool stepConditionTargets(MAIN& m, const ElementClick& c)
{
    return stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}});
}
// Steps byte p of evea(slot) with the value stepper's filter (kntas).
void stepRecordByteFiltered(MAIN& m, int slot, int p, int maximum, int filter);

// Opens the value-entry dialog on evea(slot) in `mode` with the given limit
// and fills text fields 0..count − 1 with the fields of the packed text that
// starts at byte `from` of the record (at most `window` bytes of it read).
void openElementTextDialog(MAIN& m, DialogMode mode, int slot, int limit, int from, int window, int count);
// Opens the value-entry dialog on evea(slot) in a number mode, with the
// number shown in field 0.
void openElementNumberDialog(MAIN& m, DialogMode mode, int slot, int number);

// Opens the scenario item list on its first page at (left, 40), to write
// the picked item into byte `position` of the clicked record.
void openItemList(MAIN& m, const ElementClick& c, int left, int position);

// Opens a location picker of `kind` at (left, 50) on the cell (x, y): on
// `map`, or on the map shown for a map of -1. The view is moved after the
// picker has saved it, so closing the picker brings it back. A map or cell
// outside the world's planes opens nothing.
void openLocationPicker(MAIN& m, const ElementClick& c, PopupKind kind, int left, int map, int x, int y);

// Whether a map, area and map event number name a map event of the world.
bool isMapEvent(int map, int area, int number);
