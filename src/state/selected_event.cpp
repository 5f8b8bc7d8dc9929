/*
 * Finds the event that the main panel has selected, from td(0), mxy(0) and pal(1..4), and then
 * reads or writes its script and the fields its kind keeps. Every public function calls
 * selectedEvent again, so each one follows the registers as they stand at that call. Map events
 * keep their script in midc, name in mido, graphic in mida(…, 0) and flags in mids. Special events
 * keep their script in tev and, by group, a name in npcc or ein.
 */
#include "state/selected_event.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "state/page_flags.h"
#include "state/screen_modes.h"
#include "state/special_events.h"

namespace {

// The script kept for a selected event.
template <typename World>
auto& scriptOf(World& m, const SelectedEvent& e)
{
    // This is a template so that the const and non-const callers share one choice between midc and
    // tev.
    if (e.mapEvent)
        return m.midc(e.map, e.area, e.number);
    return m.tev(specialEventSlot(e.group, e.row));
}

} // namespace

// Looks the selection up in the map-event list or in the special-event lists.
std::optional<SelectedEvent> selectedEvent(const MAIN& m)
{
    SelectedEvent e;
    if (inScreenMode(m, ScreenMode::MapEventsMode)) {
        // For example, row pal(4) = 3 on list page pal(1) = 2 is event 23.
        const int map = m.mxy(0), area = m.pal(3), k = m.pal(4) + kMapEventsPerListPage * m.pal(1);
        // Every index is checked before any storage is touched, so a stale or out-of-range
        // selection gives nothing instead of a bad access.
        if (map < 0 || map >= kMaps || area < 0 || area >= kStoredEventAreas || k < 0 || k >= kEventsPerArea)
            return std::nullopt;
        e.mapEvent = true;
        e.map = map;
        e.area = area;
        e.number = k;
        return e;
    }
    if (!inScreenMode(m, ScreenMode::SpecialEventsMode))
        return std::nullopt;
    const int list = m.pal(3), row = m.pal(2);
    // The list is checked before it indexes kSpecialEventRows, so the array is read only with a
    // group from WorldEvents to WorldItems.
    if (list < WorldEvents || list > WorldItems || row < 0 || row >= kSpecialEventRows[list])
        return std::nullopt;
    e.group = list;
    e.row = row;
    return e;
}

// The selected event exists in its list.
std::string* currentEventScript(MAIN& m)
{
    const std::optional<SelectedEvent> e = selectedEvent(m);
    // The pointer refers to the string held in m, so edits through it change the stored script.
    return e ? &scriptOf(m, *e) : nullptr;
}

const std::string* currentEventScript(const MAIN& m)
{
    const std::optional<SelectedEvent> e = selectedEvent(m);
    return e ? &scriptOf(m, *e) : nullptr;
}

// Takes the name, flags, graphic code and script that the event's kind keeps.
std::optional<CurrentEvent> currentEvent(const MAIN& m)
{
    const std::optional<SelectedEvent> e = selectedEvent(m);
    if (!e)
        return std::nullopt;
    CurrentEvent ev;
    ev.script = scriptOf(m, *e);
    if (e->mapEvent) {
        const int graphic = m.mida(e->map, e->area, e->number, 0);
        ev.name = m.mido(e->map, e->area, e->number);
        ev.pageMask = pageMask(m, e->map, e->area, e->number);
        // Split in base 255: graphic 600 gives high 2 and low 90.
        ev.graphicHigh = graphic / 255;
        ev.graphicLow = graphic % 255;
    } else if (e->group == WorldEvents) {
        // World events take only a label here; page mask and graphic stay 0.
        ev.name = worldEventLabel(e->row);
    } else if (e->group == Companions) {
        ev.name = m.npcc(e->row, 0);
        ev.graphicHigh = byteAt(m.npcc(e->row, 9), kCompanionGraphicByte);
        ev.graphicLow = byteAt(m.npcc(e->row, 9), kCompanionGraphicByte + 1);
    } else {
        // The remaining group, WorldItems, takes its name from ein.
        ev.name = m.ein(e->row, 0);
    }
    return ev;
}

// Replaces the current event's script and what else its kind keeps.
void putIntoCurrentEvent(MAIN& m, const std::string& script, const std::string& name, int pageMask,
                         int graphic)
{
    const std::optional<SelectedEvent> e = selectedEvent(m);
    if (!e)
        return;
    // The script is written for every kind; a world event keeps nothing else.
    scriptOf(m, *e) = script;
    if (e->mapEvent) {
        m.mido(e->map, e->area, e->number) = name;
        setPageFlags(m, e->map, e->area, e->number, pageMask);
        m.mida(e->map, e->area, e->number, 0) = graphic;
    } else if (e->group == Companions) {
        m.npcc(e->row, 0) = name;
        // Replaces the two graphic bytes at kCompanionGraphicByte in base 255: 600 writes 2 then
        // 90, and the rest of npcc(row, 9) is unchanged.
        m.npcc(e->row, 9) =
            knmid(m.npcc(e->row, 9), kCompanionGraphicByte, oneByte(graphic / 255) + oneByte(graphic % 255));
    } else if (e->group == WorldItems) {
        m.ein(e->row, 0) = name;
    }
}
