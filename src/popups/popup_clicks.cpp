#include "popups/popup_clicks.h"

#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/shell.h"

namespace {

constexpr int kEnterPress = 999;

} // namespace

// A press outside the box closes the pop-up; a press inside goes to its
// kind (the pop-up table), and so do Return and Enter where the kind has an
// "enter" box.
bool fnmausawn(MAIN& m, int x, int y)
{
    const PopupEntry& entry = popupEntry(m.td(1));
    if (x == kEnterPress) {
        if (entry.takesEnter && entry.press)
            return entry.press(m, x, y);
        return false;
    }
    const bool inside = x >= 0 && x < m.awn(2) && y >= 0 && y < m.awn(3);
    if (!inside || m.td(1) == 0) {
        closePopup(m);
        return false;
    }
    return entry.press ? entry.press(m, x, y) : false;
}
