#include "map/map_view.h"

#include "app/main_state.h"

// The left area is not drawn yet.
void fnomap(MAIN&, int, int, int) {}
