#pragma once

// The names of the game's 249 built-in monsters. A world stores a monster as
// a byte v, 0..248, that stands for monster number v + 1.

#include <string>

inline constexpr int kMonsters = 249;

// The name of monster n, 1..249, as byte text; the empty text for any other
// number. A boss's name ends in the full-width letter "Ｂ".
std::string datamonname(int n);
