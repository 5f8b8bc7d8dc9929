#pragma once

// The companion form of the special-events screen: the settings of companion
// pal(2) as a fixed grid of outlined cells with labels, and its 40 value
// fields, each drawn inside the cell that is its click box.

struct MAIN;

// Draws the form into the screen buffer at its fixed place on the canvas when
// the companion group is chosen (pal(3) = 1); otherwise the left area stays
// empty.
void drawCompanionForm(MAIN& m);
