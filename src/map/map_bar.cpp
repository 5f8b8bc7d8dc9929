#include "map/map_bar.h"

#include "state/popup_kinds.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/value_stepper.h"
#include "map/map_view.h"
#include "render/buffers.h"
#include "render/primitives.h"

#include <string>

namespace {

// Where the buttons sit in the bar; all span rows 10..39 and are 30 pixels
// wide, the map buttons five in a row.
constexpr int kButtonTop = 10;
constexpr int kButtonSize = 30;
constexpr int kMapButtons = 10;
constexpr int kObjectsButton = 170;
constexpr int kLayerViewButton = 210;
constexpr int kEventPageButton = 250;
constexpr int kZoomButton = 290;
constexpr int kLookToolButton = 330;
constexpr int kMarkBaseline = 35;

// The layer view and the event page shown are 0 for none, else the layer or
// page + 1.
constexpr int kLargestLayerView = kMapLayers;
constexpr int kLargestEventPage = kEventPages;
constexpr int kLargestZoom = 3;


bool onButton(int x, int left) { return x >= left && x < left + kButtonSize; }

// A mark of a stepped value: the value less one, or "×" for none.
std::string stepMark(int value) { return value != 0 ? std::to_string(value - 1) : kntext(u8"×"); }

} // namespace

// The bar's picture with the marks of the current map, the objects switch,
// the layer view, the event page, the zoom and the look tool over it.
void drawMapBar(MAIN& m, int x, int y, int buffer)
{
    Graphics& g = m.offg(buffer);
    g.drawPicture(m.offp(GFmapSBuffer), x, y);
    knakawaku(m, x + kMapButtons + kButtonSize * m.mxy(0), y + kButtonTop, kButtonSize - 1, kButtonSize - 1, buffer);
    if (m.mxy(3) == 0)
        g.drawString(kntext(u8"on"), x + 177, y + kMarkBaseline);
    else
        g.drawString(kntext(u8"off"), x + 175, y + kMarkBaseline);
    g.drawString(stepMark(m.mxy(4)), x + 220, y + kMarkBaseline);
    g.drawString(stepMark(m.mxy(5)), x + 260, y + kMarkBaseline);
    g.drawString(std::to_string(m.mxy(6) + 1), x + 305, y + kMarkBaseline);
    if (m.td(1) > 0) {
        // Inside a pop-up the look tool cannot be used: its button is covered.
        g.setColor(239, 239, 239);
        g.fillRect(x + kLookToolButton, y + kButtonTop, kButtonSize, kButtonSize);
        g.setColor(0, 0, 0);
    } else if (m.mxy(7) == 1) {
        knakawaku(m, x + kLookToolButton, y + kButtonTop, kButtonSize - 1, kButtonSize - 1, buffer);
    }
}

// Switches the view state by the button under the press; a contextual press
// steps down, Shift steps by ten, and a press between buttons does nothing.
void fnmausmap2(MAIN& m, int x, int y)
{
    if (y < kButtonTop || y >= kButtonTop + kButtonSize)
        return;
    const bool currentMapOnly =
        popupOpen(m, PopupKind::SameMapLocationPopup) || popupOpen(m, PopupKind::SameMapLocationAt6Popup);
    if (x >= kMapButtons && x < kMapButtons + kMaps * kButtonSize) {
        if (!currentMapOnly)
            m.mxy(0) = (x - kMapButtons) / kButtonSize;
    } else if (onButton(x, kObjectsButton)) {
        m.mxy(3) = m.mxy(3) == 0 ? 1 : 0;
    } else if (onButton(x, kLayerViewButton)) {
        m.mxy(4) = kntas(m, m.mxy(4), kLargestLayerView, 0);
    } else if (onButton(x, kEventPageButton)) {
        m.mxy(5) = kntas(m, m.mxy(5), kLargestEventPage, 0);
    } else if (onButton(x, kZoomButton)) {
        m.mxy(6) = kntas(m, m.mxy(6), kLargestZoom, 0);
        // Only the high end of the origin can fall out of range by zooming out.
        const int highest = highestOrigin(m.mxy(6));
        if (m.mxy(1) > highest)
            m.mxy(1) = highest;
        if (m.mxy(2) > highest)
            m.mxy(2) = highest;
    } else if (onButton(x, kLookToolButton)) {
        if (m.td(1) == 0)
            m.mxy(7) = (m.mxy(7) + 1) % 2;
    }
}
