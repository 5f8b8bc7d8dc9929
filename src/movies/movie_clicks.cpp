#include "movies/movie_clicks.h"

#include "state/main_state.h"

// The left areas of screen modes 4..8 do not answer presses yet.
void fnmausmmm(MAIN&, int, int) {}
