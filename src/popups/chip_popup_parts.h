#pragma once

// What the bodies of the chip, location and shop pop-ups share beyond the
// pop-up widgets: a grey-out and a line at offsets from the pop-up's corner,
// the page of a picture sheet composed in its scratch buffer, and the checked
// writes into the records that these pop-ups edit.

#include "popups/popup_widgets.h"
#include "render/chip_cell.h"

#include <string>
#include <string_view>

struct MAIN;

// Fills the rectangle light grey, the window's own colour; black again after.
void popupGreyOut(MAIN& m, PopupBox r);
// A line from (x1, y1) to (x2, y2), both ends drawn.
void popupLine(MAIN& m, int x1, int y1, int x2, int y2);
// Whether a press confirms through the "enter" box: on it, or Return and Enter.
constexpr bool confirms(PopupBox box, int x, int y) { return x == kEnterPress || box.contains(x, y); }

// The sheet page: pieces of a sheet are laid into the 480 × 120 scratch
// buffer, cleared to see-through white first, and the whole page is then
// shown five pixels inside the pop-up's corner in one copy.
void clearSheetPage(MAIN& m);
// Where the page stands in the pop-up, and the page buttons below it.
inline constexpr PopupBox kSheetPageBox{5, 5, kSheetPageWidth, kSheetPageHeight};
inline constexpr PopupBox kSheetNextPageButton{5, 130, kChipCell, kChipCell};
inline constexpr PopupBox kSheetPreviousPageButton{53, 130, kChipCell, kChipCell};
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

// The name held in an item record (a length byte at byte 15, then the name).
std::string itemRecordName(std::string_view record);
