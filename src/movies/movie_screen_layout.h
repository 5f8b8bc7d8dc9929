#pragma once

// Where the parts of the movie screen stand in the left area, in canvas
// pixels. The stage drawing and the press handling read the same numbers, so
// what is drawn at a point is what a press there hits.

#include "movies/step_record.h"
#include "render/chip_cell.h"

// Presses reach the left area at x and y 0..479.
inline constexpr int kLeftAreaSide = 480;

inline constexpr int kStageSide = kChipCell * kStageCells; // 408: x and y 0..407

// The step strip, y 420..443: the previous-step button, the ten steps of the
// page pal(2) div 10, the next-step button.
inline constexpr int kStripTop = 420;
inline constexpr int kStepsOnStrip = 10;
inline constexpr int kFirstStripStepX = kChipCell;                            // 24
inline constexpr int kNextStepX = kFirstStripStepX + kChipCell * kStepsOnStrip; // 264

// The command type row, y 450..473: type t at x 24 t .. 24 t + 23.
inline constexpr int kTypeRowTop = 450;
inline constexpr int kTypeCount = 10; // 0..8 the step types, 9 the delete/insert tool

// The write button: drawn at x 430..479, y 450..479; a press counts from x 420.
inline constexpr int kWriteButtonX = 430;
inline constexpr int kWriteButtonPressX = 420;
inline constexpr int kWriteButtonTop = 450;
