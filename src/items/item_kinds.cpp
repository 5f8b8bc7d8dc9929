#include "items/item_kinds.h"

// Placeholder: the item rules are not built yet.
int dataitemG(int, int, int) { return 0; }
