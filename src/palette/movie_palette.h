#pragma once

// The movie palette: the parameters of the movie step being edited, by its
// type pal(3), in the strip of the movie screen. It edits the step's edit
// buffers miti and mitim and the sub-selection pal(4), or opens the picker
// or the dialog that edits them; the movie editor stores them into the step.

#include <string_view>

struct MAIN;

// Draws cells first..last of the movie palette (30-pixel cells, 15 a row):
// with a list of two-digit icon numbers, one icon of GFmovE a cell; with an
// empty list, the actors on the stage (and in a moves step their moves).
// Then the red frame on cell pal(4).
void fnopalsub1(MAIN& m, std::string_view list, int first, int last);
