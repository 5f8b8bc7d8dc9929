#pragma once

// What the bodies of the chip, location and shop pop-ups share: rectangles
// relative to the pop-up's corner, read alike by a kind's drawing and by its
// presses; drawing at those offsets into the pop-up layer; the page of a
// picture sheet composed in its scratch buffer; and the checked writes into
// the records that these pop-ups edit.

#include <string>
#include <string_view>

struct MAIN;

// A rectangle relative to the open pop-up's top-left corner.
struct BodyRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // Whether the press (px, py) lands on it.
    constexpr bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The press that Return and Enter send to the open pop-up: x is 999, which
// no pop-up is wide enough to hold.
inline constexpr int kKeyPressX = 999;

// Whether a value lies in lo..hi (every index a body takes from a register,
// a record or its working copy is checked with it).
constexpr bool inSpan(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Drawing into the pop-up layer at offsets from the pop-up's corner.
void bodyText(MAIN& m, std::string_view bytes, int x, int y);
void bodyOutline(MAIN& m, BodyRect r);
// Fills the rectangle light grey, the window's own colour; black again after.
void bodyGreyOut(MAIN& m, BodyRect r);
// Copies the w × h piece at (sx, sy) of a sheet buffer unscaled to (x, y).
void bodyPiece(MAIN& m, int sheet, int sx, int sy, int w, int h, int x, int y);
// A line from (x1, y1) to (x2, y2), both ends drawn.
void bodyLine(MAIN& m, int x1, int y1, int x2, int y2);

// The "enter" box: its outline, with "enter" 10 pixels in and 15 down.
void drawEnterBox(MAIN& m, BodyRect box);
// Whether a press confirms through the box: on it, or Return and Enter.
constexpr bool confirms(BodyRect box, int x, int y) { return x == kKeyPressX || box.holds(x, y); }

// The sheet page: pieces of a sheet are laid into the 480 × 120 scratch
// buffer, cleared to see-through white first, and the whole page is then
// shown five pixels inside the pop-up's corner in one copy.
void clearSheetPage(MAIN& m);
void copyIntoSheetPage(MAIN& m, int sheet, int sx, int sy, int w, int h, int dx, int dy);
void showSheetPage(MAIN& m);

// The record with `bytes` written over it from the 1-based `position`. A
// record shorter than that is first filled up with zero bytes, the value
// every reader gives a byte past its end, so the bytes land where they
// belong and never right after a short record's last byte.
std::string writtenOver(std::string_view record, int position, std::string_view bytes);
// Whether element record `index` is one that an editor may write: a record
// of the world's pool (0..9999) that holds something.
bool editableElement(const MAIN& m, int index);
// Writes `bytes` over element record `index` from `position`; nothing when
// the record may not be written.
void writeElementBytes(MAIN& m, int index, int position, std::string_view bytes);

// The scenario item list: 200 slots, "" for an empty one.
inline constexpr int kScenarioItems = 200;
// The name held in an item record (a length byte at byte 15, then the name).
std::string itemRecordName(std::string_view record);
