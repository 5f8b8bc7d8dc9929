#include "map/chip_memories.h"

#include "app/main_state.h"

// The chip memories are not wired to the palette yet.
void fnsetmapc(MAIN&, int) {}
