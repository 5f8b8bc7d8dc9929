#pragma once

// Presses on the companion form of the special-events screen.

struct MAIN;

// While the companion group is chosen, a press on a number field of the form
// of companion pal(2) steps its number in place; a press on a text field opens
// the value-entry dialog with the stored text in it.
void pressCompanionForm(MAIN& m, int x, int y);
