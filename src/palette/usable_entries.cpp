#include "palette/usable_entries.h"

#include "state/main_state.h"

// The usable-entry sets are not built yet: nothing may be chosen.
bool datatips(const MAIN&, int, int) { return false; }
