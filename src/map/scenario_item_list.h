#pragma once

// The scenario item list of the scenario-items screen: the 200 slots of mitem,
// 25 to a page (page pal(2), 0..7), each row with its slot number, the item's
// name, a kind mark and the first line of its comment, and two page arrows.

#include "render/chip_cell.h"

struct MAIN;

// Rows of the list; the click handling of the left area finds rows and arrows
// by the same numbers.
inline constexpr int kItemRowsPerPage = 25;
inline constexpr int kItemRowLeft = 5;
inline constexpr int kItemRowTop = 18;        // top of the first row cell
inline constexpr int kItemRowStep = 15;       // rows share their border lines
inline constexpr int kItemRowWidth = 480;
inline constexpr int kItemRowPressWidth = 400; // only a row's left part takes a press

// The page arrows: 24 × 24 pieces of GFiroiro, previous page over next page.
inline constexpr int kItemPageArrowLeft = 30;
inline constexpr int kItemPreviousPageTop = 400;
inline constexpr int kItemNextPageTop = 425;
inline constexpr int kItemPageArrowSize = kChipCell;

// Draws the list into the screen buffer at its fixed place on the canvas.
void drawScenarioItemList(MAIN& m);
