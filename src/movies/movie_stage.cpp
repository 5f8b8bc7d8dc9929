#include "movies/movie_stage.h"

#include "app/main_state.h"

// The movie stage is not drawn yet.
void fnomov(MAIN&) {}
