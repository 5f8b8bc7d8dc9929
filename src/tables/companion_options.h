#pragma once

// The texts that the companion form shows for the values of a companion's
// settings.

#include <string>

// The text of value n of a companion setting of option kind `kind`: 0
// condition, 1 death behaviour, 2 action, 3 attack kind, 4 CP effect, 5 sound,
// 6 attack style and attribute, 7 strong attack style and attribute. The
// empty text where a list has no entry and for any other kind.
std::string datanpcd2(int n, int kind);
