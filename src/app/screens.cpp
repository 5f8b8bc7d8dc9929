#include "app/screens.h"

#include "files/item_library.h"
#include "items/item_list_panel.h"
#include "map/companion_form_screen.h"
#include "map/map_clicks.h"
#include "map/map_view.h"
#include "map/scenario_item_list.h"
#include "movies/movie_clicks.h"
#include "movies/movie_stage.h"
#include "state/main_state.h"

namespace {

// Start values of the selection registers, after they were all cleared.
void enterChipScreen(MAIN& m) { m.pal(0) = -1; } // no chip chosen
void enterLayersScreen(MAIN& m) { m.pal(6) = -1; }
void enterItemCatalogue(MAIN& m) { m.pal(3) = 1; }
void enterItemDatabase(MAIN& m) { ITset(m); } // the first page of the item library

// The left areas of the screens that are not the map view always fill the
// left of the screen buffer.
void drawMovieStage(MAIN& m, int, int, int) { fnomov(m); }
void drawCompanions(MAIN& m, int, int, int) { drawCompanionForm(m); }
void drawScenarioItems(MAIN& m, int, int, int) { drawScenarioItemList(m); }
void drawCatalogueItems(MAIN& m, int, int, int) { fnoeitem(m, 0, 0, 0, ScreenBuffer); }
void drawLibraryItems(MAIN& m, int, int, int) { fnoeitem(m, 0, 0, 1, ScreenBuffer); }

bool pressOtherLeftArea(MAIN& m, int x, int y)
{
    fnmausmmm(m, x, y);
    return false;
}

using M = ScreenMode;

//  mode, enter, left area drawn / pressed, panel drawn / pressed, palette drawn / pressed
constexpr ScreenEntry kScreens[] = {
    {M::TerrainMode, enterChipScreen, drawMapView, fnmausmap, nullptr, nullptr, nullptr, nullptr},
    {M::ObjectsMode, enterChipScreen, drawMapView, fnmausmap, nullptr, nullptr, nullptr, nullptr},
    {M::LayersMode, enterLayersScreen, drawMapView, fnmausmap, nullptr, nullptr, nullptr, nullptr},
    {M::MapEventsMode, nullptr, drawMapView, fnmausmap, nullptr, nullptr, nullptr, nullptr},
    {M::MoviesMode, nullptr, drawMovieStage, pressOtherLeftArea, nullptr, nullptr, nullptr, nullptr},
    {M::SpecialEventsMode, nullptr, drawCompanions, pressOtherLeftArea, nullptr, nullptr, nullptr, nullptr},
    {M::ScenarioItemsMode, nullptr, drawScenarioItems, pressOtherLeftArea, nullptr, nullptr, nullptr, nullptr},
    {M::ItemCatalogueMode, enterItemCatalogue, drawCatalogueItems, pressOtherLeftArea, nullptr, nullptr, nullptr,
     nullptr},
    {M::ItemDatabaseMode, enterItemDatabase, drawLibraryItems, pressOtherLeftArea, nullptr, nullptr, nullptr,
     nullptr},
};

} // namespace

std::span<const ScreenEntry> editorScreens() { return kScreens; }
