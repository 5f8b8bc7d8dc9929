#include "popups/look_and_card.h"

#include "map/look_around.h"
#include "map/scenario_item_list.h"
#include "panel/item_card.h"
#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/world_sizes.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

constexpr int kSpan = 2 * kLookReach; // the window's extent past its first cell

constexpr PopupBox kEventPageButton{5, 320, 30, 30};
constexpr int kPageButtonSheetX = 250; // the map bar's event page button
constexpr int kPageButtonSheetY = 10;
constexpr PopupBox kEnter{255, 325, 50, 20};
// The marker of the centre cell in GFnorimono.
constexpr int kMarkerSheetX = 168;
constexpr int kCentre = 5 + kChipCell * kLookReach; // the centre cell's corner

} // namespace

// Cells, then the sprites of the page shown, the centre marker, the page
// button with its label and the "enter" box.
void drawLookAround(MAIN& m)
{
    if (within(m.mxy(0), 0, kMaps - 1)) {
        for (int r = 0; r <= kSpan; ++r)
            for (int k = 0; k <= kSpan; ++k)
                fnpatu3(m, k, r);
        const int c0 = m.td(2) - kLookReach, r0 = m.td(3) - kLookReach;
        fnpatuigf2(m, c0, r0, kSpan, kSpan, m.awn(0) + 5 - kChipCell * c0, m.awn(1) + 5 - kChipCell * r0);
    }
    m.offg(CellScratchBuffer)
        .drawPicture(m.offp(GFnorimonoBuffer), 0, 0, kChipCell, kChipCell, kMarkerSheetX, 0, kChipCell, kChipCell);
    m.offg(PopupLayerBuffer)
        .drawPicture(m.offp(CellScratchBuffer), m.awn(0) + kCentre, m.awn(1) + kCentre, kChipCell, kChipCell, 0, 0,
                     kChipCell, kChipCell);
    popupSheetPiece(m, GFmapSBuffer, kPageButtonSheetX, kPageButtonSheetY, kEventPageButton.w, kEventPageButton.h,
              kEventPageButton.x, kEventPageButton.y);
    popupText(m, m.mxy(5) == 0 ? kntext(u8"×") : std::to_string(m.mxy(5) - 1), 15, 345);
    drawEnterButton(m, kEnter.x, kEnter.y);
}

// "enter" closes; the page button steps the event page shown, which the
// close puts back as it was.
bool pressLookAround(MAIN& m, int x, int y)
{
    if (confirms(kEnter, x, y))
        closePopup(m);
    else if (kEventPageButton.contains(x, y))
        m.mxy(5) = kntas(m, m.mxy(5), kEventPages, 0); // 0 no page, n page n − 1
    return false;
}

// The card of the scenario item on the clicked row of the list page; a row
// outside the list or an empty slot shows an empty window.
void drawItemDetail(MAIN& m)
{
    const int n = kItemRowsPerPage * m.pal(2) + m.td(2);
    if (!within(m.td(2), 0, kItemRowsPerPage - 1) || !within(n, 0, kScenarioItems - 1) || m.mitem(n).empty())
        return;
    fnomain2(m, m.mitem(n), m.awn(0) + 5, m.awn(1) + 5, PopupLayerBuffer);
}
