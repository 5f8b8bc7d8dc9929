#pragma once

// The names of the game's built-in techniques and spells, listed as the
// number followed directly by the name.

#include <string>

// Technique n as its decimal text and name (techniques 0..50 and 72); a
// number without a technique gives its decimal text alone.
std::string datawaza(int n);
// Spell n (0..38) as its decimal text and name; a number without a spell
// gives its decimal text alone.
std::string datamagic(int n);
