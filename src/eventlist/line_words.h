#pragma once

// Words and names that several kinds of event lines share: the comparison,
// the give/take/set mode, line targets held with an offset of 1, scenario
// items and encyclopedia entries. Every lookup checks its number and answers
// a fallback instead of reading outside a table.

#include <string>

struct MAIN;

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
