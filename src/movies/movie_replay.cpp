#include "movies/movie_replay.h"

#include "state/main_state.h"

// Movies are not replayed yet.
void fnMsusumi(MAIN&) {}
