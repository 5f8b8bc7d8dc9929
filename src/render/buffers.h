#pragma once

// The numbered offscreen buffers.
//
// Buffers 0, 1, 2 and 27 are made at start-up (their names are in
// state/main_state.h); the sheet buffers 3..26 and the scratch buffers come with
// the first click on the title screen (render/sheets.h). Numbers 37 and 38 hold
// no buffer.

#include "render/sheet_list.h" // the sheet buffers 3..26, named after their sheets
#include "state/main_state.h" // the buffers with a name of their own

// The see-through scratch buffers that a copied piece passes through: one whole
// cell per zoom level 1..4 (24, 12, 8, 6 pixels square, buffers 28..31), one
// half cell per zoom level (24 × 12 down to 6 × 3, buffers 32..35), and the
// 4 × 4 corner of the window box.
inline constexpr int CellScratchBuffer = 28;
inline constexpr int HalfCellScratchBuffer = 32;
inline constexpr int CornerScratchBuffer = 36;
// The scratch buffers, 28..40: the ones above, then (37 and 38 hold none) the
// sheet page and the portrait.
inline constexpr int kFirstScratchBuffer = CellScratchBuffer;
inline constexpr int kLastScratchBuffer = PortraitBuffer;

// Creates buffer n: a fresh w × h picture in offp(n), its drawing context in
// offg(n), white see-through when `transparent` is non-zero. A buffer that
// already existed under n is replaced.
void kngazou(MAIN& m, int w, int h, int n, int transparent);
