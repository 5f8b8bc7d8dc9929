#pragma once

// The bodies of the chip, location and shop pop-ups (kinds below 135).

struct MAIN;

// Draws the body of the open pop-up of a kind below 135 into the pop-up layer.
void fnover1(MAIN& m);
