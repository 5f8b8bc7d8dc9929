#pragma once

// Two read-only pop-ups: the look-around view (kind 133), the 13 × 13 cells
// around a map cell at full size with the sprites of a chosen event page, and
// the item card of a scenario item (kind 132).

struct MAIN;

void drawLookAround(MAIN& m);
bool pressLookAround(MAIN& m, int x, int y);
void drawItemDetail(MAIN& m);
