#include "popups/popup_frame.h"

#include "app/main_state.h"

// The pop-up kinds are not drawn yet: only the (empty) pop-up layer is laid
// over the frozen screen.
void fnover(MAIN& m)
{
    m.offg(ScreenBuffer).drawPicture(m.offp(PopupLayerBuffer), 0, 0, kCanvasWidth, kCanvasHeight, 0, 0, kCanvasWidth,
                                     kCanvasHeight);
}
