#pragma once

struct MAIN;

// Draws the open pop-up into buffer 1 and lays buffer 1 over buffer 0.
void fnover(MAIN& m);
