/*
 * Turns each press, drag step and key on the canvas into a call to the handler it belongs to.
 * routePress picks the target from the screen mode, whether a pop-up is open and the canvas
 * region. MAP_MouseDown runs that handler and redraws the frame only when the handler did not take
 * the press. MAP_MouseDrag forwards steps into the 480-pixel map view. Both share m.tttime, the
 * tick of the last handled event, which throttles drags.
 */
#include "app/input.h"

#include "app/frame.h"
#include "map/chip_memories.h"
#include "map/map_bar.h"
#include "map/map_clicks.h"
#include "palette/palette_strip.h"
#include "panel/panel_frame.h"
#include "platform/desktop.h"
#include "popups/popup_clicks.h"
#include "render/sheets.h"
#include "state/popup_kinds.h"
#include "state/main_state.h"
#include "state/shell.h"
#include "state/sound.h"

namespace {


bool isDigit(int k) { return k >= '0' && k <= '9'; }

} // namespace

// The order of the checks matters: the title screen wins over everything, and an open pop-up takes
// every press. With neither, a press at (500, 100) goes to MainPanel at (20, 100), and one at
// (100, 500) goes to the map bar at (100, 20).
PressRoute routePress(const MAIN& m, int x, int y)
{
    if (inScreenMode(m, ScreenMode::TitleMode))
        return {PressTarget::TitleScreen, x, y};
    if (m.td(1) > 0)
        return {PressTarget::Popup, x - m.awn(0), y - m.awn(1)};
    const bool mapModes = inMapScreen(m);
    if (x <= 479 && y <= 479)
        return {mapModes ? PressTarget::MapView : PressTarget::LeftArea, x, y};
    if (x <= 479 && y <= 529)
        return {mapModes ? PressTarget::MapBar : PressTarget::Nothing, x, y - 480};
    if (y <= 529)
        return {PressTarget::MainPanel, x - 480, y};
    return {PressTarget::Palette, x, y - 530};
}

bool MAP_MouseDown(MAIN& m, int x, int y, bool contextual)
{
    // Stores whether the press is contextual, counting Control held, before any handler runs.
    m.ddd(0) = contextual || m.desktop.controlHeld() ? 1 : 0;
    bool handled = false;
    const PressRoute route = routePress(m, x, y);
    switch (route.target) {
    case PressTarget::TitleScreen:
        fnkoukaon(m, SoundEffect::Welcome);
        loadSheetBuffers(m);
        fnmausmainsb(m, ScreenMode::TerrainMode);
        break;
    case PressTarget::Popup:
        handled = fnmausawn(m, route.x, route.y);
        break;
    case PressTarget::MapView:
    case PressTarget::LeftArea:
        if (const auto press = screenEntry(m.td(0)).pressLeft)
            handled = press(m, route.x, route.y);
        break;
    case PressTarget::MapBar:
        fnmausmap2(m, route.x, route.y);
        break;
    case PressTarget::Nothing:
        break;
    case PressTarget::MainPanel:
        fnmausmain(m, route.x, route.y);
        break;
    case PressTarget::Palette:
        fnmauspal(m, route.x, route.y);
        break;
    }
    // A handler that answers true has taken the press, so only an unhandled press redraws the
    // whole frame here.
    if (!handled)
        fnrver(m);
    m.tttime = m.desktop.ticks();
    return handled;
}

void MAP_MouseDrag(MAIN& m, int x, int y)
{
    // Drops steps that come within one tick of the last event: with tttime 10, a step at tick 11
    // is ignored and one at tick 12 is handled.
    if (m.desktop.ticks() <= m.tttime + 1)
        return;
    int ox = 0, oy = 0;
    // When the map view sits inside a pop-up, its square starts 5 pixels inside the pop-up's
    // corner.
    if (mapViewInPopup(m)) {
        ox = m.awn(0) + 5;
        oy = m.awn(1) + 5;
    }
    if (x >= ox && x < ox + 480 && y >= oy && y < oy + 480)
        fnmausmap(m, x - ox, y - oy);
    m.tttime = m.desktop.ticks();
}

bool Event_KeyDown(MAIN& m, int key)
{
    if (inScreenMode(m, ScreenMode::TerrainMode) && isDigit(key)) {
        fnsetmapc(m, key - '0');
        fnrver(m);
    } else if ((popupOpen(m, PopupKind::TerrainPaletteMoviePopup) || popupOpen(m, PopupKind::TerrainPalettePopup)) &&
               isDigit(key)) {
        fnsetmapc(m, key - '0');
        fnrver(m);
    } else if ((key == 13 || key == 3) && m.td(1) > 0) {
        // With a pop-up open, Return or Enter is passed to the pop-up handler as a press at (999,
        // 0), and the frame is redrawn if it is not handled.
        if (!fnmausawn(m, 999, 0))
            fnrver(m);
    }
    return false;
}
