#include "state/modifiers.h"

#include "platform/desktop.h"
#include "state/main_state.h"

// Shift and Option are read as they are held now; the contextual press was
// recorded when the press came in.
bool fnakey(MAIN& m, int test)
{
    switch (test) {
    case 0:
        return m.desktop.shiftHeld();
    case 1:
        return m.ddd(0) == 1;
    case 2:
        return m.desktop.optionHeld();
    default:
        return false;
    }
}
