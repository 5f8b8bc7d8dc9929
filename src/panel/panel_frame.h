#pragma once

// The main panel: the tab bar of the nine editing screen modes and, under
// it, the page of the current screen mode. The panel is canvas x 480..879,
// y 0..529; its pages draw at canvas coordinates and take presses in panel
// coordinates (canvas x − 480, canvas y).

#include "state/ranges.h"

struct MAIN;

// Where the panel starts on the canvas.
inline constexpr int kPanelLeft = 480;
// The tab bar: nine 30 × 30 tabs from canvas x 520 (panel x 40).
inline constexpr int kTabBarLeft = 520;
inline constexpr int kTabSize = 30;

// Draws the tab bar, the red frame of the current tab and the page of the
// current screen mode into buffer 0.
void fnomain(MAIN& m);
// A press on the main panel, in panel coordinates: a tab enters its screen
// mode, then the page of the (new) current mode gets the same press.
void fnmausmain(MAIN& m, int x, int y);
