#include "palette/palettes.h"

#include "state/main_state.h"

// The palette bodies are not drawn yet and do not answer presses.
void drawChipPalette(MAIN&) {}
void pressChipPalette(MAIN&, int, int) {}
void drawEventChipPalette(MAIN&) {}
void pressEventChipPalette(MAIN&, int, int) {}
void drawMoviePalette(MAIN&) {}
void pressMoviePalette(MAIN&, int, int) {}
void drawItemPalette(MAIN&) {}
void pressItemPalette(MAIN&, int, int) {}
