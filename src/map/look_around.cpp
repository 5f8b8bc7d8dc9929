#include "map/look_around.h"

#include "files/map_blocks.h"
#include "render/chip_cell.h"
#include "state/main_state.h"
#include "render/buffers.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"
#include "state/world_sizes.h"

namespace {

// The side of the current map in cells: 30, 60, 90, 120 or 150.
int mapSide(const MAIN& m) { return mapCellsASide(m.wlg(m.mxy(0))); }

struct Centre {
    int x;
    int y;
};
Centre lookCentre(const MAIN& m) { return {m.mxy(1) + m.td(2), m.mxy(2) + m.td(3)}; }

// Carries an event's coordinate across the edge of a looping map that lies
// nearest the centre, so that it lands beside the centre in the preview.
int carryAcrossEdge(int e, int centre, int side)
{
    const int lastSix = side - 7;
    if (centre > 5) {
        if (centre > lastSix && e < 6)
            return e + side;
    } else if (e > lastSix) {
        return e - side;
    }
    return e;
}

} // namespace

// A map of size class s is 30 × (s + 1) cells a side.
bool knwhan(MAIN& m, int x, int y)
{
    const int side = mapSide(m);
    return x >= 0 && x < side && y >= 0 && y < side;
}

// Outside the map nothing is covered; inside, a cell of another layer than the
// reference one is covered when its layer has a picture.
bool knkhan(MAIN& m, int x, int y, int cx, int cy)
{
    if (!knwhan(m, x, y))
        return false;
    const int map = m.mxy(0);
    const int layer = m.mapd4(map, x, y);
    const int reference = knwhan(m, cx, cy) ? m.mapd4(map, cx, cy) : 0;
    return layer != reference && m.mapd3(map, layer, 0) >= 0;
}

// One preview cell at full size, whatever the map view's zoom or switches;
// beyond the edge of a map that does not loop, the outside chip, or layer 0's
// picture when the centre stands in another layer.
void fnpatu3(MAIN& m, int a, int b)
{
    const int map = m.mxy(0);
    const int side = mapSide(m);
    const Centre c = lookCentre(m);
    int x = c.x + a - kLookReach, y = c.y + b - kLookReach;
    if (m.mapd2(map) == 0) {
        x = (x + side) % side;
        y = (y + side) % side;
    }

    int terrain = 0, object = 0;
    if (knwhan(m, x, y)) {
        if (knkhan(m, x, y, c.x, c.y)) {
            terrain = m.mapd3(map, m.mapd4(map, x, y), 0);
        } else {
            terrain = m.mapd(map, x, y);
            object = m.mapd5(map, x, y);
        }
    } else {
        terrain = m.mapd2(map) - 1;
        if (knwhan(m, c.x, c.y) && m.mapd4(map, c.x, c.y) != 0 && m.mapd3(map, 0, 0) >= 0)
            terrain = m.mapd3(map, 0, 0);
    }

    const int px = m.awn(0) + 5 + kChipCell * a, py = m.awn(1) + 5 + kChipCell * b;
    fnpatu2(m, px, py, terrain, PopupLayerBuffer, 1);
    if (object > 0)
        qzdraw(m, PopupLayerBuffer, CellScratchBuffer, GFOBJBuffer, px, py, kChipCell * ((object - 1) % 20),
               kChipCell * ((object - 1) / 20), kChipCell, kChipCell);
}

// The preview's sprites: events on covered cells are left out, and on a
// looping map events near the far edge are carried next to the centre.
void fnpatuigf2(MAIN& m, int c0, int r0, int dc, int dr, int x, int y)
{
    if (m.mxy(5) == 0)
        return;
    const int map = m.mxy(0), page = m.mxy(5) - 1;
    const int side = mapSide(m);
    const bool loops = m.mapd2(map) == 0;
    const Centre c = lookCentre(m);
    const int left = m.mxy(1) + c0, top = m.mxy(2) + r0;
    for (int a = 0; a < kEventAreas; ++a) {
        for (int n = 0; n < kEventsPerArea; ++n) {
            if (!m.mids(map, a, n, page))
                continue;
            int ex = m.mida(map, a, n, 1), ey = m.mida(map, a, n, 2);
            if (knkhan(m, ex, ey, c.x, c.y))
                continue;
            if (loops) {
                ex = carryAcrossEdge(ex, c.x, side);
                ey = carryAcrossEdge(ey, c.y, side);
            }
            if (ex < left || ex > left + dc || ey < top || ey > top + dr)
                continue;
            fngfnpc(m, x + kChipCell * (ex - m.mxy(1)), y + kChipCell * (ey - m.mxy(2)), m.mida(map, a, n, 0),
                    kChipCell, PopupLayerBuffer);
        }
    }
}
