#pragma once

// The special effects of weapons, armour and accessories. Nobody enters them
// and nothing stores them: they follow from the item's name and kind, through
// the name hash, and are shown in the upgrade table of the item card.

#include <string>
#include <string_view>

struct MAIN;

// The special-effect code of an item: three bytes, byte i the effect of the
// upgrade row "+2i" (0 none). `kind` 1 weapon, 2 armour, anything else follows
// the accessory rules. An empty name gives three zero bytes.
std::string fndatank(std::string_view name, int kind);
// The text of the effect in byte `pos` (1..3) of a code, for the item kind in
// pal(0) (1 weapon, 2 armour, anything else accessory); "何もなし" for none.
std::string fndatank2(MAIN& m, std::string_view code, int pos);
