// The map events page: the events of the current map, ten a list page by
// area, the selected event's name, graphic, placement and event page flags,
// and the script area of the selected event.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "files/map_blocks.h"
#include "files/value_checks.h"
#include "map/map_view.h"
#include "panel/script_area.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/selected_event.h"
#include "state/world_sizes.h"
#include "tables/value_references.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kRowHeight = 35;
constexpr int kRowsTop = 100;    // the first row, panel and canvas y
constexpr int kNameLimit = 8;
// The view is brought to an event so that it stands ten cells in.
constexpr int kViewMargin = 10;

// The number of the selected event in its area.
int listedEvent(const MAIN& m) { return m.pal(4) + kMapEventsPerListPage * m.pal(1); }

bool allFlagsSet(const MAIN& m, int map, int area, int n)
{
    for (int p = 0; p < kEventPages; ++p)
        if (!m.mids(map, area, n, p))
            return false;
    return true;
}

// The name of the selected event, typed in the dialog.
void openNameEntry(MAIN& m, int map, int area, int n)
{
    W2set(m, int(DialogMode::MapEventNameEntry), m.pal(4), kNameLimit);
    showEntryField(m, 0, m.mido(map, area, n));
}

// An origin that keeps the view inside the map: the event stands ten cells
// in where the map allows it, at the map's edge otherwise.
int originNear(const MAIN& m, int map, int cell)
{
    const int side = mapCellsASide(m.wlg(map));
    const int highest = std::max(0, std::min(side - viewCellsAcross(m), highestOrigin(m.mxy(6))));
    return std::clamp(cell - kViewMargin, 0, highest);
}

// The map view is brought to a placed event.
void showEventInView(MAIN& m, int map, int area, int n)
{
    const int x = m.mida(map, area, n, 1), y = m.mida(map, area, n, 2);
    if (!within(x, 0, kMapCells + 9) || !within(y, 0, kMapCells + 9))
        return;
    m.mxy(1) = originNear(m, map, x);
    m.mxy(2) = originNear(m, map, y);
}

// A row chosen: the selection, then what the modifiers ask for.
void pressRow(MAIN& m, int x, int y)
{
    m.pal(4) = (y - kRowsTop) / kRowHeight;
    m.pal(5) = 0;
    const int map = m.mxy(0), area = m.pal(3), n = listedEvent(m);
    if (fnakey(m, 0)) {
        m.mida(map, area, n, 1) = kNotPlaced;
    } else if (fnakey(m, 2)) {
        openNameEntry(m, map, area, n);
    } else if (fnakey(m, 1)) {
        showEventInView(m, map, area, n);
    } else if (within(x, 25, 48)) {
        m.td(2) = n;
        openPopup(m, PopupKind::MapEventGraphicPopup, 5, 80 + kRowHeight * m.pal(4), 30);
    }
}

// The position of an event as the list shows it.
std::string positionText(const MAIN& m, int map, int area, int k)
{
    const int x = m.mida(map, area, k, 1);
    if (x >= kNotPlaced)
        return kntext(u8"未配置");
    return kntext(u8"x=") + std::to_string(x) + kntext(u8" / y=") + std::to_string(m.mida(map, area, k, 2));
}

} // namespace

// The page picture, the script area's boxes, the red selection frames, the
// ten rows, the flag box and the script.
void drawMapEventsPage(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const int map = m.mxy(0), area = m.pal(3), n = listedEvent(m);
    const std::string script = editedScript(m);
    g.drawPicture(m.offp(gfEVENTBuffer), 480, 50);
    drawScriptAreaBoxes(m, script);
    knakawaku(m, 510 + 15 * m.pal(3), 50, 14, 14, ScreenBuffer);
    knakawaku(m, 480, kRowsTop + kRowHeight * m.pal(4), 149, 34, ScreenBuffer);
    knakawaku(m, 480 + 15 * (m.pal(1) % 10), 70 + 15 * (m.pal(1) / 10), 14, 14, ScreenBuffer);
    drawScriptPageIcons(m);
    for (int i = 0; i < kMapEventsPerListPage; ++i) {
        const int k = i + kMapEventsPerListPage * m.pal(1);
        const int top = kRowsTop + kRowHeight * i;
        g.drawString(std::to_string(k), 480, top + 15);
        g.drawString(positionText(m, map, area, k), 535, top + 12);
        g.drawString(datamido(m, map, area, k), 535, top + 27);
        fngfnpc(m, 505, top + 5, m.mida(map, area, k, 0), kChipCell, ScreenBuffer);
    }
    g.drawPicture(m.offp(ipgBuffer), 670, 385);
    for (int p = 0; p < kEventPages; ++p)
        if (m.mids(map, area, n, p))
            g.drawString(kntext(u8"♪"), 670 + 20 * (p % 8), 410 + 30 * (p / 8));
    drawScriptLines(m, script);
}

// Flags, the all-flags cell, area, list page, row, then the script area.
void pressMapEventsPage(MAIN& m, int x, int y)
{
    const int map = m.mxy(0), n = listedEvent(m);
    if (within(x, 190, 349) && within(y, 385, 444)) {
        const int p = (x - 190) / 20 + 8 * ((y - 385) / 30);
        m.mids(map, m.pal(3), n, p) = !m.mids(map, m.pal(3), n, p);
    } else if (within(x, 370, 389) && within(y, 385, 444)) {
        const bool set = !allFlagsSet(m, map, m.pal(3), n);
        for (int p = 0; p < kEventPages; ++p)
            m.mids(map, m.pal(3), n, p) = set;
    } else if (within(x, 30, 104) && within(y, 50, 64)) {
        m.pal(3) = (x - 30) / 15;
    } else if (within(x, 0, 149) && within(y, 70, 99)) {
        m.pal(1) = x / 15 + 10 * ((y - 70) / 15);
    } else if (within(x, 0, 149) && within(y, kRowsTop, 449)) {
        pressRow(m, x, y);
    } else {
        pressScriptArea(m, x, y);
    }
}
