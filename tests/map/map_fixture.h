#pragma once

// The editor in its real main window under the offscreen platform, past the
// title screen, with the sheets the map view reads filled with a pattern of
// our own: every pixel's colour is unique within its sheet and across sheets,
// and every pixel with (x + 2y) divisible by 5 is white, so see-through and
// opaque copies differ at every zoom. Expected pictures come from the
// renderers themselves (fnpatu2) or straight from the patterned sheets, never
// from the look of the artwork.

#include "state/main_state.h"
#include "qt/main_window.h"
#include "support/test_desktop.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kGrey = 0xFFEFEFEFu;
inline constexpr QRgb kRed = 0xFFFF0000u;
inline constexpr QRgb kBlue = 0xFF0000FFu;
inline constexpr QRgb kBlack = 0xFF000000u;
// Buffers 37 and 38 hold nothing in the editor: the tests draw their expected
// pictures there.
inline constexpr int kExpectedCell = 37;   // 24 × 24
inline constexpr int kExpectedScreen = 38; // 880 × 650

class MapTest : public ::testing::Test {
protected:
    MapTest();

    QWidget* canvas() { return window.MAP(); }
    // A press with the primary button (or the secondary one) on the canvas.
    void click(int x, int y, Qt::KeyboardModifiers mods = {});
    void rightClick(int x, int y);
    // Presses at `from`, drags through `path` (two ticks apart) and releases.
    void drag(QPoint from, std::initializer_list<QPoint> path);

    // A whole 30-cell map of plain chips, objects and layer 0, every cell
    // different, with an outside chip (or looping when `outside` is 0).
    void paintTestMap(int map, int sizeClass, int outside);

    // What fnpatu2 draws for a terrain code at a zoom (1..4), s × s pixels.
    QImage terrainCell(int code, int zoom);
    // Lays the 24 × 24 cell at (sx, sy) of a sheet over a cell picture,
    // scaled to its size, with white see-through.
    static void overlaySheetCell(QImage& cell, const Picture& sheet, int sx, int sy);
    // The cell picture of terrain `code`, object code `object` (0 none) and
    // layer swatch `swatch` (0 none) at a zoom (1..4).
    QImage viewCell(int code, int object, int swatch, int zoom);
    // The picture of the s × s pixels at (x, y) of buffer n.
    QImage region(int n, int x, int y, int w, int h) const;
    QRgb at(int n, int x, int y) const { return m.offp(n).pixel(x, y); }
    // Whether every pixel of a rectangle of the screen buffer is the frame's grey.
    bool allGrey(const QRect& area) const;

    // The part of the screen buffer that differs from `before` and lies
    // outside every canvas refresh recorded since `firstRefresh`: empty when
    // the canvas was told about every change.
    QRect unrefreshedChange(const QImage& before, std::size_t firstRefresh) const;
    // Whether a refresh since `firstRefresh` covered the whole canvas (a
    // composed frame).
    bool frameComposedSince(std::size_t firstRefresh) const;

    TestWorld w;
    MAIN& m = *w.m;
    MainWindow window{m};
};
