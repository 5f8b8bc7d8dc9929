#pragma once

// The copy-and-paste sub-tool of the terrain screen: a rectangular block of
// the current map is copied into the clipboard planes (terrain always,
// objects and layer numbers by choice) and pasted at the anchor on any map.
//
// The block state is cvd: (0, 1) the anchor cell, (2, 3) the size to copy
// minus one, (4, 5) whether a copy takes objects and layer numbers, (6, 7)
// the size held in the clipboard minus one (cvd(6) = -1: empty), (8, 9)
// whether the clipboard holds objects and layer numbers. The clipboard is
// mapd plane 10, mapd5 plane 10 and mapd4 plane 5. pal(0) is the panel's
// mode: 0 copy, 1 paste.

struct MAIN;

// The panel's two modes in pal(0).
enum BlockPanelMode : int { CopyBlockMode = 0, PasteBlockMode = 1 };

// Draws the panel in place of the chip sheet (strip coordinates from the
// strip's top-left corner).
void drawBlockPanel(MAIN& m);
// A press on the panel, in strip coordinates.
void pressBlockPanel(MAIN& m, int x, int y);

// Copies the block at the anchor of the current map into the clipboard and
// switches to paste mode; refused (nothing changes, no sound) unless the
// whole block lies inside the map. True when it copied.
bool copyBlock(MAIN& m);
// Pastes the clipboard at the anchor of the current map, clipped to the map.
// Answers how many cells it wrote; a paste that lands no cell plays nothing.
int pasteBlock(MAIN& m);
