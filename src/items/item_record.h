#pragma once

// The item record: the byte text in which an item leaves the catalogue (into
// the scenario item list, the item card and the item pop-ups).
//
// A 14-byte head, then a packed text: the name, then the comment's lines.
//   1      kind
//   2, 3   price as a base-255 pair, high byte first (0 for kinds 5, 6)
//   4      rank (0 for tools)
//   5..8   ability types of slots 0..3
//   9      tool: uses - 1; weapon, armour, accessory: derived value, 0 when
//          negative; scroll: sound effect setting
//   10..13 ability values of slots 0..3
//   14     upgrade (weapon, armour, accessory; 0 otherwise)
//   15     byte length n of the name, then the name, then the comment
// Kinds 5 and 6 carry only kind, name and comment; bytes 2..14 are 0.

#include <string>

struct MAIN;

// The item record of catalogue entry i (0..199) of the kind pal(0); the empty
// text for a kind outside 0..6 and for a tool whose field 1 is negative (a
// tool without a record). Every head byte is held to 0..255, so a number too
// large for its byte never moves the bytes after it.
std::string fnitemN(MAIN& m, int i);
