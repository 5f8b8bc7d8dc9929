#include "render/graphic_renderer.h"

#include "render/chip_cell.h"
#include "state/main_state.h"
#include "render/buffers.h"
#include "render/cell_painter.h"

#include <iterator>

namespace {

struct GraphicClass {
    int first;
    int last;
    int sheet;
    int cells; // how many cells the sheet holds, twenty to a row
};

// The classes of graphic codes, tested in this order.
constexpr GraphicClass kGraphicClasses[] = {
    {0, 1499, GFOBJBuffer, 1280},     // objects
    {1500, 1999, GFOBJ2Buffer, 60},   // moving objects
    {2000, 5999, GFNPCdBuffer, 1460}, // moving people
    {6000, 9999, GFNPCdBuffer, 1460}, // standing people
};

static_assert(std::size(kGraphicClasses) == CellPainter::kSpriteClasses);

} // namespace

// Draws one sprite through the cell scratch buffer of its size.
void fngfnpc(MAIN& m, int x, int y, int code, int size, int n) { CellPainter(m, n).sprite(x, y, code, size); }

bool CellPainter::drawsSprite(int code)
{
    for (const GraphicClass& c : kGraphicClasses)
        if (code >= c.first && code <= c.last)
            return code - c.first < c.cells;
    return false;
}

// A code with no class, or whose cell lies past its sheet, draws nothing.
void CellPainter::sprite(int x, int y, int code, int size)
{
    if (size < 5 || size > kChipCell)
        return; // no cell scratch buffer of that size
    const int scratch = CellScratchBuffer + (kChipCell / size - 1);
    for (const GraphicClass& c : kGraphicClasses) {
        if (code < c.first || code > c.last)
            continue;
        const int cell = code - c.first;
        if (cell >= c.cells)
            return;
        if (kChipCell % size == 0) {
            // Each class's sheet is looked up once per painter and size.
            const std::size_t k = std::size_t(&c - kGraphicClasses);
            Grid& g = spriteGrids_[k];
            if (!(spriteGridMask_ >> k & 1u) || g.factor != kChipCell / size) {
                g = grid(scratch, c.sheet, kChipCell / size);
                spriteGridMask_ |= 1u << k;
            }
            gridCell(g, cell % 20, cell / 20, x, y);
        }
        else
            throughScratch(scratch, c.sheet, x, y, (cell % 20) * kChipCell, (cell / 20) * kChipCell, kChipCell,
                           kChipCell);
        return;
    }
}
