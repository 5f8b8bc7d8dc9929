#include "files/map_blocks.h"

#include "files/file_encodings.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"

#include <algorithm>

namespace {

constexpr int kLayers = 10;
constexpr int kObjectsPerLayer = 4000;  // object code + 4000 × layer number
constexpr int kEncounterFactor = 1000;  // layer picture + 1 + 1000 × encounter setting

// Writes the N × N cells of a map, row by row, each a low-first pair of
// `value(x, y)`; a row is assembled first and appended in one piece.
template <typename Value>
void writeGrid(ByteWriter& w, const MAIN& m, int map, Value value)
{
    const int n = mapCellsASide(m.wlg(map));
    std::string row(std::size_t(2 * n), '\0');
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int v = value(x, y);
            row[std::size_t(2 * x)] = char(static_cast<unsigned char>(v % 255));
            row[std::size_t(2 * x + 1)] = char(static_cast<unsigned char>(v / 255));
        }
        w.writeBytes(row);
    }
}

// Reads the N × N cells of a map, handing each cell's value to `store(x, y, v)`.
template <typename Store>
void readGrid(ByteReader& r, int sizeClass, Store store)
{
    const int n = mapCellsASide(sizeClass);
    for (int y = 0; y < n; ++y) {
        const std::string row = r.readBytes(2 * n);
        for (int x = 0; x < n; ++x)
            store(x, y, checkedPairValue(pairLowFirstAt(row, 2 * x + 1)));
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
    writeGrid(w, m, map, [&](int x, int y) { return m.mapd(map, x, y); });
}

// The object code plus 4000 times the layer number of each cell.
void writeObjectLayerGrid(ByteWriter& w, const MAIN& m, int map)
{
    writeGrid(w, m, map,
              [&](int x, int y) { return m.mapd5(map, x, y) + kObjectsPerLayer * m.mapd4(map, x, y); });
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

// Terrain codes come back as stored.
void readTerrainGrid(ByteReader& r, MapBlocks& b)
{
    readGrid(r, b.sizeClass, [&](int x, int y, int v) { b.terrain(x, y) = v; });
}

// Splits each value into the object code and the layer number (at most 9).
void readObjectLayerGrid(ByteReader& r, MapBlocks& b)
{
    readGrid(r, b.sizeClass, [&](int x, int y, int v) {
        b.objects(x, y) = v % kObjectsPerLayer;
        b.layers(x, y) = std::min(v / kObjectsPerLayer, kLargestLayer);
    });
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

// Copies a read map into the world's planes and tables.
void putMapBlocks(MAIN& m, int map, const MapBlocks& b, bool wholePlane)
{
    m.mapd2(map) = b.outsideChip;
    m.wlg(map) = b.sizeClass;
    const int n = mapCellsASide(b.sizeClass);
    const int last = wholePlane ? kMapCells : n;
    for (int x = 0; x < last; ++x) {
        for (int y = 0; y < last; ++y) {
            const bool inside = x < n && y < n;
            m.mapd(map, x, y) = inside ? b.terrain(x, y) : 0;
            m.mapd5(map, x, y) = inside ? b.objects(x, y) : 0;
            m.mapd4(map, x, y) = inside ? b.layers(x, y) : 0;
        }
    }
    for (int layer = 0; layer < kLayers; ++layer) {
        m.mapd3(map, layer, 0) = b.layerTable(layer, 0);
        m.mapd3(map, layer, 1) = b.layerTable(layer, 1);
    }
}
