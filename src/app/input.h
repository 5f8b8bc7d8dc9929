#pragma once

// Routing of every press, drag and key of the canvas to its handler.

struct MAIN;

// A press on the canvas at (x, y). `contextual` is true for the secondary
// button (the canvas also counts Control held). Answers whether the drags of
// this press are wanted.
bool MAP_MouseDown(MAIN& m, int x, int y, bool contextual);
// A drag step of a press that asked for drags; (x, y) may lie off the canvas.
void MAP_MouseDrag(MAIN& m, int x, int y);
// A key: `key` is the character code of the key's first character (digits
// 48..57, Return 13, Enter 3). Answers false: a key is never consumed.
bool Event_KeyDown(MAIN& m, int key);

// Modifier test: 0 Shift held now, 1 the last press was contextual or made
// with Control held, 2 Option held now; false for anything else.
bool fnakey(MAIN& m, int test);
