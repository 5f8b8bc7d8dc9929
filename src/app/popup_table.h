#pragma once

// The pop-up table: one entry per pop-up kind of the catalogue, naming the
// size of its box, its group, what draws its body, what answers a press
// inside it, whether Return and Enter press its "enter" box, and the
// rectangles its drawing and presses share. A pop-up is plugged in by naming
// its kind and filling its row here.

#include "state/shell.h"

#include <span>

// Every kind that the editor opens, in number order.
std::span<const PopupEntry> editorPopups();
