#pragma once

// The numbered offscreen buffers.
//
// Buffers 0, 1, 2 and 27 are made at start-up (their names are in
// state/main_state.h); the sheet buffers 3..26 and the scratch buffers come with
// the first click on the title screen (render/sheets.h). Numbers 37 and 38 hold
// no buffer.

struct MAIN;

// The opaque buffers that hold one picture sheet each, named after the sheet.
enum SheetBufferNumber : int {
    gfEVENTBuffer = 3,
    GFEVMBuffer = 4,
    GFevnaiBuffer = 5,
    GFfdBuffer = 6,
    gffd2Buffer = 7,
    gffd3Buffer = 8,
    gffd4Buffer = 9,
    gffd5Buffer = 10,
    GFiroiroBuffer = 11,
    GFitemABuffer = 12,
    GFitemPBuffer = 13,
    GFkaisouBuffer = 14,
    GFmainbaaBuffer = 15,
    GFmapSBuffer = 16,
    GFmovdBuffer = 17,
    GFmovEBuffer = 18,
    GFmvcBuffer = 19,
    GFnorimonoBuffer = 20,
    GFNPCdBuffer = 21,
    GFOBJBuffer = 22,
    GFOBJ2Buffer = 23,
    gfWitemBuffer = 24,
    ipgBuffer = 25,
    TmonSBuffer = 26,
};

// The see-through scratch buffers that a copied piece passes through: one whole
// cell per zoom level 1..4 (24, 12, 8, 6 pixels square, buffers 28..31), one
// half cell per zoom level (24 × 12 down to 6 × 3, buffers 32..35), and the
// 4 × 4 corner of the window box.
inline constexpr int CellScratchBuffer = 28;
inline constexpr int HalfCellScratchBuffer = 32;
inline constexpr int CornerScratchBuffer = 36;

// Creates buffer n: a fresh w × h picture in offp(n), its drawing context in
// offg(n), white see-through when `transparent` is non-zero. A buffer that
// already existed under n is replaced.
void kngazou(MAIN& m, int w, int h, int n, int transparent);
