#include "files/map_blocks.h"

#include "files/file_encodings.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"
#include "state/world_sizes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kObjectsPerLayer = 4000;  // object code + 4000 × layer number
constexpr int kEncounterFactor = 1000;  // layer picture + 1 + 1000 × encounter setting

#if defined(__SSE2__)
// Transposes an 8 × 8 tile of two-byte cells: row r of the tile at `in`
// (rows `stride` bytes apart) becomes column r of the tile at `out`.
void transposeTile(const unsigned char* in, unsigned char* out, std::size_t stride)
{
    __m128i r[8];
    for (std::size_t i = 0; i < 8; ++i)
        r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i * stride));
    const __m128i a0 = _mm_unpacklo_epi16(r[0], r[1]);
    const __m128i a1 = _mm_unpackhi_epi16(r[0], r[1]);
    const __m128i a2 = _mm_unpacklo_epi16(r[2], r[3]);
    const __m128i a3 = _mm_unpackhi_epi16(r[2], r[3]);
    const __m128i a4 = _mm_unpacklo_epi16(r[4], r[5]);
    const __m128i a5 = _mm_unpackhi_epi16(r[4], r[5]);
    const __m128i a6 = _mm_unpacklo_epi16(r[6], r[7]);
    const __m128i a7 = _mm_unpackhi_epi16(r[6], r[7]);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2);
    const __m128i b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3);
    const __m128i b3 = _mm_unpackhi_epi32(a1, a3);
    const __m128i b4 = _mm_unpacklo_epi32(a4, a6);
    const __m128i b5 = _mm_unpackhi_epi32(a4, a6);
    const __m128i b6 = _mm_unpacklo_epi32(a5, a7);
    const __m128i b7 = _mm_unpackhi_epi32(a5, a7);
    const __m128i c[8] = {_mm_unpacklo_epi64(b0, b4), _mm_unpackhi_epi64(b0, b4), _mm_unpacklo_epi64(b1, b5),
                          _mm_unpackhi_epi64(b1, b5), _mm_unpacklo_epi64(b2, b6), _mm_unpackhi_epi64(b2, b6),
                          _mm_unpacklo_epi64(b3, b7), _mm_unpackhi_epi64(b3, b7)};
    for (std::size_t i = 0; i < 8; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * stride), c[i]);
}
#endif

// Transposes an n × n matrix of two-byte cells (the pairs of a grid): the
// cell at row r, column c of `in` goes to row c, column r of `out`. This
// turns the file's rows into the planes' columns and back; whole 8 × 8
// tiles move eight pairs at a time where the processor can.
void transposePairs(const unsigned char* in, unsigned char* out, std::size_t n)
{
    const std::size_t rowBytes = 2 * n;
    std::size_t tiled = 0;
#if defined(__SSE2__)
    tiled = n - n % 8;
    for (std::size_t r0 = 0; r0 < tiled; r0 += 8)
        for (std::size_t c0 = 0; c0 < tiled; c0 += 8)
            transposeTile(in + r0 * rowBytes + 2 * c0, out + c0 * rowBytes + 2 * r0, rowBytes);
#endif
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = r < tiled ? tiled : 0; c < n; ++c)
            std::memcpy(out + c * rowBytes + 2 * r, in + r * rowBytes + 2 * c, 2);
}

// Writes the n values at `values` as low-first pairs at `out`: v mod 255,
// then v div 255. Eight values at a time where the processor can and they
// are all values a pair can hold (0..65279); any other value is written as
// it always was.
void writePairs(const int* values, unsigned char* out, std::size_t n)
{
    std::size_t y = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i largest = _mm_set1_epi32(kLargestPairValue);
    const __m128i half = _mm_set1_epi32(32768);
    const __m128i halfWord = _mm_set1_epi16(std::int16_t(-32768));
    const __m128i by255 = _mm_set1_epi16(std::int16_t(0x8081)); // v div 255 = v × 0x8081 >> 23 for 16-bit v
    for (; y + 8 <= n; y += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + y));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + y + 4));
        const __m128i outside = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi32(a, zero), _mm_cmpgt_epi32(a, largest)),
                                             _mm_or_si128(_mm_cmplt_epi32(b, zero), _mm_cmpgt_epi32(b, largest)));
        if (_mm_movemask_epi8(outside) != 0)
            break;
        // The eight values as 16-bit words, shifted by half the range to pack them and back.
        const __m128i v = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(a, half), _mm_sub_epi32(b, half)), halfWord);
        const __m128i high = _mm_srli_epi16(_mm_mulhi_epu16(v, by255), 7);
        // low + 256 × high = v + high, which is the pair as it lies in memory.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * y), _mm_add_epi16(v, high));
    }
#endif
    for (; y < n; ++y) {
        out[2 * y] = static_cast<unsigned char>(values[y] % 255);
        out[2 * y + 1] = static_cast<unsigned char>(values[y] / 255);
    }
}

// Writes the N × N cells of one plane of a map, row by row, each a low-first
// pair of the plane's value (with a layer plane, of the object code plus
// 4000 times the layer number). The planes are read in the order they lie in
// memory (a column of a map after another) into pairs in that order, which
// one transposition puts in the file's order, straight into the file's bytes.
void writeGrid(ByteWriter& w, const MAIN& m, int map, const int* plane, const int* layers)
{
    const std::size_t n = std::size_t(mapCellsASide(m.wlg(map)));
    std::vector<unsigned char> columns(2 * n * n);
    std::vector<int> combined(layers ? n : 0);
    for (std::size_t x = 0; x < n; ++x) {
        const int* values = plane + x * kMapCells;
        if (layers) {
            const int* const layerColumn = layers + x * kMapCells;
            for (std::size_t y = 0; y < n; ++y)
                combined[y] = values[y] + kObjectsPerLayer * layerColumn[y];
            values = combined.data();
        }
        writePairs(values, columns.data() + 2 * n * x, n);
    }
    transposePairs(columns.data(), reinterpret_cast<unsigned char*>(w.extend(columns.size())), n);
}

// The values of the n low-first pairs at `in`, each held to what a pair can
// mean (the pair 255, 255 can only come from a damaged file); eight pairs
// at a time where the processor can.
void pairValues(const unsigned char* in, std::uint16_t* out, std::size_t n)
{
    std::size_t y = 0;
#if defined(__SSE2__)
    const __m128i largest = _mm_set1_epi16(-1);
    for (; y + 8 <= n; y += 8) {
        const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * y)); // low + 256 × high
        const __m128i values = _mm_sub_epi16(words, _mm_srli_epi16(words, 8));               // low + 255 × high
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + y),
                         _mm_add_epi16(values, _mm_cmpeq_epi16(words, largest))); // 65280 becomes 65279
    }
#endif
    for (; y < n; ++y)
        out[y] = std::uint16_t(checkedPairValue(in[2 * y] + 255 * in[2 * y + 1]));
}

// Decodes the N × N cells of a grid seen in the file's bytes into the
// world, a column of the map after another as the planes lie in memory:
// `column(x, values)` puts the N values of column x, `clear(x, from)`
// empties column x from row `from` to the plane's end. With `wholePlane` the
// cells beyond the map's size are cleared. Bytes missing at the end read as 0.
template <typename Column, typename Clear>
void decodeGrid(std::string_view rows, int sizeClass, bool wholePlane, Column column, Clear clear)
{
    const std::size_t n = std::size_t(mapCellsASide(sizeClass));
    std::vector<unsigned char> complete; // the file's rows, padded with zeros when bytes are missing
    if (rows.size() < 2 * n * n) {
        complete.assign(rows.begin(), rows.end());
        complete.resize(2 * n * n);
        rows = std::string_view(reinterpret_cast<const char*>(complete.data()), complete.size());
    }
    std::vector<unsigned char> columns(2 * n * n);
    transposePairs(reinterpret_cast<const unsigned char*>(rows.data()), columns.data(), n);
    std::uint16_t values[kMapCells];
    for (std::size_t x = 0; x < n; ++x) {
        pairValues(columns.data() + 2 * n * x, values, n);
        column(x, values);
        if (wholePlane)
            clear(x, n);
    }
    if (wholePlane)
        for (std::size_t x = n; x < std::size_t(kMapCells); ++x)
            clear(x, 0);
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
    writeGrid(w, m, map, &m.mapd(map, 0, 0), nullptr);
}

// The object code plus 4000 times the layer number of each cell.
void writeObjectLayerGrid(ByteWriter& w, const MAIN& m, int map)
{
    writeGrid(w, m, map, &m.mapd5(map, 0, 0), &m.mapd4(map, 0, 0));
}

// Per layer number: the layer picture plus 1, plus 1000 times the encounter setting.
void writeLayerTable(ByteWriter& w, const MAIN& m, int map)
{
    for (int n = 0; n < kMapLayers; ++n)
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
    const std::string table = r.readBytes(2 * kMapLayers);
    for (int n = 0; n < kMapLayers; ++n) {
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
    const std::size_t n = std::size_t(mapCellsASide(b.sizeClass));
    const auto at = [](std::size_t x, std::size_t y) { return x * kMapCells + y; };
    decodeGrid(
        b.terrainRows, b.sizeClass, wholePlane,
        [&](std::size_t x, const std::uint16_t* values) { std::copy_n(values, n, terrain + at(x, 0)); },
        [&](std::size_t x, std::size_t from) { std::fill(terrain + at(x, from), terrain + at(x + 1, 0), 0); });
    decodeGrid(
        b.objectRows, b.sizeClass, wholePlane,
        [&](std::size_t x, const std::uint16_t* values) {
            int* const objectColumn = objects + at(x, 0);
            int* const layerColumn = layers + at(x, 0);
            for (std::size_t y = 0; y < n; ++y) {
                const unsigned v = values[y];
                objectColumn[y] = int(v % kObjectsPerLayer);
                layerColumn[y] = int(std::min(v / kObjectsPerLayer, unsigned(kLargestLayer)));
            }
        },
        [&](std::size_t x, std::size_t from) {
            std::fill(objects + at(x, from), objects + at(x + 1, 0), 0);
            std::fill(layers + at(x, from), layers + at(x + 1, 0), 0);
        });
    for (int layer = 0; layer < kMapLayers; ++layer) {
        m.mapd3(map, layer, 0) = b.layerTable(layer, 0);
        m.mapd3(map, layer, 1) = b.layerTable(layer, 1);
    }
}
