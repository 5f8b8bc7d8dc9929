#pragma once

// The one-line label under which a CP effect is shown everywhere.

#include <string>

// The label of CP effect n: number, kind name and strength suffix, then with
// mode 0 "　Ｔ" and the duration. Any other mode gives the lasting label,
// where -1 reads as the remove text and 220..224 as the level texts.
std::string datacp2(int n, int mode);
