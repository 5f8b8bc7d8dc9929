#include "map/map_view.h"

#include "state/main_state.h"
#include "state/shell.h"
#include "map/map_bar.h"
#include "map/overlays.h"
#include "render/buffers.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"

namespace {

constexpr int kCell = 24;          // a cell of the object and swatch sheets
constexpr int kNoLayerPicture = -1;

} // namespace

// The map view and its bar with the view's corner at (x, y) of buffer b.
void drawMapView(MAIN& m, int x, int y, int b)
{
    const int n = viewCellsAcross(m);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            fnpatu(m, c, r, x, y, b);
    fnpatuigf(m, 0, 0, n - 1, n - 1, x, y, b);
    drawMapBar(m, x, y + kViewSize, b);
    fnover2(m, true);
}

// The cell size follows the zoom: 24 pixels at zoom 0 down to 6 at zoom 3.
int viewCellSize(const MAIN& m) { return kCell / (m.mxy(6) + 1); }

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

// One view cell: outside the map the outside chip (the void on a looping map);
// inside, its terrain and object, or its layer's picture when the layer view
// hides it; in the layers screen also the swatch of its layer.
void fnpatu(MAIN& m, int column, int row, int x, int y, int buffer)
{
    const int map = m.mxy(0);
    const int mx = m.mxy(1) + column, my = m.mxy(2) + row;
    const int zoom = m.mxy(6);
    const int s = viewCellSize(m);
    const int px = x + column * s, py = y + row * s;
    const int last = 30 * m.wlg(map) + 29;

    int terrain = m.mapd2(map) - 1;
    int object = 0;
    int swatch = 0;
    if (mx >= 0 && mx <= last && my >= 0 && my <= last) {
        const int layer = m.mapd4(map, mx, my);
        const int layerPicture = m.mapd3(map, layer, 0);
        const bool hidden = m.mxy(4) != 0 && layerPicture != kNoLayerPicture && layer != m.mxy(4) - 1;
        if (hidden) {
            terrain = layerPicture;
        } else {
            terrain = m.mapd(map, mx, my);
            if (m.mxy(3) == 0)
                object = m.mapd5(map, mx, my);
        }
        if (inScreenMode(m, ScreenMode::LayersMode))
            swatch = layer;
    }

    fnpatu2(m, px, py, terrain, buffer, zoom + 1);
    const int scratch = CellScratchBuffer + zoom;
    if (object > 0)
        qzdraw(m, buffer, scratch, GFOBJBuffer, px, py, kCell * ((object - 1) % 20), kCell * ((object - 1) / 20),
               kCell, kCell);
    if (swatch > 0)
        qzdraw(m, buffer, scratch, GFiroiroBuffer, px, py, kCell * swatch, 0, kCell, kCell);
}

// Event sprites of the shown page inside a window of view cells, in event
// order, so the later of two events on one cell is on top. They ignore the
// layer view and the objects switch.
void fnpatuigf(MAIN& m, int c0, int r0, int dc, int dr, int x, int y, int buffer)
{
    if (m.mxy(5) == 0)
        return;
    const int map = m.mxy(0), page = m.mxy(5) - 1;
    const int s = viewCellSize(m);
    const int left = m.mxy(1) + c0, top = m.mxy(2) + r0;
    for (int a = 0; a <= 7; ++a) {
        for (int n = 0; n <= 199; ++n) {
            if (!m.mids(map, a, n, page))
                continue;
            const int ex = m.mida(map, a, n, 1), ey = m.mida(map, a, n, 2);
            if (ex < left || ex > left + dc || ey < top || ey > top + dr)
                continue;
            fngfnpc(m, x + s * (ex - m.mxy(1)), y + s * (ey - m.mxy(2)), m.mida(map, a, n, 0), s, buffer);
        }
    }
}
