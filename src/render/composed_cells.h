#pragma once

// The composite terrain cells of one zoom, each its base chip with its piece
// drawn over it, stacked in one column: a composite cell of the map view is
// then one opaque copy. Made on first use by the cell painter and kept while
// the terrain sheets stay as they were (a sheet's generation is never reused).

#include "render/terrain_renderer.h"

#include <QRgb>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

struct ComposedZoom {
    static constexpr int kCodes = kNoTerrainCodes - kTongariCodes;
    static constexpr int kNotMade = -1;
    static constexpr int kCannotMake = -2;

    // Where a cell's see-through piece passed through its scratch buffer: the
    // scratch buffer (0 for an opaque piece) and the piece's corner in its
    // sheet reduced by the zoom.
    struct Through {
        int scratch;
        int sheet;
        int lx;
        int ly;
    };
    static constexpr int kThroughWords = 4;
    static_assert(sizeof(Through) == kThroughWords * sizeof(QRgb));

    int size = 0;
    std::vector<int> slotOf = std::vector<int>(std::size_t(kCodes), kNotMade); // by code - kTongariCodes
    // By slot: the cell's size × size pixels, then its Through, so drawing a
    // cell reads one piece of memory.
    std::vector<QRgb> pixels;
    int used = 0;

    std::size_t slotWords() const { return std::size_t(size) * std::size_t(size) + kThroughWords; }
    const QRgb* cell(int slot) const { return pixels.data() + std::size_t(slot) * slotWords(); }
    // The record kept after a cell's size × size pixels.
    static Through throughAfter(const QRgb* cell, int size)
    {
        Through t;
        std::memcpy(&t, cell + std::size_t(size) * std::size_t(size), sizeof t);
        return t;
    }
    // Makes room for one more cell and answers where its pixels go.
    QRgb* add(const Through& t)
    {
        pixels.resize(std::size_t(used + 1) * slotWords());
        QRgb* c = pixels.data() + std::size_t(used) * slotWords();
        std::memcpy(c + std::size_t(size) * std::size_t(size), &t, sizeof t);
        ++used;
        return c;
    }

    // Forgets every cell, when the sheets changed or the column is full.
    void clear()
    {
        std::fill(slotOf.begin(), slotOf.end(), kNotMade);
        pixels.clear();
        used = 0;
    }
};
