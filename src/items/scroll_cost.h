#pragma once

// The magic-point cost of a scroll, from its four ability slots.

#include <string_view>

// The MP cost 1..200 of a scroll. `slots` is bytes 5..13 of its item record:
// the four ability types, the sound byte (not read), the four ability values.
int fndataMP(std::string_view slots);
