#include "map/map_bar.h"

#include "app/main_state.h"

// The map bar does not answer presses yet.
void fnmausmap2(MAIN&, int, int) {}
