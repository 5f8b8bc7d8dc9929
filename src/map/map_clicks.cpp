#include "map/map_clicks.h"

#include "state/popup_kinds.h"
#include "state/modifiers.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/selected_event.h"
#include "map/brushes.h"
#include "map/look_around.h"
#include "map/map_view.h"
#include "map/scrolling.h"
#include "map/terrain_selection.h"
#include "platform/desktop.h"
#include "state/world_sizes.h"

namespace {

// A held contextual press scrolls at most one step every this many ticks.
constexpr int kScrollPace = 4;

// Scrolls toward the quarter of the view that the press lies in, the view being
// cut along its diagonals, unless the previous step was too recent.
void scrollTowards(MAIN& m, int x, int y)
{
    const int now = m.desktop.ticks();
    if (now < m.scrollReadyAt)
        return;
    const bool upperLeft = x + y <= kViewSize;
    if (x >= y && upperLeft)
        fnido8(m);
    else if (x >= y)
        fnido6(m);
    else if (upperLeft)
        fnido4(m);
    else
        fnido2(m);
    m.scrollReadyAt = now + kScrollPace;
}

// Option: places the selected event on the cell. Otherwise selects the last
// event of the shown page that stands on the cell (highest area, then number).
void mapEventsClick(MAIN& m, int mx, int my)
{
    const int map = m.mxy(0);
    if (fnakey(m, 2)) {
        const int area = m.pal(3), n = m.pal(4) + kMapEventsPerListPage * m.pal(1);
        if (!inMapArrays(mx, my) || area < 0 || area >= kStoredEventAreas || n < 0 || n >= kEventsPerArea)
            return;
        m.mida(map, area, n, 1) = mx;
        m.mida(map, area, n, 2) = my;
        return;
    }
    if (m.mxy(5) == 0)
        return;
    const int page = m.mxy(5) - 1;
    int found = -1;
    for (int i = 0; i < kStoredEventAreas * kEventsPerArea; ++i) {
        const int a = i / kEventsPerArea, n = i % kEventsPerArea;
        if (m.mids(map, a, n, page) && m.mida(map, a, n, 1) == mx && m.mida(map, a, n, 2) == my)
            found = i;
    }
    if (found < 0)
        return;
    const int n = found % kEventsPerArea;
    m.pal(3) = found / kEventsPerArea;
    m.pal(4) = n % kMapEventsPerListPage;
    m.pal(1) = n / kMapEventsPerListPage;
}

} // namespace

// The tests run in a fixed order and the first that applies decides.
bool fnmausmap(MAIN& m, int x, int y)
{
    if (fnakey(m, 1)) {
        scrollTowards(m, x, y);
        return true;
    }

    const int cs = viewCellSize(m);
    const int c = x / cs, r = y / cs;
    const int map = m.mxy(0);
    const int mx = m.mxy(1) + c, my = m.mxy(2) + r;
    const ScreenMode mode = screenMode(m);
    const bool option = fnakey(m, 2);

    if (popupPicksMapCell(m)) {
        // The pop-up's confirm tests the cell against the map's size.
        m.td(3) = mx;
        m.td(4) = my;
        return false;
    }
    if (mode == ScreenMode::TerrainMode && option) {
        if (!inMapArrays(mx, my))
            return true;
        selectTerrainCode(m, m.mapd(map, mx, my));
        return false;
    }
    if (mode == ScreenMode::ObjectsMode && option) {
        if (!inMapArrays(mx, my))
            return true;
        const int v = m.mapd5(map, mx, my);
        if (v > 0) {
            m.pal(0) = (v - 1) % 100;
            m.pal(1) = 0;
            m.pal(2) = (v - 1) / 100;
        }
        return false;
    }
    if (mode == ScreenMode::TerrainMode && m.pal(3) == CopyPasteTool && m.td(1) == 0) {
        m.cvd(0) = mx;
        m.cvd(1) = my;
        return false;
    }
    if (mode >= ScreenMode::TerrainMode && mode <= ScreenMode::MapEventsMode && m.mxy(7) == 1) {
        // On a looping map only a centre inside the map can be looked around.
        if (m.mapd2(map) <= 0 && !knwhan(m, mx, my))
            return true;
        m.td(2) = c;
        m.td(3) = r;
        openPopup(m, PopupKind::LookAroundPopup, 50, 50, -1);
        return false;
    }
    if (mode >= ScreenMode::TerrainMode && mode <= ScreenMode::LayersMode) {
        paintWithBrush(m, c, r);
        return true;
    }
    if (mode == ScreenMode::MapEventsMode) {
        mapEventsClick(m, mx, my);
        return false;
    }
    return true;
}
