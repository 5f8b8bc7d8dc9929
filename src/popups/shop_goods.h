#pragma once

// The shop goods editor (kind 101): the goods count and, for each of eight
// goods slots, the scenario item sold and its price rate, stepped in the
// working record td1 and written back into the shop element on "enter".

struct MAIN;

void drawShopGoods(MAIN& m);
bool pressShopGoods(MAIN& m, int x, int y);
