/*
 * Fails with the open kind when td(1) differs from `kind`. Otherwise it compares awn(0), awn(1),
 * awn(2), awn(3) and awn(6) against the corner, the catalogue entry's width and height, and the
 * tail, and on any mismatch reports all five values.
 */
#include "popups/popup_placement.h"

#include "state/main_state.h"
#include "state/shell.h"

// The registers that the opener and daiawn set.
::testing::AssertionResult openedAt(const MAIN& m, PopupKind kind, int x, int y, int tail)
{
    if (m.td(1) != int(kind))
        return ::testing::AssertionFailure() << "kind " << m.td(1) << " open, not " << int(kind);
    const PopupEntry& size = popupEntry(kind);
    if (m.awn(0) != x || m.awn(1) != y || m.awn(2) != size.width || m.awn(3) != size.height || m.awn(6) != tail)
        return ::testing::AssertionFailure() << "box (" << m.awn(0) << ", " << m.awn(1) << ", " << m.awn(2) << ", "
                                             << m.awn(3) << ") tail " << m.awn(6);
    return ::testing::AssertionSuccess();
}
