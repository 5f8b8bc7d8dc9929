#include "items/item_list_panel.h"

#include "app/main_state.h"

// The item list panel is not drawn yet.
void fnoeitem(MAIN&, int, int, int, int) {}
