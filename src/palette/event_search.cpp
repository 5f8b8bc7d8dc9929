#include "palette/event_search.h"

#include "state/main_state.h"

// The search is not built yet: nothing is found.
void fnmauspalken(MAIN&, int) {}
bool fnmauspalken2(const MAIN&, int, int) { return false; }
