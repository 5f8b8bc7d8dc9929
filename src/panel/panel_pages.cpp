/*
 * Gives each editing page's draw and press functions declared in panel_pages.h empty bodies, so a
 * call through the screen table changes neither the screen buffer nor the editor state.
 */
#include "panel/panel_pages.h"

#include "state/main_state.h"

// The pages are not drawn yet and do not answer presses.
void drawWorldSettingsPage(MAIN&) {}
// The panel coordinates are left unnamed because no body reads them.
void pressWorldSettingsPage(MAIN&, int, int) {}
void drawLayerPage(MAIN&) {}
void pressLayerPage(MAIN&, int, int) {}
void drawMapEventsPage(MAIN&) {}
void pressMapEventsPage(MAIN&, int, int) {}
void drawMovieListPage(MAIN&) {}
void pressMovieListPage(MAIN&, int, int) {}
void drawSpecialEventsPage(MAIN&) {}
void pressSpecialEventsPage(MAIN&, int, int) {}
void drawItemCataloguePage(MAIN&) {}
void pressItemCataloguePage(MAIN&, int, int) {}
void drawItemFilePage(MAIN&) {}
void pressItemFilePage(MAIN&, int, int) {}
