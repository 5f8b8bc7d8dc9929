#pragma once

// The event the main panel has selected, whose script the script area shows
// and edits: in MapEventsMode the map event (mxy(0), pal(3), pal(4) +
// 10 × pal(1)), in SpecialEventsMode row pal(2) of special-event group
// pal(3). Every question of "which event, which script" is answered here.

#include <optional>
#include <string>

struct MAIN;

// The map-event list shows an area's events ten a page: row pal(4) of list
// page pal(1) is event pal(4) + 10 × pal(1).
inline constexpr int kMapEventsPerListPage = 10;

// Where the selected event lies: a map event, or a row of a special-event group.
struct SelectedEvent {
    bool mapEvent = false;
    int map = 0; // a map event: map, area and number
    int area = 0;
    int number = 0;
    int group = 0; // a special event: its group and row
    int row = 0;
};
// The selected event; nothing in another screen mode or for a selection
// outside the lists.
std::optional<SelectedEvent> selectedEvent(const MAIN& m);

// The selected event as the event file and the event clipboard take it.
struct CurrentEvent {
    std::string name;
    int pageMask = 0;    // special events have none: 0
    int graphicHigh = 0; // the graphic code as a base-255 pair, high byte first
    int graphicLow = 0;
    std::string script;
};
// The current event; nothing where selectedEvent answers nothing.
std::optional<CurrentEvent> currentEvent(const MAIN& m);
// Where the current event's script is kept (midc or tev), for editing it in
// place; nothing where selectedEvent answers nothing.
std::string* currentEventScript(MAIN& m);
const std::string* currentEventScript(const MAIN& m);
// Writes a script, and for the kinds of event that keep them a name, page
// flags and a graphic code, into the current event. A world event keeps its
// label, and no special event takes the page flags.
void putIntoCurrentEvent(MAIN& m, const std::string& script, const std::string& name, int pageMask,
                         int graphic);
