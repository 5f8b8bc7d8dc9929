#pragma once

// The two built-in ability tables of the item kinds: what each ability type
// may hold and how it reads (for the item card), and what each of its values
// costs (for the item's derived value).

#include <string>

// For item kind `kind` and ability type `type` (0: the rank line of the card):
// query 0 the maximum value and query 1 the once-per-item flag, each as a
// one-byte text; query 100 + v the text of value v. The empty text for
// anything the kind's table does not answer (kinds 5, 6 and others included).
std::string dataitemab(int kind, int type, int query);

// An ability whose largest value is this takes a CP effect number (at most
// this one), which a list on the item card picks.
inline constexpr int kCpEffectMaximum = 214;

// The cost pair of value v of ability type `type`: two bytes, the first and
// the second cost byte. Kinds above 0 start from the neutral pair (100, 100),
// which every type without a cost rule answers; tools start from the empty
// text, as do negative kinds. A few rules answer fewer than two bytes for
// values past their end.
std::string dataitemc(int kind, int type, int v);
