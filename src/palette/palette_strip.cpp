#include "palette/palette_strip.h"

#include "app/main_state.h"

// The palette is not drawn yet.
void fnopal(MAIN&) {}

// The palette does not answer presses yet.
void fnmauspal(MAIN&, int, int) {}
