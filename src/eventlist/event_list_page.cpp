#include "eventlist/event_list_page.h"

#include "state/main_state.h"

// Script lines are not drawn yet.
void fnomainev(MAIN&, const std::string&, int) {}
