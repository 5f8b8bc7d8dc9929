#pragma once

// Words, names and pieces that several kinds of event lines share: the
// comparison, the give/take/set mode, line targets held with an offset of 1,
// scenario items, encyclopedia entries, message lines and face pictures.
// Every lookup checks its number and answers a fallback instead of reading
// outside a table.

#include "eventlist/event_line.h"

#include <string>
#include <string_view>

struct MAIN;

// The texts in a record are read from at most this many bytes.
inline constexpr int kPackedWindow = 250;

// "以上", "以下" or "同じ" for comparison code 0..2; nothing for any other.
std::string comparisonText(int code);
// "授与" for 0, "剥奪" for 1, "固定" for any other mode.
std::string giveTakeSetText(int mode);
// A line target held with an offset of 1: "なし" for 0, else the line v − 1.
std::string offsetTargetText(int v);

// The record of scenario item slot i, or nullptr for an empty slot and for a
// number outside the list (0..199).
const std::string* scenarioItem(const MAIN& m, int i);
// The name of an item record (its bytes from 16, as many as byte 15 says).
std::string itemName(const std::string& record);
// The name of world item i (0..9), empty for any other number.
std::string worldItemName(const MAIN& m, int i);

// Whether the scenario's encyclopedia is set (wname(2) longer than 5 bytes).
bool encyclopediaSet(const MAIN& m);
// The name of encyclopedia entry e: "データなし" past the last entry, "empty"
// when its scenario item slot is empty, else the item's name.
std::string encyclopediaEntryName(const MAIN& m, int e);

// Where a piece goes on the line.
struct LineAt {
    int dx;
    int dy;
};

// A scenario item: its kind's name and its own name, or "empty" at the
// name's place for an empty slot.
void showItem(EventLine& line, const MAIN& m, int i, LineAt kind, LineAt name);

// The first two fields of the packed text that starts at byte `from` of the
// record (at most 250 bytes read), one above the other at dx.
void showTwoLines(EventLine& line, std::string_view record, int from, int dx);

// The face picture after the five texts that start at byte `from` of the
// record (a base-255 pair; 0 = none), read from at most `window` bytes.
int faceCode(std::string_view record, int from, int window);
// A face: its sprite with the corner at `picture`, or "なし" at `none`.
void showFace(EventLine& line, int code, LineAt picture, LineAt none);
