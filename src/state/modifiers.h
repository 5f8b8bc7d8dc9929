#pragma once

// The modifier tests that clicks ask.

struct MAIN;

// Modifier test: 0 Shift held now, 1 the last press was contextual or made
// with Control held, 2 Option held now; false for anything else.
bool fnakey(MAIN& m, int test);
