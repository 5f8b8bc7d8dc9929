#pragma once

// The palette strip along the bottom of the window (canvas y 530..649): the
// help lines of each screen mode, the tab above the strip, and the mode's own
// palette body from the screen table.

#include <string>

struct MAIN;

// The strip's top edge on the canvas: presses arrive as canvas y minus this.
inline constexpr int kStripTop = 530;

// Draws the strip of the current screen mode into buffer 0.
void fnopal(MAIN& m);
// A press on the strip, in strip coordinates (canvas x, canvas y − 530).
void fnmauspal(MAIN& m, int x, int y);

// The name of the Option key as the help texts of the strip spell it.
const std::string& optionKeyName();
