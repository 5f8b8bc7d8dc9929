#pragma once

// What one line of the event list shows, held as data: its texts as byte
// text at their line positions, the small pictures, the banner pieces and the
// strokes, in the order they are drawn. Each control command and element type
// has a builder that returns this; the page draws from it, and the tests read
// the wording without looking at pixels.
//
// A line position (dx, dy) is the point (x0 + dx, y0 + dy + 30 × row) of the
// page's buffer; a row covers dy 10..39, its banner dx 200..399.

#include "state/byte_text.h"
#include "state/script_view.h"

#include <string>
#include <string_view>
#include <vector>

enum class PieceKind {
    Text,    // `text`, the left end of its baseline at (dx, dy)
    Sprite,  // the sprite of graphic code `value`, 24 pixels, corner at (dx, dy)
    Terrain, // terrain code `value`, 24 pixels
    Vehicle, // vehicle picture `value` (a cell of GFnorimono), white see-through
    Object,  // object sheet cell `value` (GFOBJ), white see-through
    Banner,  // the banner strip of GFevnai from sheet y `value`, `width` × 30 pixels
    Stroke,  // a one-pixel line from (dx, dy) to (width, height)
    Box,     // the outline of a `width` × `height` rectangle
};

struct LinePiece {
    PieceKind kind;
    int dx = 0;
    int dy = 0;
    std::string text;
    int value = 0;
    int width = 0;
    int height = 0;
};

// The pieces of one line, built one call a piece.
class EventLine {
public:
    // A byte text; an empty one adds nothing, since it would draw nothing.
    void text(int dx, int dy, std::string bytes);
    // A number in plain decimal.
    void number(int dx, int dy, int n);
    void sprite(int dx, int dy, int code) { add({PieceKind::Sprite, dx, dy, {}, code}); }
    void terrain(int dx, int dy, int code) { add({PieceKind::Terrain, dx, dy, {}, code}); }
    void vehicle(int dx, int dy, int cell) { add({PieceKind::Vehicle, dx, dy, {}, cell}); }
    void object(int dx, int dy, int cell) { add({PieceKind::Object, dx, dy, {}, cell}); }
    // The banner strip at sheet y `sheetY`, its left `width` pixels, at (200, 10).
    void banner(int sheetY, int width = 200) { add({PieceKind::Banner, 200, 10, {}, sheetY, width}); }
    void stroke(int dx1, int dy1, int dx2, int dy2) { add({PieceKind::Stroke, dx1, dy1, {}, 0, dx2, dy2}); }
    void box(int dx, int dy, int w, int h) { add({PieceKind::Box, dx, dy, {}, 0, w, h}); }

    const std::vector<LinePiece>& pieces() const { return pieces_; }
    // Only the texts, in drawing order.
    std::vector<LinePiece> texts() const;

private:
    void add(LinePiece p) { pieces_.push_back(std::move(p)); }
    std::vector<LinePiece> pieces_;
};

// An element line's record as its builder reads it: byte n (1-based, byte 1
// the element type; 0 past the end of a short record) and the line's own
// number on the script.
struct ElementSource {
    std::string_view record;
    int line = 0;
    int byte(int n) const { return byteAt(record, n); }
};

// A control line as its builder reads it: the parameter byte, the line's own
// number and the lines of the whole script (the bookmark command looks at the
// other lines).
struct CommandSource {
    int p = 0;
    int line = 0;
    ScriptView script;
};
