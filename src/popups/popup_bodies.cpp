#include "popups/popup_bodies.h"

#include "state/main_state.h"
#include "state/shell.h"

// The body of the open kind, from the pop-up table.
void fnover1(MAIN& m)
{
    if (const auto draw = popupEntry(m.td(1)).draw)
        draw(m);
}
