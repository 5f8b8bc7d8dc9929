#pragma once

// Presses on the scenario item list of the scenario-items screen.

struct MAIN;

// The page arrows turn the page pal(2) (0..7, wrapping); a row opens the item
// card (Option), empties the slot (Shift) or opens the catalogue picker that
// fills the slot.
void pressScenarioItemList(MAIN& m, int x, int y);
