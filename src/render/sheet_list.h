#pragma once

// The 25 picture sheets: their names, the buffers that hold them and their
// sizes. This list is the one place that says so: the build reads the names
// from it (CMakeLists.txt), the art generator draws each sheet at its size,
// and the renderer loads them into their buffers.

#include "render/buffers.h"

struct SheetInfo {
    const char* name;  // the resource ":/sheets/NAME.PNG"
    int buffer;        // the buffer it is copied into; -1: drawn directly
    int width;
    int height;
    bool transparent;  // white is see-through
};

// One sheet a line, in the order of their buffers (the build parses this
// layout: keep one `{"name", ...},` a line).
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
    {"titleG", -1, 128, 124, true},
};
