#pragma once

// The editor in its real main window under the offscreen platform, past the
// title screen with its real picture sheets, for the pop-ups: opening a kind
// from its registers, presses and keys at offsets from the pop-up's corner,
// and the pixels of the composed frame at those offsets. Expected texts are
// drawn by the same text routine into a buffer of their own and compared
// pixel for pixel, so the checks follow the font, not a guess of its shapes.

#include "popups/popup_widgets.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "qt/main_window.h"
#include "support/test_desktop.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string_view>

inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kGrey = 0xFFEFEFEFu;
inline constexpr QRgb kRed = 0xFFFF0000u;
inline constexpr QRgb kBlack = 0xFF000000u;
// Buffer 38 holds nothing in the editor: the expected texts are drawn there.
inline constexpr int kExpectedScreen = 38;

class PopupTest : public ::testing::Test {
protected:
    PopupTest();

    // Opens `kind` at (x, y) with tail `tail` and the catalogue's size, the
    // kind's registers being set already, and composes the frame.
    void open(PopupKind kind, int x, int y, int tail);
    // Presses at offset (x, y) from the open pop-up's corner: the primary
    // button, or the secondary one for a contextual press.
    void press(int x, int y);
    void contextPress(int x, int y);
    // Return (or Enter) on the main window.
    void pressReturn();
    void pressEnter();

    // The composed frame's pixel at offset (x, y) from the pop-up's corner.
    QRgb at(int x, int y) const;
    QRgb canvasAt(int x, int y) const;
    // Whether `bytes` stands with its baseline at offset (x, y): the band of
    // its glyphs in the frame equals the text drawn alone over the box's grey
    // (at most `width` pixels of it, when given), in the colour `ink`.
    bool textAt(std::string_view bytes, int x, int y, int width = 0, QRgb ink = kBlack);
    bool textAt(std::u8string_view text, int x, int y, int width = 0, QRgb ink = kBlack);
    // Whether every pixel of `bytes`'s glyphs, drawn with its baseline at
    // offset (x, y), has the colour `ink` in the frame, whatever lies round
    // them: for texts over a picture.
    bool inkAt(std::u8string_view text, int x, int y, QRgb ink = kBlack);
    // Whether nothing but the box's grey fills the rectangle at offset (x, y).
    bool blankAt(int x, int y, int w, int h) const;
    // Whether a one-pixel outline of `colour` runs round the box (its four
    // corners and the middles of its edges).
    bool outlineAt(PopupBox box, QRgb colour = kBlack) const;
    // Whether the piece (sx, sy, w, h) of a sheet is drawn 1:1 at canvas
    // (x, y), its white showing what lies under it.
    bool sheetPieceAtCanvas(int sheet, int sx, int sy, int w, int h, int x, int y) const;
    bool sheetPieceAt(int sheet, int sx, int sy, int w, int h, int x, int y) const;

    TestWorld w;
    MAIN& m = *w.m;
    MainWindow window{m};
    // The pop-up's corner when it was opened (kept for the presses after a close).
    int cornerX = 0;
    int cornerY = 0;
};
