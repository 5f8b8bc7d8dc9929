#pragma once

// What the list pickers and editors of the pop-ups draw alike: outlines,
// texts and sheet pieces placed from the open pop-up's corner, the page
// widgets, the do-not-set box, the enter button, the script preview with its
// arrows and the red selection mark; and the grid of numbered cells that the
// list pickers lay out. Each rectangle here is read by the drawing and by the
// presses alike, so what is drawn at a point is what a press there hits.

#include "render/chip_cell.h"

#include <string>
#include <string_view>

struct MAIN;

// A rectangle relative to the open pop-up's top-left corner.
struct PopupBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // Whether the press (px, py) falls on it.
    constexpr bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The x of the press that Return and Enter send to an open pop-up.
inline constexpr int kEnterPress = 999;

// A pop-up that shows the item list panel draws it 5 pixels right of its corner.
inline constexpr int kItemPanelInPopupLeft = 5;

// The arrows of the page widget with its top at row y: previous page, next page.
constexpr PopupBox previousPageArrow(int y) { return {30, y, kChipCell, kChipCell}; }
constexpr PopupBox nextPageArrow(int y) { return {54, y, kChipCell, kChipCell}; }
// The one-arrow page widget has the next-page arrow where the other has its
// previous-page arrow.
constexpr PopupBox onlyNextPageArrow(int y) { return {30, y, kChipCell, kChipCell}; }
// The box "設定しない" that stores "nothing set", with its top at row y.
constexpr PopupBox doNotSetBox(int y) { return {145, y, 160, 20}; }
// The "enter" button with its corner at (x, y).
constexpr PopupBox enterButton(int x, int y) { return {x, y, 50, 20}; }
// The arrows of the script preview: one page back, one page on.
inline constexpr PopupBox kPreviewBackArrow{285, 345, kChipCell, kChipCell};
inline constexpr PopupBox kPreviewOnArrow{285, 369, kChipCell, kChipCell};
// The preview shows ten lines a page, pages 0..9 (td(7)).
inline constexpr int kLastPreviewPage = 9;

// A list picker's grid: `columns` × `rows` cells of `cellWidth` × 20 pixels
// from (5, 5), numbered down each column first.
struct ListGrid {
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;

    constexpr PopupBox cell(int column, int row) const { return {5 + cellWidth * column, 5 + 20 * row, cellWidth, 20}; }
    // Where the text of a cell starts, and its baseline.
    constexpr int textX(int column) const { return 10 + cellWidth * column; }
    constexpr int textY(int row) const { return 20 + 20 * row; }
    // The cell's number on the page: column × rows + row.
    constexpr int slot(int column, int row) const { return column * rows + row; }
    // The number of the cell under the press (x, y), or -1 off the grid.
    constexpr int slotAt(int x, int y) const
    {
        if (x < 5 || y < 5 || x >= 5 + columns * cellWidth || y >= 5 + rows * 20)
            return -1;
        return slot((x - 5) / cellWidth, (y - 5) / 20);
    }
    // How far into its cell, from the cell's left edge, the press x lies.
    constexpr int offsetInCell(int x) const { return (x - 5) % cellWidth; }
};

// Drawing into the pop-up layer at offsets from the open pop-up's corner, in
// the layer's current colour.
void popupOutline(MAIN& m, PopupBox box);
void popupFill(MAIN& m, PopupBox box);
void popupText(MAIN& m, std::string_view bytes, int x, int y);
// Copies the w × h piece at (sx, sy) of a sheet buffer unscaled to (x, y).
void popupSheetPiece(MAIN& m, int sheet, int sx, int sy, int w, int h, int x, int y);
// The red selection mark: a red outline of the box; the colour is black again
// afterwards.
void popupSelectionMark(MAIN& m, PopupBox box);
// An outline with a text at 5 pixels right of its left edge and 15 below
// its top: the look of every button and list cell of the pop-ups.
void popupButton(MAIN& m, PopupBox box, std::string_view bytes);

// "page/pages", the page counted from 1.
std::string pageCounter(int page, int pages);
// The page widget at row y: both arrows and the counter at (90, y + 15).
void drawPageWidget(MAIN& m, int y, std::string_view counter);
// The one-arrow page widget at row y: the next arrow and the counter at (70, y + 15).
void drawOneArrowPageWidget(MAIN& m, int y, std::string_view counter);
// Which arrow of the page widget at row y a press fell on: -1 the previous
// page, +1 the next, 0 neither.
int pageArrowAt(int x, int y, int row);
// The page one step from `page` in a list of `pages` pages, round at both ends.
int steppedPage(int page, int step, int pages);
// The do-not-set box with its top at row y.
void drawDoNotSetBox(MAIN& m, int y);
// The enter button with its corner at (x, y).
void drawEnterButton(MAIN& m, int x, int y);
// The script preview's backdrop and ten lines of `script` (page td(7)), at
// their fixed places on the canvas.
void drawPreviewLines(MAIN& m, const std::string& script);
// The two arrows of the script preview.
void drawPreviewArrows(MAIN& m);
// A press on one of the preview arrows turns td(7) one page back or on,
// within 0..9; true when the press fell on one of them.
bool pressPreviewArrows(MAIN& m, int x, int y);
