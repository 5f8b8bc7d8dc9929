#include "map/map_view.h"

#include "files/map_blocks.h"
#include "render/chip_cell.h"
#include "state/main_state.h"
#include "state/shell.h"
#include "map/map_bar.h"
#include "map/overlays.h"
#include "render/buffers.h"
#include "render/cell_painter.h"
#include "render/row_copies.h"

#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kNoLayerPicture = -1;

// What every cell of one drawing of the view reads alike, read once.
struct ViewState {
    explicit ViewState(const MAIN& m)
        : map(m.mxy(0)), originX(m.mxy(1)), originY(m.mxy(2)), zoom(m.mxy(6)), cellSize(viewCellSize(m)),
          lastCell(mapCellsASide(m.wlg(map)) - 1), outsideCode(m.mapd2(map) - 1), layerView(m.mxy(4)),
          objectsShown(m.mxy(3) == 0), swatches(inScreenMode(m, ScreenMode::LayersMode))
    {
        // The map's planes are read straight from their first cell when the
        // map's cells lie inside them (reading wlg checked the map number).
        if (lastCell < kMapCells) {
            terrainCells = &m.mapd(map, 0, 0);
            objectCells = &m.mapd5(map, 0, 0);
        }
    }
    // The terrain and object codes of an inside cell.
    int terrainAt(const MAIN& m, int mx, int my) const
    {
        return terrainCells ? terrainCells[mx * kMapCells + my] : m.mapd(map, mx, my);
    }
    int objectAt(const MAIN& m, int mx, int my) const
    {
        return objectCells ? objectCells[mx * kMapCells + my] : m.mapd5(map, mx, my);
    }
    int map, originX, originY, zoom, cellSize, lastCell, outsideCode, layerView;
    bool objectsShown, swatches;
    const int* terrainCells = nullptr;
    const int* objectCells = nullptr;
};

// What one view cell shows: outside the map the outside chip (the void on a
// looping map); inside, its terrain and object, or its layer's picture when
// the layer view hides it; in the layers screen also the swatch of its layer.
struct CellCodes {
    int terrain;
    int object;
    int swatch;
    int slot = -1; // the terrain's composite cell made ahead, where the whole view is drawn
};

CellCodes cellCodes(const MAIN& m, const ViewState& v, int column, int row)
{
    const int mx = v.originX + column, my = v.originY + row;
    CellCodes codes{v.outsideCode, 0, 0};
    if (mx >= 0 && mx <= v.lastCell && my >= 0 && my <= v.lastCell) {
        // The layer is read only where the layer view or the swatches need it.
        const int layer = v.layerView != 0 || v.swatches ? m.mapd4(v.map, mx, my) : 0;
        const int layerPicture = v.layerView != 0 ? m.mapd3(v.map, layer, 0) : kNoLayerPicture;
        const bool hidden = layerPicture != kNoLayerPicture && layer != v.layerView - 1;
        if (hidden) {
            codes.terrain = layerPicture;
        } else {
            codes.terrain = v.terrainAt(m, mx, my);
            if (v.objectsShown)
                codes.object = v.objectAt(m, mx, my);
        }
        if (v.swatches)
            codes.swatch = layer;
    }
    return codes;
}

// The codes of the view's n × n cells, row by row into `codes`, read column
// by column as the map planes lie in memory. With neither the layer view nor
// the swatches, each column of the view is the outside chip, the map's
// codes, and the outside chip again.
void readCellCodes(const MAIN& m, const ViewState& v, int n, CellCodes* codes)
{
    if (v.layerView != 0 || v.swatches || !v.terrainCells) {
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r)
                codes[r * n + c] = cellCodes(m, v, c, r);
        return;
    }
    const CellCodes outside{v.outsideCode, 0, 0};
    const int firstRow = std::clamp(-v.originY, 0, n), endRow = std::clamp(v.lastCell + 1 - v.originY, firstRow, n);
    for (int c = 0; c < n; ++c) {
        const int mx = v.originX + c;
        CellCodes* column = codes + c;
        if (mx < 0 || mx > v.lastCell) {
            for (int r = 0; r < n; ++r)
                column[r * n] = outside;
            continue;
        }
        const int* terrain = v.terrainCells + mx * kMapCells;
        const int* objects = v.objectCells + mx * kMapCells;
        for (int r = 0; r < firstRow; ++r)
            column[r * n] = outside;
        for (int r = firstRow; r < endRow; ++r)
            column[r * n] = CellCodes{terrain[v.originY + r], v.objectsShown ? objects[v.originY + r] : 0, 0};
        for (int r = endRow; r < n; ++r)
            column[r * n] = outside;
    }
}

// Draws a view cell's codes at (px, py). Where the view took over the frame's
// background fill, a cell whose terrain leaves pixels uncovered gets that
// background first.
void paintCell(const ViewState& v, CellPainter& p, const CellPainter::Grid& objects, const CellCodes& codes,
               int px, int py, std::optional<QRgb> background)
{
    p.terrainFromSlot(codes.slot, px, py, codes.terrain, v.zoom + 1, background);
    if (codes.object > 0)
        p.gridCell(objects, (codes.object - 1) % 20, (codes.object - 1) / 20, px, py);
    if (codes.swatch > 0)
        p.gridCell(CellScratchBuffer + v.zoom, GFiroiroBuffer, codes.swatch, 0, v.zoom + 1, px, py);
}

// View cell (column, row) with the view's corner at (x, y).
void paintViewCell(const MAIN& m, const ViewState& v, CellPainter& p, const CellPainter::Grid& objects,
                   int column, int row, int x, int y, std::optional<QRgb> background)
{
    paintCell(v, p, objects, cellCodes(m, v, column, row), x + column * v.cellSize, y + row * v.cellSize,
              background);
}

// The object sheet at the view's zoom, through the cell scratch buffer of that size.
CellPainter::Grid objectGrid(const ViewState& v, CellPainter& p)
{
    return p.grid(CellScratchBuffer + v.zoom, GFOBJBuffer, v.zoom + 1);
}

// Calls f(column, row, code) for each event sprite of the shown page inside a
// window of view cells, in event order, so the later of two events on one
// cell is on top. They ignore the layer view and the objects switch.
template <class F>
void forEachSprite(const MAIN& m, const ViewState& v, int c0, int r0, int dc, int dr, F f)
{
    if (m.mxy(5) == 0)
        return;
    const int page = m.mxy(5) - 1;
    const int left = v.originX + c0, top = v.originY + r0;
    // The first event's flag and fields, read checked, then the rest
    // straight after them, each event's flags and fields in a row.
    using Flags = decltype(m.mids);
    using Fields = decltype(m.mida);
    constexpr int kEvents = Flags::extent(1) * Flags::extent(2), kPages = Flags::extent(3);
    constexpr int kFields = Fields::extent(3);
    static_assert(Fields::extent(1) * Fields::extent(2) == kEvents);
    const bool* flags = &m.mids(v.map, 0, 0, page);
    const int* fields = &m.mida(v.map, 0, 0, 0);
    for (int e = 0; e < kEvents; ++e) {
        if (!flags[e * kPages])
            continue;
        const int* event = fields + e * kFields;
        const int ex = event[1], ey = event[2];
        if (ex < left || ex > left + dc || ey < top || ey > top + dr)
            continue;
        f(ex - v.originX, ey - v.originY, event[0]);
    }
}

// Event sprites of the shown page inside a window of view cells.
void paintSprites(const MAIN& m, const ViewState& v, CellPainter& p, int c0, int r0, int dc, int dr, int x, int y)
{
    const int s = v.cellSize;
    forEachSprite(m, v, c0, r0, dc, dr,
                  [&](int column, int row, int code) { p.sprite(x + s * column, y + s * row, code, s); });
}

// The event sprites of the whole view, cell by cell: where each cell's
// sprites start in `codes` (by row-major cell, n × n + 1 entries) and their
// codes in event order; the last sprite of all in event order that draws.
struct SpritesByCell {
    std::vector<int> start;
    std::vector<int> codes;
    std::vector<int> cellOf;
    int lastCell = -1;
    int lastCode = 0;

    // Sorts the sprites of the view's n × n cells by cell, each cell's in event order.
    void gather(const MAIN& m, const ViewState& v, int n)
    {
        start.assign(std::size_t(n) * std::size_t(n) + 1, 0);
        cellOf.clear();
        codes.clear();
        lastCell = -1;
        forEachSprite(m, v, 0, 0, n - 1, n - 1, [&](int column, int row, int code) {
            cellOf.push_back(row * n + column);
            codes.push_back(code);
            ++start[std::size_t(row * n + column) + 1];
            if (CellPainter::drawsSprite(code)) {
                lastCell = row * n + column;
                lastCode = code;
            }
        });
        if (cellOf.empty())
            return;
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        // A stable counting sort keeps each cell's sprites in event order.
        std::vector<int> order(codes.size()); // the codes by cell
        std::vector<int> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < codes.size(); ++i)
            order[std::size_t(next[std::size_t(cellOf[i])]++)] = codes[i];
        codes.swap(order);
    }
};

// The whole view's cells with their sprites, as drawMapView draws them.
struct ViewBlock {
    const ViewState& v;
    CellPainter& p;
    const CellPainter::Grid& objects;
    const CellCodes* codes; // row by row
    const SpritesByCell& sprites;
    int n;
    int x;
    int y;
    std::optional<QRgb> background;
};

// Draws the view's cells row by row, each cell's sprites right after it. With
// S, the cell size, the block lies inside the target and the loop copies
// composite cells and objects of S × S pixels itself; with 0 every cell goes
// through the painter.
template <int S>
void drawCells(const ViewBlock& b)
{
    const ViewState& v = b.v;
    CellPainter& p = b.p;
    const int s = v.cellSize, zoom = v.zoom + 1;
    const CellPainter::ComposedView composed = p.composedView(zoom);
    QRgb* const origin = S != 0 ? p.targetPixels(b.x, b.y) : nullptr;
    const std::size_t stride = p.targetStride();
    for (int r = 0; r < b.n; ++r)
        for (int c = 0; c < b.n; ++c) {
            const int i = r * b.n + c;
            const CellCodes& cell = b.codes[i];
            const int px = b.x + s * c, py = b.y + s * r;
            if constexpr (S == 0) {
                paintCell(v, p, b.objects, cell, px, py, b.background);
            } else {
                QRgb* const out = origin + std::size_t(r * S) * stride + std::size_t(c * S);
                if (cell.slot >= 0 && cell.slot < composed.used) {
                    const QRgb* terrain = composed.pixels + std::size_t(cell.slot) * composed.slotWords;
                    rowcopies::copyRows<S>(out, stride, terrain, S, S);
                    p.noteComposed(terrain, S, zoom);
                } else {
                    p.terrain(px, py, cell.terrain, zoom, b.background);
                }
                if (cell.object > 0) {
                    const int column = (cell.object - 1) % 20, row = (cell.object - 1) / 20;
                    if (const QRgb* object = CellPainter::gridPixels(b.objects, column, row)) {
                        rowcopies::coverRows<S>(out, stride, object, S, S);
                        p.noteGridCell(b.objects, column, row);
                    } else {
                        p.gridCell(b.objects, column, row, px, py);
                    }
                }
                if (cell.swatch > 0)
                    p.gridCell(CellScratchBuffer + v.zoom, GFiroiroBuffer, cell.swatch, 0, zoom, px, py);
            }
            for (int k = b.sprites.start[std::size_t(i)]; k < b.sprites.start[std::size_t(i) + 1]; ++k)
                p.sprite(px, py, b.sprites.codes[std::size_t(k)], s);
        }
}

} // namespace

// The map view and its bar with the view's corner at (x, y) of buffer b. The
// cells cover the view's square, so the frame's grey fill of it is left to
// the cells that do not cover theirs.
void drawMapView(MAIN& m, int x, int y, int b)
{
    const ViewState v(m);
    const int n = viewCellsAcross(m);
    {
        // Each cell's sprites right after the cell, while its rows are at
        // hand: a sprite covers exactly its cell, so the pixels are those of
        // drawing every sprite after every cell.
        static SpritesByCell sprites; // kept, so no frame allocates them anew
        sprites.gather(m, v, n);
        const int s = v.cellSize;
        // The cells' codes are read column by column, as the map planes lie
        // in memory, and drawn row by row.
        static std::vector<CellCodes> codes;
        codes.resize(std::size_t(n) * std::size_t(n));
        readCellCodes(m, v, n, codes.data());
        CellPainter p(m, b, QRect(x, y, kViewSize, kViewSize));
        // Every terrain's composite cell is found before any is drawn, in
        // one quick pass.
        p.reserveComposed(v.zoom + 1, n * n);
        for (CellCodes& cell : codes)
            cell.slot = p.composedSlotOf(cell.terrain, v.zoom + 1);
        const CellPainter::Grid objects = objectGrid(v, p);
        const ViewBlock block{v, p, objects, codes.data(), sprites, n, x, y, p.fillColour()};
        if (!p.holds(QRect(x, y, kViewSize, kViewSize)))
            drawCells<0>(block);
        else if (s == 6)
            drawCells<6>(block);
        else if (s == 8)
            drawCells<8>(block);
        else if (s == 12)
            drawCells<12>(block);
        else if (s == kChipCell)
            drawCells<kChipCell>(block);
        else
            drawCells<0>(block);
        // The last sprite in event order again, so the scratch buffers end
        // as they would: drawing it over itself changes no pixel.
        if (sprites.lastCell >= 0)
            p.sprite(x + s * (sprites.lastCell % n), y + s * (sprites.lastCell / n), sprites.lastCode, s);
    }
    drawMapBar(m, x, y + kViewSize, b);
    fnover2(m, true);
}

// A strip of whole rows (or whole columns) of the view with its sprites, cell
// by cell along each row (or column), as fnpatu and fnpatuigf draw them.
void drawViewStrip(MAIN& m, int first, int count, bool rows, int x, int y, int b)
{
    const ViewState v(m);
    const int n = viewCellsAcross(m);
    CellPainter p(m, b);
    const CellPainter::Grid objects = objectGrid(v, p);
    for (int i = first; i < first + count; ++i)
        for (int j = 0; j < n; ++j) {
            if (rows)
                paintViewCell(m, v, p, objects, j, i, x, y, std::nullopt);
            else
                paintViewCell(m, v, p, objects, i, j, x, y, std::nullopt);
        }
    if (rows)
        paintSprites(m, v, p, 0, first, n - 1, count - 1, x, y);
    else
        paintSprites(m, v, p, first, 0, count - 1, n - 1, x, y);
}

// The cell size follows the zoom: 24 pixels at zoom 0 down to 6 at zoom 3.
int viewCellSize(const MAIN& m) { return kChipCell / (m.mxy(6) + 1); }

// The view is always 480 pixels across, so its cell count grows with the zoom.
int viewCellsAcross(const MAIN& m) { return 20 * (m.mxy(6) + 1); }

// The same bound for every map size, so a small map scrolls far past its edge.
int highestOrigin(int zoom) { return 159 - 20 * (zoom + 1); }

// The map arrays hold 150 × 150 cells whatever the map's size.
bool inMapArrays(int x, int y) { return x >= 0 && x < kMapCells && y >= 0 && y < kMapCells; }

// Chooses the left area's screen by the screen mode (the screen table). The
// special-events screen shows the map view while a location pop-up is open.
void fnomap(MAIN& m, int x, int y, int buffer)
{
    if (inScreenMode(m, ScreenMode::SpecialEventsMode) && m.td(1) > 0) {
        drawMapView(m, x, y, buffer);
        return;
    }
    if (const auto draw = screenEntry(m.td(0)).drawLeft)
        draw(m, x, y, buffer);
}

// One view cell, through a painter of its own.
void fnpatu(MAIN& m, int column, int row, int x, int y, int buffer)
{
    CellPainter p(m, buffer);
    const ViewState v(m);
    paintViewCell(m, v, p, objectGrid(v, p), column, row, x, y, std::nullopt);
}

// The event sprites of a window of view cells, through a painter of their own.
void fnpatuigf(MAIN& m, int c0, int r0, int dc, int dr, int x, int y, int buffer)
{
    CellPainter p(m, buffer);
    paintSprites(m, ViewState(m), p, c0, r0, dc, dr, x, y);
}
