#pragma once

// Copies of cell rows between pictures' pixel rows, the row width known when
// compiled so each row is a few inline moves.

#include "platform/picture.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rowcopies {

// Rows of W pixels.
template <int W>
inline void copyRows(QRgb* out, std::size_t outStride, const QRgb* in, std::size_t inStride, int rows)
{
    for (int j = 0; j < rows; ++j, out += outStride, in += inStride)
        std::memcpy(out, in, W * sizeof(QRgb));
}

// The covering pixels of rows of W pixels, in one pass of selects per row
// that the compiler lays out as vector masks, with no branch that depends on
// the picture (white is exactly 0xFFFFFFFF in a reduced copy).
template <int W>
inline void coverRows(QRgb* out, std::size_t outStride, const QRgb* in, std::size_t inStride, int rows)
{
    for (int j = 0; j < rows; ++j, out += outStride, in += inStride) {
        QRgb row[W];
        QRgb piece[W];
        std::memcpy(row, out, W * sizeof(QRgb));
        std::memcpy(piece, in, W * sizeof(QRgb));
        for (int i = 0; i < W; ++i) {
            const QRgb keep = piece[i] == 0xFFFFFFFFu ? 0xFFFFFFFFu : 0u;
            row[i] = (row[i] & keep) | (piece[i] & ~keep);
        }
        std::memcpy(out, row, W * sizeof(QRgb));
    }
}

// Rows of any width, a run at a time (runs null: every pixel).
inline void copyRowsOfAnyWidth(QRgb* out, std::size_t outStride, const QRgb* in, const std::uint8_t* runs,
                               std::size_t inStride, int rows, int n)
{
    for (int j = 0; j < rows; ++j, out += outStride, in += inStride) {
        if (runs) {
            copyCoveringPixels(out, in, runs, n);
            runs += inStride;
        } else {
            copyPixels(out, in, n);
        }
    }
}

// h rows of w opaque pixels.
[[gnu::always_inline]] inline void copyBlock(QRgb* out, std::size_t outStride, const QRgb* in,
                                             std::size_t inStride, int w, int h)
{
    switch (w) {
    case 6: copyRows<6>(out, outStride, in, inStride, h); break;
    case 8: copyRows<8>(out, outStride, in, inStride, h); break;
    case 12: copyRows<12>(out, outStride, in, inStride, h); break;
    case 24: copyRows<24>(out, outStride, in, inStride, h); break;
    default: copyRowsOfAnyWidth(out, outStride, in, nullptr, inStride, h, w); break;
    }
}

// The covering pixels of h rows of w pixels whose white is see-through; the
// runs are read only for a width other than the cell sizes 6, 8, 12 and 24.
[[gnu::always_inline]] inline void coverBlock(QRgb* out, std::size_t outStride, const QRgb* in,
                                              const std::uint8_t* runs, std::size_t inStride, int w, int h)
{
    switch (w) {
    case 6: coverRows<6>(out, outStride, in, inStride, h); break;
    case 8: coverRows<8>(out, outStride, in, inStride, h); break;
    case 12: coverRows<12>(out, outStride, in, inStride, h); break;
    case 24: coverRows<24>(out, outStride, in, inStride, h); break;
    default: copyRowsOfAnyWidth(out, outStride, in, runs, inStride, h, w); break;
    }
}

} // namespace rowcopies
