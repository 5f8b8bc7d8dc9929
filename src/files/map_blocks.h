#pragma once

// The four blocks that hold one map in the scenario file and in the
// single-map file: the map header (outside chip, size class), the terrain
// grid, the object-and-layer grid and the layer table. Cells and layer table
// entries are base-255 pairs, low byte first.

#include "files/file_encodings.h"
#include "files/value_checks.h"
#include "platform/fixed_array.h"

#include "state/main_state.h"

#include <string_view>

class ByteReader;
class ByteWriter;

// One map as a file holds it, read but not yet put into the world. The two
// grids are not decoded here: they are seen where they lie in the bytes that
// were read, and decoded straight into the world when the map is put, so put
// it while those bytes are still there.
struct MapBlocks {
    int outsideChip = 0;          // mapd2
    int sizeClass = 0;            // wlg
    std::string_view terrainRows; // N rows of N low-first pairs
    std::string_view objectRows;  // the same, of object code + 4000 × layer number
    FixedArray<int, 10, 2> layerTable{"layerTable"}; // layer picture, encounter setting
};

// The cells a side of a map of size class s.
constexpr int mapCellsASide(int sizeClass) { return 30 * (sizeClass + 1); }

// The most bytes one map's four blocks take: the header (outside chip and
// size class), two grids of a pair a cell at the largest size class, and a
// pair per layer.
inline constexpr qint64 kLargestMapBlocks =
    4 + 2 * 2 * qint64(mapCellsASide(kLargestSizeClass)) * mapCellsASide(kLargestSizeClass) + 2 * kMapLayers;

void writeMapHeader(ByteWriter& w, const MAIN& m, int map);
void writeTerrainGrid(ByteWriter& w, const MAIN& m, int map);
void writeObjectLayerGrid(ByteWriter& w, const MAIN& m, int map);
void writeLayerTable(ByteWriter& w, const MAIN& m, int map);

// Reads a map header; Damaged when its size class is outside 0..4, since the
// grids that follow could then not be measured, Short when the bytes end.
FileResult readMapHeader(ByteReader& r, MapBlocks& b);
// The grids and the layer table, for the size class already read. Only the
// cells within the map's size are read.
void readTerrainGrid(ByteReader& r, MapBlocks& b);
void readObjectLayerGrid(ByteReader& r, MapBlocks& b);
void readLayerTable(ByteReader& r, MapBlocks& b);

// Puts a read map into map `map` of the world, decoding its grids from the
// bytes they were read from. With `wholePlane` every cell of the three planes
// is written, those beyond the map's size with 0; otherwise only the cells
// within the map's size.
void putMapBlocks(MAIN& m, int map, const MapBlocks& b, bool wholePlane);
