#pragma once

struct MAIN;

// Draws the whole left area of the movie screen into buffer 0: the stage at
// the selected step, the message box, the step strip and the command types.
void fnomov(MAIN& m);
