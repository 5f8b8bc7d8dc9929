#pragma once

// Presses on the item list panel of the item catalogue and item library
// screens.

struct MAIN;

// A row chooses the current item pal(2), a kind tab the kind pal(0), a page
// button the page pal(1). On the catalogue screen a contextual press on a row
// opens the pop-up that copies a library item over that row's item instead.
void pressCatalogueItemList(MAIN& m, int x, int y);
