#include "state/screen_modes.h"

#include "state/main_state.h"
#include "state/shell.h"

ScreenMode screenMode(const MAIN& m) { return static_cast<ScreenMode>(m.td(0)); }

bool inScreenMode(const MAIN& m, ScreenMode mode) { return m.td(0) == static_cast<int>(mode); }

bool inMapScreen(const MAIN& m)
{
    return m.td(0) >= static_cast<int>(ScreenMode::TerrainMode) && m.td(0) <= static_cast<int>(ScreenMode::MapEventsMode);
}

// Every mode starts from cleared selection registers; what differs per mode
// is in the screen table.
void fnmausmainsb(MAIN& m, int t)
{
    m.td(0) = t;
    for (int i = 0; i <= 6; ++i)
        m.pal(i) = 0;
    if (const auto enter = screenEntry(t).enter)
        enter(m);
}

void fnmausmainsb(MAIN& m, ScreenMode t) { fnmausmainsb(m, static_cast<int>(t)); }
