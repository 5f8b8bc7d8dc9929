#include "eventlist/event_list_page.h"

#include "eventlist/command_lines.h"
#include "eventlist/element_lines.h"
#include "eventlist/event_line.h"
#include "palette/event_chips.h"
#include "palette/event_search.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"
#include "state/element_pool.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/script_view.h"

namespace {

// Where a target draws: its buffer and the page origin.
struct PageTarget {
    int buffer;
    int x0;
    int y0;
};

constexpr PageTarget kTargets[2] = {
    {ScreenBuffer, 480, kScriptPageTop}, // the script area of the main panel
    {PopupLayerBuffer, 350, 40},         // the list preview inside a pop-up
};

constexpr int kRows = kScriptPageLines;
constexpr int kRowHeight = kScriptLineHeight;
constexpr int kTypesWithBanner = 32;   // types 0..31 have their banner in GFevnai
constexpr int kIconSheetHeight = kEventChipRows * kEventChipIconSize;
constexpr int kElementIconRow = kFirstElementChip / kEventChipColumns; // element type T sits in cell 32 + T
constexpr int kMarkerScratch = CellScratchBuffer + 1; // the 12-pixel scratch buffer

// Copies icon cell (column, row) of GFEVM to (170, 10) of the line; a cell
// below the sheet (a damaged code or type) shows nothing.
void drawIcon(MAIN& m, int buffer, int x, int y, int column, int row)
{
    const int sy = kEventChipIconSize * row;
    if (sy + kEventChipIconSize > kIconSheetHeight)
        return;
    m.offg(buffer).drawPicture(m.offp(GFEVMBuffer), x + kScriptLineIconLeft, y + kScriptLinePictureTop, kEventChipIconSize,
                               kEventChipIconSize, kEventChipIconSize * column, sy, kEventChipIconSize, kEventChipIconSize);
}

// Copies the left `width` pixels of the GFevnai strip at sheet y `sheetY` to
// (200, 10) of the line.
void drawBanner(MAIN& m, int buffer, int x, int y, int sheetY, int width)
{
    m.offg(buffer).drawPicture(m.offp(GFevnaiBuffer), x + kScriptLineBannerLeft, y + kScriptLinePictureTop, width, 30,
                               0, sheetY, width, 30);
}

// Draws one piece of a line at the line whose origin is (x, y).
void drawPiece(MAIN& m, int buffer, int x, int y, const LinePiece& p)
{
    Graphics& g = m.offg(buffer);
    const int px = x + p.dx, py = y + p.dy;
    switch (p.kind) {
    case PieceKind::Text:
        g.drawString(p.text, px, py);
        break;
    case PieceKind::Sprite:
        fngfnpc(m, px, py, p.value, kChipCell, buffer);
        break;
    case PieceKind::Terrain:
        fnpatu2(m, px, py, p.value, buffer, 1);
        break;
    case PieceKind::Vehicle:
        qzdraw(m, buffer, CellScratchBuffer, GFnorimonoBuffer, px, py, kChipCell * p.value, 0, kChipCell, kChipCell);
        break;
    case PieceKind::Object:
        qzdraw(m, buffer, CellScratchBuffer, GFOBJBuffer, px, py, kChipCell * (p.value % kSheetPageColumns),
               kChipCell * (p.value / kSheetPageColumns), kChipCell, kChipCell);
        break;
    case PieceKind::Banner:
        drawBanner(m, buffer, x, y, p.value, p.width);
        break;
    case PieceKind::Stroke:
        g.drawLine(px, py, x + p.width, y + p.height);
        break;
    case PieceKind::Box:
        g.drawRect(px, py, p.width, p.height);
        break;
    }
}

// Draws a line's pieces in the order they were built.
void drawPieces(MAIN& m, int buffer, int x, int y, const EventLine& line)
{
    for (const LinePiece& p : line.pieces())
        drawPiece(m, buffer, x, y, p);
}

// One row: the number, and for a line of the script its search marker,
// icon, banner and the pieces of its command or element.
void drawRow(MAIN& m, const ScriptView& lines, const PageTarget& t, int k, int row)
{
    Graphics& g = m.offg(t.buffer);
    const int x = t.x0, y = t.y0 + kRowHeight * row;
    g.drawString(std::to_string(k), x + 152, y + 25);
    if (k < 0 || k >= lines.size())
        return;

    const ScriptLine line = lines[k];
    if (fnmauspalken2(m, line.b1, line.b2))
        qzdraw(m, t.buffer, kMarkerScratch, GFmvcBuffer, x + 400, y + 18, 174, 6, 12, 12);

    if (line.isCommand()) {
        const int c = line.b1 - kFirstControlCommand;
        drawIcon(m, t.buffer, x, y, c % kEventChipColumns, c / kEventChipColumns);
        drawPieces(m, t.buffer, x, y, commandLine(m, line.b1, line.b2, k, lines));
        return;
    }

    // An element line names its record by a base-255 pair. A reference past
    // the pool or to a free record (only in damaged data) names no element:
    // the row keeps its number alone.
    const int index = line.element();
    if (index >= m.evea.extent(0) || m.evea(index).empty())
        return;
    const std::string& record = m.evea(index);
    const int type = byteAt(record, 1);
    drawIcon(m, t.buffer, x, y, type % kEventChipColumns, kElementIconRow + type / kEventChipColumns);
    if (type < kTypesWithBanner)
        drawBanner(m, t.buffer, x, y, 30 * type, 200);
    drawPieces(m, t.buffer, x, y, elementLine(m, record, k));
}

} // namespace

// Ten rows of the page the target shows, then, in the main panel, the free
// capacity of the element pool under them.
void fnomainev(MAIN& m, const std::string& script, int target)
{
    if (target != 0 && target != 1)
        return;
    const PageTarget& t = kTargets[target];
    const int page = target == 0 ? m.pal(5) : m.td(7);
    const ScriptView lines(script);
    for (int row = 0; row < kRows; ++row)
        drawRow(m, lines, t, kRows * page + row, row);
    if (target == 0) {
        const std::string capacity = kntext(u8"残り容量") + std::to_string(freeWorldElements(m));
        m.offg(t.buffer).drawString(capacity, t.x0 + 280, t.y0 + 330);
    }
}
