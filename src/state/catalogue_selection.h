#pragma once

#include "state/main_state.h"

// The item catalogue and the item library list 25 items a page.
inline constexpr int kItemsPerPage = 25;

// The catalogue item the panel has selected: row pal(2) of page pal(1) of the
// list of kind pal(0).
inline int selectedCatalogueItem(const MAIN& m) { return kItemsPerPage * m.pal(1) + m.pal(2); }
