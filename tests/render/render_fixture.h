#pragma once

// A MAIN whose buffers all exist, with every sheet buffer the renderers read
// filled with a pattern of our own instead of the real artwork: each pixel's
// colour is unique across all sheets (so a test can tell exactly which sheet
// pixel landed where), and every pixel with (x + 2y) divisible by 5 is white
// (so see-through and opaque copies differ at every zoom level).

#include "support/test_desktop.h"

#include <QRect>
#include <QRgb>

#include <gtest/gtest.h>

inline constexpr QRgb kWhitePixel = 0xFFFFFFFFu;
inline constexpr QRgb kMarker = 0xFFABCDEFu;   // what a target holds before drawing
inline constexpr QRgb kVoidGrey = 0xFFEFEFEFu; // 239, 239, 239

class RenderTest : public ::testing::Test {
protected:
    RenderTest();

    // The patterned colour of pixel (x, y) of sheet buffer `sheet`.
    QRgb pattern(int sheet, int x, int y) const;
    static bool patternIsWhite(int x, int y) { return (x + 2 * y) % 5 == 0; }

    // Fills the whole of buffer n with one colour, directly.
    void fill(int n, QRgb colour);
    QRgb at(int n, int x, int y) const { return m.offp(n).pixel(x, y); }
    // The colour buffer n is drawing with, as 0xAARRGGBB.
    QRgb colourOf(int n) const { return m.offg(n).color().rgb(); }
    // Whether every pixel of `area` in buffer n still holds `colour`.
    bool allOf(int n, const QRect& area, QRgb colour) const;

    TestWorld w;
    MAIN& m = *w.m;
};
