#pragma once

// The movie step under edit and its edit buffers.

struct MAIN;

// Empties the edit buffers (pal(4), miti, mitim); pal(3) stays.
void fnMkara(MAIN& m);
// Empties the edit buffers, then loads step pal(2) of movie pal(1) into them;
// a record of no type that the editor knows loads as the empty step.
void fnMnyuu(MAIN& m);
