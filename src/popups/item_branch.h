#pragma once

// The item choice branch (kind 129): the line targets of the three ways, of
// "取消" and of "無い", and the six item conditions, two a way, of an item
// choice element, edited in its working copy `gomi` and written back on
// "enter".

struct MAIN;

void drawItemBranch(MAIN& m);
bool pressItemBranch(MAIN& m, int x, int y);
// Draws item condition j (0..5) of the working copy: its kind and its value.
void fnovertod(MAIN& m, int j);
