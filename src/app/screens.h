#pragma once

// The screen table: one entry per editing screen mode, naming what its left
// area, its panel page and its palette draw and how each answers a press.
// A subsystem plugs a screen in by filling its column here.

#include "state/shell.h"

#include <span>

// Every editing screen mode, 0..8, in mode order.
std::span<const ScreenEntry> editorScreens();
