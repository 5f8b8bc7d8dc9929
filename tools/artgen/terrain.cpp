// The terrain sheet GFfd (400 plain chips of 24 x 24) and the pieces of the
// four composite families drawn from it: gffd2 (ナナメ), gffd3 (トンガリ),
// gffd4 (テスリ) and gffd5 (カベギワ).
//
// The chip numbers follow the built-in chip lists: the lists
// name floors and grounds as the base chips of the families, and pairs of
// wall chips: a wall face W (the vertical side of a wall) and the wall's top
// T (the same wall seen from above). The chip catalogue below puts those
// chips where the lists expect them:
//
//   row 0      grounds: grass, flowers, dirt, sand, snow, swamp, fields
//   row 1      water and the twelve shore pieces, four road grounds
//   row 2      bridges, lava, paths, hazard floors, floors 50..59
//   rows 3..5  floors (103 and 104 are stairs)
//   row 6      floors, stairs, reserved 125..132, meadow, soil, magic floors, hedge
//   rows 7..12 wall sets: face, top and decorated faces (wood, cave, ice,
//              castle, brick, sandstone, dungeon, plaster, cliff, mossy, crystal)
//   rows 13,14 roofs over house fronts, rock walls, earth and tree walls
//   row 15     trees, bushes, rocks
//   rows 16,17 tops and faces of eight coloured walls, mountains, map icons
//   row 18     snow, water, swamp and special trees
//   row 19     skies and voids, reserved 386..392, lava and metal walls
//
// Chips are drawn tileable: textures wrap at the chip's edges, so a field of
// the same chip shows no seams.

#include "common.h"
#include "sheet_painters.h"

#include "render/chip_lists.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace art {

namespace {

constexpr int S = 24; // chip size
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- chip lists

// ---------------------------------------------------------------- textures

// Value noise that repeats every 24 pixels: lattice cells of `cell` pixels
// (a divisor of 24), smoothly interpolated.
double pnoise(int x, int y, int cell, int seed)
{
    // n is the number of lattice points per 24 pixels. Taking lattice indices modulo n makes point
    // n equal to point 0, and that is what makes the noise repeat. Example with cell 6: n = 4, and
    // at x = 23 we get fx = 3.83 and x0 = 3, so the right neighbour x0 + 1 = 4 wraps to lattice
    // column 0, the same value that x = 0 starts from. A cell that does not divide 24 would leave
    // a seam.
    const int n = S / cell;
    const double fx = double(x) / cell, fy = double(y) / cell;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    // Smoothstep 3t² − 2t³ flattens the blend at the lattice points, so cell borders show no
    // creases. At x = 9 with cell 6, fx = 1.5 gives tx = 0.5, and smoothstep keeps it at 0.5.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // The double modulo keeps indices non-negative for negative coordinates too. cell is passed to
    // hash01, so each octave reads its own lattice values even under the same seed.
    auto v = [&](int i, int j) { return hash01(((i % n) + n) % n, ((j % n) + n) % n, seed, cell); };
    // Bilinear blend: a runs along the cell's top edge, b along its bottom edge, and the result
    // moves from a to b by ty.
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// Three octaves of pnoise, 0..1.
double fbm(int x, int y, int seed)
{
    // The weights 0.5, 0.3 and 0.2 add up to 1, so the sum stays in the range of a single pnoise.
    // Each octave gets its own seed offset, so the layers are not copies of each other. Cells 12,
    // 6 and 3 all divide 24, so every octave repeats with the chip.
    return 0.5 * pnoise(x, y, 12, seed) + 0.3 * pnoise(x, y, 6, seed + 7) + 0.2 * pnoise(x, y, 3, seed + 13);
}

// Maps any integer into 0..23: wrap(-1) = 23 and wrap(25) = 1. A plain v % S would give -1 for -1,
// hence the second modulo.
int wrap(int v) { return ((v % S) + S) % S; }

// Puts a pixel with wrap-around, so that features crossing an edge come
// back on the other side and the chip tiles.
void wput(QImage& c, int x, int y, QRgb col) { put(c, wrap(x), wrap(y), col); }

// Fills the chip with a colour varied by smooth noise.
void noiseFill(QImage& c, QRgb base, double amount, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // n is centred on zero, so base is the average tone. fine adds per-pixel grain at a
            // quarter of the weight. With amount 0.16 the smooth part moves the shade by up to
            // ±0.16 and the grain by up to ±0.04.
            const double n = fbm(x, y, seed) - 0.5;
            const double fine = hash01(x, y, seed, 99) - 0.5;
            put(c, x, y, shade(base, n * amount * 2 + fine * amount * 0.5));
        }
}

// Scatters n small specks of a colour, wrapping at the edges.
void specks(QImage& c, QRgb col, int n, int seed, int size = 1)
{
    // The Rng is seeded from seed alone, so two calls with the same seed place the same specks.
    // Callers that stack two layers pass different seeds, for example 81 and 82 in the night sky.
    Rng r(seed);
    for (int i = 0; i < n; ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        // size draws a size x size square whose top-left corner is the chosen point and which
        // grows right and down, wrapping at the edges.
        for (int j = 0; j < size; ++j)
            for (int k = 0; k < size; ++k)
                wput(c, x + k, y + j, col);
    }
}

// ---------------------------------------------------------------- grounds

const QRgb kGrass = rgb(92, 164, 72);

// With its defaults, grass(c, 1) is the standard grass. Chip 0, the shore land, the path chips and
// most scenery chips use that call as their ground, so they all share one texture.
void grass(QImage& c, int seed = 1, QRgb base = kGrass)
{
    noiseFill(c, base, 0.16, seed);
    // The blades use their own Rng, seeded seed * 31 + 5, so they do not follow any other pass
    // seeded from the same seed. Each of the 34 blades is a dark foot with a light or
    // base-coloured pixel one row above it.
    Rng r(seed * 31 + 5);
    const QRgb dark = shade(base, -0.28), light = shade(base, 0.22);
    for (int i = 0; i < 34; ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        wput(c, x, y, dark);
        wput(c, x, y - 1, r.chance(0.5) ? light : base);
    }
    // Ten single light pixels, drawn after the blades, scatter highlights that can land on top of
    // blade pixels.
    for (int i = 0; i < 10; ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        wput(c, x, y, light);
    }
}

void flowers(QImage& c, QRgb petal, QRgb centre, int count, int seed, QRgb base = kGrass)
{
    grass(c, seed, base);
    Rng r(seed * 7 + 3);
    for (int i = 0; i < count; ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        // The shadow pixel below and to the right is drawn first, so the petals and centre drawn
        // after it cover it wherever they overlap. The lower petal is shaded 0.2 darker than the
        // others, which gives light from above.
        wput(c, x + 1, y + 1, shade(base, -0.35));
        wput(c, x - 1, y, petal);
        wput(c, x + 1, y, petal);
        wput(c, x, y - 1, petal);
        wput(c, x, y + 1, shade(petal, -0.2));
        wput(c, x, y, centre);
    }
}

void tallGrass(QImage& c, int seed, QRgb base)
{
    // The ground is drawn 10% darker than base, so the tufts, which are drawn in base and lighter
    // tones, stand out from it.
    grass(c, seed, shade(base, -0.1));
    Rng r(seed * 11 + 1);
    const QRgb dark = shade(base, -0.4), light = shade(base, 0.25);
    for (int i = 0; i < 14; ++i) {
        // Each tuft fans out from a dark root: a middle blade straight up and two blades leaning
        // out, with the light tip two rows above the root.
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        // a tuft: three blades fanning out
        wput(c, x, y, dark);
        wput(c, x, y - 1, base);
        wput(c, x, y - 2, light);
        wput(c, x - 1, y - 1, base);
        wput(c, x - 2, y - 2, light);
        wput(c, x + 1, y - 1, base);
        wput(c, x + 2, y - 2, light);
    }
}

// noiseFill at a chosen roughness plus pebbles. Each pebble is a dark pixel, a less dark one to
// its right and a highlight above it. Ground chips, the Cave and Dirt floors and the rock wall
// tops all use this with different amounts.
void earth(QImage& c, QRgb base, double amount, int seed, int pebbles)
{
    noiseFill(c, base, amount, seed);
    Rng r(seed * 17 + 2);
    for (int i = 0; i < pebbles; ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        wput(c, x, y, shade(base, -0.3));
        wput(c, x + 1, y, shade(base, -0.2));
        wput(c, x, y - 1, shade(base, 0.25));
    }
}

void dunes(QImage& c, int seed)
{
    const QRgb base = rgb(226, 196, 128);
    noiseFill(c, base, 0.06, seed);
    for (int band = 0; band < 3; ++band)
        for (int x = 0; x < S; ++x) {
            // The three wavy ridges lie 8 rows apart. sin(2πx / 24 + band) has a period of 24 in
            // x, so each ridge meets itself at the chip edge. For band 1 at x = 0 the ridge sits
            // at row 4 + 8 + round(2 sin 1) = 14.
            const int y = 4 + band * 8 + int(std::lround(2 * std::sin(2 * kPi * x / S + band)));
            wput(c, x, y, shade(base, -0.18));
            wput(c, x, y + 1, shade(base, 0.15));
        }
}

void ice(QImage& c, QRgb base, int seed)
{
    noiseFill(c, base, 0.06, seed);
    for (int k = 0; k < 3; ++k) {
        // Streak k starts near 8k plus 0..4 from the hash and runs up and to the right as t grows,
        // 5 + k pixels long. wput wraps any part that passes an edge.
        const int off = k * 8 + int(hash(seed, k) % 5);
        for (int t = 0; t < 5 + k; ++t)
            wput(c, off + t, off * 2 - t + 3, shade(base, 0.45));
    }
    specks(c, shade(base, -0.12), 6, seed + 1);
}

void swamp(QImage& c, QRgb mud, QRgb water, int seed, bool bubbles)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double n = fbm(x, y, seed);
            // Thresholds on fbm split the chip: water above 0.55, mud below, and a dark rim band
            // from 0.53 to 0.56 that overrides both sides of the border. Example: n = 0.60 is
            // water shaded +0.03, and n = 0.54 takes the rim colour.
            QRgb col = n > 0.55 ? shade(water, (n - 0.55) * 0.6) : shade(mud, (n - 0.3) * 0.5);
            if (n > 0.53 && n < 0.56)
                col = shade(water, -0.25);
            put(c, x, y, col);
        }
    Rng r(seed);
    // Bubble chips draw 5 bubbles of three pixels each; plain chips draw 8 reeds, each a dark foot
    // with a green pixel above.
    for (int i = 0; i < (bubbles ? 5 : 8); ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        if (bubbles) {
            wput(c, x, y, shade(water, 0.5));
            wput(c, x + 1, y, shade(water, 0.2));
            wput(c, x, y + 1, shade(water, -0.3));
        } else {
            wput(c, x, y, shade(mud, -0.35));
            wput(c, x, y - 1, rgb(70, 110, 50));
        }
    }
}

void cracked(QImage& c, QRgb base, int seed)
{
    noiseFill(c, base, 0.08, seed);
    Rng r(seed);
    for (int k = 0; k < 4; ++k) {
        int x = r.range(0, S - 1), y = r.range(0, S - 1);
        for (int t = 0; t < 9; ++t) {
            wput(c, x, y, shade(base, -0.4));
            wput(c, x + 1, y + 1, shade(base, 0.15));
            // The x step is +1 when the first draw gives 0, and otherwise 0 or +1, so a crack
            // never moves left. y moves up or down one row on every step. Each of the four cracks
            // lasts nine steps and pairs a dark pixel with a light one diagonally below it.
            x += r.range(-1, 1) == 0 ? 1 : r.range(0, 1);
            y += r.range(0, 1) ? 1 : -1;
        }
    }
}

void furrows(QImage& c, QRgb soil, bool crops, int seed)
{
    noiseFill(c, soil, 0.08, seed);
    // A dark line every 4 rows with a light line under it. 24 is divisible by 4, so the stripes
    // tile vertically.
    for (int y = 0; y < S; y += 4)
        for (int x = 0; x < S; ++x) {
            put(c, x, y, shade(soil, -0.28));
            put(c, x, y + 1, shade(soil, 0.12));
        }
    // Sprouts sit on rows 2, 6, …, 22 and on every third column from 1, between the furrow lines.
    // Each sprout is a stem pixel, the pixel above it, and two leaf pixels two rows up. The leaves
    // stay within columns 0..23 without wrapping.
    if (crops)
        for (int y = 2; y < S; y += 4)
            for (int x = 1; x < S; x += 3) {
                const QRgb g = rgb(96, 168, 60);
                put(c, x, y, g);
                put(c, x, y - 1, shade(g, 0.2));
                put(c, x + 1, y - 2, shade(g, 0.3));
                put(c, x - 1, y - 2, shade(g, 0.1));
            }
}

// ---------------------------------------------------------------- water

const QRgb kWater = rgb(56, 112, 200);

void water(QImage& c, QRgb base, int seed)
{
    // The base varies by ±0.11 with fbm. The glints after it use seed + 40, so they are not placed
    // from the noise seed.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            put(c, x, y, shade(base, (fbm(x, y, seed) - 0.5) * 0.22));
    Rng r(seed + 40);
    // Each of the six glints is a light run 2 to 4 pixels long, with a darker pixel under its
    // second pixel.
    for (int i = 0; i < 6; ++i) {
        const int x = r.range(0, S - 1), y = r.range(0, S - 1);
        const int len = r.range(2, 4);
        for (int t = 0; t < len; ++t)
            wput(c, x + t, y, shade(base, 0.45));
        wput(c, x + 1, y + 1, shade(base, -0.15));
    }
}

// The edge depth of the shore pieces: how far the land reaches into the
// chip, a wave that repeats every 24 pixels so neighbouring pieces meet.
double shoreDepth(int t) { return 6.5 + 1.6 * std::sin(2 * kPi * t / S) + 0.8 * std::sin(4 * kPi * t / S + 1.0); }

// Which of the chip's pixels are land, for each shore piece kind.
// kind 0..3 edges N, S, W, E; 4..7 L-shaped corners NW, NE, SW, SE (land on
// two sides); 8..11 small corners NW, NE, SW, SE (land only in the corner).
bool shoreLand(int kind, int x, int y)
{
    // Each side is measured from its own edge. n holds when the row is inside the depth taken at
    // this column; e uses the distance from the right edge and the depth at this row. For kind 0
    // at x = 0 the depth is about 7.17, so rows 0..7 are land. Coordinates outside 0..23 are valid
    // here, because shore() asks two pixels past the edge.
    const bool n = y < shoreDepth(x), s = (S - 1 - y) < shoreDepth(x);
    const bool w = x < shoreDepth(y), e = (S - 1 - x) < shoreDepth(y);
    switch (kind) {
    case 0: return n;
    case 1: return s;
    case 2: return w;
    case 3: return e;
    // Kinds 4..7 are unions of two edges, with land wrapping round an inside corner. Kinds 8..11
    // are intersections: land only where both edges reach.
    case 4: return n || w;
    case 5: return n || e;
    case 6: return s || w;
    case 7: return s || e;
    case 8: return n && w;
    case 9: return n && e;
    case 10: return s && w;
    case 11: return s && e;
    }
    // Any kind outside 0..11 gives all water.
    return false;
}

void shore(QImage& c, int kind)
{
    // Land and sea come from the same calls as chips 0 and 20 (grass seed 1, water kWater seed
    // 20). Away from the coastline a shore piece therefore matches those plain chips pixel for
    // pixel.
    QImage land = canvas(S, S), sea = canvas(S, S);
    grass(land, 1);
    water(sea, kWater, 20);
    const QRgb sand = rgb(224, 204, 144), foam = rgb(206, 230, 246);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const bool isLand = shoreLand(kind, x, y);
            // distance to the other side, looking one and two pixels around
            bool edge1 = false, edge2 = false;
            // edge1 is set when a 4-neighbour at distance 1 lies on the other side; edge2 when one
            // does only at distance 2. Land becomes sand at distance 1 and a half blend of grass
            // and sand at distance 2. Water becomes foam at distance 1 and a 35% foam blend at
            // distance 2. When both flags are set, edge1 wins.
            for (int d = 1; d <= 2; ++d)
                for (auto [dx, dy] : std::initializer_list<std::pair<int, int>>{{d, 0}, {-d, 0}, {0, d}, {0, -d}})
                    if (shoreLand(kind, x + dx, y + dy) != isLand)
                        (d == 1 ? edge1 : edge2) = true;
            QRgb col;
            if (isLand)
                col = edge1 ? sand : edge2 ? mix(get(land, x, y), sand, 0.5) : get(land, x, y);
            else
                col = edge1 ? foam : edge2 ? mix(get(sea, x, y), foam, 0.35) : get(sea, x, y);
            put(c, x, y, col);
        }
}

// ---------------------------------------------------------------- floors

enum class Floor {
    PlanksH, PlanksV, Tiles12, Tiles8, Checker12, Checker6, Carpet, Bricks, Slab, Mosaic,
    Diamond, Tatami, Metal, Grate, Cave, Dirt, Marble, Ornament, Cobble, Hex, Herring, Stones
};

// a is the main colour. b is the second colour, grout or mortar. Patterns that use only one colour
// ignore b, and the table gives 0 there.
struct FloorSpec {
    Floor pattern;
    QRgb a;
    QRgb b;
};

void planks(QImage& c, QRgb wood, bool vertical, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // u runs along the boards and v across them, so one code path draws both directions by
            // swapping x and y. Boards are 6 pixels wide, four to a chip. Each board has one end
            // joint at u = (board * 11 + 5) % 24, which gives columns 5, 16, 3 and 14.
            const int u = vertical ? y : x, v = vertical ? x : y;
            const int board = v / 6, inBoard = v % 6;
            const int joint = (board * 11 + 5) % S;
            // Grain is a sine along the board. Its phase shifts with the board and with hash01, so
            // neighbouring boards do not line up. A per-board tone adds up to ±0.08.
            const double grain = std::sin((u + board * 7) * 0.9 + hash01(board, seed) * 6) * 0.05;
            QRgb col = shade(wood, (hash01(board, seed, 3) - 0.5) * 0.16 + grain);
            // Row 5 of each board is the dark gap between boards, and row 0 is its lit edge.
            if (inBoard == 5)
                col = shade(wood, -0.38);
            else if (inBoard == 0)
                col = shade(col, 0.12);
            // The joint is skipped on the gap row, so the gap stays one unbroken dark line.
            if (u == joint && inBoard != 5)
                col = shade(wood, -0.3);
            put(c, x, y, col);
        }
    // nail heads next to the joints
    for (int board = 0; board < 4; ++board) {
        // Nails sit two pixels past each joint, with wrap: u = 7, 18, 5 and 16 on rows v = 2, 8,
        // 14 and 20.
        const int joint = (board * 11 + 5) % S;
        const int u = wrap(joint + 2), v = board * 6 + 2;
        put(c, vertical ? v : u, vertical ? u : v, shade(wood, -0.45));
    }
}

// size must divide 24 for the tiling to hold; the callers use 12, 8 and 6. Within a tile, column
// or row 0 is grout, 1 is lit and size − 1 is shaded, checked in that order, so a tile's corner
// pixel takes grout.
void tiles(QImage& c, QRgb a, QRgb grout, int size, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int tx = x / size, ty = y / size, ix = x % size, iy = y % size;
            // Each tile gets a tone from hash01 of its index (±0.06) plus smooth variation inside
            // it (±0.04).
            QRgb col = shade(a, (hash01(tx, ty, seed) - 0.5) * 0.12 + (fbm(x, y, seed) - 0.5) * 0.08);
            if (ix == 0 || iy == 0)
                col = grout;
            else if (ix == 1 || iy == 1)
                col = shade(col, 0.14);
            else if (ix == size - 1 || iy == size - 1)
                col = shade(col, -0.12);
            put(c, x, y, col);
        }
}

void checker(QImage& c, QRgb a, QRgb b, int size)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Square parity comes from the sum of the square indices. With size 12 the chip holds
            // 2 x 2 squares; with size 6 it holds 4 x 4. The first row and column of each square
            // are lightened 0.1, which gives a faint bevel.
            const bool odd = ((x / size) + (y / size)) % 2;
            QRgb col = odd ? b : a;
            if (x % size == 0 || y % size == 0)
                col = shade(col, 0.1);
            put(c, x, y, col);
        }
}

void carpet(QImage& c, QRgb a, QRgb b, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // A one-pixel weave (±0.03 by the parity of x + y) and small per-pixel noise make the
            // pile.
            QRgb col = shade(a, ((x + y) % 2 ? 0.03 : -0.03) + (hash01(x, y, seed) - 0.5) * 0.05);
            // a repeating diamond motif
            const int dx = std::abs((x % 12) - 6), dy = std::abs((y % 12) - 6);
            // The motif repeats every 12 pixels. The sum of distances dx + dy from the point (6,
            // 6) of each 12-cell draws the diamond outline where it equals 4, and the lit centre
            // where it equals 0.
            if (dx + dy == 4)
                col = b;
            else if (dx + dy == 0)
                col = shade(b, 0.2);
            put(c, x, y, col);
        }
}

void bricksFloor(QImage& c, QRgb a, QRgb mortar, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int row = y / 6;
            // Rows are 6 high, and odd rows are shifted 6 pixels so the joints alternate. Mortar
            // columns fall at x = 0 and 12 in even rows, and at x = 6 and 18 in odd rows, where (x
            // + 6) % 12 is 0.
            const int xx = (x + (row % 2) * 6) % S;
            // Brick tone comes from hash01 of the brick index xx / 12 and the row, so every pixel
            // of one brick shares it.
            QRgb col = shade(a, (hash01(xx / 12, row, seed) - 0.5) * 0.18);
            if (y % 6 == 0 || xx % 12 == 0)
                col = mortar;
            else if (y % 6 == 1)
                col = shade(col, 0.12);
            put(c, x, y, col);
        }
}

void slab(QImage& c, QRgb a, int seed)
{
    noiseFill(c, a, 0.08, seed);
    // One slab fills the chip. Its top row and left column are dark, the next row and column lit,
    // and the bottom row and right column shaded mildly. Side by side, one slab's right edge meets
    // the next slab's dark left edge, and the pair reads as a joint.
    hline(c, 0, S - 1, 0, shade(a, -0.32));
    vline(c, 0, 0, S - 1, shade(a, -0.32));
    hline(c, 1, S - 1, 1, shade(a, 0.16));
    vline(c, 1, 1, S - 1, shade(a, 0.16));
    hline(c, 1, S - 1, S - 1, shade(a, -0.16));
    vline(c, S - 1, 1, S - 1, shade(a, -0.16));
}

void mosaic(QImage& c, QRgb a, QRgb b, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int tx = x / 4, ty = y / 4;
            // Tesserae are 4 x 4. hash01 per tessera chooses a below 0.45, the half mix below 0.8,
            // and b otherwise; a second hash shifts the tone by up to ±0.1. The first row and
            // column of each cell are grout drawn from a darkened.
            const double h = hash01(tx, ty, seed);
            QRgb col = h < 0.45 ? a : h < 0.8 ? mix(a, b, 0.5) : b;
            col = shade(col, (hash01(tx, ty, seed, 2) - 0.5) * 0.2);
            if (x % 4 == 0 || y % 4 == 0)
                col = shade(a, -0.45);
            put(c, x, y, col);
        }
}

void diamondFloor(QImage& c, QRgb a, QRgb b)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // u and v count along the two diagonals. Where either is 0 a dark line is drawn, which
            // gives a lattice of diamonds 12 pixels apart along each diagonal. v adds 12 before
            // the final modulo, so x − y below zero still lands in 0..11.
            const int u = (x + y) % 12, v = ((x - y) % 12 + 12) % 12;
            // The fill alternates by the sum of the two diagonal band indices. Adding 24 keeps x −
            // y non-negative before the division.
            QRgb col = ((x + y) / 12 + ((x - y + 24) / 12)) % 2 ? a : b;
            if (u == 0 || v == 0)
                col = shade(a, -0.35);
            put(c, x, y, col);
        }
}

void tatami(QImage& c, QRgb a, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Each mat is 12 rows. Its rows 0 and 11 take the border colour, a fine weave
            // alternates by column parity, and each row gets its own tone from hash01.
            QRgb col = shade(a, (x % 2 ? 0.04 : -0.04) + (hash01(y, seed) - 0.5) * 0.06);
            if (y % 12 == 0 || y % 12 == 11)
                col = rgb(70, 90, 60);
            put(c, x, y, col);
        }
    // The seams are staggered as in a brick bond: the upper mat's seam is at column 0 and the
    // lower mat's at column 12.
    for (int y = 0; y < S; y += 12)
        vline(c, 12 * ((y / 12) % 2), y + 1, y + 10, shade(a, -0.3));
}

void metalFloor(QImage& c, QRgb a)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Plates are 12 pixels. Each has a dark seam at 0 and a lit line at 1, and the seam
            // wins at the corner. Pixels where (x + 2y) % 7 == 0 get a faint diagonal sheen.
            QRgb col = shade(a, ((x + 2 * y) % 7 == 0) ? 0.08 : 0.0);
            if (x % 12 == 0 || y % 12 == 0)
                col = shade(a, -0.4);
            else if (x % 12 == 1 || y % 12 == 1)
                col = shade(a, 0.25);
            put(c, x, y, col);
        }
    // Rivets sit at offsets 3 and 10 in each plate (x and y = 3, 10, 15, 22). Each is a light
    // pixel with a dark pixel diagonally below it.
    for (int y = 3; y < S; y += 12)
        for (int x = 3; x < S; x += 12)
            for (auto [dx, dy] : std::initializer_list<std::pair<int, int>>{{0, 0}, {7, 0}, {0, 7}, {7, 7}}) {
                put(c, x + dx, y + dy, shade(a, 0.45));
                put(c, x + dx + 1, y + dy + 1, shade(a, -0.45));
            }
}

void grate(QImage& c, QRgb a)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            QRgb col = rgb(24, 22, 28);
            // Bars are 2 pixels out of every 6 in both directions, with the first bar pixel lit.
            // The remaining 4 x 4 of each cell is the dark hole colour.
            if (x % 6 < 2 || y % 6 < 2)
                col = (x % 6 == 0 || y % 6 == 0) ? shade(a, 0.2) : a;
            put(c, x, y, col);
        }
}

void marble(QImage& c, QRgb a, QRgb vein, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Veins follow a diagonal sine bent by fbm. Pixels near its zero crossings, where |n|
            // < 0.12, take 60% of the vein colour. The 12-pixel slab joints are drawn last, so
            // they cut across the veins.
            const double n = std::sin((x + y) * 0.26 + fbm(x, y, seed) * 7.0);
            QRgb col = shade(a, (fbm(x, y, seed + 3) - 0.5) * 0.1);
            if (std::fabs(n) < 0.12)
                col = mix(col, vein, 0.6);
            if (x % 12 == 0 || y % 12 == 0)
                col = shade(a, -0.2);
            put(c, x, y, col);
        }
}

void ornament(QImage& c, QRgb a, QRgb b)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double dx = (x % 12) - 5.5, dy = (y % 12) - 5.5;
            // Each 12-cell is centred at 5.5, 5.5. A ring of radius 4.2 ± 0.7 is drawn in b, with
            // a lit dot inside radius 1.5. Example: x = 10, y = 5 gives d ≈ 4.53, which is on the
            // ring.
            const double d = std::sqrt(dx * dx + dy * dy);
            QRgb col = a;
            if (std::fabs(d - 4.2) < 0.7)
                col = b;
            else if (d < 1.5)
                col = shade(b, 0.25);
            if (x % 12 == 0 || y % 12 == 0)
                col = shade(a, -0.3);
            put(c, x, y, col);
        }
}

void cobble(QImage& c, QRgb a, QRgb gap, int seed)
{
    // rounded stones on a 4 x 4 jittered grid of 6-pixel cells
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            put(c, x, y, gap);
    for (int gy = 0; gy < 4; ++gy)
        for (int gx = 0; gx < 4; ++gx) {
            // Stone centres are 6 apart, and odd rows are shifted by 3. In rows 1 and 3 the last
            // stone is therefore centred at x = 24, and wput wraps its right half onto the left
            // edge.
            const double cx = gx * 6 + 3 + (gy % 2) * 3, cy = gy * 6 + 3;
            const QRgb st = shade(a, (hash01(gx, gy, seed) - 0.5) * 0.22);
            for (int y = -3; y <= 3; ++y)
                for (int x = -3; x <= 3; ++x) {
                    // x² / 7.5 + y² / 6 ≤ 1 makes each stone a little wider than tall. The top
                    // rows and the upper-left side are lit and the rows below y = 1 are shaded, so
                    // light comes from the top left. Each stone's tone comes from hash01 of its
                    // grid cell.
                    const double d = (x * x) / 7.5 + (y * y) / 6.0;
                    if (d > 1.0)
                        continue;
                    QRgb col = st;
                    if (y < -1 || (x < -1 && y < 1))
                        col = shade(st, 0.18);
                    if (y > 1)
                        col = shade(st, -0.2);
                    wput(c, int(cx) + x, int(cy) + y, col);
                }
        }
}

void hexFloor(QImage& c, QRgb a, QRgb b)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int row = y / 6;
            // Courses are 6 rows and bricks 8 wide, with odd courses shifted 4. The first row of a
            // course and xx = 0 form the dark joint. Where (brick + row) % 3 == 0, the brick takes
            // colour b, which gives a diagonal run of coloured bricks.
            const int xx = (x + (row % 2) * 4) % 8;
            QRgb col = ((x + (row % 2) * 4) / 8 + row) % 3 == 0 ? b : a;
            if (y % 6 == 0 || xx == 0)
                col = shade(a, -0.35);
            put(c, x, y, col);
        }
}

void herring(QImage& c, QRgb a, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Bands run along x + y, 8 pixels wide, with a dark line where u is 0. blk alternates
            // the tone by adding the two diagonal band indices, and a hash of the band indices
            // adds ±0.05. 48 is added to keep x − y non-negative.
            const int u = (x + y) % 8, blk = ((x + y) / 8 + (x - y + 48) / 8) % 2;
            QRgb col = shade(a, blk ? 0.06 : -0.06);
            col = shade(col, (hash01((x + y) / 8, (x - y + 48) / 4, seed) - 0.5) * 0.1);
            if (u == 0)
                col = shade(a, -0.35);
            put(c, x, y, col);
        }
}

void drawFloor(QImage& c, const FloorSpec& f, int seed)
{
    // Cave and Dirt both reuse earth, with different roughness and pebble counts. Stones is tiles
    // at size 6. The Diamond, Ornament, Metal, Grate and Checker patterns take no seed, so the
    // chip number does not vary them.
    switch (f.pattern) {
    case Floor::PlanksH: planks(c, f.a, false, seed); break;
    case Floor::PlanksV: planks(c, f.a, true, seed); break;
    case Floor::Tiles12: tiles(c, f.a, f.b, 12, seed); break;
    case Floor::Tiles8: tiles(c, f.a, f.b, 8, seed); break;
    case Floor::Checker12: checker(c, f.a, f.b, 12); break;
    case Floor::Checker6: checker(c, f.a, f.b, 6); break;
    case Floor::Carpet: carpet(c, f.a, f.b, seed); break;
    case Floor::Bricks: bricksFloor(c, f.a, f.b, seed); break;
    case Floor::Slab: slab(c, f.a, seed); break;
    case Floor::Mosaic: mosaic(c, f.a, f.b, seed); break;
    case Floor::Diamond: diamondFloor(c, f.a, f.b); break;
    case Floor::Tatami: tatami(c, f.a, seed); break;
    case Floor::Metal: metalFloor(c, f.a); break;
    case Floor::Grate: grate(c, f.a); break;
    case Floor::Cave: earth(c, f.a, 0.22, seed, 10); break;
    case Floor::Dirt: earth(c, f.a, 0.12, seed, 6); break;
    case Floor::Marble: marble(c, f.a, f.b, seed); break;
    case Floor::Ornament: ornament(c, f.a, f.b); break;
    case Floor::Cobble: cobble(c, f.a, f.b, seed); break;
    case Floor::Hex: hexFloor(c, f.a, f.b); break;
    case Floor::Herring: herring(c, f.a, seed); break;
    case Floor::Stones: tiles(c, f.a, f.b, 6, seed); break;
    }
}

// The floors by chip number; the base chips of the families are among them.
bool floorSpec(int n, FloorSpec& f)
{
    using F = Floor;
    // grout and darkGrout are read only when the static table is built on the first call.
    const QRgb grout = rgb(96, 92, 88), darkGrout = rgb(48, 44, 52);
    struct Entry { int n; FloorSpec f; };
    // The table is keyed by chip number and searched in order. A missing number returns false and
    // leaves f untouched, and drawChip reads that as "not a floor". If a number were listed twice,
    // its first entry would win.
    static const Entry table[] = {
        {32, {F::Slab, rgb(168, 164, 156), 0}},
        {34, {F::Dirt, rgb(168, 128, 84), 0}},
        {37, {F::Cobble, rgb(150, 146, 140), rgb(92, 86, 80)}},
        {38, {F::Bricks, rgb(176, 96, 72), rgb(120, 100, 90)}},
        {42, {F::PlanksV, rgb(160, 116, 70), 0}},
        {44, {F::Tiles12, rgb(176, 172, 164), grout}},
        {50, {F::PlanksH, rgb(196, 150, 96), 0}},
        {51, {F::PlanksH, rgb(128, 84, 52), 0}},
        {52, {F::Tiles12, rgb(150, 150, 156), grout}},
        {53, {F::Marble, rgb(226, 222, 214), rgb(160, 160, 176)}},
        {54, {F::Checker12, rgb(226, 222, 210), rgb(60, 60, 70)}},
        {55, {F::Carpet, rgb(178, 40, 48), rgb(232, 188, 80)}},
        {56, {F::Carpet, rgb(48, 70, 160), rgb(220, 200, 120)}},
        {57, {F::Carpet, rgb(44, 120, 70), rgb(220, 200, 120)}},
        {58, {F::Tatami, rgb(196, 190, 120), 0}},
        {59, {F::Bricks, rgb(160, 80, 60), rgb(110, 96, 86)}},
        {60, {F::Cave, rgb(120, 106, 92), 0}},
        {61, {F::Cave, rgb(76, 68, 66), 0}},
        {62, {F::Tiles8, rgb(112, 108, 104), darkGrout}},
        {63, {F::Tiles8, rgb(70, 68, 78), rgb(30, 28, 34)}},
        {64, {F::Dirt, rgb(214, 190, 136), 0}},
        {65, {F::Mosaic, rgb(200, 180, 140), rgb(80, 130, 170)}},
        {66, {F::Metal, rgb(136, 144, 152), 0}},
        {67, {F::Grate, rgb(110, 116, 124), 0}},
        {68, {F::Diamond, rgb(170, 130, 210), rgb(120, 80, 170)}},
        {69, {F::Tiles12, rgb(190, 222, 240), rgb(140, 180, 210)}},
        {70, {F::Slab, rgb(156, 150, 140), 0}},
        {71, {F::Tiles12, rgb(110, 130, 170), rgb(60, 70, 100)}},
        {72, {F::Ornament, rgb(196, 186, 160), rgb(170, 130, 60)}},
        {73, {F::Tiles12, rgb(220, 180, 70), rgb(150, 110, 30)}},
        {74, {F::Tiles8, rgb(140, 96, 160), rgb(80, 50, 96)}},
        {75, {F::Tiles8, rgb(96, 150, 110), rgb(50, 90, 60)}},
        {76, {F::Hex, rgb(170, 160, 140), rgb(140, 128, 110)}},
        {77, {F::Herring, rgb(170, 120, 70), 0}},
        {78, {F::Tatami, rgb(206, 178, 110), 0}},
        {79, {F::Dirt, rgb(140, 104, 72), 0}},
        {80, {F::Carpet, rgb(120, 40, 110), rgb(230, 190, 90)}},
        {81, {F::Carpet, rgb(150, 120, 60), rgb(96, 60, 30)}},
        {82, {F::Checker6, rgb(200, 60, 60), rgb(230, 220, 200)}},
        {83, {F::Checker6, rgb(60, 90, 170), rgb(220, 220, 230)}},
        {84, {F::Checker12, rgb(170, 140, 90), rgb(120, 90, 50)}},
        {85, {F::PlanksV, rgb(196, 150, 96), 0}},
        {86, {F::PlanksV, rgb(128, 84, 52), 0}},
        {87, {F::PlanksH, rgb(150, 146, 140), 0}},
        {88, {F::PlanksH, rgb(170, 90, 60), 0}},
        {89, {F::Tiles12, rgb(206, 196, 170), grout}},
        {90, {F::Tiles12, rgb(120, 100, 80), darkGrout}},
        {91, {F::Tiles8, rgb(200, 120, 80), rgb(130, 80, 60)}},
        {92, {F::Tiles8, rgb(226, 226, 220), rgb(150, 160, 170)}},
        {93, {F::Marble, rgb(60, 60, 70), rgb(160, 160, 180)}},
        {94, {F::Marble, rgb(220, 196, 196), rgb(170, 120, 130)}},
        {95, {F::Marble, rgb(190, 220, 200), rgb(110, 160, 130)}},
        {96, {F::Mosaic, rgb(120, 160, 200), rgb(230, 220, 180)}},
        {97, {F::Mosaic, rgb(200, 100, 90), rgb(230, 210, 150)}},
        {98, {F::Diamond, rgb(220, 210, 190), rgb(190, 170, 140)}},
        {99, {F::Diamond, rgb(90, 90, 100), rgb(60, 60, 70)}},
        {100, {F::Ornament, rgb(120, 50, 50), rgb(220, 180, 90)}},
        {101, {F::Ornament, rgb(40, 60, 110), rgb(200, 200, 220)}},
        {102, {F::Slab, rgb(120, 116, 110), 0}},
        {105, {F::Slab, rgb(200, 190, 160), 0}},
        {106, {F::Slab, rgb(90, 96, 110), 0}},
        {107, {F::Cobble, rgb(130, 120, 110), rgb(70, 64, 60)}},
        {108, {F::Cobble, rgb(190, 170, 130), rgb(120, 100, 80)}},
        {109, {F::Hex, rgb(120, 150, 170), rgb(90, 120, 140)}},
        {110, {F::Herring, rgb(150, 96, 60), 0}},
        {111, {F::Herring, rgb(190, 160, 120), 0}},
        {112, {F::Stones, rgb(150, 140, 130), rgb(100, 90, 84)}},
        {113, {F::Stones, rgb(110, 120, 90), rgb(70, 80, 60)}},
        {114, {F::Metal, rgb(170, 150, 100), 0}},
        {115, {F::Grate, rgb(150, 120, 70), 0}},
        {116, {F::Carpet, rgb(40, 40, 60), rgb(170, 140, 220)}},
        {117, {F::Carpet, rgb(200, 170, 110), rgb(140, 60, 50)}},
        {118, {F::Cave, rgb(150, 120, 150), 0}},
        {119, {F::Cave, rgb(90, 110, 130), 0}},
        {120, {F::Tiles12, rgb(100, 70, 50), rgb(60, 40, 30)}},
        {121, {F::Bricks, rgb(140, 140, 150), rgb(90, 90, 96)}},
        {122, {F::Bricks, rgb(210, 190, 140), rgb(150, 130, 100)}},
        {133, {F::Dirt, rgb(116, 172, 80), 0}},
        {134, {F::Dirt, rgb(96, 72, 56), 0}},
        {308, {F::Dirt, rgb(104, 156, 76), 0}},
        {312, {F::Dirt, rgb(190, 160, 110), 0}},
        {328, {F::Cave, rgb(140, 136, 128), 0}},
    };
    for (const Entry& e : table)
        if (e.n == n) {
            f = e.f;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- walls

enum class Face { Bricks, Blocks, Logs, Plaster, Rock, Ice, Crystal, Hedge, Metal, LavaRock, Earth, Trees, Pillar };

// The material of a wall set. face picks the face painter and, in drawTop, also the style of the
// top.
struct Material {
    Face face;
    QRgb main;   // the face's colour
    QRgb top;    // the colour of the wall's top, seen from above
    QRgb mortar; // joints and cracks
};

void faceBricks(QImage& c, const Material& m, int seed, int rowH, int brickW)
{
    // Courses are rowH high and bricks brickW wide, with alternate courses shifted half a brick.
    // The last row and column of each brick are mortar, row 0 is lit and row rowH − 2 is shaded.
    // Bricks (6 rows) give four courses per chip and Blocks (8 rows) three, so both tile
    // vertically.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int row = y / rowH;
            const int xx = (x + (row % 2) * (brickW / 2)) % S;
            QRgb col = shade(m.main, (hash01(xx / brickW, row, seed) - 0.5) * 0.2 + (fbm(x, y, seed) - 0.5) * 0.1);
            const int iy = y % rowH, ix = xx % brickW;
            if (iy == rowH - 1 || ix == brickW - 1)
                col = m.mortar;
            else if (iy == 0)
                col = shade(col, 0.14);
            else if (iy == rowH - 2)
                col = shade(col, -0.12);
            put(c, x, y, col);
        }
}

void faceRock(QImage& c, const Material& m, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double n = fbm(x, y, seed);
            // horizontal strata with noise-bent lines
            const double strata = std::sin((y + n * 9) * 0.75);
            QRgb col = shade(m.main, (n - 0.5) * 0.5 + strata * 0.06);
            if (std::fabs(strata) > 0.96)
                col = shade(m.main, -0.35);
            put(c, x, y, col);
        }
    // Three cracks run six pixels down from random points, drifting sideways by −1..1 each step,
    // each with a lit pixel to its right.
    Rng r(seed);
    for (int k = 0; k < 3; ++k) {
        int x = r.range(0, S - 1), y = r.range(0, S - 1);
        for (int t = 0; t < 6; ++t) {
            wput(c, x, y, m.mortar);
            wput(c, x + 1, y, shade(m.main, 0.2));
            y += 1;
            x += r.range(-1, 1);
        }
    }
}

void faceLogs(QImage& c, const Material& m, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int iy = y % 6;
            // Logs are 6 rows. round = sin((iy + 0.5) / 6 · π) is about 0.97 in the middle rows
            // and 0.26 at the edges. With the 0.7 offset the middle is lit by about 0.13 and the
            // edges shaded by about 0.22. seed shifts a faint grain along the log.
            const double round = std::sin((iy + 0.5) / 6.0 * kPi);
            QRgb col = shade(m.main, (round - 0.7) * 0.5 + std::sin(x * 0.8 + (y / 6) * 2.0 + seed) * 0.04);
            if (iy == 5)
                col = m.mortar;
            put(c, x, y, col);
        }
}

void facePlaster(QImage& c, const Material& m, int seed)
{
    noiseFill(c, m.main, 0.05, seed);
    // a dark skirting band at the foot, tileable vertically as a pattern of
    // two boards per chip
    for (int x = 0; x < S; ++x) {
        // The plaster is smooth noise with two full-width lines: a lighter one at row 0 and a
        // darker one at row 12.
        put(c, x, 0, shade(m.main, 0.08));
        put(c, x, 12, shade(m.main, -0.08));
    }
}

void faceIce(QImage& c, const Material& m, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Vertical streaks come from a sine of x bent by pnoise. Every 8th column is a darker
            // seam.
            const double streak = std::sin(x * 0.9 + pnoise(x, y, 6, seed) * 4);
            QRgb col = shade(m.main, streak * 0.1 + (fbm(x, y, seed) - 0.5) * 0.18);
            if (x % 8 == 0)
                col = shade(m.main, -0.18);
            put(c, x, y, col);
        }
    // Four bright vertical glints are drawn, each at a hash-chosen column and running from a
    // hash-chosen row in 0..11 to five rows below it.
    for (int k = 0; k < 4; ++k)
        vline(c, int(hash(seed, k) % 24), int(hash(k, seed) % 12), int(hash(k, seed) % 12) + 5, shade(m.main, 0.5));
}

void faceCrystal(QImage& c, const Material& m, int seed)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Facets are 8 x 8, and each band of 8 rows is shifted 4 columns further than the band
            // above. The left half of a facet is lit, the right half shaded, and its top two rows
            // brighter. The last row and first column of each facet take the mortar colour.
            // Example: y = 10 is band 1, so x = 4 gives fx = 0, a facet edge.
            const int fx = (x + (y / 8) * 4) % 8;
            const double facet = (fx < 4 ? 0.18 : -0.12) + ((y % 8) < 2 ? 0.2 : 0.0);
            QRgb col = shade(m.main, facet + (hash01((x + (y / 8) * 4) / 8, y / 8, seed) - 0.5) * 0.2);
            if (y % 8 == 7 || fx == 0)
                col = m.mortar;
            put(c, x, y, col);
        }
}

void faceHedge(QImage& c, const Material& m, int seed)
{
    // dense clumps of leaves: dark gaps, round clumps lit from the top left
    noiseFill(c, shade(m.main, -0.45), 0.1, seed);
    Rng r(seed);
    for (int i = 0; i < 22; ++i) {
        const int cx = r.range(0, S - 1), cy = r.range(0, S - 1);
        const QRgb leaf = shade(m.main, r.real() * 0.2 - 0.1);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                // dx² + dy² ≤ 5 gives a round clump of 21 pixels. Pixels where dx + dy ≤ −2 (upper
                // left) are lit and those where it is ≥ 2 are shaded. The 22 clumps wrap at the
                // edges over a background darkened 0.45.
                if (dx * dx + dy * dy > 5)
                    continue;
                QRgb col = leaf;
                if (dx + dy <= -2)
                    col = shade(leaf, 0.28);
                else if (dx + dy >= 2)
                    col = shade(leaf, -0.25);
                wput(c, cx + dx, cy + dy, col);
            }
    }
}

void faceMetal(QImage& c, const Material& m)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            QRgb col = shade(m.main, (x % 12) < 6 ? 0.04 : -0.04);
            if (y % 12 == 11 || x % 12 == 11)
                col = m.mortar;
            // The row-0 highlight is tested after the mortar test, so at column 11 of row 0 the
            // highlight wins. The left and right halves of each 12-pixel panel differ by ±0.04,
            // and rivets sit at offsets 2 and 9.
            if (y % 12 == 0)
                col = shade(m.main, 0.25);
            put(c, x, y, col);
        }
    for (int y = 2; y < S; y += 12)
        for (int x = 2; x < S; x += 12) {
            put(c, x, y, shade(m.main, 0.5));
            put(c, x + 7, y, shade(m.main, 0.5));
            put(c, x, y + 7, shade(m.main, 0.5));
            put(c, x + 7, y + 7, shade(m.main, 0.5));
        }
}

void faceLavaRock(QImage& c, const Material& m, int seed)
{
    faceRock(c, m, seed);
    // The rock face is drawn first, then three glowing seams. Each seam runs 8 pixels to the
    // right, moves up or down a row at random, and has a deeper red pixel beneath each bright one.
    // seed + 3 keeps them off faceRock's crack positions.
    Rng r(seed + 3);
    for (int k = 0; k < 3; ++k) {
        int x = r.range(0, S - 1), y = r.range(0, S - 1);
        for (int t = 0; t < 8; ++t) {
            wput(c, x, y, rgb(250, 120, 30));
            wput(c, x, y + 1, rgb(180, 40, 20));
            x += 1;
            y += r.range(-1, 1);
        }
    }
}

void faceEarth(QImage& c, const Material& m, int seed)
{
    faceRock(c, m, seed);
    Rng r(seed + 9);
    for (int k = 0; k < 4; ++k) {
        int x = r.range(0, S - 1), y = r.range(0, S - 1);
        for (int t = 0; t < 7; ++t) {
            wput(c, x, y, rgb(150, 110, 70));
            // range(0, 1) * 2 − 1 is −1 or +1, so each of the four 7-pixel roots steps one column
            // left or right on every row as it goes down.
            x += r.range(0, 1) * 2 - 1;
            y += 1;
        }
    }
}

void faceTrees(QImage& c, const Material& m, int seed)
{
    // a wall of tree trunks under a dark canopy
    noiseFill(c, rgb(36, 70, 40), 0.15, seed);
    for (int k = 0; k < 3; ++k) {
        // Trunks 5 wide start at x = 2, 10 and 18 and cover the full height over the canopy
        // colour. The first column is lit and the last shaded. A bark mark sits on the middle
        // column where (y + 5k) % 7 == 0, offset for each trunk so the marks do not line up.
        const int x0 = k * 8 + 2;
        for (int y = 0; y < S; ++y)
            for (int x = x0; x < x0 + 5; ++x) {
                QRgb col = shade(m.main, x == x0 ? 0.2 : x == x0 + 4 ? -0.3 : 0.0);
                if ((y + k * 5) % 7 == 0 && x == x0 + 2)
                    col = shade(m.main, -0.35);
                put(c, x, y, col);
            }
    }
}

void facePillar(QImage& c, const Material& m, int seed)
{
    noiseFill(c, shade(m.main, -0.35), 0.05, seed);
    for (int y = 0; y < S; ++y)
        for (int x = 4; x < 20; ++x) {
            // The shaft spans x 4..19. t runs from 0 to 1 across it, and the brightness 0.3 −
            // 0.9|t − 0.35| peaks left of centre: −0.015 at x = 4, about 0.285 at x = 9 and −0.285
            // at x = 19. Every 4th column from 4 is darker, which draws flutes.
            const double t = (x - 4) / 15.0;
            QRgb col = shade(m.main, 0.3 - std::fabs(t - 0.35) * 0.9);
            if ((x - 4) % 4 == 0)
                col = shade(col, -0.15);
            put(c, x, y, col);
        }
}

void drawFace(QImage& c, const Material& m, int seed)
{
    // Bricks and Blocks share faceBricks with 6- and 8-row courses. Metal ignores the seed.
    switch (m.face) {
    case Face::Bricks: faceBricks(c, m, seed, 6, 12); break;
    case Face::Blocks: faceBricks(c, m, seed, 8, 12); break;
    case Face::Logs: faceLogs(c, m, seed); break;
    case Face::Plaster: facePlaster(c, m, seed); break;
    case Face::Rock: faceRock(c, m, seed); break;
    case Face::Ice: faceIce(c, m, seed); break;
    case Face::Crystal: faceCrystal(c, m, seed); break;
    case Face::Hedge: faceHedge(c, m, seed); break;
    case Face::Metal: faceMetal(c, m); break;
    case Face::LavaRock: faceLavaRock(c, m, seed); break;
    case Face::Earth: faceEarth(c, m, seed); break;
    case Face::Trees: faceTrees(c, m, seed); break;
    case Face::Pillar: facePillar(c, m, seed); break;
    }
}

// The top of a wall, seen from above: a flat, lighter surface that tiles.
void drawTop(QImage& c, const Material& m, int seed)
{
    // Each face kind draws a matching top. Hedges get a hedge from above, logs get planks, earth
    // and tree walls get grass, rock and lava walls get earth, ice gets ice and metal gets a metal
    // floor. Bricks, Blocks, Plaster and Pillar fall to the default stone squares. All of them use
    // m.top as the colour.
    switch (m.face) {
    case Face::Hedge:
        // The hedge top passes a material whose main colour is m.top lightened 0.05, and seed + 1,
        // so its clumps differ from the face's.
        faceHedge(c, Material{Face::Hedge, shade(m.top, 0.05), m.top, m.mortar}, seed + 1);
        break;
    case Face::Logs:
        planks(c, m.top, false, seed);
        break;
    case Face::Earth:
    case Face::Trees:
        grass(c, seed + 4, m.top);
        break;
    case Face::Rock:
    case Face::LavaRock:
        earth(c, m.top, 0.2, seed + 5, 8);
        break;
    case Face::Crystal:
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                // Crystal tops use diagonal bands. The first half of each 12-pixel band along x +
                // y is lit, and lines where u or v is 0 outline diamonds 12 apart.
                const int u = (x + y) % 12, v = ((x - y) % 12 + 12) % 12;
                QRgb col = shade(m.top, u < 6 ? 0.1 : -0.05);
                if (u == 0 || v == 0)
                    col = shade(m.top, -0.25);
                put(c, x, y, col);
            }
        break;
    case Face::Ice:
        ice(c, m.top, seed + 6);
        break;
    case Face::Metal:
        metalFloor(c, m.top);
        break;
    default:
        // large square stones with soft joints
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                // Two 12-pixel stones on each side. Each stone gets a hash tone (±0.04) plus fbm
                // (±0.06). The joint at 0 is darker, with a lit line at 1.
                QRgb col = shade(m.top, (fbm(x, y, seed + 8) - 0.5) * 0.12 + (hash01(x / 12, y / 12, seed) - 0.5) * 0.08);
                if (x % 12 == 0 || y % 12 == 0)
                    col = shade(m.top, -0.14);
                else if (x % 12 == 1 || y % 12 == 1)
                    col = shade(m.top, 0.08);
                put(c, x, y, col);
            }
        break;
    }
}

// Decorations laid on a wall face.
enum class Deco { None, Window, Door, DoorOpen, Torch, Banner, Crack, Ivy, Bars, Chains, Skull, Vent, Sign, Arch,
                  Shelf, Picture, Clock, Curtain, Stalactite, Crystals, Ore, Beams, Moss, Niche, Glyph, Lantern };

void decorate(QImage& c, Deco d, const Material& m, int seed)
{
    // Decorations paint with fixed coordinates over a face that is already drawn. frameCol is the
    // face colour darkened 0.45, so frames match each wall. Some cases share code: Curtain is a
    // window plus drapes, Arch is an open door with filled corners, Lantern uses the torch
    // bracket, and Moss uses Ivy's strand loop.
    const QRgb frameCol = shade(m.main, -0.45);
    switch (d) {
    case Deco::None:
        break;
    case Deco::Window:
    case Deco::Curtain:
        // The window is a 12 x 12 frame around the glass. The upper-left pane is lit, a cross of
        // frame bars divides it, and a lit sill runs at row 17.
        fill(c, 6, 5, 12, 12, frameCol);
        fill(c, 7, 6, 10, 10, rgb(70, 110, 170));
        fill(c, 7, 6, 4, 4, rgb(150, 190, 230));
        vline(c, 11, 6, 15, frameCol);
        hline(c, 7, 16, 10, frameCol);
        hline(c, 5, 18, 17, shade(m.main, 0.3));
        // The curtains are drawn after the glass, so they cover its sides.
        if (d == Deco::Curtain) {
            fill(c, 7, 6, 3, 10, rgb(180, 50, 60));
            fill(c, 14, 6, 3, 10, rgb(180, 50, 60));
            vline(c, 9, 6, 15, rgb(120, 30, 40));
            vline(c, 14, 6, 15, rgb(120, 30, 40));
        }
        break;
    case Deco::Door: {
        const QRgb wood = rgb(132, 84, 44);
        // A planked door in a frame from row 3 to the bottom edge, with grooves every 3 columns,
        // two crossbars and a two-pixel handle.
        fill(c, 5, 3, 14, 21, frameCol);
        fill(c, 6, 4, 12, 20, wood);
        for (int x = 6; x < 18; x += 3)
            vline(c, x, 4, 23, shade(wood, -0.25));
        hline(c, 6, 17, 8, shade(wood, -0.35));
        hline(c, 6, 17, 18, shade(wood, -0.35));
        put(c, 15, 13, rgb(230, 200, 80));
        put(c, 15, 14, rgb(160, 120, 40));
        break;
    }
    case Deco::DoorOpen:
    case Deco::Arch:
        fill(c, 5, 3, 14, 21, frameCol);
        fill(c, 6, 4, 12, 20, rgb(20, 16, 22));
        // The Arch sets frame-coloured pixels in the opening's top corners, so it looks rounded.
        // Both cases then draw a floor strip over the bottom 4 rows.
        if (d == Deco::Arch) {
            put(c, 6, 4, frameCol);
            put(c, 17, 4, frameCol);
            put(c, 6, 5, frameCol);
            put(c, 17, 5, frameCol);
            put(c, 7, 4, frameCol);
            put(c, 16, 4, frameCol);
        }
        fill(c, 6, 20, 12, 4, rgb(40, 34, 36));
        break;
    case Deco::Torch:
    case Deco::Lantern:
        // Both share a post and a crossbar. The torch adds a flame of two discs and a tip; the
        // lantern adds a dark box with a lit window.
        fill(c, 11, 12, 2, 7, rgb(90, 60, 40));
        hline(c, 9, 14, 12, rgb(60, 60, 70));
        if (d == Deco::Torch) {
            disc(c, 11.5, 8.5, 3, rgb(240, 120, 30));
            disc(c, 11.5, 9.5, 1.6, rgb(255, 230, 110));
            put(c, 11, 4, rgb(240, 120, 30));
        } else {
            fill(c, 9, 5, 6, 7, rgb(60, 60, 70));
            fill(c, 10, 6, 4, 5, rgb(255, 220, 110));
        }
        break;
    case Deco::Banner: {
        // The cloth colour alternates with seed parity. drawChip passes the chip number, so castle
        // banners 186 (even) and 187 (odd) come out in the two colours.
        const QRgb cloth = (seed % 2) ? rgb(50, 80, 170) : rgb(176, 40, 48);
        hline(c, 6, 17, 1, rgb(120, 100, 60));
        fill(c, 7, 2, 10, 15, cloth);
        polygon(c, {QPoint(7, 17), QPoint(16, 17), QPoint(12, 21)}, cloth);
        vline(c, 7, 2, 17, shade(cloth, 0.25));
        disc(c, 11.5, 8.5, 2.5, rgb(236, 200, 80));
        break;
    }
    case Deco::Crack: {
        Rng r(seed);
        // The crack starts at (8, 2) and goes down one row per step to row 21, drifting −1..1 each
        // step, with a lit pixel on its right.
        int x = 8, y = 2;
        while (y < 22) {
            put(c, x, y, shade(m.main, -0.6));
            put(c, x + 1, y, shade(m.main, 0.2));
            y += 1;
            x += r.range(-1, 1);
        }
        break;
    }
    case Deco::Ivy:
    case Deco::Moss: {
        Rng r(seed + 2);
        const QRgb g = d == Deco::Ivy ? rgb(60, 140, 60) : rgb(100, 140, 60);
        // Ivy draws 4 strands that start at row 0 and are 10..20 long. Moss draws 10 tufts of
        // length 2 between rows 12 and 22. x moves only on odd steps, and every third step adds a
        // lit leaf to the right.
        for (int k = 0; k < (d == Deco::Ivy ? 4 : 10); ++k) {
            int x = r.range(0, S - 1), y = d == Deco::Ivy ? 0 : r.range(12, 22);
            const int len = d == Deco::Ivy ? r.range(10, 20) : 2;
            for (int t = 0; t < len; ++t) {
                put(c, x, y, g);
                if (t % 3 == 0)
                    put(c, x + 1, y, shade(g, 0.3));
                y += 1;
                x += r.range(-1, 1) * (t % 2);
            }
        }
        break;
    }
    case Deco::Bars:
        // A dark 16 x 16 opening at (4, 4), with bars every 3 columns and rails at top and bottom.
        fill(c, 4, 4, 16, 16, rgb(16, 14, 20));
        for (int x = 5; x < 20; x += 3)
            vline(c, x, 4, 19, rgb(130, 130, 140));
        hline(c, 4, 19, 4, rgb(90, 90, 100));
        hline(c, 4, 19, 19, rgb(90, 90, 100));
        break;
    case Deco::Chains:
        // Two chains of links every 3 rows, the right one a row lower, ending in shackles at rows
        // 20..22.
        for (int y = 0; y < 20; y += 3) {
            put(c, 7, y, rgb(150, 150, 160));
            put(c, 7, y + 1, rgb(90, 90, 100));
            put(c, 16, y + 1, rgb(150, 150, 160));
            put(c, 16, y + 2, rgb(90, 90, 100));
        }
        fill(c, 6, 20, 3, 2, rgb(120, 120, 130));
        fill(c, 15, 21, 3, 2, rgb(120, 120, 130));
        break;
    case Deco::Skull:
        disc(c, 11.5, 10, 5, rgb(226, 220, 200));
        fill(c, 9, 14, 6, 3, rgb(226, 220, 200));
        fill(c, 9, 9, 2, 2, rgb(30, 20, 20));
        fill(c, 13, 9, 2, 2, rgb(30, 20, 20));
        put(c, 11, 12, rgb(60, 50, 50));
        vline(c, 10, 15, 16, rgb(120, 110, 100));
        vline(c, 13, 15, 16, rgb(120, 110, 100));
        break;
    case Deco::Vent:
        fill(c, 6, 8, 12, 8, rgb(40, 40, 46));
        for (int y = 9; y < 16; y += 2)
            hline(c, 7, 16, y, rgb(120, 120, 130));
        break;
    case Deco::Sign:
        fill(c, 4, 6, 16, 10, rgb(150, 100, 50));
        frame(c, 4, 6, 16, 10, rgb(90, 56, 30));
        hline(c, 7, 16, 9, rgb(80, 50, 30));
        hline(c, 7, 13, 12, rgb(80, 50, 30));
        break;
    case Deco::Shelf:
        fill(c, 3, 3, 18, 19, rgb(110, 70, 40));
        // Three shelves of books, 6 rows apart. Each column of a shelf is one book whose hue is
        // hash(x, r, seed) % 360 at fixed saturation and value, so seed changes the colours.
        for (int r = 0; r < 3; ++r) {
            for (int x = 4; x < 20; ++x)
                vline(c, x, 4 + r * 6, 8 + r * 6, hsv(hash(x, r, seed) % 360, 0.5, 0.6));
            hline(c, 3, 20, 9 + r * 6, rgb(80, 50, 30));
        }
        break;
    case Deco::Picture:
        fill(c, 5, 5, 14, 12, rgb(170, 130, 50));
        fill(c, 7, 7, 10, 8, rgb(120, 170, 210));
        fill(c, 7, 12, 10, 3, rgb(80, 140, 70));
        disc(c, 14, 9, 1.5, rgb(250, 230, 120));
        break;
    case Deco::Clock:
        fill(c, 8, 3, 8, 20, rgb(120, 76, 40));
        disc(c, 11.5, 8.5, 3.5, rgb(240, 232, 210));
        line(c, 12, 8, 12, 6, rgb(20, 20, 20));
        line(c, 12, 8, 14, 9, rgb(20, 20, 20));
        fill(c, 11, 14, 2, 6, rgb(220, 180, 70));
        break;
    case Deco::Stalactite:
        for (int k = 0; k < 4; ++k) {
            const int x = 2 + k * 6, len = 6 + int(hash(seed, k) % 10);
            for (int y = 0; y < len; ++y) {
                // Four spikes at x = 2, 8, 14 and 20, each 6..15 rows long, with half-width w = 2
                // − y·2/len. Example with len 10: rows 0..4 are 5 wide and rows 5..9 are 3 wide.
                // The right pixel of each row is shaded.
                const int w = std::max(0, 2 - y * 2 / len);
                hline(c, x - w, x + w, y, shade(m.main, 0.15));
                put(c, x + w, y, shade(m.main, -0.3));
            }
        }
        break;
    case Deco::Crystals:
        for (int k = 0; k < 3; ++k) {
            // Three triangular crystals rise from row 22, taller to the right (8, 11 and 14 rows),
            // each with a light vertical highlight.
            const int x = 4 + k * 7, h = 8 + k * 3;
            polygon(c, {QPoint(x, 22), QPoint(x + 2, 22 - h), QPoint(x + 4, 22)}, rgb(150, 110, 230));
            vline(c, x + 1, 23 - h, 21, rgb(210, 190, 255));
        }
        break;
    case Deco::Ore:
        for (int k = 0; k < 6; ++k) {
            // Six nuggets at hash-chosen spots in 1..22, each three pixels, so they stay inside
            // the chip.
            const int x = int(hash(seed, k) % 22) + 1, y = int(hash(k, seed) % 22) + 1;
            put(c, x, y, rgb(240, 210, 80));
            put(c, x + 1, y, rgb(200, 160, 40));
            put(c, x, y + 1, rgb(160, 120, 30));
        }
        break;
    case Deco::Beams:
        fill(c, 2, 0, 4, 24, rgb(120, 80, 44));
        fill(c, 18, 0, 4, 24, rgb(120, 80, 44));
        fill(c, 2, 2, 20, 4, rgb(140, 96, 54));
        vline(c, 2, 0, 23, rgb(160, 120, 70));
        vline(c, 18, 0, 23, rgb(160, 120, 70));
        break;
    case Deco::Niche:
        // A dark recess with a pale figure inside: an ellipse for the head and a block for the
        // body.
        fill(c, 6, 4, 12, 18, shade(m.main, -0.55));
        ellipse(c, 11.5, 10, 3, 4, rgb(190, 186, 176));
        fill(c, 9, 13, 6, 8, rgb(170, 166, 156));
        break;
    case Deco::Glyph:
        for (int k = 0; k < 3; ++k) {
            // Three glyphs at x = 3, 10 and 17: a square frame with a dot inside, and an X below
            // it.
            const int x = 3 + k * 7;
            frame(c, x, 5, 5, 5, shade(m.main, -0.4));
            put(c, x + 2, 7, shade(m.main, -0.4));
            line(c, x, 13, x + 4, 17, shade(m.main, -0.4));
            line(c, x + 4, 13, x, 17, shade(m.main, -0.4));
        }
        break;
    }
}

// The wall materials of the wall sets.
const Material kHedge{Face::Hedge, rgb(56, 130, 60), rgb(84, 156, 76), rgb(30, 70, 34)};
// The fields follow Material's order: face, face colour, top colour, mortar. Several sets share a
// face kind (castle, sandstone, dungeon and mossy are all Blocks), so they differ only in colour.
const Material kWood{Face::Logs, rgb(150, 100, 56), rgb(176, 128, 80), rgb(80, 52, 30)};
const Material kCave{Face::Rock, rgb(112, 98, 86), rgb(92, 82, 74), rgb(54, 46, 42)};
const Material kIceWall{Face::Ice, rgb(150, 200, 230), rgb(200, 232, 246), rgb(100, 150, 190)};
const Material kCastle{Face::Blocks, rgb(150, 150, 156), rgb(178, 176, 172), rgb(86, 86, 92)};
const Material kBrick{Face::Bricks, rgb(170, 84, 62), rgb(186, 150, 130), rgb(110, 96, 90)};
const Material kSandstone{Face::Blocks, rgb(214, 182, 120), rgb(228, 206, 156), rgb(150, 120, 80)};
const Material kDungeon{Face::Blocks, rgb(84, 80, 92), rgb(104, 100, 110), rgb(38, 36, 44)};
const Material kPlasterWall{Face::Plaster, rgb(226, 214, 186), rgb(150, 110, 70), rgb(150, 130, 110)};
const Material kCliff{Face::Earth, rgb(150, 110, 72), rgb(92, 160, 72), rgb(84, 60, 40)};
const Material kMossy{Face::Blocks, rgb(120, 130, 104), rgb(140, 150, 120), rgb(70, 80, 60)};
const Material kCrystalWall{Face::Crystal, rgb(150, 110, 210), rgb(190, 160, 236), rgb(80, 50, 130)};
const Material kRockWall{Face::Rock, rgb(136, 128, 118), rgb(120, 114, 104), rgb(70, 64, 58)};
const Material kEarthWall{Face::Earth, rgb(110, 80, 56), rgb(80, 140, 64), rgb(60, 40, 28)};
const Material kTreeWall{Face::Trees, rgb(110, 74, 44), rgb(50, 110, 52), rgb(50, 34, 20)};
const Material kPillarWall{Face::Pillar, rgb(196, 190, 180), rgb(206, 200, 190), rgb(120, 116, 110)};
const Material kLavaWall{Face::LavaRock, rgb(70, 54, 52), rgb(90, 64, 56), rgb(30, 20, 20)};
const Material kMetalWall{Face::Metal, rgb(120, 128, 140), rgb(150, 156, 166), rgb(60, 64, 72)};

// The eight coloured stone walls of chips 320..327 (tops) and 340..347 (faces).
Material colouredWall(int i)
{
    // i must be 0..7. drawChip passes n − 320 or n − 340 only inside those ranges. The top colour
    // is the colour lightened 0.22, and the mortar is the colour darkened 0.5.
    static const QRgb colours[8] = {rgb(150, 150, 156), rgb(176, 70, 64), rgb(70, 100, 176), rgb(70, 140, 80),
                                    rgb(130, 80, 160), rgb(140, 100, 64), rgb(200, 164, 70), rgb(60, 60, 70)};
    const QRgb c = colours[i];
    return Material{Face::Blocks, c, shade(c, 0.22), shade(c, -0.5)};
}

// A wall set: the face, the top and the decorated faces, by chip number.
struct WallChip {
    int n;
    // m points at one of the static materials above. drawChip compares these pointers to find the
    // plain face of a decorated face.
    const Material* m;
    int kind; // 0 face, 1 top, 2 decorated face
    // drawChip draws deco for kinds 0 and 2; the face and top entries list None.
    Deco deco;
};

// Each material has exactly one kind-0 entry, and drawChip relies on that to share a seed. Numbers
// between the sets, such as 178, 179, 232, 233 and 235, are drawn by the switch in drawChip.
const WallChip kWallChips[] = {
    {137, &kHedge, 0, Deco::None}, {138, &kHedge, 1, Deco::None}, {139, &kHedge, 2, Deco::Moss},
    {149, &kWood, 0, Deco::None}, {150, &kWood, 1, Deco::None}, {151, &kWood, 2, Deco::Window},
    {152, &kWood, 2, Deco::Door}, {153, &kWood, 2, Deco::DoorOpen}, {154, &kWood, 2, Deco::Lantern},
    {155, &kWood, 2, Deco::Shelf}, {156, &kWood, 2, Deco::Sign},
    {157, &kCave, 0, Deco::None}, {158, &kCave, 1, Deco::None}, {159, &kCave, 2, Deco::Stalactite},
    {160, &kCave, 2, Deco::Torch}, {161, &kCave, 2, Deco::Arch}, {162, &kCave, 2, Deco::Crystals},
    {163, &kCave, 2, Deco::Ivy}, {164, &kCave, 2, Deco::Moss}, {165, &kCave, 2, Deco::Beams},
    {166, &kCave, 2, Deco::Ore}, {167, &kCave, 2, Deco::Skull}, {168, &kCave, 2, Deco::Crack},
    {169, &kIceWall, 0, Deco::None}, {170, &kIceWall, 1, Deco::None}, {171, &kIceWall, 2, Deco::Window},
    {172, &kIceWall, 2, Deco::Arch}, {173, &kIceWall, 2, Deco::Crystals}, {174, &kIceWall, 2, Deco::Stalactite},
    {175, &kIceWall, 2, Deco::Crack}, {176, &kIceWall, 2, Deco::Door}, {177, &kIceWall, 2, Deco::Niche},
    {180, &kCastle, 0, Deco::None}, {181, &kCastle, 1, Deco::None}, {182, &kCastle, 2, Deco::Window},
    {183, &kCastle, 2, Deco::Door}, {184, &kCastle, 2, Deco::Arch}, {185, &kCastle, 2, Deco::Torch},
    {186, &kCastle, 2, Deco::Banner}, {187, &kCastle, 2, Deco::Banner}, {188, &kCastle, 2, Deco::Niche},
    {189, &kBrick, 0, Deco::None}, {190, &kBrick, 1, Deco::None}, {191, &kBrick, 2, Deco::Window},
    {192, &kBrick, 2, Deco::Door}, {193, &kBrick, 2, Deco::DoorOpen}, {194, &kBrick, 2, Deco::Torch},
    {195, &kBrick, 2, Deco::Sign}, {196, &kBrick, 2, Deco::Vent}, {197, &kBrick, 2, Deco::Crack},
    {198, &kBrick, 2, Deco::Ivy}, {199, &kBrick, 2, Deco::Curtain},
    {200, &kSandstone, 0, Deco::None}, {201, &kSandstone, 1, Deco::None}, {202, &kSandstone, 2, Deco::Window},
    {203, &kSandstone, 2, Deco::Arch}, {204, &kSandstone, 2, Deco::Glyph}, {205, &kSandstone, 2, Deco::Torch},
    {206, &kSandstone, 2, Deco::Crack}, {207, &kSandstone, 2, Deco::Niche}, {208, &kSandstone, 2, Deco::Banner},
    {209, &kDungeon, 0, Deco::None}, {210, &kDungeon, 1, Deco::None}, {211, &kDungeon, 2, Deco::Bars},
    {212, &kDungeon, 2, Deco::Door}, {213, &kDungeon, 2, Deco::DoorOpen}, {214, &kDungeon, 2, Deco::Torch},
    {215, &kDungeon, 2, Deco::Chains}, {216, &kDungeon, 2, Deco::Skull}, {217, &kDungeon, 2, Deco::Crack},
    {218, &kDungeon, 2, Deco::Moss}, {219, &kDungeon, 2, Deco::Vent},
    {220, &kPlasterWall, 0, Deco::None}, {221, &kPlasterWall, 1, Deco::None},
    {222, &kPlasterWall, 2, Deco::Window}, {223, &kPlasterWall, 2, Deco::Door},
    {224, &kPlasterWall, 2, Deco::DoorOpen}, {225, &kPlasterWall, 2, Deco::Picture},
    {226, &kPlasterWall, 2, Deco::Shelf}, {227, &kPlasterWall, 2, Deco::Clock},
    {228, &kPlasterWall, 2, Deco::Curtain},
    {229, &kCliff, 0, Deco::None}, {230, &kCliff, 1, Deco::None}, {231, &kCliff, 2, Deco::Arch},
    {234, &kCliff, 2, Deco::Ivy}, {236, &kCliff, 2, Deco::Beams}, {237, &kCliff, 2, Deco::Moss},
    {238, &kCliff, 2, Deco::Ore}, {239, &kCliff, 2, Deco::Crack},
    {240, &kMossy, 0, Deco::None}, {241, &kMossy, 1, Deco::None}, {242, &kMossy, 2, Deco::Window},
    {243, &kMossy, 2, Deco::Door}, {244, &kMossy, 2, Deco::Ivy}, {245, &kMossy, 2, Deco::Crack},
    {246, &kMossy, 2, Deco::Torch}, {247, &kMossy, 2, Deco::Moss}, {248, &kMossy, 2, Deco::Niche},
    {249, &kCrystalWall, 0, Deco::None}, {250, &kCrystalWall, 1, Deco::None},
    {251, &kCrystalWall, 2, Deco::Window}, {252, &kCrystalWall, 2, Deco::Arch},
    {253, &kCrystalWall, 2, Deco::Crystals}, {254, &kCrystalWall, 2, Deco::Torch},
    {255, &kCrystalWall, 2, Deco::Niche}, {256, &kCrystalWall, 2, Deco::Glyph},
    {257, &kCrystalWall, 2, Deco::Crack}, {258, &kCrystalWall, 2, Deco::Door},
    {259, &kCrystalWall, 2, Deco::Ore},
    {269, &kRockWall, 0, Deco::None}, {270, &kRockWall, 1, Deco::None}, {271, &kRockWall, 2, Deco::Arch},
    {272, &kRockWall, 2, Deco::Ore}, {273, &kRockWall, 2, Deco::Beams}, {274, &kRockWall, 2, Deco::Crystals},
    {275, &kRockWall, 2, Deco::Moss}, {276, &kRockWall, 2, Deco::Crack}, {277, &kRockWall, 2, Deco::Stalactite},
    {278, &kRockWall, 2, Deco::Torch}, {279, &kRockWall, 2, Deco::Ivy},
    {293, &kEarthWall, 0, Deco::None}, {294, &kTreeWall, 0, Deco::None}, {314, &kPillarWall, 0, Deco::None},
    {348, &kPillarWall, 1, Deco::None},
    {396, &kLavaWall, 0, Deco::None}, {397, &kMetalWall, 0, Deco::None},
    {398, &kMetalWall, 1, Deco::None}, {399, &kLavaWall, 1, Deco::None},
};

// ---------------------------------------------------------------- scenery

void treeRound(QImage& c, double cx, double cy, double r, QRgb leaf, QRgb trunk)
{
    // The shadow colour is sampled from the ground below the crown's foot before anything is drawn
    // there, so it darkens whatever ground the caller laid. Example: cx 11.5, cy 10, r 7.5 samples
    // (11, 19) and centres the shadow at (12.5, 18.75).
    ellipse(c, cx + 1, cy + r * 0.9 + 2, r * 0.9, r * 0.35, shade(get(c, int(cx), int(cy + r + 2)), -0.3));
    fill(c, int(cx) - 1, int(cy + r * 0.4), 3, int(r * 0.8) + 1, trunk);
    vline(c, int(cx) + 1, int(cy + r * 0.4), int(cy + r * 1.1), shade(trunk, -0.3));
    // The crown is a dark disc, then the leaf disc shifted 0.6 up-left so a dark rim shows at the
    // lower right, then a highlight. Five dark dots at angles 1.3 apart mark leaf clusters.
    disc(c, cx, cy, r, shade(leaf, -0.3));
    disc(c, cx - 0.6, cy - 0.6, r - 1, leaf);
    disc(c, cx - r * 0.35, cy - r * 0.35, r * 0.45, shade(leaf, 0.22));
    for (int k = 0; k < 5; ++k) {
        const double a = k * 1.3;
        put(c, int(cx + std::cos(a) * r * 0.55), int(cy + std::sin(a) * r * 0.55), shade(leaf, -0.22));
    }
}

void treePine(QImage& c, int cx, int top, int h, QRgb leaf, QRgb trunk, bool snow = false)
{
    ellipse(c, cx + 1, top + h + 1, h * 0.35, 2, shade(get(c, cx, top + h + 1), -0.3));
    fill(c, cx - 1, top + h - 3, 3, 4, trunk);
    // Three tiers, each h/2 rows, starting h/4 apart, with a half-width growing to 2 + 2·tier +
    // h/8. For h = 20 the tiers start at top, top + 5 and top + 10, each 10 rows, widest 4, 6 and
    // 8. The left half is lit and each tier's bottom row dark; with snow, the first two rows of
    // every tier are white.
    for (int tier = 0; tier < 3; ++tier) {
        const int ty = top + tier * h / 4, bh = h / 2, hw = 2 + tier * 2 + h / 8;
        for (int y = 0; y < bh; ++y) {
            const int w = hw * (y + 1) / bh;
            for (int x = -w; x <= w; ++x) {
                QRgb col = x < 0 ? shade(leaf, 0.12) : shade(leaf, -0.12);
                if (y == bh - 1)
                    col = shade(leaf, -0.35);
                if (snow && y < 2)
                    col = rgb(236, 242, 248);
                put(c, cx + x, ty + y, col);
            }
        }
    }
}

void palm(QImage& c)
{
    for (int y = 8; y < 21; ++y) {
        // The trunk leans from x = 14 at row 8 to x = 12 at row 20, since (20 − y) / 5 shrinks as
        // y grows. A dark notch every third row marks the rings.
        const int x = 12 + (20 - y) / 5;
        fill(c, x - 1, y, 3, 1, rgb(150, 110, 60));
        if (y % 3 == 0)
            put(c, x + 1, y, rgb(110, 76, 40));
    }
    for (int k = 0; k < 5; ++k) {
        // Five fronds fan out from (14, 7). x follows cos a, and y grows with −sin a plus t² / 12,
        // so each frond droops more the further out it reaches.
        const double a = -kPi * 0.1 - k * kPi * 0.2;
        for (int t = 0; t < 8; ++t) {
            const int x = 14 + int(std::cos(a) * t), y = 7 + int(-std::sin(a) * t * 0.6) + t * t / 12;
            put(c, x, y, rgb(60, 150, 60));
            put(c, x, y + 1, rgb(40, 110, 44));
        }
    }
    disc(c, 14, 8, 1.5, rgb(120, 80, 40));
}

void deadTree(QImage& c, QRgb wood)
{
    vline(c, 12, 8, 21, wood);
    vline(c, 11, 12, 21, wood);
    line(c, 12, 12, 17, 6, wood);
    line(c, 11, 14, 6, 8, wood);
    line(c, 12, 9, 10, 4, wood);
    line(c, 15, 9, 18, 9, wood);
    put(c, 13, 15, shade(wood, -0.4));
}

void bush(QImage& c, double cx, double cy, QRgb leaf)
{
    // Two shaded discs at the sides, a fuller middle disc over them, and a highlight up-left,
    // drawn in that order so each covers the last.
    disc(c, cx - 3, cy + 1, 4, shade(leaf, -0.25));
    disc(c, cx + 3, cy + 1, 4, shade(leaf, -0.25));
    disc(c, cx, cy - 1, 4.5, shade(leaf, -0.1));
    disc(c, cx - 1, cy - 2, 2.5, shade(leaf, 0.2));
}

void rock(QImage& c, double cx, double cy, double r, QRgb stone)
{
    // As in treeRound, the shadow samples the ground below the rock before the rock is drawn. Then
    // come the outline ellipse, the body shifted 0.5 up-left, and a highlight.
    ellipse(c, cx + 1, cy + r * 0.6, r, r * 0.4, shade(get(c, int(cx), int(cy + r)), -0.3));
    ellipse(c, cx, cy, r, r * 0.8, shade(stone, -0.3));
    ellipse(c, cx - 0.5, cy - 0.5, r - 1, r * 0.8 - 1, stone);
    ellipse(c, cx - r * 0.35, cy - r * 0.3, r * 0.35, r * 0.25, shade(stone, 0.3));
}

void mountain(QImage& c, QRgb rockCol, bool snow, bool volcano, double peak = 12)
{
    const int base = 22;
    // A triangle from row 3 to the base at row 22, its half-width growing 0.6 per row: 1 at row 3,
    // 12.4 at row 22. Left of peak is lit and right of it shaded; a dark ridge runs down the peak
    // column below row 8. With snow, rows above 9 turn white on the lit side and blue-grey on the
    // other.
    for (int y = 3; y <= base; ++y) {
        const double half = (y - 3) * 0.6 + 1;
        for (int x = int(peak - half); x <= int(peak + half); ++x) {
            QRgb col = x < peak ? shade(rockCol, 0.15) : shade(rockCol, -0.15);
            if (x == int(peak) && y > 8)
                col = shade(rockCol, -0.25);
            if (snow && y < 9)
                col = x < peak ? rgb(240, 244, 250) : rgb(200, 210, 226);
            put(c, x, y, col);
        }
    }
    if (volcano) {
        // The volcano gets a glowing crater across the top rows and two lava streams running down
        // either side of the peak.
        fill(c, int(peak) - 2, 3, 5, 2, rgb(230, 70, 30));
        put(c, int(peak), 2, rgb(250, 200, 60));
        vline(c, int(peak) - 1, 5, 9, rgb(220, 60, 30));
        vline(c, int(peak) + 2, 5, 11, rgb(220, 60, 30));
    }
    // The shadow line one row below the base spans peak ± 12, the widest the triangle gets.
    hline(c, int(peak - 12), int(peak + 12), base + 1, shade(kGrass, -0.3));
}

void townIcon(QImage& c, int kind)
{
    // kind runs 0..8; drawChip maps 351..359 onto it over grass. Any other kind draws nothing.
    switch (kind) {
    case 0: // town: several houses
        for (int k = 0; k < 3; ++k) {
            const int x = 3 + k * 7, y = 9 + (k % 2) * 5;
            fill(c, x, y + 4, 6, 5, rgb(226, 214, 186));
            polygon(c, {QPoint(x - 1, y + 4), QPoint(x + 3, y), QPoint(x + 7, y + 4)}, rgb(180, 60, 50));
            put(c, x + 2, y + 6, rgb(60, 80, 140));
        }
        break;
    case 1: // castle
        fill(c, 4, 8, 16, 13, rgb(170, 170, 176));
        for (int x = 4; x < 20; x += 3)
            fill(c, x, 6, 2, 2, rgb(170, 170, 176));
        fill(c, 2, 4, 5, 17, rgb(150, 150, 158));
        fill(c, 17, 4, 5, 17, rgb(150, 150, 158));
        polygon(c, {QPoint(1, 4), QPoint(4, 0), QPoint(7, 4)}, rgb(60, 80, 170));
        polygon(c, {QPoint(16, 4), QPoint(19, 0), QPoint(22, 4)}, rgb(60, 80, 170));
        fill(c, 10, 14, 4, 7, rgb(60, 40, 30));
        break;
    case 2: // village: huts
        for (int k = 0; k < 2; ++k) {
            const int x = 3 + k * 10, y = 8 + k * 4;
            fill(c, x + 1, y + 5, 7, 5, rgb(170, 120, 70));
            polygon(c, {QPoint(x - 1, y + 6), QPoint(x + 4, y), QPoint(x + 10, y + 6)}, rgb(200, 170, 90));
            fill(c, x + 3, y + 7, 2, 3, rgb(60, 40, 30));
        }
        break;
    case 3: // tower
        fill(c, 8, 5, 8, 17, rgb(160, 150, 140));
        polygon(c, {QPoint(6, 6), QPoint(12, 0), QPoint(18, 6)}, rgb(120, 60, 140));
        fill(c, 11, 9, 2, 3, rgb(40, 40, 60));
        fill(c, 11, 15, 2, 3, rgb(40, 40, 60));
        vline(c, 15, 6, 21, rgb(120, 110, 100));
        break;
    case 4: // shrine
        fill(c, 4, 8, 16, 2, rgb(200, 50, 40));
        fill(c, 6, 10, 2, 12, rgb(200, 50, 40));
        fill(c, 16, 10, 2, 12, rgb(200, 50, 40));
        fill(c, 3, 6, 18, 2, rgb(60, 40, 40));
        fill(c, 5, 13, 14, 1, rgb(200, 50, 40));
        break;
    case 5: // cave
        ellipse(c, 12, 14, 10, 8, rgb(120, 110, 100));
        ellipse(c, 12, 16, 5, 6, rgb(20, 16, 20));
        fill(c, 7, 17, 11, 5, rgb(20, 16, 20));
        break;
    case 6: // port
        fill(c, 0, 14, 24, 10, kWater);
        fill(c, 2, 10, 20, 4, rgb(150, 110, 70));
        for (int x = 3; x < 22; x += 4)
            vline(c, x, 14, 18, rgb(110, 76, 44));
        fill(c, 14, 3, 1, 8, rgb(110, 76, 44));
        polygon(c, {QPoint(15, 3), QPoint(20, 8), QPoint(15, 8)}, rgb(236, 230, 210));
        break;
    case 7: // ruins
        fill(c, 3, 12, 4, 10, rgb(170, 166, 156));
        fill(c, 10, 8, 4, 14, rgb(170, 166, 156));
        fill(c, 17, 15, 4, 7, rgb(170, 166, 156));
        fill(c, 9, 7, 6, 2, rgb(190, 186, 176));
        rock(c, 7, 20, 2, rgb(150, 146, 140));
        break;
    case 8: // camp
        polygon(c, {QPoint(3, 20), QPoint(10, 8), QPoint(17, 20)}, rgb(200, 180, 120));
        polygon(c, {QPoint(10, 8), QPoint(17, 20), QPoint(12, 20)}, rgb(160, 140, 90));
        disc(c, 19, 19, 2, rgb(240, 120, 30));
        put(c, 19, 17, rgb(250, 220, 100));
        break;
    }
}

void roof(QImage& c, QRgb col, int style, int seed)
{
    // style 0 shingles, 1 thatch, 2 slate, 3 scales
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            QRgb p = col;
            if (style == 0) {
                // Shingles: rows 6 high and 6 wide, odd rows shifted 3. The tone drops 0.03 per
                // row down each shingle, so they seem to overlap. Each shingle has a dark bottom
                // row and side joint and a lit top row.
                const int row = y / 6, iy = y % 6, xx = (x + (row % 2) * 3) % 6;
                p = shade(col, (hash01((x + (row % 2) * 3) / 6, row, seed) - 0.5) * 0.14 - iy * 0.03);
                if (iy == 5 || (xx == 0 && iy < 5))
                    p = shade(col, -0.4);
                if (iy == 0)
                    p = shade(p, 0.15);
            } else if (style == 1) {
                // Thatch: sine streaks along x in bands of 4 rows with a per-band hash tone, and a
                // dark line every 8th row.
                p = shade(col, std::sin(x * 2.1 + (y / 4) * 1.7) * 0.08 + (hash01(x, y / 4, seed) - 0.5) * 0.12);
                if (y % 8 == 7)
                    p = shade(col, -0.3);
            } else if (style == 2) {
                // Slate: rows of 4, slates 8 wide with odd rows shifted 4, a hash tone per slate
                // and dark joints on the last row and the first column.
                const int row = y / 4, xx = (x + (row % 2) * 4) % 8;
                p = shade(col, (hash01((x + (row % 2) * 4) / 8, row, seed) - 0.5) * 0.18);
                if (y % 4 == 3 || xx == 0)
                    p = shade(col, -0.35);
            } else {
                const int row = y / 4;
                // Scales: each 4 x 4 cell, odd rows shifted 2, is an ellipse. Pixels outside dx²/4
                // + dy²/9 > 0.9 form the dark outline, and the tone falls with dy down the scale.
                const double dx = ((x + (row % 2) * 2) % 4) - 1.5, dy = (y % 4) - 0.5;
                p = shade(col, dy * -0.06);
                if (dx * dx / 4.0 + dy * dy / 9.0 > 0.9)
                    p = shade(col, -0.35);
            }
            put(c, x, y, p);
        }
}

void houseFront(QImage& c, QRgb wall, QRgb trim, int variant)
{
    // variant seeds the noise as variant + 300 and picks the layout by variant % 3: 2 gives a door
    // and one window, 1 two windows with flower boxes, 0 two plain windows. Example: chip 285
    // passes 3 and gets the plain layout; 286 passes 4 and gets flower boxes.
    noiseFill(c, wall, 0.05, variant + 300);
    hline(c, 0, S - 1, 0, shade(trim, -0.2));
    hline(c, 0, S - 1, 1, trim);
    // Vertical trim at columns 0 and 12 divides the front into two bays.
    for (int x = 0; x < S; x += 12)
        vline(c, x, 2, S - 1, trim);
    if (variant % 3 == 2) {
        // a door
        fill(c, 14, 7, 8, 17, rgb(60, 40, 28));
        fill(c, 15, 8, 6, 16, rgb(130, 84, 44));
        put(c, 19, 15, rgb(230, 200, 80));
        fill(c, 3, 6, 7, 7, rgb(60, 50, 50));
        fill(c, 4, 7, 5, 5, rgb(110, 150, 200));
    } else {
        fill(c, 3, 6, 7, 7, rgb(60, 50, 50));
        fill(c, 4, 7, 5, 5, rgb(110, 150, 200));
        fill(c, 15, 6, 7, 7, rgb(60, 50, 50));
        fill(c, 16, 7, 5, 5, rgb(110, 150, 200));
        put(c, 4, 7, rgb(190, 220, 240));
        put(c, 16, 7, rgb(190, 220, 240));
        if (variant % 3 == 1) {
            fill(c, 2, 13, 9, 2, rgb(130, 80, 40));
            fill(c, 14, 13, 9, 2, rgb(130, 80, 40));
            put(c, 4, 12, rgb(230, 80, 90));
            put(c, 8, 12, rgb(240, 220, 80));
            put(c, 17, 12, rgb(230, 80, 90));
        }
    }
    hline(c, 0, S - 1, S - 1, shade(wall, -0.35));
}

void stairs(QImage& c, bool down, QRgb stone)
{
    noiseFill(c, shade(stone, -0.45), 0.05, 7);
    // Five steps, 4 rows apart from row 2. Going down, step k is inset by k and darkened 0.1k, so
    // the steps narrow and darken towards the bottom; going up reverses the order. Each step has a
    // lit front edge and a dark shadow row under it.
    for (int k = 0; k < 5; ++k) {
        const int y = down ? 2 + k * 4 : 2 + k * 4;
        const double light = down ? -0.1 * k : -0.1 * (4 - k);
        const int inset = down ? k : 4 - k;
        fill(c, 2 + inset, y, 20 - inset * 2, 3, shade(stone, light));
        hline(c, 2 + inset, 21 - inset, y, shade(stone, light + 0.25));
        hline(c, 2 + inset, 21 - inset, y + 3, shade(stone, -0.6));
    }
}

void magicCircle(QImage& c, QRgb floorCol, QRgb glow)
{
    tiles(c, floorCol, shade(floorCol, -0.4), 12, 5);
    ellipseRing(c, 11.5, 11.5, 10, 10, glow);
    ellipseRing(c, 11.5, 11.5, 7, 7, shade(glow, -0.2));
    // Each line joins the point at angle a on a radius-7 circle to the point 120° further on. k =
    // 0, 2, 4 draw one triangle and k = 1, 3, 5 the other, making a six-pointed star inside the
    // two rings. Example: k = 0 runs from (19, 12) to (9, 18).
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        line(c, 12 + int(std::cos(a) * 7), 12 + int(std::sin(a) * 7), 12 + int(std::cos(a + 2 * kPi / 3) * 7),
             12 + int(std::sin(a + 2 * kPi / 3) * 7), glow);
    }
}

void reserved(QImage& c)
{
    // chips that the palette never lets anyone pick: a quiet hatched grey
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            put(c, x, y, ((x + y) % 6 == 0) ? rgb(150, 150, 156) : rgb(176, 176, 182));
}

void sky(QImage& c, int kind)
{
    // kind runs 0..5 and comes from chips 380..385. Each kind uses fixed seeds, so the sky does
    // not vary with the chip number.
    switch (kind) {
    case 0: // clouds
        noiseFill(c, rgb(150, 190, 236), 0.05, 80);
        // Four cloud ellipses, 9 x 5, at hash-chosen centres. They are drawn with wput, so a cloud
        // crossing an edge wraps round. The upper half is white and the lower half grey-blue.
        for (int k = 0; k < 4; ++k) {
            const int x = int(hash(k, 80) % 24), y = int(hash(80, k) % 24);
            for (int dx = -4; dx <= 4; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (dx * dx / 16.0 + dy * dy / 4.0 <= 1.0)
                        wput(c, x + dx, y + dy, dy < 0 ? rgb(246, 246, 250) : rgb(214, 222, 236));
        }
        break;
    case 1: // night sky
        noiseFill(c, rgb(20, 24, 56), 0.1, 81);
        specks(c, rgb(240, 240, 200), 9, 81);
        specks(c, rgb(150, 160, 220), 8, 82);
        break;
    case 2: // black void
        fill(c, 0, 0, S, S, rgb(8, 8, 12));
        break;
    case 3: // dark magic floor
        tiles(c, rgb(50, 30, 70), rgb(20, 10, 30), 12, 83);
        specks(c, rgb(190, 90, 240), 6, 83);
        break;
    case 4: // storm clouds
        noiseFill(c, rgb(90, 90, 110), 0.3, 84);
        break;
    case 5: // clear sky
        // The gradient's mix factor y / 23 reaches 1 on the last row.
        for (int y = 0; y < S; ++y)
            hline(c, 0, S - 1, y, mix(rgb(120, 170, 230), rgb(150, 196, 240), y / 23.0));
        break;
    }
}

// ---------------------------------------------------------------- the catalogue

void drawChip(QImage& c, int n)
{
    // Order matters: the floor table is tried first, then the wall sets, the coloured-wall ranges,
    // the reserved ranges and finally the switch, and each number is drawn by the first place that
    // lists it. The chip number is also the seed, so chips sharing a painter still differ.
    FloorSpec fs;
    if (floorSpec(n, fs)) {
        drawFloor(c, fs, n);
        return;
    }
    for (const WallChip& w : kWallChips)
        if (w.n == n) {
            // Tops use the chip's own number as the seed.
            if (w.kind == 1)
                drawTop(c, *w.m, n);
            else {
                // decorated faces use the plain face's seed, so a door
                // sits in the same brickwork as the plain wall beside it
                int seed = n;
                // Example: chip 186, a castle banner, finds 180, the castle face, and draws the
                // brickwork with seed 180. The banner itself still gets 186, which picks its
                // colour.
                for (const WallChip& o : kWallChips)
                    if (o.m == w.m && o.kind == 0)
                        seed = o.n;
                drawFace(c, *w.m, seed);
                decorate(c, w.deco, *w.m, n);
            }
            return;
        }
    if (n >= 320 && n <= 327) {
        drawTop(c, colouredWall(n - 320), n);
        return;
    }
    if (n >= 340 && n <= 347) {
        drawFace(c, colouredWall(n - 340), n);
        return;
    }
    // Only numbers not caught by the floor or wall tables reach these ranges.
    if ((n >= 125 && n <= 132) || n == 349 || n == 350 || (n >= 386 && n <= 392)) {
        reserved(c);
        return;
    }
    switch (n) {
    // row 0: grounds
    case 0: grass(c, 1); break;
    case 1: grass(c, 2, rgb(64, 130, 60)); break;
    case 2: flowers(c, rgb(246, 246, 236), rgb(240, 210, 60), 6, 3); break;
    case 3: flowers(c, rgb(220, 60, 70), rgb(250, 220, 90), 5, 4); break;
    case 4: flowers(c, rgb(140, 110, 220), rgb(250, 240, 160), 5, 5); break;
    case 5: tallGrass(c, 6, kGrass); break;
    case 6: earth(c, rgb(150, 110, 72), 0.14, 7, 8); break;
    case 7: earth(c, rgb(226, 204, 146), 0.08, 8, 4); break;
    case 8: dunes(c, 9); break;
    case 9: earth(c, rgb(150, 146, 138), 0.2, 10, 22); break;
    case 10: earth(c, rgb(236, 240, 246), 0.05, 11, 3); break;
    case 11: ice(c, rgb(180, 220, 240), 12); break;
    case 12: swamp(c, rgb(90, 96, 56), rgb(70, 100, 80), 13, false); break;
    case 13: swamp(c, rgb(80, 60, 90), rgb(130, 70, 150), 14, true); break;
    case 14: cracked(c, rgb(196, 160, 110), 15); break;
    case 15: furrows(c, rgb(130, 90, 56), false, 16); break;
    case 16: furrows(c, rgb(130, 90, 56), true, 17); break;
    case 17: flowers(c, rgb(150, 100, 50), rgb(110, 70, 40), 7, 18, rgb(60, 100, 50)); break;
    case 18: earth(c, rgb(120, 118, 120), 0.15, 19, 14); break;
    case 19: swamp(c, rgb(100, 76, 52), rgb(120, 96, 70), 20, false); break;
    // row 1: water and shores
    case 20: water(c, kWater, 20); break;
    case 21: water(c, rgb(30, 64, 150), 21); break;
    case 22: water(c, rgb(90, 170, 210), 22); break;
    case 23: shore(c, 0); break;
    case 24: shore(c, 1); break;
    case 25: shore(c, 2); break;
    case 26: shore(c, 3); break;
    case 27: shore(c, 4); break;
    case 28: shore(c, 5); break;
    case 29: shore(c, 6); break;
    case 30: shore(c, 7); break;
    // The small shore corners sit at 31, 33, 35 and 36 because 32, 34 and 37 are floors in the
    // table, which drawChip checks first.
    case 31: shore(c, 8); break;
    case 33: shore(c, 9); break;
    case 35: shore(c, 10); break;
    case 36: shore(c, 11); break;
    // Vertical streaks come from sin(1.7x + sin 0.3y), with a sparse lit fleck wherever (7x + 3y)
    // % 11 == 0.
    case 39: // waterfall
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x)
                put(c, x, y, shade(rgb(120, 180, 230), std::sin(x * 1.7 + std::sin(y * 0.3)) * 0.12 +
                                                           ((x * 7 + y * 3) % 11 == 0 ? 0.4 : 0.0)));
        break;
    // row 2
    case 40:
    // 41 is a vertical bridge whose deck covers columns 3..20. For 40 the same values are written
    // transposed, at (y, x), so its deck covers rows 3..20. Tone changes every 4 pixels along u,
    // with a dark line where u % 4 == 3; the two rails are dark.
    case 41: {
        water(c, kWater, 20);
        const bool vertical = n == 41;
        for (int y = 0; y < S; ++y)
            for (int x = 3; x < 21; ++x) {
                const int u = vertical ? y : x, v = vertical ? x : y;
                (void)v;
                QRgb col = shade(rgb(164, 116, 70), (u % 4 == 3) ? -0.3 : (hash01(u / 4, n) - 0.5) * 0.15);
                if (x == 3 || x == 20)
                    col = rgb(100, 64, 36);
                if (vertical)
                    put(c, x, y, col);
                else
                    put(c, y, x, col);
            }
        break;
    }
    case 43: // lava
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                // Three bands by fbm: bright yellow above 0.55, orange above 0.45, deep red below.
                const double v = fbm(x, y, 43);
                put(c, x, y, v > 0.55 ? rgb(255, 210, 80) : v > 0.45 ? rgb(244, 120, 30) : rgb(200, 50, 24));
            }
        break;
    case 45: // cooled lava crust
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                // Glowing cracks run where fbm is within 0.03 of 0.5. Elsewhere dark rock is
                // shaded by (v − 0.5) · 0.8, at most ±0.4.
                const double v = fbm(x, y, 45);
                put(c, x, y, std::fabs(v - 0.5) < 0.03 ? rgb(240, 100, 30) : shade(rgb(60, 50, 50), (v - 0.5) * 0.8));
            }
        break;
    case 46:
    case 47: { // a dirt path across grass
        // 46 measures across on y, so its path runs horizontally; 47 runs vertically. The
        // half-width edge = 6 + 1.2 sin(2π · along / 24) repeats every 24 pixels, so path chips
        // join. Example: at along = 6 the edge is 7.2, giving dirt on rows 8..15 and a dark grass
        // rim on rows 7 and 16.
        grass(c, 1);
        QImage dirt = canvas(S, S);
        earth(dirt, rgb(176, 140, 96), 0.1, 34, 6);
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                const int across = n == 46 ? y : x, along = n == 46 ? x : y;
                const double edge = 6 + 1.2 * std::sin(2 * kPi * along / S);
                if (across >= edge && across <= S - 1 - edge)
                    put(c, x, y, get(dirt, x, y));
                else if (across >= edge - 1 && across <= S - edge)
                    put(c, x, y, shade(kGrass, -0.25));
            }
        break;
    }
    case 48: // spikes
        // Sixteen spikes on a 6-pixel grid from 3, each a light tip, a mid pixel and a three-pixel
        // base.
        tiles(c, rgb(120, 116, 110), rgb(70, 66, 64), 12, 48);
        for (int y = 3; y < S; y += 6)
            for (int x = 3; x < S; x += 6) {
                put(c, x, y - 2, rgb(220, 220, 230));
                put(c, x, y - 1, rgb(170, 170, 180));
                hline(c, x - 1, x + 1, y, rgb(120, 120, 130));
            }
        break;
    case 49: // poison floor
        tiles(c, rgb(120, 80, 140), rgb(70, 40, 80), 8, 49);
        specks(c, rgb(170, 230, 90), 7, 49);
        break;
    // row 5
    case 103: stairs(c, false, rgb(170, 166, 160)); break;
    case 104: stairs(c, true, rgb(150, 146, 140)); break;
    // row 6
    case 123: // ladder going down a hole
        // A dark shaft with a frame, two rails at columns 7 and 16, and a rung every 5 rows.
        fill(c, 0, 0, S, S, rgb(30, 24, 28));
        frame(c, 0, 0, S, S, rgb(90, 80, 76));
        vline(c, 7, 0, 23, rgb(150, 110, 60));
        vline(c, 16, 0, 23, rgb(150, 110, 60));
        for (int y = 2; y < S; y += 5)
            hline(c, 7, 16, y, rgb(180, 136, 80));
        break;
    case 124: // pit
        earth(c, rgb(120, 106, 92), 0.15, 124, 6);
        ellipse(c, 11.5, 12, 9, 7, rgb(60, 50, 46));
        ellipse(c, 11.5, 13, 7.5, 5.5, rgb(14, 10, 14));
        break;
    case 135: magicCircle(c, rgb(80, 70, 100), rgb(120, 220, 250)); break;
    case 136: magicCircle(c, rgb(90, 60, 60), rgb(250, 200, 90)); break;
    // row 7: counters, railings and fences seen from above
    case 140:
    case 141:
    case 142:
    case 143:
    case 144:
    case 145:
    case 146:
    case 147: {
        // tops is indexed by n − 140, 0..7. Chips 142, 143 and 146 are railings over the plank
        // floor of chip 50, drawn with the same colour and seed. The others are counter tops, and
        // 141, 144 and 145 are tiled over their planks, 145 with 6-pixel tiles.
        static const QRgb tops[8] = {rgb(170, 116, 64), rgb(170, 166, 160), rgb(150, 100, 56), rgb(96, 100, 112),
                                     rgb(176, 172, 164), rgb(170, 84, 62), rgb(200, 184, 140), rgb(110, 80, 60)};
        const QRgb t = tops[n - 140];
        if (n == 142 || n == 143 || n == 146) {
            // a railing: posts and a rail over a floor
            FloorSpec f{Floor::PlanksH, rgb(196, 150, 96), 0};
            drawFloor(c, f, 50);
            fill(c, 0, 9, S, 5, shade(t, -0.35));
            fill(c, 0, 9, S, 3, t);
            hline(c, 0, S - 1, 9, shade(t, 0.3));
            for (int x = 3; x < S; x += 8) {
                fill(c, x, 8, 3, 7, shade(t, -0.15));
                put(c, x, 8, shade(t, 0.35));
            }
        } else {
            planks(c, t, false, n);
            if (n == 141 || n == 144 || n == 145)
                tiles(c, t, shade(t, -0.35), n == 145 ? 6 : 12, n);
            hline(c, 0, S - 1, 0, shade(t, 0.3));
            hline(c, 0, S - 1, S - 1, shade(t, -0.4));
        }
        break;
    }
    case 148: { // bookshelf face
        // Bookshelf 148 puts the Shelf decoration over vertical planks. The shelf's own colours do
        // not depend on the material passed.
        FloorSpec f{Floor::PlanksV, rgb(110, 70, 40), 0};
        drawFloor(c, f, 148);
        decorate(c, Deco::Shelf, kWood, 148);
        break;
    }
    case 178:
    case 179: { // a stone rim and a water channel
        // 178 is a plain stone rim of 12-pixel tiles. 179 is water between two 4-pixel stone
        // banks, each with a dark inner edge line.
        if (n == 178) {
            tiles(c, rgb(176, 170, 160), rgb(110, 104, 96), 12, 178);
        } else {
            water(c, kWater, 179);
            fill(c, 0, 0, 4, S, rgb(150, 146, 140));
            fill(c, 20, 0, 4, S, rgb(150, 146, 140));
            vline(c, 3, 0, S - 1, rgb(90, 86, 80));
            vline(c, 20, 0, S - 1, rgb(90, 86, 80));
        }
        break;
    }
    case 232:
    case 233: { // fences seen from above, on grass
        // A rail across rows 10..13 with a post every 12 pixels from x = 2. Each post has a lit
        // top row and a dark foot.
        grass(c, 1);
        const QRgb t = n == 232 ? rgb(170, 120, 70) : rgb(170, 166, 160);
        fill(c, 0, 10, S, 4, shade(t, -0.3));
        hline(c, 0, S - 1, 10, shade(t, 0.3));
        hline(c, 0, S - 1, 11, t);
        for (int x = 2; x < S; x += 12) {
            fill(c, x, 8, 4, 7, t);
            hline(c, x, x + 3, 8, shade(t, 0.35));
            hline(c, x, x + 3, 14, shade(t, -0.45));
        }
        break;
    }
    case 235: { // cliff with a waterfall
        // The cliff face uses seed 229, the plain cliff face's seed, so its rock matches chip 229.
        // A band of falling water covers columns 7..16.
        drawFace(c, kCliff, 229);
        for (int y = 0; y < S; ++y)
            for (int x = 7; x < 17; ++x)
                put(c, x, y, shade(rgb(130, 190, 236), std::sin(x * 1.9 + y * 0.2) * 0.15));
        break;
    }
    // rows 13 and 14: roofs and house fronts
    case 260: roof(c, rgb(200, 170, 90), 1, n); break;
    case 261: roof(c, rgb(150, 100, 60), 0, n); break;
    case 262: roof(c, rgb(90, 96, 110), 2, n); break;
    case 263: roof(c, rgb(180, 60, 50), 0, n); break;
    case 264: roof(c, rgb(60, 90, 170), 0, n); break;
    case 265: roof(c, rgb(60, 130, 80), 0, n); break;
    case 266: roof(c, rgb(130, 86, 56), 2, n); break;
    case 267: roof(c, rgb(120, 70, 140), 2, n); break;
    case 268: roof(c, rgb(110, 110, 116), 3, n); break;
    case 280: houseFront(c, rgb(200, 170, 110), rgb(120, 90, 50), 0); break;
    case 281: houseFront(c, rgb(170, 120, 76), rgb(100, 66, 40), 1); break;
    case 282: houseFront(c, rgb(170, 170, 176), rgb(100, 100, 110), 2); break;
    case 283: houseFront(c, rgb(226, 214, 186), rgb(150, 70, 50), 0); break;
    case 284: houseFront(c, rgb(214, 214, 226), rgb(60, 80, 140), 1); break;
    case 285: houseFront(c, rgb(220, 220, 196), rgb(60, 110, 70), 3); break;
    case 286: houseFront(c, rgb(200, 170, 130), rgb(110, 76, 50), 4); break;
    case 287: houseFront(c, rgb(210, 200, 210), rgb(100, 60, 120), 0); break;
    case 288: houseFront(c, rgb(190, 190, 196), rgb(80, 80, 90), 1); break;
    case 289: houseFront(c, rgb(226, 214, 186), rgb(150, 70, 50), 2); break;
    case 290: // shop front with an awning
        houseFront(c, rgb(226, 214, 186), rgb(120, 80, 40), 0);
        for (int x = 0; x < S; ++x)
            vline(c, x, 2, 5, ((x / 4) % 2) ? rgb(230, 226, 210) : rgb(200, 60, 60));
        break;
    case 291: // inn front with a sign
        houseFront(c, rgb(200, 170, 110), rgb(120, 90, 50), 2);
        fill(c, 2, 14, 9, 6, rgb(150, 100, 50));
        frame(c, 2, 14, 9, 6, rgb(90, 56, 30));
        put(c, 5, 16, rgb(240, 220, 120));
        put(c, 7, 16, rgb(240, 220, 120));
        break;
    case 292: // church front with a round window
        houseFront(c, rgb(230, 226, 214), rgb(120, 110, 100), 2);
        fill(c, 2, 4, 9, 9, rgb(230, 226, 214));
        disc(c, 6, 8, 3.5, rgb(200, 80, 90));
        disc(c, 6, 8, 1.5, rgb(250, 220, 120));
        break;
    case 295:
    case 296:
    case 297:
    case 298:
    case 299: {
        // Every roof detail starts from chip 263's red shingles with seed 263, so it sits
        // seamlessly on that roof.
        roof(c, rgb(180, 60, 50), 0, 263);
        if (n == 295) { // ridge
            fill(c, 0, 9, S, 5, rgb(130, 40, 34));
            hline(c, 0, S - 1, 9, rgb(210, 110, 90));
        } else if (n == 296) { // chimney
            fill(c, 8, 2, 8, 16, rgb(150, 80, 60));
            fill(c, 7, 2, 10, 3, rgb(110, 100, 100));
            fill(c, 9, 0, 6, 2, rgb(40, 36, 40));
        } else if (n == 297) { // roof window
            fill(c, 6, 6, 12, 11, rgb(226, 214, 186));
            fill(c, 8, 9, 8, 7, rgb(90, 130, 190));
            polygon(c, {QPoint(5, 7), QPoint(12, 2), QPoint(19, 7)}, rgb(150, 50, 40));
        } else if (n == 298) { // eaves
            fill(c, 0, 18, S, 6, rgb(110, 40, 34));
            hline(c, 0, S - 1, 18, rgb(210, 110, 90));
        } else { // tower spire
            fill(c, 0, 0, S, S, rgb(120, 60, 140));
            roof(c, rgb(120, 60, 140), 3, 299);
        }
        break;
    }
    // row 15: trees and rocks
    case 300: grass(c, 1); treeRound(c, 11.5, 10, 7.5, rgb(60, 140, 60), rgb(110, 76, 44)); break;
    case 301:
        grass(c, 1);
        treeRound(c, 7, 9, 5.5, rgb(60, 140, 60), rgb(110, 76, 44));
        treeRound(c, 16, 13, 5.5, rgb(70, 150, 64), rgb(110, 76, 44));
        break;
    case 302: // dense forest, tileable
        grass(c, 2, rgb(50, 110, 50));
        // Four trees are centred 12 apart at 6 and 18 on both axes, which gives a regular grid of
        // crowns.
        for (int k = 0; k < 4; ++k)
            treeRound(c, (k % 2) * 12 + 6, (k / 2) * 12 + 5, 6, rgb(50, 120, 56), rgb(90, 60, 36));
        break;
    case 303: grass(c, 1); treePine(c, 12, 2, 20, rgb(40, 110, 70), rgb(100, 70, 40)); break;
    case 304:
        grass(c, 2, rgb(56, 120, 60));
        treePine(c, 6, 1, 12, rgb(36, 100, 64), rgb(100, 70, 40));
        treePine(c, 17, 3, 12, rgb(40, 110, 70), rgb(100, 70, 40));
        treePine(c, 11, 10, 13, rgb(36, 104, 66), rgb(100, 70, 40));
        break;
    // Chips 305 and 311 lay the same sand as chip 7: the same earth call with seed 8.
    case 305: earth(c, rgb(226, 204, 146), 0.08, 8, 4); palm(c); break;
    case 306: earth(c, rgb(150, 130, 100), 0.12, 306, 5); deadTree(c, rgb(100, 80, 60)); break;
    case 307: grass(c, 1); bush(c, 12, 13, rgb(70, 150, 64)); break;
    case 309: // a large tree's crown
        grass(c, 2, rgb(50, 110, 50));
        // One dark disc of radius 12 covers nearly the whole chip, and nine smaller discs on an
        // 8-pixel grid, alternately lightened, form the leaf clumps.
        disc(c, 11.5, 11.5, 12, rgb(40, 110, 50));
        for (int k = 0; k < 9; ++k)
            disc(c, 4 + (k % 3) * 8, 4 + (k / 3) * 8, 3.5, shade(rgb(60, 140, 60), (k % 2) * 0.15));
        break;
    case 310: roof(c, rgb(70, 90, 150), 3, n); break;
    case 311:
        earth(c, rgb(226, 204, 146), 0.08, 8, 4);
        fill(c, 10, 5, 4, 17, rgb(70, 150, 70));
        fill(c, 5, 9, 3, 6, rgb(70, 150, 70));
        fill(c, 16, 7, 3, 6, rgb(70, 150, 70));
        hline(c, 5, 10, 14, rgb(70, 150, 70));
        hline(c, 13, 18, 12, rgb(70, 150, 70));
        vline(c, 11, 5, 21, rgb(110, 190, 100));
        break;
    case 313:
        grass(c, 1);
        for (int k = 0; k < 3; ++k) {
            const int x = 5 + k * 6, y = 8 + (k % 2) * 8;
            fill(c, x, y, 2, 4, rgb(236, 226, 200));
            ellipse(c, x + 0.5, y, 3, 2, k == 1 ? rgb(200, 60, 50) : rgb(170, 120, 70));
            put(c, x - 1, y - 1, rgb(250, 240, 230));
        }
        break;
    case 315: grass(c, 1); rock(c, 12, 12, 7, rgb(150, 146, 140)); break;
    case 316:
        earth(c, rgb(150, 110, 72), 0.14, 7, 8);
        rock(c, 7, 8, 4, rgb(140, 136, 130));
        rock(c, 16, 15, 5, rgb(150, 146, 140));
        break;
    case 317: earth(c, rgb(140, 136, 128), 0.15, 317, 10); rock(c, 12, 11, 10, rgb(130, 126, 120)); break;
    case 318:
        grass(c, 1);
        rock(c, 8, 15, 5, rgb(150, 146, 140));
        rock(c, 16, 14, 4, rgb(140, 136, 130));
        rock(c, 12, 9, 4, rgb(160, 156, 150));
        break;
    case 319:
        grass(c, 1);
        ellipse(c, 12, 14, 7, 4, rgb(120, 84, 50));
        ellipse(c, 12, 12, 7, 4, rgb(190, 150, 100));
        ellipseRing(c, 12, 12, 4, 2, rgb(150, 110, 70));
        break;
    // row 16: more scenery
    case 329: { // a large tree's trunk
        grass(c, 2, rgb(50, 110, 50));
        fill(c, 7, 0, 10, 20, rgb(120, 84, 50));
        vline(c, 7, 0, 19, rgb(150, 110, 70));
        vline(c, 16, 0, 19, rgb(80, 54, 30));
        polygon(c, {QPoint(4, 22), QPoint(7, 16), QPoint(9, 22)}, rgb(110, 76, 44));
        polygon(c, {QPoint(15, 22), QPoint(17, 16), QPoint(20, 22)}, rgb(100, 70, 40));
        for (int y = 3; y < 18; y += 5)
            hline(c, 9, 13, y, rgb(90, 60, 36));
        break;
    }
    case 330: { // castle tower wall
        // The castle face uses seed 180, the plain castle face's seed, so the stones match chip
        // 180; a dark slit window is cut into it.
        drawFace(c, kCastle, 180);
        fill(c, 10, 6, 4, 8, rgb(30, 30, 40));
        break;
    }
    case 331: grass(c, 1); mountain(c, rgb(140, 120, 96), false, false); break;
    case 332: grass(c, 1); mountain(c, rgb(130, 130, 140), true, false); break;
    case 333: earth(c, rgb(90, 70, 60), 0.2, 333, 6); mountain(c, rgb(96, 70, 60), false, true); break;
    case 334:
        grass(c, 1);
        ellipse(c, 8, 16, 8, 6, rgb(80, 150, 66));
        ellipse(c, 17, 18, 7, 5, rgb(70, 140, 60));
        ellipse(c, 6, 14, 4, 2.5, rgb(110, 180, 90));
        ellipse(c, 15, 16, 3.5, 2, rgb(100, 170, 84));
        break;
    case 335:
        grass(c, 1);
        mountain(c, rgb(150, 136, 110), false, false, 7);
        mountain(c, rgb(140, 126, 100), false, false, 17);
        break;
    case 336:
        earth(c, rgb(214, 180, 120), 0.1, 336, 4);
        fill(c, 3, 8, 18, 13, rgb(190, 110, 70));
        fill(c, 3, 7, 18, 2, rgb(220, 150, 100));
        for (int y = 11; y < 21; y += 4)
            hline(c, 3, 20, y, rgb(160, 90, 56));
        break;
    case 337:
        grass(c, 1);
        mountain(c, rgb(130, 112, 90), false, false);
        ellipse(c, 12, 18, 4, 4, rgb(20, 16, 20));
        fill(c, 8, 18, 9, 4, rgb(20, 16, 20));
        break;
    case 338: // a mountain range that tiles sideways
        grass(c, 1);
        // Peaks at 0 and 24 put half a mountain at each edge, with a full one between them, so the
        // halves meet when chips sit side by side.
        mountain(c, rgb(140, 120, 96), false, false, 0);
        mountain(c, rgb(130, 112, 90), false, false, 12);
        mountain(c, rgb(140, 120, 96), false, false, 24);
        break;
    case 339:
        earth(c, rgb(110, 90, 76), 0.15, 339, 6);
        ellipse(c, 12, 12, 10, 8, rgb(80, 66, 56));
        ellipse(c, 12, 13, 7, 5, rgb(50, 40, 36));
        ellipseRing(c, 12, 12, 10, 8, rgb(140, 120, 100));
        break;
    // row 17: map icons
    case 351: case 352: case 353: case 354: case 355: case 356: case 357: case 358: case 359:
        grass(c, 1);
        // n − 351 maps chips 351..359 onto icon kinds 0..8.
        townIcon(c, n - 351);
        break;
    // row 18
    case 360: earth(c, rgb(236, 240, 246), 0.05, 11, 3); treeRound(c, 11.5, 10, 7.5, rgb(200, 220, 230), rgb(110, 76, 44)); break;
    case 361: earth(c, rgb(236, 240, 246), 0.05, 11, 3); treePine(c, 12, 2, 20, rgb(40, 100, 80), rgb(100, 70, 40), true); break;
    case 362:
        earth(c, rgb(236, 240, 246), 0.05, 11, 3);
        treePine(c, 6, 1, 12, rgb(40, 100, 80), rgb(100, 70, 40), true);
        treePine(c, 17, 3, 12, rgb(40, 100, 80), rgb(100, 70, 40), true);
        treePine(c, 11, 10, 13, rgb(40, 100, 80), rgb(100, 70, 40), true);
        break;
    case 363: earth(c, rgb(236, 240, 246), 0.05, 11, 3); rock(c, 12, 12, 7, rgb(170, 210, 236)); break;
    case 364: earth(c, rgb(60, 50, 50), 0.2, 364, 6); rock(c, 12, 12, 7, rgb(90, 70, 66)); put(c, 10, 12, rgb(250, 130, 40)); break;
    case 365:
        earth(c, rgb(110, 100, 110), 0.15, 365, 6);
        decorate(c, Deco::Crystals, kCrystalWall, 365);
        break;
    case 366:
        water(c, rgb(80, 160, 200), 366);
        for (int k = 0; k < 4; ++k) {
            const int x = 3 + k * 5, y = 10 + (k % 2) * 6;
            vline(c, x, y - 4, y, rgb(240, 120, 130));
            line(c, x, y - 2, x + 2, y - 5, rgb(240, 120, 130));
            line(c, x, y - 3, x - 2, y - 5, rgb(250, 150, 160));
        }
        break;
    case 367:
        water(c, kWater, 367);
        for (int k = 0; k < 4; ++k) {
            int x = 3 + k * 6;
            // Each strand climbs from row 22 up to row 9 + 2k, shifting x right when y % 3 == 0
            // and left when it is 1, which gives a zigzag.
            for (int y = 22; y > 8 + k * 2; --y) {
                put(c, x, y, rgb(40, 130, 70));
                if (y % 3 == 0)
                    ++x;
                else if (y % 3 == 1)
                    --x;
            }
        }
        break;
    case 368:
        water(c, kWater, 368);
        for (int k = 0; k < 3; ++k) {
            const double x = 6 + k * 7, y = 7 + (k % 2) * 9;
            disc(c, x, y, 3.5, rgb(60, 150, 70));
            line(c, int(x), int(y), int(x + 3), int(y - 1), kWater);
            if (k == 1)
                disc(c, x - 1, y - 1, 1, rgb(250, 200, 220));
        }
        break;
    case 369: water(c, kWater, 369); rock(c, 12, 12, 6, rgb(130, 126, 120)); break;
    case 370:
        water(c, rgb(40, 90, 180), 370);
        for (int k = 0; k < 40; ++k) {
            // A spiral of 40 points with the angle growing 0.5 per step and the radius 1 + 0.25
            // per step, out to 10.75 around (12, 12).
            const double a = k * 0.5, r = 1 + k * 0.25;
            put(c, 12 + int(std::cos(a) * r), 12 + int(std::sin(a) * r), rgb(170, 210, 240));
        }
        break;
    case 371:
        water(c, rgb(70, 150, 200), 371);
        // Six stones at (3 + 7k % 20, 4 + 9k % 18), so their positions spread without a visible
        // grid.
        for (int k = 0; k < 6; ++k)
            rock(c, 3 + (k * 7) % 20, 4 + (k * 9) % 18, 2, rgb(170, 150, 120));
        break;
    case 372:
        water(c, rgb(80, 140, 210), 372);
        for (int y = 0; y < S; y += 3)
            for (int x = 0; x < S; ++x)
                if ((x + y * 2) % 7 < 2)
                    put(c, x, y, rgb(220, 236, 250));
        break;
    case 373:
        swamp(c, rgb(90, 96, 56), rgb(70, 100, 80), 13, false);
        deadTree(c, rgb(70, 60, 40));
        break;
    case 374:
        grass(c, 1);
        fill(c, 10, 11, 4, 10, rgb(236, 226, 200));
        ellipse(c, 12, 9, 9, 6, rgb(190, 60, 50));
        disc(c, 8, 7, 1.5, rgb(246, 240, 230));
        disc(c, 15, 8, 1.5, rgb(246, 240, 230));
        disc(c, 12, 5, 1, rgb(246, 240, 230));
        break;
    case 375:
        grass(c, 1);
        for (int k = 0; k < 4; ++k) {
            const int x = 3 + k * 6;
            vline(c, x, 0, 23, rgb(110, 170, 80));
            vline(c, x + 1, 0, 23, rgb(80, 140, 60));
            for (int y = 3 + k; y < S; y += 6)
                hline(c, x, x + 1, y, rgb(60, 110, 50));
            line(c, x + 1, 6 + k, x + 4, 3 + k, rgb(90, 160, 70));
        }
        break;
    case 376: grass(c, 1); treeRound(c, 11.5, 10, 7.5, rgb(240, 170, 200), rgb(110, 76, 44)); break;
    case 377: grass(c, 1); treeRound(c, 11.5, 10, 7.5, rgb(220, 120, 50), rgb(110, 76, 44)); break;
    case 378:
        earth(c, rgb(120, 110, 90), 0.12, 378, 5);
        deadTree(c, rgb(80, 66, 50));
        break;
    case 379:
        flowers(c, rgb(240, 200, 70), rgb(220, 120, 40), 9, 379);
        break;
    // row 19
    case 380: case 381: case 382: case 383: case 384: case 385:
        // n − 380 maps chips 380..385 onto sky kinds 0..5.
        sky(c, n - 380);
        break;
    case 393: // graves
        grass(c, 2, rgb(70, 120, 70));
        for (int k = 0; k < 2; ++k) {
            const int x = 4 + k * 10, y = 6 + k * 6;
            fill(c, x, y, 6, 8, rgb(150, 150, 156));
            fill(c, x + 1, y - 1, 4, 1, rgb(150, 150, 156));
            hline(c, x + 1, x + 4, y + 3, rgb(100, 100, 110));
            vline(c, x + 2, y + 1, y + 5, rgb(100, 100, 110));
        }
        break;
    case 394: // ruined floor
        tiles(c, rgb(150, 146, 136), rgb(90, 86, 80), 12, 394);
        fill(c, 13, 13, 10, 10, rgb(110, 150, 70));
        specks(c, rgb(90, 130, 60), 8, 394);
        break;
    case 395: // bones
        earth(c, rgb(150, 130, 100), 0.12, 395, 4);
        line(c, 4, 6, 10, 9, rgb(236, 230, 210));
        line(c, 14, 16, 20, 13, rgb(236, 230, 210));
        disc(c, 16, 6, 2.5, rgb(236, 230, 210));
        put(c, 15, 6, rgb(40, 30, 30));
        put(c, 17, 6, rgb(40, 30, 30));
        break;
    default:
        // any chip not named above: plain grass, so nothing looks broken
        grass(c, n);
        break;
    }
}

} // namespace

// Thin wrapper that returns the chip number at a position in one of the chip lists.
int chipList(int list, int position) { return chiplists::chipAt(list, position); }

QImage makeGFfd()
{
    // 20 x 20 chips of 24 pixels. Chip n goes to column n % 20, row n / 20; chip 157, for example,
    // lands at (408, 168).
    QImage sheet = canvas(480, 480);
    for (int n = 0; n < 400; ++n) {
        // Each chip starts on a mid-grey canvas, so any pixel a painter leaves untouched stays
        // grey. removeWhite runs on every chip before it is placed.
        QImage c = canvas(S, S, rgb(128, 128, 128));
        drawChip(c, n);
        removeWhite(c);
        blit(sheet, (n % 20) * S, (n / 20) * S, c);
    }
    return sheet;
}

namespace {

QImage chipOf(const QImage& chips, int n)
{
    // Numbers outside 0..399 fall back to chip 0. The copy uses the same layout as makeGFfd, so
    // chips must be the sheet it returns.
    if (n < 0 || n >= 400)
        n = 0;
    return chips.copy((n % 20) * S, (n / 20) * S, S, S);
}

} // namespace

// ナナメ: piece p is chip list 0's entry p cut along the diagonal: variant 0
// keeps the upper-left triangle, variant 1 the upper-right one. Laid over a
// base chip, the base shows in the other triangle. Swapping base and piece
// gives the two lower triangles, so every diagonal edge can be drawn.
QImage makeGffd2(const QImage& chips)
{
    // 15 columns 48 wide, each holding a piece's two variants side by side, by 10 rows. Piece p
    // sits at column p / 10, row p % 10; piece 37's variant 1, for example, is at (168, 168).
    QImage sheet = canvas(720, 240);
    for (int p = 0; p < 150; ++p) {
        // pieces 145..149 are never offered; they still show the shared table's chips
        const int chip = p <= 144 ? chipList(0, p) : chiplists::entryAt(chiplists::kSharedChips, p);
        // Pieces 0..144 read list 0 through chipList; 145..149 read the shared table directly.
        const QImage src = chipOf(chips, chip);
        for (int v = 0; v < 2; ++v) {
            QImage piece = canvas(S, S);
            for (int y = 0; y < S; ++y)
                for (int x = 0; x < S; ++x) {
                    // For variant 0, d = x + y − 23 is negative above the anti-diagonal, the
                    // upper-left triangle. For variant 1, d = y − x is negative above the main
                    // diagonal, the upper-right triangle. The seam pixels where d == 0 are kept
                    // and darkened.
                    const int d = v == 0 ? (x + y) - (S - 1) : (y - x);
                    if (d < 0)
                        put(piece, x, y, get(src, x, y));
                    else if (d == 0) // a soft darker seam along the diagonal
                        put(piece, x, y, shade(get(src, x, y), -0.25));
                }
            removeWhite(piece); // no white inside the kept triangle
            // Pixels past the diagonal are set to kClear only after removeWhite has run, so that
            // call cannot change them.
            for (int y = 0; y < S; ++y)
                for (int x = 0; x < S; ++x) {
                    const int d = v == 0 ? (x + y) - (S - 1) : (y - x);
                    if (d > 0)
                        put(piece, x, y, kClear);
                }
            blit(sheet, (p / 10) * 48 + v * S, (p % 10) * S, piece);
        }
    }
    return sheet;
}

// トンガリ: the bottom of a wall in the cell above, reaching into the upper
// half of this cell with pointed ends. Pieces 0..9 end in one point, 10..19
// in two, 20..28 in three; piece 29, drawn in the lower half, is the top of
// a wall below rising into this cell with one point.
QImage makeGffd3(const QImage& chips)
{
    // 3 columns of 24 by 10 rows of 12. Piece p sits at column p / 10, row p % 10, and each piece
    // is half a chip tall.
    QImage sheet = canvas(72, 120);
    for (int p = 0; p < 30; ++p) {
        const QImage src = chipOf(chips, chipList(1, p));
        QImage piece = canvas(S, 12);
        const int teeth = (p < 10 || p == 29) ? 1 : p < 20 ? 2 : 3;
        // w is the width of one tooth: 24, 12 or 8 for one, two or three points.
        const int w = S / teeth;
        auto inside = [&](int x, int y) {
            if (x < 0 || x >= S || y < 0 || y >= 12)
                return false;
            // depth of the point at column x: 11 at a tooth's middle, 2 at its sides
            const int ix = x % w;
            // t is 1 at a tooth's centre and near 0 at its sides, and depth = 2 + round(9.5t). For
            // w = 24, ix = 11 gives t ≈ 0.96 and depth 11 (rows 0..10), while ix = 0 gives t ≈
            // 0.04 and depth 2.
            const double t = 1.0 - std::fabs((ix + 0.5) - w / 2.0) / (w / 2.0);
            const int depth = 2 + int(std::lround(t * 9.5));
            // The upper pieces fill from the top down to depth. Piece 29 fills from the bottom row
            // up, measuring 11 − y.
            return p == 29 ? (11 - y) < depth : y < depth;
        };
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < S; ++x) {
                if (!inside(x, y))
                    continue;
                // the upper pieces continue the wall above (its lower rows);
                // piece 29 starts the wall below (its upper rows)
                QRgb col = get(src, x, p == 29 ? y : y + 12);
                // A pixel is rim when its left or right neighbour, or its neighbour towards the
                // point, is outside. inside() is false beyond the piece, so filled pixels in
                // columns 0 and 23 are always rim. Rim pixels are darkened 0.45.
                const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, p == 29 ? y - 1 : y + 1);
                if (rim)
                    col = shade(col, -0.45);
                put(piece, x, y, notWhite(col));
            }
        blit(sheet, (p / 10) * S, (p % 10) * 12, piece);
    }
    return sheet;
}

// テスリ: the top of a wall (or a railing) starting at the middle of the
// cell and running on into the cell below; drawn opaque over the lower half.
QImage makeGffd4(const QImage& chips)
{
    QImage sheet = canvas(72, 120);
    for (int p = 0; p < 30; ++p) {
        // Piece 29 repeats list 3's entry 0. Each piece copies the top 12 rows of its chip.
        const int chip = p < 29 ? chipList(3, p) : chipList(3, 0);
        const QImage src = chipOf(chips, chip);
        QImage piece = canvas(S, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < S; ++x)
                put(piece, x, y, get(src, x, y));
        // a rim: dark edge line and a light lip under it
        for (int x = 0; x < S; ++x) {
            // Both rim rows are shaded from the source chip's own pixels: row 0 darkened 0.55 for
            // the edge line, row 1 lightened 0.3 for the lip.
            put(piece, x, 0, shade(get(src, x, 0), -0.55));
            put(piece, x, 1, shade(get(src, x, 1), 0.3));
        }
        removeWhite(piece);
        blit(sheet, (p / 10) * S, (p % 10) * 12, piece);
    }
    return sheet;
}

// カベギワ: the foot of a wall face in the cell above, ending at the middle
// of this cell with a shadow line; drawn opaque over the upper half.
QImage makeGffd5(const QImage& chips)
{
    QImage sheet = canvas(72, 120);
    for (int p = 0; p < 30; ++p) {
        // Pieces 26..29 repeat list 4's entries 0..3. Each piece copies rows 12..23, the lower
        // half of its chip.
        const int chip = p < 26 ? chipList(4, p) : chipList(4, p - 26);
        const QImage src = chipOf(chips, chip);
        QImage piece = canvas(S, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < S; ++x)
                put(piece, x, y, get(src, x, y + 12));
        for (int x = 0; x < S; ++x) {
            // Row 10 darkens the copied pixel by 0.25. Row 11 darkens the source's row 23, the
            // same pixel copied there, by 0.6, which gives a stronger shadow at the bottom line.
            put(piece, x, 10, shade(get(piece, x, 10), -0.25));
            put(piece, x, 11, shade(get(src, x, 23), -0.6));
        }
        removeWhite(piece);
        blit(sheet, (p / 10) * S, (p % 10) * 12, piece);
    }
    return sheet;
}

} // namespace art
