#include "popups/popup_widgets.h"

#include "eventlist/event_list_page.h"
#include "render/buffers.h"
#include "render/primitives.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <algorithm>

namespace {

// The 24 × 24 arrow pieces of GFiroiro that the pop-ups draw.
constexpr SheetPiece kPreviousPageArrowPiece = kLeftArrowPiece;
constexpr SheetPiece kNextPageArrowPiece = kRightArrowPiece;
constexpr SheetPiece kPreviewBackArrowPiece = kUpArrowPiece;
constexpr SheetPiece kPreviewOnArrowPiece = kDownArrowPiece;

// The preview's backdrop: a region of gfEVENT laid at a fixed canvas place.
constexpr int kBackdropSheetX = 150;
constexpr int kBackdropSheetY = 10;
constexpr int kBackdropWidth = 250;
constexpr int kBackdropHeight = 300;
constexpr int kBackdropCanvasX = 500;
constexpr int kBackdropCanvasY = 50;

// The drawing context of the pop-up layer.
Graphics& layer(MAIN& m) { return m.offg(PopupLayerBuffer); }

// An arrow piece of GFiroiro copied 1:1 into its box.
void drawArrow(MAIN& m, SheetPiece piece, PopupBox at)
{
    popupSheetPiece(m, GFiroiroBuffer, piece.x, piece.y, at.w, at.h, at.x, at.y);
}

} // namespace

// An outline of the box, moved to the pop-up's corner.
void popupOutline(MAIN& m, PopupBox box) { layer(m).drawRect(m.awn(0) + box.x, m.awn(1) + box.y, box.w, box.h); }

// A filled box, moved to the pop-up's corner.
void popupFill(MAIN& m, PopupBox box) { layer(m).fillRect(m.awn(0) + box.x, m.awn(1) + box.y, box.w, box.h); }

// A text by its baseline, moved to the pop-up's corner.
void popupText(MAIN& m, std::string_view bytes, int x, int y)
{
    layer(m).drawString(bytes, m.awn(0) + x, m.awn(1) + y);
}

// A sheet piece copied 1:1, moved to the pop-up's corner.
void popupSheetPiece(MAIN& m, int sheet, int sx, int sy, int w, int h, int x, int y)
{
    layer(m).drawPicture(m.offp(sheet), m.awn(0) + x, m.awn(1) + y, w, h, sx, sy, w, h);
}

// The red frame over a chosen row or tab; knakawaku takes the size minus one.
void popupSelectionMark(MAIN& m, PopupBox box)
{
    knakawaku(m, m.awn(0) + box.x, m.awn(1) + box.y, box.w - 1, box.h - 1, PopupLayerBuffer);
}

// A cell or button: its outline, then its text 5 pixels in and 15 down.
void popupButton(MAIN& m, PopupBox box, std::string_view bytes)
{
    popupOutline(m, box);
    popupText(m, bytes, box.x + 5, box.y + 15);
}

// The page counted from 1, a slash and the number of pages.
std::string pageCounter(int page, int pages) { return std::to_string(page + 1) + "/" + std::to_string(pages); }

// Previous-page and next-page arrows side by side, the counter right of them.
void drawPageWidget(MAIN& m, int y, std::string_view counter)
{
    drawArrow(m, kPreviousPageArrowPiece, previousPageArrow(y));
    drawArrow(m, kNextPageArrowPiece, nextPageArrow(y));
    popupText(m, counter, 90, y + 15);
}

// A next-page arrow alone, paging on from the last page back to the first.
void drawOneArrowPageWidget(MAIN& m, int y, std::string_view counter)
{
    drawArrow(m, kNextPageArrowPiece, onlyNextPageArrow(y));
    popupText(m, counter, 70, y + 15);
}

// The two arrows are side by side, previous first.
int pageArrowAt(int x, int y, int row)
{
    if (previousPageArrow(row).contains(x, y))
        return -1;
    if (nextPageArrow(row).contains(x, y))
        return 1;
    return 0;
}

// From the first page back to the last, from the last on to the first; a
// page out of range comes back into it.
int steppedPage(int page, int step, int pages)
{
    if (pages <= 0)
        return 0;
    return ((page + step) % pages + pages) % pages;
}

// The choice that nothing is set.
void drawDoNotSetBox(MAIN& m, int y) { popupButton(m, doNotSetBox(y), kntext(u8"設定しない")); }

// The button that confirms the pop-up; Return and Enter press it too.
void drawEnterButton(MAIN& m, int x, int y)
{
    const PopupBox box = enterButton(x, y);
    popupOutline(m, box);
    popupText(m, kntext(u8"enter"), box.x + 10, box.y + 15);
}

// The script area's backdrop under ten lines drawn by the event list renderer.
void drawPreviewLines(MAIN& m, const std::string& script)
{
    layer(m).drawPicture(m.offp(gfEVENTBuffer), kBackdropCanvasX, kBackdropCanvasY, kBackdropWidth, kBackdropHeight,
                         kBackdropSheetX, kBackdropSheetY, kBackdropWidth, kBackdropHeight);
    fnomainev(m, script, 1);
}

// The arrows follow the pop-up's corner, unlike the lines.
void drawPreviewArrows(MAIN& m)
{
    drawArrow(m, kPreviewBackArrowPiece, kPreviewBackArrow);
    drawArrow(m, kPreviewOnArrowPiece, kPreviewOnArrow);
}

// The preview pages stop at both ends rather than wrapping.
bool pressPreviewArrows(MAIN& m, int x, int y)
{
    if (kPreviewBackArrow.contains(x, y)) {
        m.td(7) = std::clamp(m.td(7) - 1, 0, kLastPreviewPage);
        return true;
    }
    if (kPreviewOnArrow.contains(x, y)) {
        m.td(7) = std::clamp(m.td(7) + 1, 0, kLastPreviewPage);
        return true;
    }
    return false;
}
