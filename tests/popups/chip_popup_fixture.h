#pragma once

// The chip, location and shop pop-ups in the real main window under the
// offscreen platform, past the title screen, with the sheets filled with the
// map tests' pattern (every pixel's colour unique, every fifth one white) and
// the movie sheets patterned too: a pop-up is opened from its registers, its
// presses and keys go through the canvas and the window, and its pixels are
// read from the composed frame at offsets from the pop-up's corner. Expected
// texts are drawn by the buffers' own text routine, so the checks follow the
// font, not a guess of its shapes.

#include "dialog/dialog_fixture.h"
#include "map/map_fixture.h"
#include "state/popup_kinds.h"

#include <string>
#include <string_view>

class ChipPopupTest : public MapTest {
protected:
    ChipPopupTest();

    // Opens `kind` at (x, y) with the catalogue's size over a plain grey
    // screen, its registers being set already, and composes the frame as the
    // shell does after an opener.
    void open(PopupKind kind, int x, int y, int tail = 0);
    // A press at offset (x, y) from the pop-up's corner (at opening).
    void press(int x, int y);
    void contextPress(int x, int y);
    // A stepper's press: Shift held or not, contextual or plain.
    void stepAt(int x, int y, bool shift, bool contextual);
    void pressReturn();

    // The composed frame's pixel at offset (x, y) from the pop-up's corner.
    QRgb px(int x, int y) const;
    // Whether `bytes` stands with its baseline at offset (x, y): every pixel
    // of its glyphs has the colour `ink` in the frame and nothing else has it
    // within the glyphs' bounds. A text without ink (spaces) stands where
    // nothing of that colour is on its line.
    bool textAt(std::string_view bytes, int x, int y, QRgb ink = kBlack) const;
    bool textAt(std::u8string_view text, int x, int y, QRgb ink = kBlack) const;
    // Whether the piece (sx, sy, w, h) of a sheet buffer stands 1:1 at offset
    // (x, y): its coloured pixels exactly; white ones are see-through, so they
    // show what lies under the body (`whiteSeeThrough`) or are not checked.
    bool pieceAt(int sheet, int sx, int sy, int w, int h, int x, int y, bool whiteSeeThrough) const;
    // Whether the body draws nothing in the rectangle at offset (x, y): the
    // frame shows there what it shows with the window alone.
    bool blankAt(int x, int y, int w, int h) const;
    // Whether every pixel of the rectangle at offset (x, y) has the colour.
    bool filledAt(int x, int y, int w, int h, QRgb colour) const;
    // Whether a one-pixel outline of `colour` runs round the rectangle.
    bool outlineAt(int x, int y, int w, int h, QRgb colour = kBlack) const;
    // Whether terrain code `code`, as the renderer draws it alone (white
    // see-through), stands at offset (x, y); inside its outermost ring only
    // when the cell is `framed`.
    bool terrainAt(int code, int x, int y, bool framed = false);

    // Element record 1 of the pool holds `record`; the pop-ups edit it.
    static constexpr int kElement = 1;

    int cornerX = 0;
    int cornerY = 0;
    // The frame with the open pop-up's window and no body, taken at opening.
    QImage windowAlone_;

private:
    QRgb underBody(int x, int y) const { return windowAlone_.pixel(cornerX + x, cornerY + y); }
};
