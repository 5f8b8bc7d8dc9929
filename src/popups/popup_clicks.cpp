#include "popups/popup_clicks.h"

#include "popups/popup_widgets.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/shell.h"

// The inside test, the kind's own answer, then the common close.
bool fnmausawn(MAIN& m, int x, int y)
{
    bool handled = false;
    const PopupEntry& entry = popupEntry(m.td(1));
    if (x == kEnterPress) {
        // No pop-up is 999 pixels wide: Return and Enter land on no control
        // but the "enter" box, and only where one is drawn.
        if (entry.takesEnter && entry.press)
            handled = entry.press(m, x, y);
    } else if (x >= 0 && x < m.awn(2) && y >= 0 && y < m.awn(3)) {
        if (entry.press)
            handled = entry.press(m, x, y);
    } else {
        m.td(1) = 0; // a press outside cancels every kind
    }
    if (m.td(1) == 0) {
        closePopup(m);
        handled = false;
    }
    return handled;
}
