#include "popups/popup_frame.h"

#include "popups/popup_bodies.h"
#include "state/main_state.h"
#include "state/shell.h"

// Draws the body of the open pop-up (kinds below 135 through fnover1, the
// others straight from the pop-up table) into the pop-up layer, then lays
// the layer over the frozen screen.
void fnover(MAIN& m)
{
    if (m.td(1) < kFirstListPopupKind)
        fnover1(m);
    else if (const auto draw = popupEntry(m.td(1)).draw)
        draw(m);
    m.offg(ScreenBuffer).drawPicture(m.offp(PopupLayerBuffer), 0, 0, kCanvasWidth, kCanvasHeight, 0, 0, kCanvasWidth,
                                     kCanvasHeight);
}
