#pragma once

// Where an opener put its pop-up: the kind open, its corner, the size that
// the catalogue gives the kind and the pointer tail.

#include "state/popup_kinds.h"

#include <gtest/gtest.h>

struct MAIN;

// Whether `kind` is open at (x, y) with its catalogue size and tail `tail`.
::testing::AssertionResult openedAt(const MAIN& m, PopupKind kind, int x, int y, int tail);
