#pragma once

// One page of ten lines of an event script, drawn as readable lines.

#include "render/chip_cell.h"

#include <string>

struct MAIN;

// The layout of a page of the script area, in panel coordinates (the main
// panel starts at canvas x 480; its y is the canvas y). The renderer draws
// the lines here, and the script editor finds a pressed line, its icon
// column and its banner by the same numbers.
inline constexpr int kScriptPageLines = 10;
inline constexpr int kScriptLineHeight = 30;
inline constexpr int kScriptPageTop = 50;          // the top of the first line
inline constexpr int kScriptLineIconLeft = 170;    // a line's command or element icon
inline constexpr int kScriptLineBannerLeft = 200;  // a line's banner and captions
inline constexpr int kScriptLinePictureTop = 10;   // icon and banner, below the line's top
// Presses on a line count from its icon's top; the upper half of a line holds
// its upper text.
inline constexpr int kScriptLinesPressTop = kScriptPageTop + kScriptLinePictureTop;
inline constexpr int kScriptLineUpperHalf = kScriptLineHeight / 2;
// The previous-page and next-page icons, 24 × 24 pieces of GFiroiro, one
// under the other left of the icon column.
inline constexpr int kScriptPageIconLeft = 155;
inline constexpr int kScriptPreviousPageTop = 360;
inline constexpr int kScriptNextPageTop = 384;
inline constexpr int kScriptPageIconSize = kChipCell;

// Target 0: page pal(5) of the script into the screen buffer (the script
// area of the main panel); target 1: page td(7) into the pop-up layer (the
// previews of the search results and the stored events).
void fnomainev(MAIN& m, const std::string& script, int target);
