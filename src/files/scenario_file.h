#pragma once

struct MAIN;

// Saves the whole scenario: with `ask` through the save dialog, otherwise
// into the current file `savname`. Ends by recomposing the frame.
void fnslS(MAIN& m, bool ask);
// Opens a scenario file chosen in the open dialog. Ends with fncls and fnrver.
void fnslL(MAIN& m);
