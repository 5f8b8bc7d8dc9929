#pragma once

struct MAIN;

// Stores the palette selection into chip memory n, or recalls it (digit keys
// and the memory boxes).
void fnsetmapc(MAIN& m, int n);
