#pragma once

// Selecting an event the way the main panel's lists do, for tests of what
// works on the selected event.

#include "state/main_state.h"
#include "state/screen_modes.h"

// Selects map event (map, area, number) on the map-event list: the map, the
// area tab, the list page number / 10 and the row number % 10.
inline void selectMapEvent(MAIN& m, int map, int area, int number)
{
    m.td(0) = int(ScreenMode::MapEventsMode);
    m.mxy(0) = map;
    m.pal(3) = area;
    m.pal(1) = number / 10;
    m.pal(4) = number % 10;
}

// Selects row `row` of special-event group `group` (0 world events, 1
// companions, 2 world items).
inline void selectSpecialEvent(MAIN& m, int group, int row)
{
    m.td(0) = int(ScreenMode::SpecialEventsMode);
    m.pal(3) = group;
    m.pal(2) = row;
}
