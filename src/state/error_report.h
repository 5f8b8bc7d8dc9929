#pragma once

struct MAIN;

// Shows the error window with message n: 0 saving failed, 1 opening failed;
// any other n shows the window with its text unchanged.
void knerr(MAIN& m, int n);
