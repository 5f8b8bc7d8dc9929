#include "panel/item_card.h"

#include "state/main_state.h"

// The item card is not drawn yet.
void fnomain2(MAIN&, const std::string&, int, int, int) {}
