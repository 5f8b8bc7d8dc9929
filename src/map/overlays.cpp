#include "map/overlays.h"

#include "render/chip_cell.h"
#include "state/popup_kinds.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "map/map_view.h"
#include "platform/desktop.h"
#include "render/buffers.h"
#include "render/primitives.h"

#include <QRect>

#include <string>

namespace {

constexpr int kCopyPasteTool = 5;
// Cell 8 of GFnorimono is the copy icon, cell 9 the paste icon.
constexpr int kCopyIconX = 192;

bool inView(const MAIN& m, int mx, int my)
{
    const int n = viewCellsAcross(m);
    return mx >= m.mxy(1) && mx < m.mxy(1) + n && my >= m.mxy(2) && my < m.mxy(2) + n;
}

// "MAP", "X軸" and "Y軸" with the current map and the picked cell, under the
// pop-up's map.
void drawLocationLine(MAIN& m)
{
    Graphics& g = m.offg(PopupLayerBuffer);
    const int x = m.awn(0), y = m.awn(1) + 500;
    g.drawString(kntext(u8"MAP") + std::to_string(m.mxy(0)), x + 340, y);
    g.drawString(kntext(u8"X軸") + std::to_string(m.td(3)), x + 380, y);
    g.drawString(kntext(u8"Y軸") + std::to_string(m.td(4)), x + 430, y);
}

// The red frame on the picked cell, when that cell is in view.
void drawLocationMark(MAIN& m, bool composing)
{
    if (!inView(m, m.td(3), m.td(4)))
        return;
    const int cs = viewCellSize(m);
    const int px = m.awn(0) + 5 + (m.td(3) - m.mxy(1)) * cs;
    const int py = m.awn(1) + 5 + (m.td(4) - m.mxy(2)) * cs;
    if (composing) {
        knakawaku(m, px, py, cs - 1, cs - 1, PopupLayerBuffer);
        return;
    }
    knakawaku(m, px, py, cs - 1, cs - 1, ScreenBuffer);
    m.desktop.refreshCanvas(QRect(px, py, cs, cs));
}

// The copy or paste icon on the anchor cell, and the block rectangle: red, the
// size of the block to copy, in copy mode; blue, the clipboard's size, in
// paste mode. Both go into the screen buffer over the main map view.
void drawCopyPasteBlock(MAIN& m)
{
    const int cs = viewCellSize(m);
    const int ax = (m.cvd(0) - m.mxy(1)) * cs, ay = (m.cvd(1) - m.mxy(2)) * cs;
    const bool copying = m.pal(0) == 0;
    if (inView(m, m.cvd(0), m.cvd(1))) {
        const int scratch = CellScratchBuffer + m.mxy(6);
        m.offg(scratch).drawPicture(m.offp(GFnorimonoBuffer), 0, 0, cs - 1, cs - 1, kCopyIconX + kChipCell * m.pal(0),
                                    0, kChipCell, kChipCell);
        m.offg(ScreenBuffer).drawPicture(m.offp(scratch), ax, ay, cs - 1, cs - 1, 0, 0, cs - 1, cs - 1);
    }
    Graphics& overlay = m.offg(OverlayBuffer);
    overlay.setColor(255, 255, 255);
    overlay.fillRect(0, 0, kViewSize, kViewSize);
    overlay.setColor(255 - 255 * m.pal(0), 0, 255 * m.pal(0));
    const int w = copying ? m.cvd(2) + 1 : m.cvd(6) + 1;
    const int h = copying ? m.cvd(3) + 1 : m.cvd(7) + 1;
    overlay.drawRect(ax, ay, w * cs, h * cs);
    overlay.setColor(0, 0, 0);
    m.offg(ScreenBuffer).drawPicture(m.offp(OverlayBuffer), 0, 0);
}

} // namespace

// The location line and mark while a location pop-up is open; otherwise the
// copy-and-paste block while that tool is chosen on the terrain screen.
void fnover2(MAIN& m, bool composing)
{
    const int kind = m.td(1);
    if (popupPicksMapCell(m)) {
        if (composing)
            drawLocationLine(m);
        drawLocationMark(m, composing);
        return;
    }
    if (inScreenMode(m, ScreenMode::TerrainMode) && m.pal(3) == kCopyPasteTool && kind == 0) {
        drawCopyPasteBlock(m);
        if (!composing)
            m.desktop.refreshCanvas(QRect(0, 0, kViewSize, kViewSize));
    }
}
