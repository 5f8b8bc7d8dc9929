// The item file page: the item files of the folder "itemdb", eight a page;
// a click loads one into the catalogue items 100..199 of every kind, and the
// card shows the library item chosen in the left area.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "files/file_actions.h"
#include "files/item_library.h"
#include "items/item_record.h"
#include "panel/item_card.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/primitives.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/world_sizes.h"

#include <string>

namespace {

constexpr int kRowHeight = 20;
constexpr int kListTop = 300;

// The number of the last list page (at least page 0).
int lastPage(const MAIN& m) { return (m.pal(5) - 1) / kItemFilesPerPage; }

// Loads the file of row r (1..8) and marks the row, unless the load fails:
// then the row stays unmarked and a mark of another row stays where it was.
void loadRow(MAIN& m, int r)
{
    const int marked = m.pal(4);
    m.pal(4) = r;
    if (!ITload(m))
        m.pal(4) = marked == r ? 0 : marked;
}

// The next list page, after the last one the first.
void nextPage(MAIN& m)
{
    m.pal(4) = 0;
    m.pal(6) = m.pal(6) < lastPage(m) ? m.pal(6) + 1 : 0;
    ITset(m);
}

} // namespace

// The card of the chosen library item, the file rows with the loaded one
// marked, the next-page arrow and the page label.
void drawItemFilePage(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    fnomain2(m, fnitemN(m, kFirstLibraryItem + selectedCatalogueItem(m)), 480, 50, ScreenBuffer);
    for (int i = 0; i < kItemFilesPerPage; ++i) {
        g.drawRect(480, kListTop + kRowHeight * i, 350, kRowHeight);
        g.drawString(m.ifname(i), 490, kListTop + 15 + kRowHeight * i);
    }
    if (m.pal(4) > 0)
        knakawaku(m, 480, 280 + kRowHeight * m.pal(4), 350, 19, ScreenBuffer);
    if (m.pal(5) > kItemFilesPerPage)
        g.drawPicture(m.offp(GFiroiroBuffer), 480, 470, kChipCell, kChipCell, kRightArrowPiece.x, kRightArrowPiece.y,
                      kChipCell, kChipCell);
    g.drawString(kntext(u8"(") + std::to_string(m.pal(6) + 1) + kntext(u8"/") + std::to_string(lastPage(m) + 1) +
                     kntext(u8")"),
                 510, 485);
}

void pressItemFilePage(MAIN& m, int a, int b)
{
    if (within(a, 0, 349) && within(b, kListTop, kListTop + kItemFilesPerPage * kRowHeight - 1)) {
        const int r = (b - kListTop) / kRowHeight + 1;
        if (!m.ifname(r - 1).empty())
            loadRow(m, r);
    } else if (within(a, 0, 23) && within(b, 470, 493) && m.pal(5) > kItemFilesPerPage) {
        nextPage(m);
    }
}
