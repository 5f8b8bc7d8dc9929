#include "panel/panel_frame.h"

#include "state/main_state.h"
#include "state/shell.h"

// The page of the current screen mode, from the screen table.
void fnomain(MAIN& m)
{
    if (const auto draw = screenEntry(m.td(0)).drawPanel)
        draw(m);
}

// A press on the page of the current screen mode, from the screen table.
void fnmausmain(MAIN& m, int x, int y)
{
    if (const auto press = screenEntry(m.td(0)).pressPanel)
        press(m, x, y);
}
