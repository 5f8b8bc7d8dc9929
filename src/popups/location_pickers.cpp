#include "popups/location_pickers.h"

#include "map/look_around.h"
#include "map/map_bar.h"
#include "map/map_clicks.h"
#include "map/map_view.h"
#include "platform/desktop.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "state/world_sizes.h"

namespace {

constexpr PopupBox kMapArea{5, 5, 480, 480};
constexpr PopupBox kMapBar{5, 485, 480, 50};
constexpr PopupBox kEnter{370, 510, 50, 20};
// Map button m of the bar, as the bar draws it under the pop-up's map.
constexpr PopupBox mapButton(int map) { return {15 + 30 * map, 495, 30, 30}; }

// Kinds 21 and 23 keep the map they opened on.
bool mapFixed(const MAIN& m)
{
    return popupOpen(m, PopupKind::SameMapLocationPopup) || popupOpen(m, PopupKind::SameMapLocationAt6Popup);
}

bool mapShown(const MAIN& m) { return within(m.mxy(0), 0, kMaps - 1); }

// Map, column and row go into bytes 6..8 for the destination of an event
// move, into bytes 2..4 for the others, when the cell lies in the map.
void confirmLocation(MAIN& m)
{
    if (!mapShown(m) || !knwhan(m, m.td(3), m.td(4))) {
        m.desktop.beep();
        return;
    }
    const int position = popupOpen(m, PopupKind::SameMapLocationAt6Popup) ? 6 : 2;
    writeElementBytes(m, m.td(2), position, oneByte(m.mxy(0)) + oneByte(m.td(3)) + oneByte(m.td(4)));
    closePopup(m);
}

} // namespace

// The map view and its bar with the read-out and the picked cell's frame,
// the crossed-out map buttons of the pickers that keep their map, and the
// "enter" box over the bar. A map number that no map has shows no map.
void drawLocationPicker(MAIN& m)
{
    if (mapShown(m)) {
        drawMapView(m, m.awn(0) + kMapArea.x, m.awn(1) + kMapArea.y, PopupLayerBuffer);
        if (mapFixed(m))
            for (int map = 0; map < kMaps; ++map) {
                if (map == m.mxy(0))
                    continue;
                const PopupBox b = mapButton(map);
                popupLine(m, b.x, b.y, b.x + b.w, b.y + b.h);
                popupLine(m, b.x + b.w, b.y, b.x, b.y + b.h);
            }
    }
    drawEnterButton(m, kEnter.x, kEnter.y);
}

// The map answers for itself (a held contextual press scrolls and is
// handled); the "enter" box is tested before the bar it lies on.
bool pressLocationPicker(MAIN& m, int x, int y)
{
    if (kMapArea.contains(x, y)) {
        if (!mapShown(m))
            return false;
        return fnmausmap(m, x - kMapArea.x, y - kMapArea.y);
    }
    if (confirms(kEnter, x, y)) {
        confirmLocation(m);
        return false;
    }
    if (kMapBar.contains(x, y))
        fnmausmap2(m, x - kMapBar.x, y - kMapBar.y);
    return false;
}
