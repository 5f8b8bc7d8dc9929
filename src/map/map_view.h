#pragma once

struct MAIN;

// Draws the left area of the current screen mode with its top-left corner at
// (x, y) into buffer `buffer`.
void fnomap(MAIN& m, int x, int y, int buffer);
