#include "movies/step_loading.h"

#include "state/main_state.h"

// Movie steps are not loaded yet.
void fnMkara(MAIN&) {}
void fnMnyuu(MAIN&) {}
