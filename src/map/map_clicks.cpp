#include "map/map_clicks.h"

#include "app/main_state.h"

// The map view does not answer presses yet.
bool fnmausmap(MAIN&, int, int) { return false; }
