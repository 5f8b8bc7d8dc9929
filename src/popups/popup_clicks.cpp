#include "popups/popup_clicks.h"

#include "app/main_state.h"
#include "app/popup_life.h"

bool fnmausawn(MAIN& m, int x, int y)
{
    const bool inside = x == 999 || (x >= 0 && x < m.awn(2) && y >= 0 && y < m.awn(3));
    // No pop-up kind handles its own presses yet: a press outside closes it.
    if (!inside || m.td(1) == 0)
        closePopup(m);
    return false;
}
