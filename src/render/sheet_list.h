#pragma once

// The 25 picture sheets: their names, the buffers that hold them and their
// sizes. This file is the one place that says so: the build reads the names
// from it (CMakeLists.txt), the art generator draws each sheet at its size,
// the getters load each sheet by its row, and the painters name the buffers.

#include "render/chip_cell.h"

#include <cstddef>
#include <iterator>

// The opaque buffers that hold one picture sheet each, named after the sheet
// and numbered in the order of the sheet list below.
enum SheetBufferNumber : int {
    gfEVENTBuffer = 3,
    GFEVMBuffer,
    GFevnaiBuffer,
    GFfdBuffer,
    gffd2Buffer,
    gffd3Buffer,
    gffd4Buffer,
    gffd5Buffer,
    GFiroiroBuffer,
    GFitemABuffer,
    GFitemPBuffer,
    GFkaisouBuffer,
    GFmainbaaBuffer,
    GFmapSBuffer,
    GFmovdBuffer,
    GFmovEBuffer,
    GFmvcBuffer,
    GFnorimonoBuffer,
    GFNPCdBuffer,
    GFOBJBuffer,
    GFOBJ2Buffer,
    gfWitemBuffer,
    ipgBuffer,
    TmonSBuffer,
};

// The sheet that has no buffer: the title picture is drawn straight from it.
inline constexpr int kNoSheetBuffer = -1;

struct SheetInfo {
    const char* name;  // the resource ":/sheets/NAME.PNG"
    int buffer;        // the buffer it is copied into, or kNoSheetBuffer
    int width;
    int height;
    bool transparent;  // white is see-through
};

// One sheet a line, in the order of their buffers, the title picture last
// (the build parses this layout: keep one `{"name", ...},` a line).
inline constexpr SheetInfo kSheets[] = {
    {"gfEVENT", gfEVENTBuffer, 400, 400, false},
    {"GFEVM", GFEVMBuffer, 480, 150, false},
    {"GFevnai", GFevnaiBuffer, 200, 1050, false},
    {"GFfd", GFfdBuffer, 480, 480, false},
    {"gffd2", gffd2Buffer, 720, 240, false},
    {"gffd3", gffd3Buffer, 72, 120, false},
    {"gffd4", gffd4Buffer, 72, 120, false},
    {"gffd5", gffd5Buffer, 72, 120, false},
    {"GFiroiro", GFiroiroBuffer, 240, 72, false},
    {"GFitemA", GFitemABuffer, 220, 230, false},
    {"GFitemP", GFitemPBuffer, 240, 450, false},
    {"GFkaisou", GFkaisouBuffer, 130, 260, false},
    {"GFmainbaa", GFmainbaaBuffer, 270, 30, false},
    {"GFmapS", GFmapSBuffer, 480, 50, false},
    {"GFmovd", GFmovdBuffer, 240, 240, false},
    {"GFmovE", GFmovEBuffer, 240, 120, false},
    {"GFmvc", GFmvcBuffer, 240, 120, false},
    {"GFnorimono", GFnorimonoBuffer, 240, 24, false},
    {"GFNPCd", GFNPCdBuffer, 480, 1752, false},
    {"GFOBJ", GFOBJBuffer, 480, 1536, false},
    {"GFOBJ2", GFOBJ2Buffer, 480, 72, false},
    {"gfWitem", gfWitemBuffer, 400, 400, false},
    {"ipg", ipgBuffer, 200, 60, false},
    {"TmonS", TmonSBuffer, 265, 375, false},
    {"titleG", kNoSheetBuffer, 128, 124, true},
};

// The sheets with a buffer: buffers 3..26, rows 0..23 of the list.
inline constexpr int kFirstSheetBuffer = gfEVENTBuffer;
inline constexpr int kLastSheetBuffer = TmonSBuffer;
// The row of the title picture.
inline constexpr int kTitleSheet = kLastSheetBuffer - kFirstSheetBuffer + 1;

// The row of the sheet held in buffer b.
constexpr const SheetInfo& sheetInBuffer(SheetBufferNumber b) { return kSheets[b - kFirstSheetBuffer]; }
// The rows of chip cells in the sheet held in buffer b.
constexpr int sheetCellRows(SheetBufferNumber b) { return sheetInBuffer(b).height / kChipCell; }

// Whether every row names the buffer its place gives it and the title
// picture alone has none, so that the enum and the list cannot part.
consteval bool sheetRowsInBufferOrder()
{
    for (int i = 0; i < kTitleSheet; ++i)
        if (kSheets[i].buffer != kFirstSheetBuffer + i)
            return false;
    return kSheets[kTitleSheet].buffer == kNoSheetBuffer && std::size(kSheets) == std::size_t(kTitleSheet) + 1;
}
static_assert(sheetRowsInBufferOrder(), "the sheet list must follow the buffer numbers");
