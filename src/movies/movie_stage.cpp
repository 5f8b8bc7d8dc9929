#include "movies/movie_stage.h"

#include "state/main_state.h"

// The movie stage is not drawn yet.
void fnomov(MAIN&) {}
