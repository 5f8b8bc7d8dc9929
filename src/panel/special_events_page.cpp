// The special events page: the four world events, the ten companion events
// and the eight world-item events; the companions' pictures, the world
// items' names and descriptions, and the script area of the chosen event.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "panel/script_area.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/special_events.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kGroupWidth = 50;
constexpr int kRowsTop = 125;
constexpr int kRowHeight = 30;

// The rows of one group as the page draws them.
void drawRows(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const int group = m.pal(3);
    for (int r = 0; r < kSpecialEventRows[std::clamp(group, 0, 2)]; ++r) {
        const int top = kRowsTop + kRowHeight * r;
        if (group == WorldEvents) {
            g.drawString(worldEventLabel(r), 485, top + 12);
        } else if (group == Companions) {
            g.drawString(kntext(u8"NPC") + std::to_string(r), 485, top + 12);
            g.drawString(m.npcc(r, 0), 485, top + 27);
            fngfnpc(m, 600, top + 3, companionGraphic(m, r), kChipCell, ScreenBuffer);
        } else if (group == WorldItems) {
            g.drawString(kntext(u8"Witem") + std::to_string(r), 485, top + 12);
            g.drawString(m.ein(r, 0), 535, top + 12);
            g.drawString(knmojid(m.ein(r, 1), 0), 485, top + 27);
        }
    }
}

// A row chosen: the companion's picture picker, a world item's name or
// description, or the selection.
void pressRow(MAIN& m, int r)
{
    const int group = m.pal(3);
    if (group == WorldItems && r >= kSpecialEventRows[WorldItems])
        return;
    if (fnakey(m, 0) && group == Companions) {
        m.td(2) = r;
        openPopup(m, PopupKind::CompanionGraphicPopup, 90, 100 + 35 * r, 30);
    } else if (fnakey(m, 0) && group == WorldItems) {
        W2set(m, int(DialogMode::WorldItemNameEntry), r, 8);
        showEntryField(m, 0, m.ein(r, 0));
    } else if (fnakey(m, 1) && group == WorldItems) {
        W2set(m, int(DialogMode::WorldItemDescriptionEntry), r, 20);
        showEntryField(m, 0, knmojid(m.ein(r, 1), 0));
        showEntryField(m, 1, knmojid(m.ein(r, 1), 1));
    } else if (group != WorldEvents || r < kSpecialEventRows[WorldEvents]) {
        m.pal(2) = r;
    }
}

} // namespace

// The page picture, the script area, the red group and row frames, the
// rows of the chosen group and the script.
void drawSpecialEventsPage(MAIN& m)
{
    const std::string script = editedScript(m);
    m.offg(ScreenBuffer).drawPicture(m.offp(gfWitemBuffer), 480, 50);
    drawScriptAreaBoxes(m, script);
    drawScriptPageIcons(m);
    knakawaku(m, 480 + kGroupWidth * m.pal(3), 50, 49, 74, ScreenBuffer);
    knakawaku(m, 480, kRowsTop + kRowHeight * m.pal(2), 149, 29, ScreenBuffer);
    drawRows(m);
    drawScriptLines(m, script);
}

// Group tabs, rows, then the script area and its buttons.
void pressSpecialEventsPage(MAIN& m, int x, int y)
{
    if (within(x, 0, 149) && within(y, 50, 124)) {
        m.pal(3) = x / kGroupWidth;
        m.pal(2) = 0;
    } else if (within(x, 0, 149) && within(y, kRowsTop, 424)) {
        pressRow(m, (y - kRowsTop) / kRowHeight);
    } else {
        pressScriptArea(m, x, y);
    }
}
