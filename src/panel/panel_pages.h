#pragma once

// The page of each editing screen mode under the main panel's tabs, and its
// presses in panel coordinates (canvas x − 480, canvas y). The screen table
// names them; the objects and scenario-item screens have no page.

struct MAIN;

void drawWorldSettingsPage(MAIN& m);                 // terrain screen
void pressWorldSettingsPage(MAIN& m, int x, int y);
void drawLayerPage(MAIN& m);                         // layers screen
void pressLayerPage(MAIN& m, int x, int y);
void drawMapEventsPage(MAIN& m);                     // map-events screen
void pressMapEventsPage(MAIN& m, int x, int y);
void drawMovieListPage(MAIN& m);                     // movie screen
void pressMovieListPage(MAIN& m, int x, int y);
void drawSpecialEventsPage(MAIN& m);                 // special-events screen
void pressSpecialEventsPage(MAIN& m, int x, int y);
void drawItemCataloguePage(MAIN& m);                 // item catalogue screen
void pressItemCataloguePage(MAIN& m, int x, int y);
void drawItemFilePage(MAIN& m);                      // item library screen
void pressItemFilePage(MAIN& m, int x, int y);
