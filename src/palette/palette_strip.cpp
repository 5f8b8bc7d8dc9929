#include "palette/palette_strip.h"

#include "state/main_state.h"
#include "state/shell.h"

// The palette of the current screen mode, from the screen table.
void fnopal(MAIN& m)
{
    if (const auto draw = screenEntry(m.td(0)).drawPalette)
        draw(m);
}

// A press on the palette of the current screen mode, from the screen table.
void fnmauspal(MAIN& m, int x, int y)
{
    if (const auto press = screenEntry(m.td(0)).pressPalette)
        press(m, x, y);
}
