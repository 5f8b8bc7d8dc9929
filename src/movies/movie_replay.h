#pragma once

struct MAIN;

// Replays steps 0 .. pal(2) − 1 of movie pal(1) onto the stage state.
void fnMsusumi(MAIN& m);
