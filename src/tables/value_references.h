#pragma once

// Names for the operands of event scripts: CP operations, the value
// references of the compare condition, and map events.

#include <string>
#include <string_view>

struct MAIN;

// The name of CP operation number n: a CP kind (0..44), the permanent form of
// a kind (45..88, and 95 and above by n mod 45), or a fixed operation (89..94).
std::string fnomainevcp(int n);
// The text of the value reference in the first four bytes of `reference`:
// kind, then three bytes whose meaning follows the kind.
std::string fnovergomi(MAIN& m, std::string_view reference);
// The name of map event (map, area, number), or "名無し" when it has none or
// lies outside the map-event table.
std::string datamido(MAIN& m, int map, int area, int number);
