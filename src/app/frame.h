#pragma once

struct MAIN;

// Composes the whole frame in buffer 0 (the title screen, the normal frame,
// or the frozen screen with the open pop-up over it) and shows it.
void fnrver(MAIN& m);
