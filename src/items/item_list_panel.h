#pragma once

// The item list panel: one page of kItemsPerPage catalogue entries of the kind pal(0),
// the seven kind tabs and the page buttons, with over-budget entries in red.

struct MAIN;

// Where the panel's rows, kind tabs and page buttons stand, from its top-left
// corner: the drawing and every press on the panel read these.
inline constexpr int kItemPanelRowLeft = 5;
inline constexpr int kItemPanelRowTop = 18;
inline constexpr int kItemPanelRowWidth = 400;
inline constexpr int kItemPanelRowHeight = 15;
inline constexpr int kItemPanelTabsTop = 425;
inline constexpr int kItemPanelTabWidth = 40;
inline constexpr int kItemPanelTabHeight = 15;
inline constexpr int kItemPanelButtonsTop = 455;
inline constexpr int kItemPanelButtonWidth = 70;
inline constexpr int kItemPanelButtonHeight = 15;
inline constexpr int kItemPanelButtonsPerRow = 4;
// The kind tabs and a row of page buttons are as wide as the label bar over them.
inline constexpr int kItemPanelBarWidth = 280;
// On the screens a row takes presses in the panel's first 200 pixels, from two
// pixels below its frame.
inline constexpr int kItemPanelRowPressTop = kItemPanelRowTop + 2;
inline constexpr int kItemPanelRowPressWidth = 200;

// Draws the panel into buffer `buffer` with its top-left corner at (x, y).
// `range` 0 lists entries 0..99 and 1 entries 100..199 (four page buttons
// each), 2 all 200 (two rows of four buttons). The rows follow page pal(1),
// or td(3) and the entries 100..199 while the item copy pop-up is open; the
// selected row pal(2) is framed only in the screen buffer.
void fnoeitem(MAIN& m, int x, int y, int range, int buffer);
