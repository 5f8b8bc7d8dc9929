#pragma once

// The left area of the canvas: the map view with its map bar in the four map
// modes (and inside the location pop-ups), and the screens of the other modes.
//
// The map view is a 480 × 480 picture of the current map mxy(0): view cell
// (c, r) shows map cell (mxy(1) + c, mxy(2) + r), 24 / (zoom + 1) pixels
// square, with zoom mxy(6) 0..3.

struct MAIN;

// The map view's size in pixels, at every zoom.
inline constexpr int kViewSize = 480;
// The lowest view origin column or row: nine cells before a map's first one.
inline constexpr int kLowestOrigin = -9;

// The side of one view cell in pixels: 24, 12, 8 or 6.
int viewCellSize(const MAIN& m);
// The number of view cells across and down: 20, 40, 60 or 80.
int viewCellsAcross(const MAIN& m);
// The highest view origin column or row at a zoom, so that the view never
// shows a cell beyond 158 (nine cells past the largest map).
int highestOrigin(int zoom);
// Whether map cell (x, y) lies inside the map arrays (0..149 both ways),
// whatever the current map's size.
bool inMapArrays(int x, int y);

// Draws the map view and its bar with the view's corner at (x, y) of buffer
// `buffer`: the left area of the four map screens.
void drawMapView(MAIN& m, int x, int y, int buffer);

// Draws `count` whole rows (with `rows`) or columns of the view from row or
// column `first`, and the sprites on them, for the map view whose top-left
// corner is at (x, y) of buffer `buffer`: what scrolling brings into view.
void drawViewStrip(MAIN& m, int first, int count, bool rows, int x, int y, int buffer);

// Draws the left area of the current screen mode. The map view and its bar
// go to (x, y) of buffer `buffer`; every other screen is drawn into the
// screen buffer at the canvas's top-left.
void fnomap(MAIN& m, int x, int y, int buffer);

// Draws view cell (column, row) of the map view whose top-left corner is at
// (x, y) of buffer `buffer`: its terrain (or layer picture), object and layer
// swatch.
void fnpatu(MAIN& m, int column, int row, int x, int y, int buffer);

// Draws the sprites of the events on the shown event page whose cells lie in
// view columns c0 .. c0 + dc and rows r0 .. r0 + dr, for the map view whose
// top-left corner is at (x, y) of buffer `buffer`.
void fnpatuigf(MAIN& m, int c0, int r0, int dc, int dr, int x, int y, int buffer);
