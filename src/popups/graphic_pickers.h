#pragma once

// The graphic sheet pickers (kinds 1..8): one page of one of four sprite
// sheets, with buttons that turn pages and switch sheets; a click on a sprite
// writes its graphic code where the pop-up was opened from.

struct MAIN;

void drawGraphicPicker(MAIN& m);
bool pressGraphicPicker(MAIN& m, int x, int y);
