#include "app/screens.h"

#include "files/item_library.h"
#include "items/item_list_panel.h"
#include "map/companion_form_screen.h"
#include "map/map_clicks.h"
#include "map/map_view.h"
#include "map/scenario_item_list.h"
#include "movies/catalogue_item_clicks.h"
#include "movies/companion_form_clicks.h"
#include "movies/movie_clicks.h"
#include "movies/movie_stage.h"
#include "movies/scenario_item_clicks.h"
#include "movies/step_loading.h"
#include "palette/palettes.h"
#include "panel/panel_pages.h"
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

// A left area that is not the map view answers its press with its own
// handler and leaves the frame to be composed again after it.
template <void (*press)(MAIN&, int, int)>
bool pressThenRecompose(MAIN& m, int x, int y)
{
    press(m, x, y);
    return false;
}

using M = ScreenMode;

// One entry a mode, one column a line, so that each subsystem's column
// can change without touching the others'.
constexpr ScreenEntry kScreens[] = {
    {
        .mode = M::TerrainMode,
        .enter = enterChipScreen,
        // left area
        .drawLeft = drawMapView,
        .pressLeft = fnmausmap,
        // main panel page
        .drawPanel = drawWorldSettingsPage,
        .pressPanel = pressWorldSettingsPage,
        // palette body
        .drawPalette = drawChipPalette,
        .pressPalette = pressChipPalette,
    },
    {
        .mode = M::ObjectsMode,
        .enter = enterChipScreen,
        // left area
        .drawLeft = drawMapView,
        .pressLeft = fnmausmap,
        // main panel page
        .drawPanel = nullptr,
        .pressPanel = nullptr,
        // palette body
        .drawPalette = drawChipPalette,
        .pressPalette = pressChipPalette,
    },
    {
        .mode = M::LayersMode,
        .enter = enterLayersScreen,
        // left area
        .drawLeft = drawMapView,
        .pressLeft = fnmausmap,
        // main panel page
        .drawPanel = drawLayerPage,
        .pressPanel = pressLayerPage,
        // palette body
        .drawPalette = drawChipPalette,
        .pressPalette = pressChipPalette,
    },
    {
        .mode = M::MapEventsMode,
        .enter = nullptr,
        // left area
        .drawLeft = drawMapView,
        .pressLeft = fnmausmap,
        // main panel page
        .drawPanel = drawMapEventsPage,
        .pressPanel = pressMapEventsPage,
        // palette body
        .drawPalette = drawEventChipPalette,
        .pressPalette = pressEventChipPalette,
    },
    {
        .mode = M::MoviesMode,
        .enter = fnMnyuu,
        // left area
        .drawLeft = drawMovieStage,
        .pressLeft = pressThenRecompose<pressMovieScreen>,
        // main panel page
        .drawPanel = drawMovieListPage,
        .pressPanel = pressMovieListPage,
        // palette body
        .drawPalette = drawMoviePalette,
        .pressPalette = pressMoviePalette,
    },
    {
        .mode = M::SpecialEventsMode,
        .enter = nullptr,
        // left area
        .drawLeft = drawCompanions,
        .pressLeft = pressThenRecompose<pressCompanionForm>,
        // main panel page
        .drawPanel = drawSpecialEventsPage,
        .pressPanel = pressSpecialEventsPage,
        // palette body
        .drawPalette = drawEventChipPalette,
        .pressPalette = pressEventChipPalette,
    },
    {
        .mode = M::ScenarioItemsMode,
        .enter = nullptr,
        // left area
        .drawLeft = drawScenarioItems,
        .pressLeft = pressThenRecompose<pressScenarioItemList>,
        // main panel page
        .drawPanel = nullptr,
        .pressPanel = nullptr,
        // palette body
        .drawPalette = nullptr,
        .pressPalette = nullptr,
    },
    {
        .mode = M::ItemCatalogueMode,
        .enter = enterItemCatalogue,
        // left area
        .drawLeft = drawCatalogueItems,
        .pressLeft = pressThenRecompose<pressCatalogueItemList>,
        // main panel page
        .drawPanel = drawItemCataloguePage,
        .pressPanel = pressItemCataloguePage,
        // palette body
        .drawPalette = drawItemPalette,
        .pressPalette = pressItemPalette,
    },
    {
        .mode = M::ItemDatabaseMode,
        .enter = enterItemDatabase,
        // left area
        .drawLeft = drawLibraryItems,
        .pressLeft = pressThenRecompose<pressCatalogueItemList>,
        // main panel page
        .drawPanel = drawItemFilePage,
        .pressPanel = pressItemFilePage,
        // palette body
        .drawPalette = nullptr,
        .pressPalette = nullptr,
    },
};

} // namespace

std::span<const ScreenEntry> editorScreens() { return kScreens; }
