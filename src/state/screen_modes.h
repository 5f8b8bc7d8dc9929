#pragma once

// The screen modes. td(0) holds one of them; it selects the main-panel tab,
// the left-area screen, the palette and the press handlers all at once.

struct MAIN;

enum class ScreenMode : int {
    TerrainMode = 0,
    ObjectsMode = 1,
    LayersMode = 2,
    MapEventsMode = 3,
    MoviesMode = 4,
    SpecialEventsMode = 5,
    ScenarioItemsMode = 6,
    ItemCatalogueMode = 7,
    ItemDatabaseMode = 8,
    TitleMode = 99,
};

// The number of editing screen modes (0..8), one main-panel tab each.
inline constexpr int kEditingScreenModes = 9;

// The screen mode held in td(0).
ScreenMode screenMode(const MAIN& m);
// Whether td(0) holds `mode`.
bool inScreenMode(const MAIN& m, ScreenMode mode);
// Whether the left area shows the map view: the terrain, objects, layers
// and map-events screens.
bool inMapScreen(const MAIN& m);

// Enters screen mode t: td(0) = t and the selection registers pal(0..6) = 0,
// then the mode's own start values (its entry of the screen table). It
// neither closes a pop-up nor redraws.
void fnmausmainsb(MAIN& m, int t);
void fnmausmainsb(MAIN& m, ScreenMode t);
