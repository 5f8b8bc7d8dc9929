#include "files/map_blocks.h"

#include "files/file_encodings.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"

#include <algorithm>

namespace {

constexpr int kLayers = 10;
constexpr int kObjectsPerLayer = 4000;  // object code + 4000 × layer number
constexpr int kEncounterFactor = 1000;  // layer picture + 1 + 1000 × encounter setting

// Writes the N × N cells of one plane of a map, row by row, each a low-first
// pair of `value(v)` of the plane's value v (and of the layer plane's l).
// The planes are read in the order they lie in memory (a column of a map
// after another) and the pairs put in place in the file's order, all in one
// piece appended at once.
template <typename Value>
void writeGrid(ByteWriter& w, const MAIN& m, int map, const int* plane, const int* layers, Value value)
{
    const int n = mapCellsASide(m.wlg(map));
    std::string grid(std::size_t(2 * n * n), '\0');
    for (int x = 0; x < n; ++x) {
        const int* column = plane + std::size_t(x) * kMapCells;
        const int* layerColumn = layers ? layers + std::size_t(x) * kMapCells : nullptr;
        for (int y = 0; y < n; ++y) {
            const int v = value(column[y], layerColumn ? layerColumn[y] : 0);
            const std::size_t at = 2 * (std::size_t(y) * std::size_t(n) + std::size_t(x));
            grid[at] = char(static_cast<unsigned char>(v % 255));
            grid[at + 1] = char(static_cast<unsigned char>(v / 255));
        }
    }
    w.writeBytes(grid);
}

// Decodes the N × N cells of a grid seen in the file's bytes into one plane
// of the world, in the plane's memory order; with `wholePlane` the cells
// beyond the map's size take 0. Bytes missing at the end read as 0.
template <typename Store>
void decodeGrid(std::string_view rows, int sizeClass, bool wholePlane, Store store)
{
    const int n = mapCellsASide(sizeClass);
    const int last = wholePlane ? kMapCells : n;
    const auto byte = [&rows](std::size_t i) { return i < rows.size() ? int(static_cast<unsigned char>(rows[i])) : 0; };
    for (int x = 0; x < last; ++x)
        for (int y = 0; y < last; ++y) {
            if (x >= n || y >= n) {
                store(x, y, 0);
                continue;
            }
            const std::size_t at = 2 * (std::size_t(y) * std::size_t(n) + std::size_t(x));
            store(x, y, checkedPairValue(byte(at) + 255 * byte(at + 1)));
        }
}

} // namespace

// The outside chip and the size class, as 16-bit integers.
void writeMapHeader(ByteWriter& w, const MAIN& m, int map)
{
    w.writeInt16(m.mapd2(map));
    w.writeInt16(m.wlg(map));
}

// The terrain codes of the map's cells.
void writeTerrainGrid(ByteWriter& w, const MAIN& m, int map)
{
    writeGrid(w, m, map, &m.mapd(map, 0, 0), nullptr, [](int v, int) { return v; });
}

// The object code plus 4000 times the layer number of each cell.
void writeObjectLayerGrid(ByteWriter& w, const MAIN& m, int map)
{
    writeGrid(w, m, map, &m.mapd5(map, 0, 0), &m.mapd4(map, 0, 0),
              [](int object, int layer) { return object + kObjectsPerLayer * layer; });
}

// Per layer number: the layer picture plus 1, plus 1000 times the encounter setting.
void writeLayerTable(ByteWriter& w, const MAIN& m, int map)
{
    for (int n = 0; n < kLayers; ++n)
        writePairLowFirst(w, m.mapd3(map, n, 0) + 1 + kEncounterFactor * m.mapd3(map, n, 1));
}

// Reads the outside chip and the size class; only size classes 0..4 give a usable map.
FileResult readMapHeader(ByteReader& r, MapBlocks& b)
{
    b.outsideChip = std::max(r.readInt16(), 0); // 0 loops; else a terrain code plus 1
    b.sizeClass = r.readInt16();
    if (r.isShort())
        return {FileFailure::Short};
    if (b.sizeClass < 0 || b.sizeClass > kLargestSizeClass)
        return {FileFailure::Damaged};
    return {};
}

// The grids are seen where they lie, to be decoded when the map is put.
void readTerrainGrid(ByteReader& r, MapBlocks& b)
{
    const int n = mapCellsASide(b.sizeClass);
    b.terrainRows = r.readView(2 * n * n);
}

void readObjectLayerGrid(ByteReader& r, MapBlocks& b)
{
    const int n = mapCellsASide(b.sizeClass);
    b.objectRows = r.readView(2 * n * n);
}

// Splits each entry into the layer picture (-1 none) and the encounter setting (at most 31).
void readLayerTable(ByteReader& r, MapBlocks& b)
{
    const std::string table = r.readBytes(2 * kLayers);
    for (int n = 0; n < kLayers; ++n) {
        const int v = checkedPairValue(pairLowFirstAt(table, 2 * n + 1));
        b.layerTable(n, 0) = v % kEncounterFactor - 1;
        b.layerTable(n, 1) = std::min(v / kEncounterFactor, kLargestEncounterSetting);
    }
}

// Decodes a read map into the world's planes and tables: terrain codes as
// stored, each object-and-layer value split into the object code and the
// layer number (at most 9).
void putMapBlocks(MAIN& m, int map, const MapBlocks& b, bool wholePlane)
{
    m.mapd2(map) = b.outsideChip;
    m.wlg(map) = b.sizeClass;
    int* const terrain = &m.mapd(map, 0, 0);
    int* const objects = &m.mapd5(map, 0, 0);
    int* const layers = &m.mapd4(map, 0, 0);
    const auto at = [](int x, int y) { return std::size_t(x) * kMapCells + std::size_t(y); };
    decodeGrid(b.terrainRows, b.sizeClass, wholePlane, [&](int x, int y, int v) { terrain[at(x, y)] = v; });
    decodeGrid(b.objectRows, b.sizeClass, wholePlane, [&](int x, int y, int v) {
        objects[at(x, y)] = v % kObjectsPerLayer;
        layers[at(x, y)] = std::min(v / kObjectsPerLayer, kLargestLayer);
    });
    for (int layer = 0; layer < kLayers; ++layer) {
        m.mapd3(map, layer, 0) = b.layerTable(layer, 0);
        m.mapd3(map, layer, 1) = b.layerTable(layer, 1);
    }
}
