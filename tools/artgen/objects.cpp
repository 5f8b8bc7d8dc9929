// The object sheets: GFOBJ (480 x 1536, 20 x 64 cells of 24 pixels) and
// GFOBJ2 (480 x 72, moving objects in groups of four facings).
//
// GFOBJ: sheet row r (0..31) and row r + 32 hold the same kind of object,
// forty variants in all (variant v = column, or column + 20 in the lower
// half): materials, colours and states.
//   0 chests and pots       8 signs and flags      16 thrones, pillars    24 farm things
//   1 barrels and crates    9 statues              17 food and kitchen    25 toys, instruments
//   2 tables               10 graves              18 shop displays       26 baths, tubs
//   3 beds and wardrobes   11 plants in pots      19 market produce      27 traps and switches
//   4 shelves and cabinets 12 small trees         20 fences and gates    28 machines
//   5 doors                13 rocks and crystals  21 wall decorations    29 effects and balloons
//   6 stairs, ladders      14 wells, fountains    22 carts and boats     30 seats and benches
//   7 lights               15 altars and orbs     23 tools, workshop     31 markers
// Cells 75..77, 1096..1099 and 1271..1279 are left empty: the editor never
// lets anyone pick them. White is see-through.
//
// GFOBJ2: eight moving objects in four facings (down, up, left, right) in
// cells 0..31: sailing ship, boat, cart, mine cart, boulder, will-o'-wisp,
// flying bird, airship; cell 32 a whirlwind; cell 44 the marker of an
// invisible event (a faint dotted frame); every other cell empty.

#include "common.h"
#include "sheet_painters.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

// ---------------------------------------------------------------- palettes

const QRgb kWoods[8] = {rgb(176, 120, 70), rgb(130, 84, 48), rgb(96, 60, 36), rgb(150, 60, 44),
                        rgb(226, 220, 206), rgb(60, 52, 50), rgb(200, 160, 90), rgb(120, 100, 80)};
const QRgb kBright[10] = {rgb(210, 50, 50), rgb(50, 100, 210), rgb(60, 160, 70), rgb(230, 190, 50), rgb(150, 70, 200),
                          rgb(240, 130, 40), rgb(60, 180, 190), rgb(230, 110, 170), rgb(120, 120, 130), rgb(240, 240, 230)};
const QRgb kMetals[4] = {rgb(170, 176, 190), rgb(230, 190, 60), rgb(190, 120, 70), rgb(90, 90, 100)};
const QRgb kStones[5] = {rgb(170, 166, 156), rgb(210, 200, 176), rgb(120, 124, 136), rgb(200, 196, 210), rgb(150, 130, 110)};

// Wraps any int, negative ones included, onto the 8 wood colours: wood(-1) gives (-1 % 8) = -1,
// plus 8 gives 7, so kWoods[7]; wood(10) gives kWoods[2].
QRgb wood(int v) { return kWoods[((v % 8) + 8) % 8]; }
// Same wrapping as wood() but over the 10 bright colours, so bright(13) gives kBright[3] and the
// many callers that add var multiples never index past the table.
QRgb bright(int v) { return kBright[((v % 10) + 10) % 10]; }
// Wraps onto the 4 metals, so metal(kind + var) with kind up to 9 and var up to 3 gives metal(12)
// = kMetals[0].
QRgb metal(int v) { return kMetals[((v % 4) + 4) % 4]; }
// Wraps onto the 5 stones, so stone(7) gives kStones[2].
QRgb stone(int v) { return kStones[((v % 5) + 5) % 5]; }

// A box with a lit top face and a darker front: the base of many objects.
void block(QImage& c, int x, int y, int w, int h, int top, QRgb col)
{
    // Lit top strip, `top` rows high; with top = 0, as the dog house and coop pass, this fill has
    // zero height and only the body is painted.
    fill(c, x, y, w, top, shade(col, 0.2));
    // The body fills the rest of the h rows below the top strip, so the whole box covers y .. y +
    // h - 1.
    fill(c, x, y + top, w, h - top, col);
    // A dark seam on the first body row separates top from front; with top = 0 it darkens the
    // box's very first row instead.
    hline(c, x, x + w - 1, y + top, shade(col, -0.25));
    // The right edge of the front only is shaded, from the seam to the bottom row; the top strip
    // keeps its lit colour to the corner.
    vline(c, x + w - 1, y + top, y + h - 1, shade(col, -0.2));
}

// Sprites stand on any terrain, so they carry no painted shadow: this only
// marks, in the drawing code, where an object touches the ground.
void shadowUnder(QImage&, double, double, double) {}

// ---------------------------------------------------------------- categories

void chests(QImage& c, int v)
{
    // Rows 0 and 32 share this painter, and v % 20 gives the same 20 shapes in both halves; v >=
    // 20 only swaps the colours. Kinds 0..9 are chests, 10..19 pots and containers.
    const int kind = v % 20;
    // Kinds 0..4 are closed chests and 5..9 the same five colours open.
    if (kind < 10) {
        const bool open = kind >= 5;
        // Top half picks by kind % 5: wood, steel grey, gold, red, blue; lower half uses
        // bright(kind % 5 + 3), so kind 7 at v = 27 gives bright(5), the orange.
        const QRgb body = v >= 20 ? bright(kind % 5 + 3) : (kind % 5 == 0 ? wood(0) : kind % 5 == 1 ? rgb(120, 124, 140)
                                                         : kind % 5 == 2 ? rgb(230, 180, 50) : kind % 5 == 3 ? rgb(180, 50, 50) : rgb(50, 80, 170));
        // The gold chest (kind % 5 == 2) gets darker brown bands so they still stand out against
        // its gold body; the others get pale gold bands.
        const QRgb band = (kind % 5 == 2) ? rgb(150, 100, 30) : rgb(210, 180, 80);
        // Marks the chest's ground contact; paints nothing.
        shadowUnder(c, 12, 20, 9);
        // Body box from y 10 to y 19 with no lit top (top = 0), so the lid drawn above supplies
        // the light.
        block(c, 3, 10, 18, 10, 0, body);
        // Dark line where lid meets body, drawn after block() so it overwrites the body's first
        // row.
        hline(c, 3, 20, 10, shade(body, -0.3));
        // Open chests replace the lid with a darker raised lid and a near-black interior; closed
        // ones get a lit lid and a highlight row at y 5.
        if (open) {
            fill(c, 4, 6, 16, 5, shade(body, -0.1));
            // The dark opening at y 9..11 overlaps both lid and body top, so the body's first rows
            // read as the inside rim.
            fill(c, 5, 9, 14, 3, rgb(30, 20, 20));
            // Three gold dots as treasure, only in the top half; the lower-half open chests show
            // an empty interior.
            if (v < 20) {
                put(c, 9, 9, rgb(250, 220, 80));
                put(c, 12, 10, rgb(250, 220, 80));
                put(c, 15, 9, rgb(250, 220, 80));
            }
        } else {
            fill(c, 3, 6, 18, 5, shade(body, 0.15));
            hline(c, 4, 19, 5, shade(body, 0.3));
        }
        // Two bands run from the lid top (y 6) down to y 19 and are drawn last among the body
        // parts, so they cross both lid and opening.
        vline(c, 6, 6, 19, band);
        vline(c, 17, 6, 19, band);
        // Lock plate, 2 x 3 pixels centred under the lid seam, drawn on open and closed chests
        // alike.
        fill(c, 11, 11, 2, 3, rgb(240, 220, 120));
        return;
    }
    // pots, vases, jars and baskets
    const int p = kind - 10;
    // p is 0..9; the lower half uses bright(p + 2) for every pot, the top half a fixed colour per
    // p, so p == 3 in the top half is the off-white one.
    const QRgb col = v >= 20 ? bright(p + 2) : p == 0 ? rgb(190, 110, 60) : p == 1 ? rgb(70, 110, 200) : p == 2 ? rgb(80, 150, 90)
                   : p == 3 ? rgb(236, 232, 220) : p == 4 ? rgb(220, 180, 60) : p == 5 ? rgb(170, 100, 60) : p == 6 ? rgb(200, 130, 80)
                   : p == 7 ? rgb(200, 180, 130) : p == 8 ? rgb(180, 140, 80) : rgb(130, 130, 140);
    // Ground mark for every pot kind; paints nothing.
    shadowUnder(c, 12, 21, 6);
    // The sack, basket and bucket (p 7..9) return early so they skip the shared pot body below.
    if (p == 7) { // sack
        ellipse(c, 12, 15, 6, 6, col);
        // Neck of the sack, with a dark tie line at y 9 drawn over it.
        fill(c, 10, 6, 4, 4, col);
        hline(c, 9, 14, 9, shade(col, -0.4));
        return;
    }
    if (p == 8) { // basket
        ellipse(c, 12, 16, 7, 4, col);
        fill(c, 5, 12, 15, 5, col);
        // Vertical weave every second column across the basket front, y 12..18.
        for (int x = 6; x < 19; x += 2)
            vline(c, x, 12, 18, shade(col, -0.25));
        // Handle: a ring centred above the basket, drawn last so it sits on the rim.
        ellipseRing(c, 12, 10, 6, 4, shade(col, -0.2));
        return;
    }
    if (p == 9) { // bucket
        // Tapered bucket body: 11 pixels wide at the top, 9 at the bottom, rows 10..20.
        polygon(c, {QPoint(6, 10), QPoint(17, 10), QPoint(16, 20), QPoint(7, 20)}, col);
        hline(c, 6, 17, 12, shade(col, -0.3));
        hline(c, 6, 17, 17, shade(col, -0.3));
        // Grey handle ring centred at x 11.5 so it spans the bucket's width evenly.
        ellipseRing(c, 11.5, 8, 5, 4, rgb(80, 80, 90));
        return;
    }
    // Only p == 6 gets the narrower body radius of 5; p 0..5 keep 6.
    const double w = p == 6 ? 5 : 6;
    ellipse(c, 12, 15, w, 6, col);
    // Neck above the body, then a lighter lip row at y 5 and a highlight on the left shoulder.
    fill(c, 9, 5, 6, 5, col);
    hline(c, 8, 15, 5, shade(col, 0.2));
    ellipse(c, 10, 13, 2, 3, shade(col, 0.35));
    if (p == 5) { // broken pot
        // Paints kClear over the top right, so a pixel of neck and shoulder is cut away to a
        // notch; it must come after the body fills to erase them.
        polygon(c, {QPoint(13, 5), QPoint(16, 5), QPoint(16, 12), QPoint(12, 9)}, kClear);
    }
    // A dark band at y 15 only for p 1 and p 4.
    if (p == 4 || p == 1)
        hline(c, 7, 16, 15, shade(col, -0.35));
}

void barrels(QImage& c, int v)
{
    // Rows 1 and 33 use v 0..39: kind = v % 10 chooses the object, var = v / 10 (0..3) the colour
    // step; v = 27 gives kind 7, var 2.
    const int kind = v % 10, var = v / 10;
    // Wood index kind + 3 * var, wrapped by wood(); kind 7, var 2 gives wood(13) = kWoods[5].
    const QRgb w = wood(kind + var * 3);
    // Kinds 0..3 are barrels, 4..7 crates, 8..9 sacks.
    if (kind < 4) {
        shadowUnder(c, 12, 21, 7);
        fill(c, 6, 5, 12, 16, w);
        // One-pixel columns either side of the fill widen the body to x 5..18 between y 6 and 19,
        // leaving the corners square-cut.
        vline(c, 5, 6, 19, w);
        vline(c, 18, 6, 19, w);
        ellipse(c, 11.5, 5, 6, 2, shade(w, 0.25));
        // Two grey hoops at y 8 and y 17 across the full barrel width.
        for (int y : {8, 17})
            hline(c, 5, 18, y, rgb(80, 80, 90));
        vline(c, 8, 6, 20, shade(w, 0.2));
        // Kind 1 shows water in the open top; kind 2 a red label; kind 3 apples sitting on the
        // lid.
        if (kind == 1)
            ellipse(c, 11.5, 5, 5, 1.5, rgb(70, 120, 200)); // water
        if (kind == 2)
            fill(c, 10, 11, 4, 3, rgb(200, 50, 50));
        if (kind == 3) { // apples on top
            for (int k = 0; k < 4; ++k)
                disc(c, 8 + k * 2.5, 4, 1.5, rgb(210, 40, 40));
        }
    } else if (kind < 8) {
        shadowUnder(c, 12, 21, 9);
        // Kind 7 is a taller crate, 18 rows against 13; the box is placed at 21 - h so both end on
        // row 20.
        const int h = kind == 7 ? 18 : 13;
        block(c, 3, 21 - h, 18, h, 4, w);
        // Dark outline over the whole crate, then a diagonal brace from (3, 25 - h) to (20, 20);
        // with h = 13 that is (3, 12) to (20, 20).
        frame(c, 3, 21 - h, 18, h, shade(w, -0.45));
        line(c, 3, 25 - h, 20, 20, shade(w, -0.3));
        if (kind == 6) {
            // Kind 6 holds four fruit alternating red and orange along y 21 - h + 2, which is y 10
            // for the 13-row crate.
            for (int k = 0; k < 4; ++k)
                disc(c, 7 + k * 3, 21 - h + 2, 1.5, k % 2 ? rgb(240, 170, 40) : rgb(210, 40, 40));
        }
        // Kind 7 gets a dark board line at y 12, splitting the tall crate into two tiers.
        if (kind == 7)
            hline(c, 3, 20, 12, shade(w, -0.45));
    } else {
        // sacks of grain and flour
        const QRgb s = kind == 8 ? rgb(200, 170, 110) : rgb(236, 230, 214);
        // Two overlapping ellipses give two sacks, the right one slightly darker so the overlap
        // reads; grain colour for kind 8, flour for kind 9.
        shadowUnder(c, 12, 21, 8);
        ellipse(c, 9, 15, 6, 6, s);
        ellipse(c, 15, 16, 6, 5, shade(s, -0.08));
        fill(c, 7, 7, 4, 3, s);
        hline(c, 6, 11, 10, shade(s, -0.4));
        // Only var 1..3 (v 18, 19, 28, 29, 38, 39) print the glyph on the sack; var 0 leaves it
        // plain.
        if (var)
            text(c, 12, 19, QStringLiteral("麦"), shade(s, -0.5), 9);
    }
}

void tables(QImage& c, int v)
{
    // kind = v % 10, var = v / 10; kind % 5 picks the table shape and its items, kind >= 5 adds a
    // cloth.
    const int kind = v % 10, var = v / 10;
    const QRgb w = wood(kind + var * 2);
    // A cloth colour of 0 stands for "no cloth" and is tested below; kinds 5..9 use bright(kind +
    // 4 * var).
    const QRgb cloth = kind >= 5 ? bright(kind + var * 4) : 0;
    shadowUnder(c, 12, 21, 10);
    // Kinds 0 and 5 are round tables on a single leg; the rest are long rectangular tables on two
    // legs.
    if (kind % 5 == 0) { // round table
        ellipse(c, 12, 11, 10, 5, shade(w, 0.2));
        ellipseRing(c, 12, 11, 10, 5, shade(w, -0.3));
        fill(c, 11, 15, 3, 6, w);
        fill(c, 8, 20, 9, 1, shade(w, -0.2));
    } else {
        // Rectangular top from x 1 to x 22, 8 rows with a 6-row lit top, legs below at x 2..3 and
        // 20..21.
        block(c, 1, 7, 22, 8, 6, w);
        fill(c, 2, 15, 2, 6, shade(w, -0.2));
        fill(c, 20, 15, 2, 6, shade(w, -0.2));
    }
    if (cloth) {
        // The cloth repaints the whole table top, so it must follow the table shape; on round
        // tables it uses the same ellipse.
        if (kind % 5 == 0)
            ellipse(c, 12, 11, 10, 5, cloth);
        else {
            fill(c, 1, 7, 22, 7, cloth);
            // Fringe: one darker pixel every third column on row 14, just below the 7-row cloth.
            for (int x = 1; x < 23; x += 3)
                put(c, x, 14, shade(cloth, -0.3));
        }
    }
    // Objects set on top for kind % 5 of 1..4; case 0 (round) tables stay bare. Drawn after the
    // cloth so they sit on it.
    switch (kind % 5) {
    case 1: disc(c, 8, 9, 2, rgb(236, 236, 240)); disc(c, 16, 9, 2, rgb(236, 236, 240)); disc(c, 16, 9, 1, rgb(200, 80, 40)); break;
    case 2: fill(c, 5, 7, 6, 3, rgb(150, 50, 50)); fill(c, 6, 6, 6, 3, rgb(50, 80, 150)); break;
    case 3: fill(c, 10, 4, 3, 5, rgb(240, 236, 220)); put(c, 11, 3, rgb(250, 200, 60)); break;
    case 4: fill(c, 6, 8, 8, 3, rgb(240, 236, 226)); line(c, 15, 10, 18, 7, rgb(60, 40, 40)); break;
    }
}

void beds(QImage& c, int v)
{
    // Rows 3 and 35 use kind = v % 20: 0..9 beds, 10..12 wardrobes, 13..14 dressers, 15..19 rugs.
    const int kind = v % 20;
    // The first three rugs of the top half (v 15..17) sit at cells 75..77, which usableCell()
    // already skips; this return keeps the painter blank for them too.
    if (v < 20 && kind >= 15 && kind <= 17)
        return; // cells 75..77: left empty
    if (kind < 10) {
        // Blanket bright(kind + 5 * (v / 20)), so the lower half shifts each blanket by five
        // colours; the frame wood steps every three kinds (kind / 3).
        const QRgb blanket = bright(kind + v / 20 * 5), frameCol = wood(kind / 3);
        shadowUnder(c, 12, 22, 9);
        // Bed seen from above: frame 16 x 20, pillow at the top, blanket below from y 9 to 20.
        fill(c, 4, 2, 16, 20, frameCol);
        fill(c, 5, 3, 14, 5, rgb(246, 244, 236));
        fill(c, 5, 9, 14, 12, blanket);
        hline(c, 5, 18, 9, shade(blanket, 0.3));
        // Fold lines every three rows, y 12, 15 and 18.
        for (int y = 12; y < 21; y += 3)
            hline(c, 5, 18, y, shade(blanket, -0.15));
        // Kind 9 adds two gold posts from row 0 to 22, drawn last so they cover the frame's sides.
        if (kind == 9) { // royal canopy posts
            fill(c, 3, 0, 2, 23, rgb(220, 180, 60));
            fill(c, 19, 0, 2, 23, rgb(220, 180, 60));
        }
        return;
    }
    // wardrobes, dressers, mirrors and rugs
    const QRgb w = wood(kind + v / 20);
    if (kind < 13) {
        shadowUnder(c, 12, 22, 9);
        // Wardrobe: tall box 16 x 21 with a centre split at x 11 and a knob either side.
        block(c, 4, 1, 16, 21, 2, w);
        vline(c, 11, 4, 20, shade(w, -0.4));
        put(c, 10, 12, rgb(230, 200, 80));
        put(c, 13, 12, rgb(230, 200, 80));
    } else if (kind < 15) {
        shadowUnder(c, 12, 22, 9);
        block(c, 3, 9, 18, 13, 2, w);
        // Three drawers 3 rows apart, each with a divider line and a gold knob at x 11.
        for (int k = 0; k < 3; ++k) {
            hline(c, 4, 19, 12 + k * 3, shade(w, -0.35));
            put(c, 11, 13 + k * 3, rgb(230, 200, 80));
        }
        // Kind 14 adds a mirror above the dresser top, y 1..8.
        if (kind == 14) {
            fill(c, 7, 1, 10, 8, rgb(150, 190, 220));
            frame(c, 7, 1, 10, 8, rgb(200, 160, 60));
        }
    } else {
        // rugs
        const QRgb r = bright(kind + v / 20 * 3);
        // Rug fill, inner gold border and a fringe of dots every second column along rows 4 and
        // 19.
        fill(c, 1, 5, 22, 14, r);
        frame(c, 2, 6, 20, 12, rgb(240, 220, 140));
        for (int x = 1; x < 23; x += 2) {
            put(c, x, 4, rgb(240, 220, 140));
            put(c, x, 19, rgb(240, 220, 140));
        }
        // Centre medallion, a ring lighter than the rug colour.
        ellipseRing(c, 12, 12, 5, 3, shade(r, 0.4));
    }
}

void shelves(QImage& c, int v)
{
    // kind % 5 picks what stands on the shelves; kinds 5..9 also close the lower part with
    // cupboard doors.
    const int kind = v % 10, var = v / 10;
    const QRgb w = wood(kind + var);
    shadowUnder(c, 12, 22, 10);
    block(c, 2, 1, 20, 21, 2, w);
    // Dark back panel inside the case; the items and shelf boards are painted onto it.
    fill(c, 3, 4, 18, 17, shade(w, -0.45));
    // Three shelves at y 4, 10 and 16, each with its board five rows lower at y 9, 15 and 21 — the
    // last lies past the back panel's bottom row (20).
    for (int s = 0; s < 3; ++s) {
        const int y = 4 + s * 6;
        hline(c, 3, 20, y + 5, w);
        // One candidate item every second column, x 4..18; a zero colour means that slot stays
        // empty.
        for (int x = 4; x < 20; x += 2) {
            QRgb item;
            switch (kind % 5) {
            // Book spines take a hue from hash(x, s, v), so the same cell gives the same colours
            // each time the sheet is built.
            case 0: item = hsv(hash(x, s, v) % 360, 0.55, 0.65); break;            // books
            // Every fourth slot, counted on x + s, is left empty; with s = 0 the books at x = 4,
            // 8, 12 and 16 are missing.
            case 1: item = (x + s) % 4 ? hsv(hash(x, s, v) % 360, 0.5, 0.6) : 0; break; // half full
            case 2: item = x % 4 == 0 ? bright((x + s) % 5) : 0; break;              // potions
            case 3: item = x % 3 == 0 ? rgb(236, 220, 180) : 0; break;               // scrolls
            default: item = (x + s) % 5 == 0 ? rgb(230, 230, 220) : 0; break;        // dishes
            }
            // Potions start one row lower (y + 2) than the other items, so they read as shorter.
            if (item)
                vline(c, x, y + (kind % 5 == 2 ? 2 : 1), y + 4, item);
        }
    }
    if (kind >= 5) {
        // closed cupboard doors over the lower shelves
        fill(c, 3, 10, 18, 11, w);
        vline(c, 11, 10, 20, shade(w, -0.4));
        put(c, 10, 15, rgb(230, 200, 80));
        put(c, 13, 15, rgb(230, 200, 80));
    }
}

void doors(QImage& c, int v)
{
    // kind = v % 10 picks the door material, var = v / 10 the frame; (v % 20) >= 10 marks the open
    // doors, so v 10..19 and 30..39 are open.
    const int kind = v % 10, var = v / 10;
    const bool open = (v % 20) >= 10;
    // var 0 keeps a fixed grey frame, var 1..3 use stone(kind); v = 23 gives stone(3).
    const QRgb frameCol = var ? stone(kind) : rgb(120, 116, 110);
    fill(c, 3, 0, 18, 24, frameCol);
    // The dark doorway is painted for every door; open doors stop here and show it bare.
    fill(c, 5, 2, 14, 22, rgb(20, 16, 20));
    if (open)
        return;
    QRgb d;
    // Door leaf by kind % 5: wood, iron grey, gold, bars, and a painted colour bright(kind + 2 *
    // var).
    switch (kind % 5) {
    case 0: d = wood(kind + var); break;
    case 1: d = rgb(120, 126, 140); break;
    case 2: d = rgb(220, 180, 60); break;
    case 3: d = rgb(30, 26, 30); break;
    default: d = bright(kind + var * 2); break;
    }
    // The bars return before the leaf fill, so the dark doorway stays visible between them.
    if (kind % 5 == 3) { // prison bars
        // Bars every third column, x 6..18, with one crossbar at y 8.
        for (int x = 6; x < 19; x += 3)
            vline(c, x, 2, 23, rgb(140, 140, 150));
        hline(c, 5, 18, 8, rgb(110, 110, 120));
        return;
    }
    fill(c, 5, 2, 14, 22, d);
    // Plank lines every third column, x 8..17, then two cross rails at y 6 and y 18 and a gold
    // handle.
    for (int x = 8; x < 18; x += 3)
        vline(c, x, 3, 23, shade(d, -0.2));
    hline(c, 5, 18, 6, shade(d, -0.35));
    hline(c, 5, 18, 18, shade(d, -0.35));
    disc(c, 16, 13, 1, rgb(240, 220, 120));
}

void stairs(QImage& c, int v)
{
    // Kinds 0..4 are stone, 5..9 wood; type = kind % 5 picks the shape, so kinds 2 and 7 are both
    // ladders.
    const int kind = v % 10, var = v / 10;
    const QRgb s = kind < 5 ? stone(kind + var) : wood(kind + var);
    const int type = kind % 5;
    if (type <= 1) { // stairs up or down
        // Five steps of 4 rows each, y 2..21, each with a lighter edge line on its top row.
        for (int k = 0; k < 5; ++k) {
            // Type 0 darkens each step going down (k = 4 gives -0.32), type 1 darkens going up (k
            // = 0 gives -0.32), which reads as climbing or descending.
            const double light = type == 0 ? -0.08 * k : -0.08 * (4 - k);
            fill(c, 3, 2 + k * 4, 18, 4, shade(s, light));
            hline(c, 3, 20, 2 + k * 4, shade(s, light + 0.25));
        }
        frame(c, 2, 1, 20, 22, shade(s, -0.4));
    } else if (type == 2) { // ladder
        // Two rails with a darker column beside each, full cell height, then rungs every 5 rows
        // from y 2.
        vline(c, 7, 0, 23, s);
        vline(c, 16, 0, 23, s);
        vline(c, 8, 0, 23, shade(s, -0.3));
        vline(c, 17, 0, 23, shade(s, -0.3));
        for (int y = 2; y < 24; y += 5)
            hline(c, 7, 16, y, shade(s, 0.2));
    } else if (type == 3) { // hole
        // Hole: a darker rim ellipse with a near-black ellipse one row lower inside it.
        ellipse(c, 12, 13, 9, 6, shade(s, -0.2));
        ellipse(c, 12, 14, 7, 4.5, rgb(16, 12, 16));
    } else { // trapdoor
        // Trapdoor: a 16 x 14 panel with an outline, plank lines at y 8, 12 and 16, and a ring
        // handle.
        fill(c, 4, 5, 16, 14, s);
        frame(c, 4, 5, 16, 14, shade(s, -0.45));
        for (int y = 8; y < 19; y += 4)
            hline(c, 5, 18, y, shade(s, -0.2));
        disc(c, 12, 12, 1.5, rgb(90, 90, 100));
    }
}

void lights(QImage& c, int v)
{
    // kind = v % 10 is the light fixture; v % 20 < 10 means lit, so v 0..9 and 20..29 burn and the
    // others are shown out.
    const int kind = v % 10, var = v / 10;
    const bool lit = (v % 20) < 10;
    // var != 0 switches to a blue flame; it only shows for lit cells, which leaves v 20..29 as the
    // blue-flame row.
    const QRgb flame = var ? rgb(120, 200, 250) : rgb(250, 150, 40);
    const QRgb core = var ? rgb(220, 250, 255) : rgb(255, 236, 120);
    // Draws nothing when unlit, so each fixture can call it unconditionally; the core sits a
    // little below the flame centre and one pixel marks the flame tip above it.
    auto fire = [&](double x, double y, double r) {
        if (!lit)
            return;
        disc(c, x, y, r, flame);
        disc(c, x, y + r * 0.3, r * 0.5, core);
        // The tip lands r + 1 rows above the flame centre; for the standing torch, int(5 - 2.5 -
        // 1) = 1, so row 1.
        put(c, int(x), int(y - r - 1), flame);
    };
    switch (kind) {
    case 0: // standing torch
        fill(c, 11, 9, 2, 13, rgb(110, 76, 44));
        fill(c, 10, 8, 4, 2, rgb(80, 80, 90));
        fire(11.5, 5, 2.5);
        break;
    case 1: // candle
        fill(c, 10, 12, 4, 9, rgb(240, 236, 220));
        fill(c, 8, 20, 8, 2, rgb(200, 170, 60));
        fire(11.5, 9, 1.6);
        break;
    case 2: // candelabra
        fill(c, 11, 10, 2, 11, rgb(220, 180, 60));
        hline(c, 6, 17, 11, rgb(220, 180, 60));
        // Three candles at x 6, 11 and 17, each two pixels wide, so the flame is centred at x +
        // 0.5.
        for (int x : {6, 11, 17}) {
            fill(c, x, 7, 2, 4, rgb(240, 236, 220));
            fire(x + 0.5, 5, 1.3);
        }
        fill(c, 8, 20, 8, 2, rgb(200, 160, 50));
        break;
    case 3: // lamp
        fill(c, 11, 14, 2, 7, rgb(120, 100, 80));
        fill(c, 8, 20, 8, 2, rgb(100, 80, 60));
        // Lamp shade: a trapezoid whose colour alone shows on or off, since the lamp has no flame.
        polygon(c, {QPoint(7, 13), QPoint(10, 6), QPoint(14, 6), QPoint(17, 13)}, lit ? rgb(250, 230, 160) : rgb(200, 190, 170));
        break;
    case 4: // lantern
        vline(c, 12, 2, 5, rgb(60, 60, 70));
        fill(c, 8, 6, 8, 11, rgb(60, 60, 70));
        // Lantern glass, brighter when lit; the frame around it is drawn first and shows as a
        // 1-pixel border.
        fill(c, 9, 7, 6, 9, lit ? rgb(255, 220, 120) : rgb(120, 110, 90));
        hline(c, 7, 16, 17, rgb(60, 60, 70));
        break;
    case 5: // brazier
        polygon(c, {QPoint(5, 11), QPoint(18, 11), QPoint(15, 16), QPoint(8, 16)}, rgb(110, 110, 120));
        line(c, 8, 16, 6, 21, rgb(90, 90, 100));
        line(c, 15, 16, 17, 21, rgb(90, 90, 100));
        fire(11.5, 8, 4);
        break;
    case 6: // campfire
        line(c, 5, 19, 18, 15, rgb(120, 80, 44));
        line(c, 5, 15, 18, 19, rgb(100, 66, 36));
        // Six ring stones along y 20 under the crossed logs, 2.4 pixels apart.
        for (int k = 0; k < 6; ++k)
            disc(c, 6 + k * 2.4, 20, 1.5, rgb(140, 140, 140));
        fire(11.5, 12, 4);
        break;
    case 7: // chandelier
        hline(c, 4, 19, 12, rgb(220, 180, 60));
        vline(c, 11, 1, 12, rgb(220, 180, 60));
        line(c, 4, 12, 11, 15, rgb(220, 180, 60));
        line(c, 19, 12, 12, 15, rgb(220, 180, 60));
        // Four candles hung from the chandelier's arm at x 4, 9, 14 and 19; here the flame x is
        // not offset by half a pixel because each candle is one pixel wide.
        for (int x : {4, 9, 14, 19}) {
            fill(c, x, 9, 1, 3, rgb(240, 236, 220));
            fire(x, 7, 1.2);
        }
        break;
    case 8: // street lamp
        fill(c, 11, 7, 2, 15, rgb(50, 50, 60));
        fill(c, 8, 1, 8, 7, rgb(50, 50, 60));
        // Street lamp glass, lit or out, inside the 8 x 7 head.
        fill(c, 9, 2, 6, 5, lit ? rgb(255, 230, 140) : rgb(130, 120, 100));
        fill(c, 8, 21, 8, 2, rgb(50, 50, 60));
        break;
    default: // wall torch
        fill(c, 11, 11, 2, 8, rgb(110, 76, 44));
        hline(c, 9, 14, 11, rgb(80, 80, 90));
        fill(c, 10, 18, 4, 2, rgb(80, 80, 90));
        fire(11.5, 7, 3);
        break;
    }
}

void signs(QImage& c, int v)
{
    // Kinds 0..4 are wooden signs, 5..9 flags and banners; var = v / 10 changes the wood or cloth
    // colour.
    const int kind = v % 10, var = v / 10;
    if (kind < 5) {
        const QRgb w = wood(kind + var);
        // The post, shared by all five signs, from y 10 to y 21.
        fill(c, 11, 10, 2, 12, shade(w, -0.2));
        if (kind == 0) { // signpost with two arrows
            // Two pointing boards: the upper points right, the lower (a shade darker) points left.
            polygon(c, {QPoint(3, 4), QPoint(18, 4), QPoint(21, 7), QPoint(18, 10), QPoint(3, 10)}, w);
            polygon(c, {QPoint(20, 11), QPoint(5, 11), QPoint(2, 14), QPoint(5, 17), QPoint(20, 17)}, shade(w, -0.1));
        } else {
            fill(c, 3, 3, 18, 11, w);
            frame(c, 3, 3, 18, 11, shade(w, -0.4));
            // Kinds 1..4 draw a picture on a plain framed board: lines for a notice board, crossed
            // blades, a round flask, and a white shape.
            switch (kind) {
            case 1: for (int y = 6; y < 12; y += 2) hline(c, 5, 17, y, shade(w, -0.45)); break; // notice board
            case 2: line(c, 7, 12, 16, 5, rgb(200, 206, 220)); line(c, 8, 12, 17, 5, rgb(160, 166, 180)); break; // weapons
            case 3: disc(c, 12, 8, 3, rgb(200, 50, 60)); fill(c, 11, 4, 2, 2, rgb(200, 220, 236)); break;          // potions
            default: fill(c, 7, 7, 10, 4, rgb(236, 232, 220)); fill(c, 7, 6, 3, 2, rgb(236, 232, 220)); break;     // inn
            }
        }
        return;
    }
    // flags and banners
    const QRgb col = bright(kind + var * 3);
    // Pole, with a gold knob on top and a base plate at the end of the function.
    fill(c, 5, 2, 2, 20, rgb(110, 90, 70));
    disc(c, 6, 2, 1.5, rgb(230, 190, 60));
    // Odd kinds get a triangular pennant, even kinds a rectangular banner with an emblem.
    if (kind % 2)
        polygon(c, {QPoint(7, 3), QPoint(20, 5), QPoint(7, 12)}, col);
    else {
        fill(c, 7, 3, 12, 9, col);
        // Wavy highlight: row 3 + round(sin(0.7x)); x = 7 gives sin(4.9) ≈ -0.98, so row 2, one
        // above the banner's top row, and x = 9 gives sin(6.3) ≈ 0.02, so row 3.
        for (int x = 7; x < 19; ++x)
            put(c, x, 3 + int(std::lround(std::sin(x * 0.7))), shade(col, 0.2));
        disc(c, 13, 7, 2, rgb(240, 220, 100));
    }
    fill(c, 3, 21, 6, 2, rgb(110, 90, 70));
}

void statues(QImage& c, int v)
{
    // var = v / 10 picks the material (grey stone, gold, bronze, green patina); kind % 6 picks the
    // figure, so kinds 6..9 repeat figures 0..3.
    const int kind = v % 10, var = v / 10;
    const QRgb mat = var == 0 ? rgb(176, 172, 164) : var == 1 ? rgb(220, 180, 60) : var == 2 ? rgb(176, 110, 60) : rgb(90, 110, 100);
    shadowUnder(c, 12, 22, 8);
    // Every statue stands on the same base box, y 17..21, a shade darker than the figure.
    block(c, 5, 17, 14, 5, 2, shade(mat, -0.15));
    // Lighter and darker tones of the material, used for weapons, wings and shadowed parts.
    const QRgb hi = shade(mat, 0.3), lo = shade(mat, -0.25);
    switch (kind % 6) {
    case 0: // knight
        disc(c, 12, 4, 2.5, mat);
        fill(c, 9, 7, 6, 10, mat);
        // Knight's upright weapon, a lit line at x 16 from row 2 to 16, with a darker shield on
        // the other side.
        vline(c, 16, 2, 16, hi);
        fill(c, 7, 9, 2, 5, lo);
        break;
    case 1: // angel
        disc(c, 12, 4, 2.5, mat);
        polygon(c, {QPoint(9, 7), QPoint(15, 7), QPoint(17, 17), QPoint(7, 17)}, mat);
        // Two wing triangles spread out to x 2 and x 22, drawn in the lit tone so they read
        // against the body.
        polygon(c, {QPoint(9, 8), QPoint(2, 3), QPoint(6, 13)}, hi);
        polygon(c, {QPoint(15, 8), QPoint(22, 3), QPoint(18, 13)}, hi);
        break;
    case 2: // goddess with an orb
        disc(c, 12, 4, 2.5, mat);
        polygon(c, {QPoint(9, 7), QPoint(15, 7), QPoint(16, 17), QPoint(8, 17)}, mat);
        // The orb is blue only on the stone version (var 0); the metal statues show it in the lit
        // tone of their material.
        disc(c, 17, 7, 2, var == 0 ? rgb(120, 180, 240) : hi);
        line(c, 14, 9, 16, 8, mat);
        break;
    case 3: // lion
        ellipse(c, 13, 13, 6, 4, mat);
        // Lion: body ellipse to the right, head to the left with a darker face disc.
        disc(c, 8, 9, 4, shade(mat, 0.1));
        disc(c, 7, 9, 2, lo);
        fill(c, 8, 15, 2, 3, mat);
        fill(c, 16, 15, 2, 3, mat);
        break;
    case 4: // dragon
        ellipse(c, 12, 13, 5, 4, mat);
        disc(c, 12, 7, 3, mat);
        // Dragon wings as two lit triangles behind a head disc, with two dark pixels for eyes.
        polygon(c, {QPoint(9, 10), QPoint(3, 3), QPoint(8, 13)}, hi);
        polygon(c, {QPoint(15, 10), QPoint(21, 3), QPoint(16, 13)}, hi);
        put(c, 11, 6, lo);
        put(c, 13, 6, lo);
        break;
    default: // bust on a pillar
        fill(c, 9, 9, 6, 8, shade(mat, -0.05));
        disc(c, 12, 6, 3.5, mat);
        fill(c, 8, 10, 8, 3, mat);
        break;
    }
    // Kind 9 adds a gold plate on the base front, y 18..19; kinds 6..8 add nothing here.
    if (kind >= 6) {
        // a pedestal only, or with a plaque
        if (kind == 9)
            fill(c, 9, 18, 6, 2, rgb(230, 190, 60));
    }
}

void graves(QImage& c, int v)
{
    // kind = v % 10 picks the grave object, var shifts the stone colour via stone(kind + var).
    const int kind = v % 10, var = v / 10;
    const QRgb s = stone(kind + var);
    shadowUnder(c, 12, 21, 8);
    switch (kind) {
    case 0:
    case 5: // round tombstone
        // Round headstone: a rectangle plus a disc on its top edge, with a carved cross in darker
        // stone.
        fill(c, 6, 8, 12, 13, s);
        disc(c, 11.5, 8, 6, s);
        hline(c, 8, 15, 12, shade(s, -0.35));
        vline(c, 11, 9, 16, shade(s, -0.35));
        hline(c, 9, 14, 11, shade(s, -0.35));
        break;
    case 1:
    case 6: // cross
        // Upright and crossbar, then a shade line on the right edge of the upright.
        fill(c, 10, 3, 4, 18, s);
        fill(c, 5, 7, 14, 4, s);
        vline(c, 13, 3, 20, shade(s, -0.3));
        break;
    case 2: // broken tombstone
        // Broken headstone: a jagged top edge through (10, 7), (13, 11) and (17, 8).
        polygon(c, {QPoint(6, 21), QPoint(6, 9), QPoint(10, 7), QPoint(13, 11), QPoint(17, 8), QPoint(17, 21)}, s);
        break;
    case 3:
    case 8: // coffin
        // Coffin lid shape in wood(kind + 1), so kinds 3 and 8 get different woods.
        polygon(c, {QPoint(8, 2), QPoint(15, 2), QPoint(18, 7), QPoint(15, 22), QPoint(8, 22), QPoint(5, 7)}, wood(kind + 1));
        // Kind 8 opens the coffin: a dark interior with a pale skull near the top; kind 3 shows a
        // gold cross on the closed lid.
        if (kind == 8) {
            polygon(c, {QPoint(9, 4), QPoint(14, 4), QPoint(16, 8), QPoint(14, 20), QPoint(9, 20), QPoint(7, 8)}, rgb(30, 20, 24));
            disc(c, 11.5, 7, 2, rgb(236, 230, 210));
        } else {
            vline(c, 11, 6, 14, rgb(220, 190, 80));
            hline(c, 9, 14, 8, rgb(220, 190, 80));
        }
        break;
    case 4: // bones
        // Two crossed bones and a skull disc with two dark eye pixels.
        line(c, 4, 18, 12, 14, rgb(236, 230, 210));
        line(c, 13, 20, 20, 15, rgb(236, 230, 210));
        disc(c, 15, 10, 3.5, rgb(236, 230, 210));
        fill(c, 14, 10, 1, 1, rgb(40, 30, 30));
        fill(c, 16, 10, 1, 1, rgb(40, 30, 30));
        break;
    case 7: // skull pile
        for (int k = 0; k < 3; ++k) {
            // Three skulls 4 pixels apart; the middle one (k == 1) is raised four rows so the pile
            // stacks.
            disc(c, 8 + k * 4, 16 - (k == 1 ? 4 : 0), 3, rgb(236, 230, 210));
            put(c, 7 + k * 4, 16 - (k == 1 ? 4 : 0), rgb(40, 30, 30));
            put(c, 9 + k * 4, 16 - (k == 1 ? 4 : 0), rgb(40, 30, 30));
        }
        break;
    default: // urn
        // Urn body and neck in a fixed purple-grey, with a gold band.
        ellipse(c, 12, 15, 5, 6, rgb(120, 110, 130));
        fill(c, 10, 6, 4, 4, rgb(120, 110, 130));
        hline(c, 8, 15, 14, rgb(220, 190, 80));
        break;
    }
}

void plants(QImage& c, int v)
{
    // kind = v % 10 picks the plant; var changes the pot (odd var terracotta, even var white) and
    // the leaf green (var >= 2 darker).
    const int kind = v % 10, var = v / 10;
    const QRgb pot = var % 2 ? rgb(190, 110, 60) : rgb(230, 226, 214);
    const QRgb leaf = var >= 2 ? rgb(50, 120, 70) : rgb(70, 150, 60);
    shadowUnder(c, 12, 22, 6);
    // Only kinds 0..7 stand in a pot; the bush (8) and grass (9) grow straight from the ground.
    if (kind < 8) {
        polygon(c, {QPoint(7, 15), QPoint(16, 15), QPoint(15, 21), QPoint(8, 21)}, pot);
        hline(c, 6, 17, 15, shade(pot, -0.2));
    }
    switch (kind) {
    case 0: // leafy plant
        for (int k = 0; k < 5; ++k)
            ellipse(c, 7 + k * 2.5, 11 - (k % 2) * 3, 2.5, 4, shade(leaf, k % 2 ? 0.15 : -0.05));
        break;
    case 1:
    case 2:
    case 3: // flowers in three colours
        for (int k = 0; k < 3; ++k) {
            vline(c, 9 + k * 3, 8, 14, leaf);
            // Each flower takes bright(kind + k + var), so the three flowers differ and each kind
            // starts one colour on.
            disc(c, 9 + k * 3, 7, 2, bright(kind + k + var));
            put(c, 9 + k * 3, 7, rgb(250, 240, 150));
        }
        break;
    case 4: // cactus
        fill(c, 10, 4, 4, 11, rgb(70, 150, 70));
        fill(c, 7, 7, 2, 4, rgb(70, 150, 70));
        fill(c, 15, 6, 2, 4, rgb(70, 150, 70));
        break;
    case 5: // palm in a pot
        for (int k = 0; k < 4; ++k)
            line(c, 12, 13, 4 + k * 5, 4 + (k % 2) * 3, leaf);
        break;
    case 6: // little tree in a pot
        vline(c, 12, 8, 14, rgb(110, 76, 44));
        disc(c, 12, 7, 5, leaf);
        break;
    case 7: // herbs
        for (int k = 0; k < 6; ++k)
            line(c, 9 + k, 14, 7 + k * 2, 8 + (k % 2) * 2, leaf);
        break;
    case 8: // bush
        disc(c, 8, 15, 5, shade(leaf, -0.1));
        disc(c, 16, 15, 5, shade(leaf, -0.1));
        disc(c, 12, 11, 6, leaf);
        // Only var 1..3 add red berries; var 0 keeps a plain bush.
        if (var)
            for (int k = 0; k < 4; ++k)
                put(c, 8 + k * 3, 12 + (k % 2) * 3, rgb(220, 40, 60));
        break;
    default: // grass tuft and small flowers
        for (int k = 0; k < 7; ++k)
            line(c, 12, 21, 5 + k * 2, 12 + (k % 3), leaf);
        disc(c, 7, 12, 1.5, bright(var + 3));
        disc(c, 17, 13, 1.5, bright(var + 4));
        break;
    }
}

void smallTrees(QImage& c, int v)
{
    // kind % 5 picks the tree shape; the leaf colour is leaves[(kind + 3 * var) % 8], so kind 2,
    // var 1 gives leaves[5].
    const int kind = v % 10, var = v / 10;
    static const QRgb leaves[8] = {rgb(60, 140, 60), rgb(220, 120, 50), rgb(240, 170, 200), rgb(220, 230, 236),
                                   rgb(40, 110, 70), rgb(200, 180, 60), rgb(120, 160, 70), rgb(150, 80, 60)};
    // The same 8-entry table serves all 40 variants; the % 8 keeps kind + 3 * var (up to 18) in
    // range.
    const QRgb leaf = leaves[(kind + var * 3) % 8];
    shadowUnder(c, 12, 22, 8);
    switch (kind % 5) {
    case 0:
    case 1: // round tree
        fill(c, 11, 13, 3, 9, rgb(110, 76, 44));
        // Three layered discs give depth: a darker back disc, the crown, then a lit patch to the
        // upper left.
        disc(c, 12, 9, 8, shade(leaf, -0.25));
        disc(c, 11, 8, 7, leaf);
        disc(c, 9, 6, 3, shade(leaf, 0.25));
        // Kinds 1 and 6 add red fruit over the crown.
        if (kind % 5 == 1) // fruit
            for (int k = 0; k < 5; ++k)
                disc(c, 7 + k * 2.5, 9 + (k % 2) * 3, 1, rgb(220, 40, 40));
        break;
    case 2: // pine
        fill(c, 11, 18, 3, 4, rgb(110, 76, 44));
        // Three stacked triangles, each lower one starting 5 rows down, one pixel narrower on each
        // side and 10 % darker.
        for (int t = 0; t < 3; ++t)
            polygon(c, {QPoint(12, 1 + t * 5), QPoint(4 + t, 10 + t * 5), QPoint(20 - t, 10 + t * 5)},
                    shade(leaf, -0.1 * t));
        break;
    case 3: // dead tree
        // Dead tree: a trunk two pixels wide at the base and two bare branches.
        vline(c, 12, 8, 22, rgb(100, 80, 60));
        vline(c, 11, 12, 22, rgb(100, 80, 60));
        line(c, 12, 12, 18, 5, rgb(100, 80, 60));
        line(c, 11, 14, 5, 7, rgb(100, 80, 60));
        break;
    default: // stump and log
        // Stump: a side ellipse with a paler cut face two rows above, then a log lying to its
        // right with its own cut end.
        ellipse(c, 8, 17, 5, 3, rgb(120, 84, 50));
        ellipse(c, 8, 15, 5, 3, rgb(190, 150, 100));
        fill(c, 12, 16, 10, 5, rgb(130, 90, 54));
        ellipse(c, 21, 18.5, 2, 2.5, rgb(190, 150, 100));
        break;
    }
}

void rocks(QImage& c, int v)
{
    // kind = v % 10: 0..3 boulders, 4..7 crystals, 8..9 ore; var shifts colours.
    const int kind = v % 10, var = v / 10;
    shadowUnder(c, 12, 21, 8);
    if (kind < 4) {
        const QRgb s = stone(kind + var);
        // Boulder size: kind 0 radius 5, kind 1 radius 8, kinds 2 and 3 radius 4.
        const double r = kind == 0 ? 5 : kind == 1 ? 8 : 4;
        // Rock placed so its bottom stays near row 20; for r = 8 the dark base ellipse is centred
        // at y 13.6 with radii 9 and 6.4, the body at y 12.6, the highlight at y 9.
        ellipse(c, 12, 20 - r * 0.8, r + 1, r * 0.8, shade(s, -0.25));
        ellipse(c, 11, 19 - r * 0.8, r, r * 0.75, s);
        ellipse(c, 9, 17 - r, r * 0.4, r * 0.3, shade(s, 0.3));
        // Kind 3 adds two pebbles beside the small rock.
        if (kind == 3) {
            ellipse(c, 17, 18, 3, 2.5, s);
            ellipse(c, 6, 19, 2.5, 2, s);
        }
        return;
    }
    if (kind < 8) {
        // crystals
        static const QRgb cr[8] = {rgb(90, 160, 240), rgb(230, 70, 80), rgb(80, 200, 110), rgb(170, 100, 230),
                                   rgb(240, 220, 90), rgb(240, 240, 250), rgb(60, 60, 80), rgb(240, 140, 200)};
        // var * 4 % 8 is (var * 4) % 8, so var 0 and 2 use entries 0..3 and var 1 and 3 use 4..7;
        // kind 5, var 1 gives cr[5].
        const QRgb col = cr[(kind - 4) + var * 4 % 8];
        for (int k = 0; k < 3; ++k) {
            // Three crystals 5 pixels apart, each 10 rows tall except the middle one at 16, drawn
            // in the full colour while the sides are darker.
            const int x = 6 + k * 5, h = 10 + (k == 1 ? 6 : 0);
            polygon(c, {QPoint(x, 21), QPoint(x + 2, 21 - h), QPoint(x + 5, 21)}, k == 1 ? col : shade(col, -0.2));
            // A light centre line up each crystal from just below its tip to row 20.
            vline(c, x + 2, 22 - h, 20, shade(col, 0.5));
        }
        return;
    }
    // ore veins in a rock
    const QRgb s = stone(var + 2);
    // Ore rock in stone(var + 2), then five flecks alternating between rows 13 and 16: gold for
    // kind 8, silver for kind 9.
    ellipse(c, 12, 15, 8, 6, s);
    for (int k = 0; k < 5; ++k)
        put(c, 7 + k * 2, 13 + (k % 2) * 3, kind == 8 ? rgb(240, 200, 60) : rgb(220, 226, 236));
}

void waterThings(QImage& c, int v)
{
    // kind % 5 picks the water object; var changes the stone via stone(var + 1) and the wood via
    // wood(var).
    const int kind = v % 10, var = v / 10;
    const QRgb s = stone(var + 1), water = rgb(80, 140, 220);
    shadowUnder(c, 12, 22, 9);
    switch (kind % 5) {
    case 0: // well
        // Well: a stone ring with a dark shaft, two posts, a roof triangle and a rope from y 4 to
        // 10.
        ellipse(c, 12, 15, 9, 5, s);
        ellipse(c, 12, 14, 6.5, 3.5, rgb(30, 40, 60));
        fill(c, 3, 3, 2, 12, wood(var));
        fill(c, 19, 3, 2, 12, wood(var));
        polygon(c, {QPoint(1, 4), QPoint(12, 0), QPoint(23, 4)}, shade(wood(var), -0.2));
        vline(c, 12, 4, 10, rgb(90, 90, 90));
        break;
    case 1: // fountain
        ellipse(c, 12, 17, 10, 5, s);
        ellipse(c, 12, 16, 8, 3.5, water);
        fill(c, 11, 6, 3, 10, s);
        // Spray: five droplets in a V, y = 4 + |k - 2|, so rows 6, 5, 4, 5, 6.
        for (int k = 0; k < 5; ++k)
            put(c, 9 + k, 4 + std::abs(k - 2), rgb(170, 210, 250));
        break;
    case 2: // trough
        block(c, 2, 11, 20, 9, 3, wood(var + 2));
        // Water fills the top three rows of the trough, overwriting its lit top.
        fill(c, 3, 11, 18, 3, water);
        break;
    case 3: // small pond
        // Pond: a darker rim ellipse with a water ellipse inside and one lily pad.
        ellipse(c, 12, 15, 10, 6, shade(water, -0.2));
        ellipse(c, 12, 15, 8.5, 5, water);
        ellipse(c, 8, 14, 2, 1, rgb(60, 150, 70));
        break;
    default: // water barrel with tap
        // Barrel body with two hoops, a water surface on top and a grey tap on the right at y 14.
        fill(c, 6, 6, 12, 15, wood(var));
        hline(c, 6, 17, 9, rgb(80, 80, 90));
        hline(c, 6, 17, 17, rgb(80, 80, 90));
        ellipse(c, 12, 6, 6, 2, water);
        fill(c, 17, 14, 3, 2, rgb(160, 160, 170));
        break;
    }
}

void magic(QImage& c, int v)
{
    // glow = bright(kind + 3 * var); kind % 5 picks the object, so kinds 0 and 5 are both altars
    // in different glows.
    const int kind = v % 10, var = v / 10;
    const QRgb glow = bright(kind + var * 3);
    switch (kind % 5) {
    case 0: // altar
        shadowUnder(c, 12, 22, 10);
        block(c, 2, 10, 20, 12, 3, stone(var));
        // A red cloth over the altar's lit top.
        fill(c, 2, 10, 20, 2, rgb(200, 40, 60));
        disc(c, 12, 7, 2.5, glow);
        break;
    case 1: // orb on a pedestal
        shadowUnder(c, 12, 22, 6);
        fill(c, 9, 13, 6, 8, stone(var));
        fill(c, 7, 20, 10, 2, stone(var));
        // Orb: a darker outer disc, a lit inner disc offset up-left, and one white highlight
        // pixel.
        disc(c, 12, 8, 5, shade(glow, -0.2));
        disc(c, 11, 7, 3.5, glow);
        put(c, 10, 5, rgb(250, 250, 244));
        break;
    case 2: // magic circle on the floor
        ellipseRing(c, 12, 12, 10, 7, glow);
        ellipseRing(c, 12, 12, 7, 4.5, shade(glow, 0.3));
        for (int k = 0; k < 6; ++k) {
            // Six marks at 60° steps on an ellipse of radii 8.5 and 5.7, truncated by int(); k = 1
            // gives int(4.25) = 4 and int(4.94) = 4, so (16, 16).
            const double a = k * 3.14159265 / 3;
            put(c, 12 + int(std::cos(a) * 8.5), 12 + int(std::sin(a) * 5.7), shade(glow, 0.5));
        }
        break;
    case 3: // crystal ball on a stand
        shadowUnder(c, 12, 22, 6);
        polygon(c, {QPoint(7, 21), QPoint(9, 15), QPoint(15, 15), QPoint(17, 21)}, rgb(140, 100, 60));
        // Glass ball, with a glow-coloured core and a highlight pixel.
        disc(c, 12, 10, 6, rgb(200, 220, 240));
        disc(c, 12, 10, 4, shade(glow, 0.4));
        put(c, 10, 7, rgb(250, 250, 244));
        break;
    default: // save point: a glowing crystal hovering
        // Save point: a diamond in the glow colour, a lighter inner diamond, and a glow ellipse
        // below that stands apart from the crystal.
        polygon(c, {QPoint(12, 1), QPoint(17, 9), QPoint(12, 19), QPoint(7, 9)}, glow);
        polygon(c, {QPoint(12, 1), QPoint(14, 9), QPoint(12, 19), QPoint(10, 9)}, shade(glow, 0.4));
        ellipse(c, 12, 21, 6, 1.5, shade(glow, 0.5));
        break;
    }
}

void royal(QImage& c, int v)
{
    // kind % 5 picks the object; kinds 5..9 repeat 0..4 with different colour inputs.
    const int kind = v % 10, var = v / 10;
    switch (kind % 5) {
    case 0: { // throne
        // Throne cloth bright(2 * var + kind / 5), so the second throne of a row shifts one
        // colour.
        const QRgb cloth = bright(var * 2 + kind / 5), gold = rgb(220, 180, 60);
        shadowUnder(c, 12, 22, 9);
        fill(c, 5, 1, 14, 20, gold);
        fill(c, 7, 3, 10, 10, cloth);
        fill(c, 4, 13, 16, 8, gold);
        fill(c, 6, 13, 12, 4, cloth);
        disc(c, 12, 2, 1.5, rgb(220, 40, 60));
        break;
    }
    case 1: // pillar
    case 2: { // broken pillar
        const QRgb s = stone(kind + var);
        // Broken pillars (kind % 5 == 2) start at row 10 instead of 1, so the shaft is 9 rows
        // shorter.
        const int top = kind % 5 == 2 ? 10 : 1;
        fill(c, 7, top + 2, 10, 20 - top, s);
        // Fluting lines every third column, x 8, 11 and 14, then a base slab at y 21.
        for (int x = 8; x < 17; x += 3)
            vline(c, x, top + 2, 21, shade(s, -0.15));
        fill(c, 5, 21, 14, 2, shade(s, 0.1));
        // A whole pillar gets a capital slab at y 1..2; a broken one gets a jagged polygon at its
        // top.
        if (top == 1)
            fill(c, 5, 1, 14, 2, shade(s, 0.1));
        else
            polygon(c, {QPoint(7, 12), QPoint(10, 9), QPoint(13, 12), QPoint(17, 10), QPoint(17, 13), QPoint(7, 13)}, s);
        break;
    }
    case 3: // armour stand
        vline(c, 12, 4, 21, rgb(110, 80, 50));
        fill(c, 8, 20, 8, 2, rgb(110, 80, 50));
        // Armour in metal(var): head, chest and two shoulder plates on a wooden post and foot.
        disc(c, 12, 4, 3, metal(var));
        fill(c, 8, 7, 8, 7, metal(var));
        fill(c, 6, 7, 2, 4, shade(metal(var), 0.2));
        fill(c, 16, 7, 2, 4, shade(metal(var), 0.2));
        break;
    default: // weapon rack
        fill(c, 3, 19, 18, 3, wood(var));
        fill(c, 3, 5, 18, 2, wood(var));
        // Four blades at x 5, 9, 13 and 17 standing in the rack, each with a gold crossguard at y
        // 15.
        for (int k = 0; k < 4; ++k) {
            vline(c, 5 + k * 4, 2, 19, rgb(200, 206, 220));
            hline(c, 4 + k * 4, 6 + k * 4, 15, rgb(200, 160, 60));
        }
        break;
    }
}

void food(QImage& c, int v)
{
    // kind = v % 10 picks the dish; var only changes a few colours (stew, cake top, bottles).
    const int kind = v % 10, var = v / 10;
    shadowUnder(c, 12, 20, 8);
    switch (kind) {
    case 0: // pot over a fire
        // Five glowing embers under the pot at y 20.
        for (int k = 0; k < 5; ++k)
            disc(c, 7 + k * 2.5, 20, 1.5, rgb(240, 130, 30));
        ellipse(c, 12, 14, 7, 5, rgb(60, 60, 70));
        // Soup surface: orange for var 1..3, green for var 0.
        ellipse(c, 12, 10, 6, 1.5, var ? rgb(200, 120, 60) : rgb(120, 170, 80));
        break;
    case 1: // bread
        ellipse(c, 12, 15, 8, 4, rgb(210, 150, 70));
        // Three score marks on the loaf, 4 pixels apart.
        for (int k = 0; k < 3; ++k)
            line(c, 8 + k * 4, 13, 10 + k * 4, 17, rgb(170, 110, 50));
        break;
    case 2: // meat
        ellipse(c, 11, 14, 7, 5, rgb(170, 70, 50));
        ellipse(c, 10, 13, 4, 2, rgb(210, 110, 90));
        // Bone end sticking out of the meat on the right.
        fill(c, 17, 12, 5, 2, rgb(240, 236, 220));
        break;
    case 3: // fish
        ellipse(c, 11, 14, 7, 3, rgb(130, 160, 200));
        // Fish: body ellipse, tail triangle on the right, eye pixel on the left.
        polygon(c, {QPoint(17, 14), QPoint(22, 10), QPoint(22, 18)}, rgb(110, 140, 180));
        put(c, 6, 13, rgb(20, 20, 20));
        break;
    case 4: // cake
        fill(c, 6, 10, 12, 9, rgb(246, 236, 220));
        // Icing layer over the top three rows: chocolate for var 1..3, pink for var 0.
        fill(c, 6, 10, 12, 3, var ? rgb(120, 70, 40) : rgb(240, 170, 190));
        disc(c, 12, 8, 1.5, rgb(220, 40, 50));
        break;
    case 5: // bottles
        for (int k = 0; k < 3; ++k) {
            // Three bottles 5 pixels apart in bright(k + 2 * var + 1); neck and body share the
            // colour.
            fill(c, 6 + k * 5, 9, 4, 11, bright(k + var * 2 + 1));
            fill(c, 7 + k * 5, 5, 2, 4, bright(k + var * 2 + 1));
        }
        break;
    case 6: // plates and cups
        ellipse(c, 8, 15, 5, 2.5, rgb(240, 240, 244));
        ellipseRing(c, 8, 15, 5, 2.5, rgb(170, 170, 180));
        fill(c, 15, 10, 5, 6, rgb(240, 240, 244));
        frame(c, 15, 10, 5, 6, rgb(170, 170, 180));
        break;
    case 7: // cooking stove
        // Stove box in dark iron with a dark firebox and two glowing pixels.
        block(c, 3, 6, 18, 16, 4, rgb(80, 80, 90));
        fill(c, 8, 14, 8, 5, rgb(30, 20, 20));
        put(c, 11, 16, rgb(250, 150, 40));
        put(c, 12, 17, rgb(250, 220, 80));
        break;
    case 8: // cheese
        // Cheese wedge: the slope runs from (4, 14) up to (20, 10), with two holes.
        polygon(c, {QPoint(4, 18), QPoint(20, 18), QPoint(20, 10), QPoint(4, 14)}, rgb(240, 200, 80));
        disc(c, 10, 15, 1, rgb(200, 160, 50));
        disc(c, 16, 14, 1.2, rgb(200, 160, 50));
        break;
    default: // pie
        ellipse(c, 12, 15, 8, 4, rgb(200, 140, 70));
        // Three lattice strips across the pie at offsets -3, 0 and +3.
        for (int k = -1; k <= 1; ++k)
            line(c, 8 + k * 3, 13, 14 + k * 3, 17, rgb(160, 100, 40));
        break;
    }
}

void shopDisplays(QImage& c, int v)
{
    // kind = v % 10: 0..3 potions, 4..9 one display item each; var shifts colours.
    const int kind = v % 10, var = v / 10;
    if (kind < 4) {
        // potion bottles
        const QRgb col = bright(kind + var * 4);
        shadowUnder(c, 12, 21, 5);
        disc(c, 12, 15, 5, col);
        fill(c, 10, 6, 4, 5, rgb(200, 220, 236));
        fill(c, 9, 5, 6, 2, rgb(140, 100, 60));
        put(c, 10, 13, rgb(250, 250, 244));
        return;
    }
    // The non-potion items share one wider ground mark.
    shadowUnder(c, 12, 21, 8);
    switch (kind) {
    case 4: // scrolls
        for (int k = 0; k < 3; ++k) {
            // Three scrolls 6 pixels apart, alternate ones three rows lower, each with a red tie.
            fill(c, 4 + k * 6, 9 + (k % 2) * 3, 5, 10, rgb(236, 220, 180));
            hline(c, 4 + k * 6, 8 + k * 6, 13 + (k % 2) * 3, rgb(200, 50, 50));
        }
        break;
    case 5: // bag of gold
        ellipse(c, 12, 15, 6, 6, rgb(170, 120, 70));
        fill(c, 10, 6, 4, 3, rgb(170, 120, 70));
        // A gold disc on the bag front.
        disc(c, 12, 15, 2.5, rgb(240, 200, 60));
        break;
    case 6: // gems
        for (int k = 0; k < 5; ++k)
            polygon(c, {QPoint(4 + k * 4, 19), QPoint(6 + k * 4, 15 - (k % 2) * 3), QPoint(8 + k * 4, 19)}, bright(k + var));
        break;
    case 7: // sword on a display
        fill(c, 4, 18, 16, 3, wood(var));
        // Blade as two parallel diagonals, light and dark, over a wooden stand, with a gold guard
        // crossing it.
        line(c, 6, 16, 18, 4, rgb(210, 216, 230));
        line(c, 7, 16, 19, 4, rgb(150, 156, 176));
        line(c, 5, 13, 9, 17, rgb(220, 180, 60));
        break;
    case 8: // shield on a display
        // Shield in bright(3 * var + 1) with a gold inner shape.
        polygon(c, {QPoint(6, 3), QPoint(18, 3), QPoint(18, 11), QPoint(12, 20), QPoint(6, 11)}, bright(var * 3 + 1));
        polygon(c, {QPoint(9, 6), QPoint(15, 6), QPoint(15, 11), QPoint(12, 15), QPoint(9, 11)}, rgb(230, 190, 60));
        break;
    default: // helmet
        // Helmet: dome plus a lower fill, a dark visor slot and a lit crest line.
        ellipse(c, 12, 12, 7, 7, metal(var));
        fill(c, 5, 12, 14, 6, metal(var));
        fill(c, 7, 12, 10, 2, rgb(30, 30, 40));
        vline(c, 12, 4, 11, shade(metal(var), 0.4));
        break;
    }
}

void produce(QImage& c, int v)
{
    // kind = v % 10: 0..4 fruit baskets, 5..7 market stalls, 8 pumpkin, 9 watermelon.
    const int kind = v % 10, var = v / 10;
    static const QRgb fruit[10] = {rgb(220, 40, 40), rgb(240, 150, 40), rgb(130, 60, 160), rgb(240, 220, 70), rgb(90, 170, 60),
                                   rgb(240, 120, 60), rgb(200, 60, 90), rgb(120, 180, 60), rgb(230, 200, 140), rgb(160, 90, 50)};
    // Fruit colour index (kind + 3 * var) % 10, so kind 4, var 3 gives fruit[3].
    const QRgb f = fruit[(kind + var * 3) % 10];
    shadowUnder(c, 12, 21, 9);
    if (kind < 5) {
        // a basket of fruit
        fill(c, 4, 13, 16, 7, rgb(180, 140, 80));
        // Basket weave every second column, x 5..19.
        for (int x = 5; x < 20; x += 2)
            vline(c, x, 13, 19, rgb(150, 110, 60));
        // Five fruit along the basket rim, alternating between rows 11 and 12.
        for (int k = 0; k < 5; ++k)
            disc(c, 6 + k * 3, 11 + (k % 2), 2, f);
        return;
    }
    if (kind < 8) {
        // a market stall with an awning
        fill(c, 2, 12, 20, 8, wood(var + 1));
        for (int x = 2; x < 22; ++x)
            vline(c, x, 2, 6, ((x / 4) % 2) ? rgb(236, 232, 220) : bright(kind + var));
        vline(c, 3, 6, 12, wood(var));
        vline(c, 20, 6, 12, wood(var));
        for (int k = 0; k < 6; ++k)
            disc(c, 5 + k * 3, 11, 1.5, f);
        return;
    }
    // a big vegetable: pumpkin or watermelon
    if (kind == 8) {
        ellipse(c, 12, 15, 8, 6, rgb(240, 140, 40));
        for (int k = -1; k <= 1; ++k)
            vline(c, 12 + k * 4, 10, 20, rgb(200, 100, 30));
        fill(c, 11, 7, 2, 3, rgb(90, 130, 60));
    } else {
        ellipse(c, 12, 15, 8, 6, rgb(60, 140, 60));
        for (int k = -1; k <= 1; ++k)
            vline(c, 12 + k * 4, 10, 20, rgb(40, 100, 40));
    }
}

void fences(QImage& c, int v)
{
    // kind = v % 10: 0..3 wood, 4..6 stone, 7..9 iron; type = kind % 4 picks the piece, so kinds
    // 0, 4 and 8 are all straight runs.
    const int kind = v % 10, var = v / 10;
    const QRgb col = kind < 4 ? wood(var) : kind < 7 ? stone(var) : rgb(70, 70, 80);
    const int type = kind % 4;
    // Draws one post three pixels wide from row 6 to 21, with a one-pixel cap and a lit left edge.
    auto post = [&](int x) {
        fill(c, x, 6, 3, 16, col);
        put(c, x + 1, 5, col);
        vline(c, x, 6, 21, shade(col, 0.25));
    };
    // Kind 9 is a gate instead of any type; it returns before the switch.
    if (kind == 9) { // gate
        fill(c, 1, 6, 3, 16, col);
        fill(c, 20, 6, 3, 16, col);
        // Gate bars every third column between the two gate posts, with rails at y 9 and 18.
        for (int x = 5; x < 20; x += 3)
            vline(c, x, 8, 21, shade(col, 0.2));
        hline(c, 4, 19, 9, col);
        hline(c, 4, 19, 18, col);
        return;
    }
    switch (type) {
    case 0: // a straight run
        post(2);
        post(19);
        // Rails cross the full cell width at y 9 and 16, each with a darker row beneath, so
        // adjacent cells join into one fence.
        hline(c, 0, 23, 9, col);
        hline(c, 0, 23, 10, shade(col, -0.2));
        hline(c, 0, 23, 16, col);
        hline(c, 0, 23, 17, shade(col, -0.2));
        break;
    case 1: // an end post
        post(10);
        // Rails stop at the post (x 10), leaving the right half empty.
        hline(c, 0, 10, 9, col);
        hline(c, 0, 10, 16, col);
        break;
    case 2: // a corner
        post(10);
        hline(c, 0, 10, 9, col);
        hline(c, 0, 10, 16, col);
        // A short line below the post, rows 20..23, where a run going down would join.
        vline(c, 11, 20, 23, col);
        break;
    default: // a lone post
        post(10);
        break;
    }
}

void wallDecor(QImage& c, int v)
{
    // kind = v % 10 picks the decoration; var shifts wood and cloth colours.
    const int kind = v % 10, var = v / 10;
    switch (kind) {
    case 0:
    case 1: // window
        fill(c, 4, 3, 16, 16, wood(var + kind));
        // Window glass: light blue by day for kind 0, dark blue by night for kind 1, with cross
        // bars in the frame wood.
        fill(c, 6, 5, 12, 12, kind ? rgb(40, 50, 90) : rgb(130, 180, 230));
        vline(c, 11, 5, 16, wood(var + kind));
        hline(c, 6, 17, 10, wood(var + kind));
        break;
    case 2:
    case 3: // painting
        fill(c, 3, 4, 18, 14, rgb(200, 160, 60));
        // Kind 2 is a landscape (sky, green ground, sun), kind 3 a portrait (dark ground, face,
        // bright(var + 1) clothes).
        fill(c, 5, 6, 14, 10, kind == 2 ? rgb(130, 180, 220) : rgb(60, 50, 70));
        if (kind == 2) {
            fill(c, 5, 12, 14, 4, rgb(80, 150, 70));
            disc(c, 15, 8, 1.5, rgb(250, 230, 120));
        } else {
            disc(c, 12, 10, 3, rgb(240, 200, 170));
            fill(c, 9, 13, 6, 3, bright(var + 1));
        }
        break;
    case 4: // shield on the wall with crossed swords
        // Crossed blades drawn first so the shield covers their middle.
        line(c, 3, 3, 20, 20, rgb(200, 206, 220));
        line(c, 20, 3, 3, 20, rgb(200, 206, 220));
        polygon(c, {QPoint(7, 5), QPoint(17, 5), QPoint(17, 12), QPoint(12, 18), QPoint(7, 12)}, bright(var + 1));
        break;
    case 5: // mounted head
        fill(c, 8, 4, 8, 8, wood(var + 1));
        disc(c, 12, 12, 4, rgb(150, 100, 60));
        // Mounted head: a wooden plaque, a brown head disc and two pale horns.
        line(c, 8, 9, 4, 3, rgb(220, 200, 160));
        line(c, 15, 9, 19, 3, rgb(220, 200, 160));
        break;
    case 6: // wall clock
        disc(c, 12, 10, 7, wood(var + 2));
        disc(c, 12, 10, 5, rgb(244, 240, 226));
        // Clock hands: the minute hand from row 6 to 10 and the hour hand from x 12 to 15.
        vline(c, 12, 6, 10, rgb(30, 30, 30));
        hline(c, 12, 15, 10, rgb(30, 30, 30));
        break;
    case 7: // mirror
        // Gold oval frame with pale glass and one glint line.
        ellipse(c, 12, 11, 6, 8, rgb(200, 160, 60));
        ellipse(c, 12, 11, 4.5, 6.5, rgb(170, 210, 236));
        line(c, 10, 7, 12, 5, rgb(240, 250, 255));
        break;
    case 8: // map on the wall
        fill(c, 3, 4, 18, 14, rgb(236, 220, 180));
        // Two green land masses on parchment and one red mark.
        fill(c, 6, 7, 6, 5, rgb(120, 170, 90));
        fill(c, 13, 9, 5, 6, rgb(120, 170, 90));
        put(c, 15, 11, rgb(220, 40, 40));
        break;
    default: // curtains
        fill(c, 3, 2, 18, 2, rgb(150, 110, 60));
        // Curtain folds: every third column, x 3, 6, ... 18, is darker.
        for (int x = 3; x < 21; ++x)
            vline(c, x, 4, 20, (x % 3 == 0) ? shade(bright(var), -0.25) : bright(var));
        break;
    }
}

void carts(QImage& c, int v)
{
    // kind = v % 10 picks the object; var shifts wood colours.
    const int kind = v % 10, var = v / 10;
    // v 36..39 are cells 1096..1099, which usableCell() skips; this return keeps the painter blank
    // for them too.
    if (v >= 36)
        return; // cells 1096..1099: left empty
    switch (kind) {
    case 0:
    case 1: // cart
        shadowUnder(c, 12, 21, 10);
        // Cart body in wood(var + kind) on two wheels, each with a pale hub.
        block(c, 3, 8, 18, 9, 3, wood(var + kind));
        disc(c, 7, 18, 3, rgb(80, 60, 40));
        disc(c, 17, 18, 3, rgb(80, 60, 40));
        disc(c, 7, 18, 1, rgb(200, 170, 100));
        disc(c, 17, 18, 1, rgb(200, 170, 100));
        // Kind 1 carries a load: five round bundles on top.
        if (kind == 1)
            for (int k = 0; k < 5; ++k)
                disc(c, 6 + k * 3, 7, 2, rgb(200, 170, 90));
        break;
    case 2: // wheelbarrow
        polygon(c, {QPoint(4, 9), QPoint(16, 9), QPoint(14, 16), QPoint(6, 16)}, wood(var));
        disc(c, 15, 18, 2.5, rgb(80, 60, 40));
        // Handle line out to the lower left.
        line(c, 4, 12, 1, 18, wood(var));
        break;
    case 3: // cannon
        // Barrel, a darker cascabel on the left, then a wooden wheel with a hub.
        ellipse(c, 13, 11, 8, 3.5, rgb(60, 60, 70));
        disc(c, 5, 11, 3, rgb(80, 80, 90));
        disc(c, 12, 17, 4, wood(var + 1));
        disc(c, 12, 17, 1, rgb(60, 60, 70));
        break;
    case 4: // rowing boat
        polygon(c, {QPoint(1, 10), QPoint(22, 10), QPoint(18, 17), QPoint(5, 17)}, wood(var));
        hline(c, 2, 21, 11, shade(wood(var), 0.3));
        // An oar angled across the boat.
        line(c, 6, 7, 14, 14, rgb(150, 110, 60));
        break;
    case 5: // anchor
        vline(c, 12, 3, 18, rgb(90, 90, 100));
        hline(c, 8, 16, 6, rgb(90, 90, 100));
        for (int k = 0; k < 9; ++k)
            put(c, 6 + k + (k > 4 ? 4 : 0), 18 - std::abs(4 - (k > 4 ? k - 4 : k)), rgb(90, 90, 100));
        // Ring at the top of the shank.
        ellipseRing(c, 12, 3, 2, 2, rgb(90, 90, 100));
        break;
    case 6: // ship's wheel
        ellipseRing(c, 12, 12, 8, 8, wood(var + 1));
        ellipseRing(c, 12, 12, 7, 7, wood(var + 1));
        for (int k = 0; k < 4; ++k) {
            // Four diameters at 45° steps give eight spokes; int() truncates, so k = 1 runs from
            // (19, 19) to (5, 5).
            const double a = k * 3.14159265 / 4;
            line(c, 12 + int(std::cos(a) * 10), 12 + int(std::sin(a) * 10), 12 - int(std::cos(a) * 10),
                 12 - int(std::sin(a) * 10), wood(var + 1));
        }
        break;
    case 7: // mine cart
        // Same mine cart shape as the side view of the moving mine cart, with ore lumps on the
        // rim.
        polygon(c, {QPoint(3, 8), QPoint(20, 8), QPoint(18, 17), QPoint(5, 17)}, rgb(110, 110, 120));
        disc(c, 7, 18, 2, rgb(60, 60, 70));
        disc(c, 16, 18, 2, rgb(60, 60, 70));
        for (int k = 0; k < 4; ++k)
            disc(c, 7 + k * 3, 8, 2, rgb(90, 80, 70));
        break;
    case 8: // catapult
        fill(c, 3, 16, 18, 3, wood(var));
        // Throwing arm from (7, 16) to (18, 4) with a stone in its cup and two wheels.
        line(c, 7, 16, 18, 4, wood(var + 2));
        disc(c, 18, 4, 2.5, rgb(120, 120, 120));
        disc(c, 6, 20, 2, rgb(80, 60, 40));
        disc(c, 18, 20, 2, rgb(80, 60, 40));
        break;
    default: // sled
        // Sled body with a runner at y 18 that curls up at the front.
        polygon(c, {QPoint(3, 10), QPoint(19, 10), QPoint(19, 15), QPoint(3, 15)}, wood(var + 3));
        hline(c, 2, 21, 18, rgb(150, 150, 160));
        line(c, 21, 18, 23, 15, rgb(150, 150, 160));
        break;
    }
}

void tools(QImage& c, int v)
{
    // kind = v % 10 picks the tool; var only changes wood and cloth colours.
    const int kind = v % 10, var = v / 10;
    shadowUnder(c, 12, 21, 8);
    switch (kind) {
    case 0: // anvil
        // Anvil: face, horn triangle on the right, waist and foot, then a lit edge along the top.
        fill(c, 6, 8, 12, 4, rgb(70, 70, 80));
        polygon(c, {QPoint(18, 8), QPoint(22, 9), QPoint(18, 11)}, rgb(70, 70, 80));
        fill(c, 9, 12, 6, 5, rgb(60, 60, 70));
        fill(c, 6, 17, 12, 4, rgb(70, 70, 80));
        hline(c, 6, 17, 8, rgb(150, 150, 160));
        break;
    case 1: // grindstone
        disc(c, 12, 11, 7, rgb(160, 150, 140));
        disc(c, 12, 11, 2, rgb(90, 80, 70));
        fill(c, 4, 17, 16, 4, wood(var));
        break;
    case 2: // forge
        block(c, 2, 6, 20, 16, 3, rgb(130, 70, 50));
        // Forge mouth, dark, with a glowing bed inside.
        fill(c, 6, 12, 12, 6, rgb(30, 20, 20));
        fill(c, 8, 14, 8, 3, rgb(250, 140, 40));
        break;
    case 3: // spinning wheel
        // Wheel ring on two legs meeting at the hub, with a wool ball on the left.
        ellipseRing(c, 14, 9, 7, 7, wood(var));
        line(c, 14, 9, 6, 20, wood(var));
        line(c, 14, 9, 20, 20, wood(var));
        disc(c, 6, 12, 2, rgb(236, 230, 210));
        break;
    case 4: // workbench
        block(c, 1, 9, 22, 6, 3, wood(var + 1));
        fill(c, 2, 15, 2, 6, wood(var));
        fill(c, 20, 15, 2, 6, wood(var));
        // A saw blade and a block lying on the bench top.
        line(c, 6, 9, 11, 7, rgb(150, 150, 160));
        fill(c, 14, 7, 4, 2, rgb(120, 80, 50));
        break;
    case 5: // hammer
        line(c, 6, 20, 15, 8, wood(var));
        // Hammer head on a diagonal handle.
        fill(c, 13, 4, 7, 5, rgb(110, 110, 120));
        break;
    case 6: // pickaxe
        line(c, 6, 20, 15, 8, wood(var));
        for (int k = 0; k < 10; ++k)
            put(c, 9 + k, 6 + std::abs(5 - k) / 2, rgb(120, 120, 130));
        break;
    case 7: // shovel
        line(c, 8, 2, 14, 15, wood(var));
        // Blade in grey under a diagonal handle.
        polygon(c, {QPoint(12, 14), QPoint(18, 14), QPoint(17, 21), QPoint(14, 22)}, rgb(140, 140, 150));
        break;
    case 8: // loom
        fill(c, 3, 3, 2, 19, wood(var));
        fill(c, 19, 3, 2, 19, wood(var));
        hline(c, 3, 20, 4, wood(var));
        // Cloth on the loom in bright(var + 2), with threads every second column.
        fill(c, 5, 6, 14, 10, bright(var + 2));
        for (int x = 5; x < 19; x += 2)
            vline(c, x, 6, 15, shade(bright(var + 2), -0.2));
        break;
    default: // saw horse with logs
        line(c, 4, 20, 8, 10, wood(var));
        line(c, 20, 20, 16, 10, wood(var));
        fill(c, 3, 9, 18, 3, wood(var + 1));
        // Logs ellipse lying on top of the crossbar.
        ellipse(c, 12, 7, 8, 2, rgb(170, 120, 70));
        break;
    }
}

void farm(QImage& c, int v)
{
    // kind = v % 10 picks the farm object; var shifts wood and paint colours.
    const int kind = v % 10, var = v / 10;
    shadowUnder(c, 12, 21, 9);
    switch (kind) {
    case 0: // hay bale
        block(c, 3, 7, 18, 14, 4, rgb(220, 190, 90));
        // Straw lines every second row and two binding cords at x 8 and x 15.
        for (int y = 12; y < 21; y += 2)
            hline(c, 3, 20, y, rgb(200, 170, 70));
        vline(c, 8, 7, 20, rgb(150, 110, 50));
        vline(c, 15, 7, 20, rgb(150, 110, 50));
        break;
    case 1: // haystack
        ellipse(c, 12, 14, 9, 8, rgb(220, 190, 90));
        // Seven straw strokes leaning slightly left across the stack.
        for (int k = 0; k < 7; ++k)
            line(c, 6 + k * 2, 10, 5 + k * 2, 19, rgb(200, 160, 60));
        break;
    case 2: // scarecrow
        vline(c, 12, 6, 22, wood(var));
        hline(c, 4, 19, 9, wood(var));
        // Straw head with a hat from row 0, a crossbar for arms and a shirt in bright(var + 2).
        disc(c, 12, 5, 3, rgb(220, 200, 140));
        fill(c, 8, 0, 8, 3, rgb(150, 110, 60));
        fill(c, 9, 9, 6, 6, bright(var + 2));
        break;
    case 3: // beehive
        for (int k = 0; k < 4; ++k)
            ellipse(c, 12, 7 + k * 3.5, 6 - std::abs(k - 1.5), 2, rgb(220, 180, 70));
        disc(c, 12, 15, 1.5, rgb(60, 40, 20));
        // A bee: dark body pixel and yellow pixel beside the hive.
        put(c, 18, 6, rgb(40, 40, 40));
        put(c, 19, 5, rgb(240, 220, 60));
        break;
    case 4: // nest with eggs
        ellipse(c, 12, 16, 8, 4, rgb(150, 110, 60));
        for (int k = 0; k < 3; ++k)
            ellipse(c, 9 + k * 3, 14, 1.5, 2, rgb(240, 236, 220));
        break;
    case 5: // dog house
        // Dog house box with top = 0, a roof in bright(var) and a round dark door that runs down
        // to the floor.
        block(c, 4, 10, 16, 11, 0, wood(var + 2));
        polygon(c, {QPoint(2, 11), QPoint(12, 3), QPoint(22, 11)}, bright(var));
        disc(c, 12, 17, 3, rgb(30, 20, 20));
        fill(c, 9, 17, 7, 4, rgb(30, 20, 20));
        break;
    case 6: // bird cage
        ellipseRing(c, 12, 10, 6, 7, rgb(200, 170, 60));
        // Bars every second column, x 7..17, with a yellow bird inside and a floor line at y 17.
        for (int x = 7; x < 18; x += 2)
            vline(c, x, 5, 17, rgb(200, 170, 60));
        disc(c, 12, 12, 2, rgb(240, 220, 60));
        hline(c, 6, 17, 17, rgb(200, 170, 60));
        break;
    case 7: // milk churn
        // Churn body, narrower lid and a band.
        fill(c, 8, 7, 8, 14, rgb(180, 186, 196));
        fill(c, 10, 4, 4, 3, rgb(160, 166, 176));
        hline(c, 8, 15, 12, rgb(140, 146, 156));
        break;
    case 8: // feed trough
        // Trough with feed along its top two rows.
        block(c, 2, 12, 20, 8, 3, wood(var));
        fill(c, 3, 12, 18, 2, rgb(200, 170, 80));
        break;
    default: // chicken coop
        // Coop box, red roof and a dark door.
        block(c, 4, 9, 16, 12, 0, wood(var + 1));
        polygon(c, {QPoint(2, 10), QPoint(12, 4), QPoint(22, 10)}, rgb(170, 60, 50));
        fill(c, 10, 15, 4, 6, rgb(30, 20, 20));
        break;
    }
}

void toys(QImage& c, int v)
{
    // kind = v % 10 picks the toy; col = bright(kind + 3 * var) is used by the ball, doll, drum
    // and die.
    const int kind = v % 10, var = v / 10;
    const QRgb col = bright(kind + var * 3);
    shadowUnder(c, 12, 21, 6);
    switch (kind) {
    // Ball with a highlight pixel and a white stripe across its middle.
    case 0: disc(c, 12, 14, 6, col); put(c, 10, 11, rgb(250, 250, 244)); hline(c, 6, 17, 14, rgb(250, 250, 244)); break; // ball
    case 1: disc(c, 12, 8, 4, rgb(180, 130, 80)); ellipse(c, 12, 16, 5, 5, rgb(180, 130, 80)); disc(c, 9, 5, 1.5, rgb(180, 130, 80)); disc(c, 15, 5, 1.5, rgb(180, 130, 80)); break; // bear
    case 2: disc(c, 12, 6, 3, rgb(240, 210, 180)); polygon(c, {QPoint(8, 9), QPoint(16, 9), QPoint(18, 20), QPoint(6, 20)}, col); break; // doll
    // Three blocks 6 pixels apart, the middle one raised 6 rows onto the others, each in bright(k
    // + var).
    case 3: for (int k = 0; k < 3; ++k) block(c, 4 + k * 6, 14 - (k == 1 ? 6 : 0), 6, 6, 2, bright(k + var)); break; // blocks
    case 4: ellipse(c, 10, 14, 6, 7, rgb(190, 130, 60)); fill(c, 14, 4, 3, 12, rgb(150, 100, 50)); vline(c, 10, 9, 19, rgb(60, 40, 20)); break; // lute
    // Harp strings every second column from x 9, each starting half a row lower: x 9 at row 8, x
    // 15 at row 11.
    case 5: polygon(c, {QPoint(6, 20), QPoint(8, 3), QPoint(18, 20)}, rgb(220, 180, 60)); for (int x = 9; x < 17; x += 2) vline(c, x, 8 + (x - 9) / 2, 19, rgb(240, 236, 220)); break; // harp
    case 6: ellipse(c, 12, 10, 7, 3, rgb(240, 236, 220)); fill(c, 5, 10, 14, 8, col); ellipse(c, 12, 18, 7, 2, shade(col, -0.2)); break; // drum
    case 7: polygon(c, {QPoint(4, 12), QPoint(18, 6), QPoint(18, 18)}, rgb(220, 180, 60)); ellipseRing(c, 18, 12, 2, 6, rgb(170, 130, 40)); break; // horn
    // Checkerboard: ((x + y) / 4) % 2 on the 4-pixel squares; x 4, y 8 gives 3, odd, so that
    // square is dark.
    case 8: fill(c, 4, 8, 16, 12, rgb(236, 226, 200)); for (int y = 8; y < 20; y += 4) for (int x = 4; x < 20; x += 4) if (((x + y) / 4) % 2) fill(c, x, y, 4, 4, rgb(60, 50, 50)); break; // chess board
    // Die face with three pips on a diagonal.
    default: fill(c, 6, 6, 12, 12, rgb(250, 250, 244)); frame(c, 6, 6, 12, 12, rgb(30, 30, 30)); disc(c, 9, 9, 1, col); disc(c, 15, 15, 1, col); disc(c, 12, 12, 1, col); break; // die
    }
}

void baths(QImage& c, int v)
{
    // kind % 5 picks the object; var shifts wood and cloth colours.
    const int kind = v % 10, var = v / 10;
    shadowUnder(c, 12, 21, 9);
    switch (kind % 5) {
    case 0: // bathtub
        ellipse(c, 12, 13, 10, 6, rgb(240, 240, 244));
        // Water inside the tub, offset one row up so a white rim shows below.
        ellipse(c, 12, 12, 8, 4, rgb(150, 200, 240));
        fill(c, 4, 18, 2, 3, rgb(200, 170, 60));
        fill(c, 18, 18, 2, 3, rgb(200, 170, 60));
        break;
    case 1: // wash tub
        ellipse(c, 12, 15, 8, 5, wood(var));
        ellipse(c, 12, 13, 7, 3, rgb(150, 200, 240));
        break;
    case 2: // basin on a stand
        fill(c, 11, 12, 2, 9, wood(var + 1));
        ellipse(c, 12, 11, 7, 3, rgb(240, 240, 244));
        ellipse(c, 12, 10, 5, 2, rgb(150, 200, 240));
        break;
    case 3: // laundry line
        vline(c, 2, 3, 21, wood(var));
        vline(c, 21, 3, 21, wood(var));
        hline(c, 2, 21, 5, rgb(200, 200, 200));
        // Two pieces of washing in bright(var + 1) and bright(var + 4) hang from the line.
        fill(c, 5, 6, 6, 8, bright(var + 1));
        fill(c, 13, 6, 5, 10, bright(var + 4));
        break;
    default: // towel rack
        fill(c, 5, 4, 2, 17, wood(var));
        fill(c, 17, 4, 2, 17, wood(var));
        hline(c, 5, 18, 6, wood(var));
        // Towel colour bright(kind + var), so kinds 4 and 9 differ.
        fill(c, 7, 6, 10, 9, bright(kind + var));
        break;
    }
}

void traps(QImage& c, int v)
{
    // kind = v % 10 picks the trap; var only changes the lever wood and knob colour.
    const int kind = v % 10, var = v / 10;
    switch (kind) {
    case 0: // floor spikes
        // Two rows of four spikes, 5 pixels apart, the second row 8 rows lower.
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 2; ++j)
                polygon(c, {QPoint(3 + k * 5, 12 + j * 8), QPoint(5 + k * 5, 5 + j * 8), QPoint(7 + k * 5, 12 + j * 8)}, rgb(190, 196, 210));
        break;
    case 1: // pressure plate
        // Plate, outline and a lighter raised centre.
        fill(c, 5, 8, 14, 10, rgb(140, 136, 128));
        frame(c, 5, 8, 14, 10, rgb(90, 86, 80));
        fill(c, 7, 10, 10, 6, rgb(160, 156, 148));
        break;
    case 2:
    case 3: { // lever up or down
        fill(c, 7, 16, 10, 5, rgb(110, 110, 120));
        // Kind 2 tilts the lever up-left to (9, 6), kind 3 down-right to (15, 8); the knob is
        // green for var 1..3, red for var 0.
        const bool up = kind == 2;
        line(c, 12, 17, up ? 9 : 15, up ? 6 : 8, wood(var));
        disc(c, up ? 9 : 15, up ? 5 : 7, 2, var ? rgb(60, 160, 60) : rgb(210, 40, 40));
        break;
    }
    case 4:
    case 5: // switch off / on
        fill(c, 6, 5, 12, 14, rgb(120, 120, 130));
        // Switch knob low and red for kind 4, high and green for kind 5.
        fill(c, 9, kind == 4 ? 12 : 7, 6, 5, kind == 4 ? rgb(200, 50, 50) : rgb(60, 180, 70));
        break;
    case 6: // cage
        // Bars every third column, x 4..19, between top and bottom rails.
        for (int x = 4; x < 21; x += 3)
            vline(c, x, 3, 21, rgb(120, 120, 130));
        hline(c, 4, 19, 3, rgb(90, 90, 100));
        hline(c, 4, 19, 21, rgb(90, 90, 100));
        break;
    case 7: // shackles
        for (int k = 0; k < 2; ++k) {
            // Two cuffs 10 pixels apart, each chained up to the shared point (12, 3).
            ellipseRing(c, 7 + k * 10, 15, 3, 3, rgb(130, 130, 140));
            line(c, 7 + k * 10, 12, 12, 3, rgb(110, 110, 120));
        }
        break;
    case 8: // bear trap
        ellipseRing(c, 12, 13, 8, 5, rgb(120, 120, 130));
        // Six teeth alternating between rows 11 and 12 inside the jaw ring.
        for (int k = 0; k < 6; ++k)
            put(c, 6 + k * 2, 11 + (k % 2), rgb(200, 206, 220));
        break;
    default: // pit trap cover
        fill(c, 3, 6, 18, 12, rgb(170, 140, 90));
        // Five diagonal sticks across the cover, 4 pixels apart.
        for (int k = 0; k < 5; ++k)
            line(c, 3 + k * 4, 6, 6 + k * 4, 17, rgb(130, 100, 60));
        break;
    }
}

void machines(QImage& c, int v)
{
    // kind % 5 picks the machine; the metal is metal(kind + var).
    const int kind = v % 10, var = v / 10;
    const QRgb m = metal(kind + var);
    switch (kind % 5) {
    case 0: // gear
        disc(c, 12, 12, 7, m);
        for (int k = 0; k < 8; ++k) {
            // Eight teeth at 45° steps on radius 8; each 3 x 3 square starts one pixel left and up
            // of its rounded point, so k = 0 covers x 19..21, y 11..13.
            const double a = k * 3.14159265 / 4;
            fill(c, 11 + int(std::lround(std::cos(a) * 8)), 11 + int(std::lround(std::sin(a) * 8)), 3, 3, m);
        }
        // Dark axle hole drawn last over the hub.
        disc(c, 12, 12, 2.5, shade(m, -0.45));
        break;
    case 1: // pipes
        fill(c, 0, 9, 24, 6, m);
        // Pipe across the full width so adjacent cells join, with a lit top edge and a darker
        // joint collar.
        hline(c, 0, 23, 9, shade(m, 0.4));
        fill(c, 9, 7, 6, 10, shade(m, -0.15));
        break;
    case 2: // valve wheel
        fill(c, 10, 10, 4, 13, m);
        // Red wheel ring with a cross of spokes on a metal stem.
        ellipseRing(c, 12, 8, 6, 6, rgb(200, 50, 50));
        hline(c, 6, 17, 8, rgb(200, 50, 50));
        vline(c, 12, 2, 13, rgb(200, 50, 50));
        break;
    case 3: // engine with a glowing core
        block(c, 3, 5, 18, 17, 3, m);
        // Engine core in bright(var + 6) with a white centre.
        disc(c, 12, 14, 4, bright(var + 6));
        disc(c, 12, 14, 2, rgb(250, 250, 240));
        break;
    default: // steam vent
        ellipse(c, 12, 19, 6, 2.5, m);
        for (int k = 0; k < 3; ++k)
            disc(c, 10 + k * 2, 14 - k * 4, 2.5 + k * 0.5, rgb(220, 224, 230));
        break;
    }
}

void effects(QImage& c, int v)
{
    // kind = v % 10 picks the effect; col = bright(kind + 2 * var) is used by the sparkle only.
    const int kind = v % 10, var = v / 10;
    const QRgb col = bright(kind + var * 2);
    switch (kind) {
    case 0: // sparkle
        for (int k = 0; k < 3; ++k) {
            // Three stars 6 pixels apart, the middle one 8 rows lower, each a 7-pixel cross with a
            // white centre.
            const int x = 6 + k * 6, y = 6 + (k % 2) * 8;
            hline(c, x - 3, x + 3, y, col);
            vline(c, x, y - 3, y + 3, col);
            put(c, x, y, rgb(250, 250, 240));
        }
        break;
    case 1: // smoke
        // Three smoke puffs rising up-right and shrinking by half a pixel each.
        for (int k = 0; k < 3; ++k)
            disc(c, 9 + k * 3, 17 - k * 5, 4 - k * 0.5, rgb(190, 190, 196));
        break;
    case 2: // fire
        disc(c, 12, 15, 6, rgb(240, 100, 30));
        // Flame: a base disc plus a triangle up to row 2, then a yellow core.
        polygon(c, {QPoint(6, 15), QPoint(12, 2), QPoint(18, 15)}, rgb(240, 100, 30));
        disc(c, 12, 16, 3, rgb(255, 220, 80));
        break;
    case 3: // explosion
        for (int k = 0; k < 10; ++k) {
            // Ten rays at 36° steps out to radius 10, truncated by int(), under a yellow centre
            // disc.
            const double a = k * 3.14159265 / 5;
            line(c, 12, 12, 12 + int(std::cos(a) * 10), 12 + int(std::sin(a) * 10), rgb(250, 160, 40));
        }
        disc(c, 12, 12, 5, rgb(250, 220, 90));
        break;
    case 4: // "!" balloon
    case 5: // "?" balloon
    case 6: // heart balloon
    case 7: // note balloon
    case 8: // sleep balloon
        // Kinds 4..8 share the balloon: dark outline, white inside and a tail pointing down-left,
        // then one symbol each.
        roundRect(c, 4, 2, 16, 14, rgb(40, 40, 50));
        roundRect(c, 5, 3, 14, 12, rgb(250, 250, 244));
        polygon(c, {QPoint(9, 15), QPoint(13, 15), QPoint(10, 19)}, rgb(40, 40, 50));
        if (kind == 4) {
            // Exclamation: a stroke at y 5..10 and a dot at y 12..13.
            fill(c, 11, 5, 2, 6, rgb(220, 40, 40));
            fill(c, 11, 12, 2, 2, rgb(220, 40, 40));
        } else if (kind == 5) {
            // Question mark drawn as text; the trailing true is passed through to textCentred.
            textCentred(c, 12, 13, QStringLiteral("?"), rgb(40, 80, 200), 12, true);
        } else if (kind == 6) {
            // Heart from two discs and a downward triangle.
            disc(c, 10, 7, 2, rgb(230, 60, 90));
            disc(c, 14, 7, 2, rgb(230, 60, 90));
            polygon(c, {QPoint(8, 8), QPoint(16, 8), QPoint(12, 12)}, rgb(230, 60, 90));
        } else if (kind == 7) {
            ellipse(c, 10, 11, 2, 1.5, rgb(60, 60, 160));
            vline(c, 11, 5, 11, rgb(60, 60, 160));
            line(c, 11, 5, 14, 7, rgb(60, 60, 160));
        } else {
            // Two letters, the second lower and to the right.
            tinyText(c, 8, 6, QStringLiteral("Z"), rgb(60, 60, 160));
            tinyText(c, 13, 9, QStringLiteral("Z"), rgb(60, 60, 160));
        }
        break;
    default: // bubbles
        // Four bubbles rising up-right, radius growing by 0.4 each.
        for (int k = 0; k < 4; ++k)
            ellipseRing(c, 7 + k * 3.5, 18 - k * 4, 2 + k * 0.4, 2 + k * 0.4, rgb(120, 180, 230));
        break;
    }
}

void seats(QImage& c, int v)
{
    // kind % 5 picks the seat; wood(kind + 2 * var) and cushion bright(kind + var).
    const int kind = v % 10, var = v / 10;
    const QRgb w = wood(kind + var * 2), cushion = bright(kind + var);
    shadowUnder(c, 12, 21, 8);
    switch (kind % 5) {
    case 0: // chair
        // Chair back, seat, two legs and a cushion over the front two seat rows.
        fill(c, 7, 2, 10, 9, w);
        fill(c, 6, 11, 12, 4, shade(w, 0.15));
        fill(c, 6, 15, 2, 6, shade(w, -0.2));
        fill(c, 16, 15, 2, 6, shade(w, -0.2));
        fill(c, 7, 11, 10, 2, cushion);
        break;
    case 1: // stool
        ellipse(c, 12, 11, 6, 2.5, w);
        // Three legs from the stool top down to row 21.
        line(c, 8, 12, 6, 21, shade(w, -0.2));
        line(c, 16, 12, 18, 21, shade(w, -0.2));
        line(c, 12, 13, 12, 21, shade(w, -0.2));
        break;
    case 2: // bench
        fill(c, 1, 11, 22, 4, w);
        hline(c, 1, 22, 11, shade(w, 0.3));
        fill(c, 3, 15, 2, 6, shade(w, -0.2));
        fill(c, 19, 15, 2, 6, shade(w, -0.2));
        break;
    case 3: // sofa
        // Sofa back, seat, darker arms on both ends and a lit cushion seam at y 13.
        fill(c, 2, 6, 20, 8, cushion);
        fill(c, 1, 10, 22, 9, shade(cushion, -0.1));
        fill(c, 1, 10, 3, 9, shade(cushion, -0.25));
        fill(c, 20, 10, 3, 9, shade(cushion, -0.25));
        hline(c, 4, 19, 13, shade(cushion, 0.25));
        break;
    default: // piano
        // Piano case with a white keyboard strip; dark keys every second column on its top row.
        block(c, 2, 4, 20, 17, 3, rgb(40, 36, 40));
        fill(c, 3, 10, 18, 3, rgb(250, 250, 244));
        for (int x = 4; x < 21; x += 2)
            put(c, x, 10, rgb(30, 30, 30));
        break;
    }
}

void markers(QImage& c, int v)
{
    // v 31..39 are cells 1271..1279, which usableCell() skips; this return keeps the painter blank
    // for them too.
    if (v >= 31)
        return; // cells 1271..1279: left empty
    const int kind = v % 10, var = v / 10;
    // Marker colour bright(3 * var + kind).
    const QRgb col = bright(var * 3 + kind);
    switch (kind) {
    case 0: case 1: case 2: case 3: { // arrows down, up, left, right
        // d selects the direction: 0 down, 1 up, 2 left, 3 right; the same triangle is remapped
        // per case.
        const int d = kind;
        for (int k = 0; k < 7; ++k) {
            // Row k is 2 * (7 - k) + 1 pixels wide, from 15 at k = 0 to 3 at k = 6, so the point
            // is at the far end.
            const int half = 7 - k;
            for (int t = -half; t <= half; ++t) {
                // For d 0 rows run from y 8 to 14 with the point at the bottom; d 1 mirrors to y
                // 16 down to 10; d 2 and 3 swap axes, with d 2's point at x 10 and d 3's at x 14.
                int x = 12 + t, y = 8 + k;
                if (d == 1) y = 16 - k;
                if (d == 2) { x = 16 - k; y = 12 + t; }
                if (d == 3) { x = 8 + k; y = 12 + t; }
                put(c, x, y, col);
            }
        }
        break;
    }
    case 4: // cross mark
        for (int k = 0; k < 3; ++k) {
            // Three parallel strokes per diagonal give the cross a width of three pixels.
            line(c, 4 + k, 4, 19 + k - 2, 19, col);
            line(c, 19 - k, 4, 4 - k + 2, 19, col);
        }
        break;
    case 5: // circle mark
        // Two rings of radius 8 and 7 give a two-pixel circle.
        ellipseRing(c, 12, 12, 8, 8, col);
        ellipseRing(c, 12, 12, 7, 7, col);
        break;
    case 6: // star
        for (int k = 0; k < 5; ++k) {
            // Five points from straight up (-90°) in 72° steps; lround keeps the tips symmetric.
            const double a = -3.14159265 / 2 + k * 2 * 3.14159265 / 5;
            line(c, 12, 12, 12 + int(std::lround(std::cos(a) * 9)), 12 + int(std::lround(std::sin(a) * 9)), col);
        }
        disc(c, 12, 12, 3, col);
        break;
    case 7: // footprints
        // Two footprints, the second 7 right and 8 up.
        for (int k = 0; k < 2; ++k)
            ellipse(c, 8 + k * 7, 16 - k * 8, 2, 3, col);
        break;
    case 8: // numbered tag
        roundRect(c, 6, 6, 12, 12, col);
        // The number is var + 1; v 8, 18 and 28 show 1, 2 and 3, while v 38 returns earlier.
        tinyText(c, 11, 10, QString::number(var + 1), rgb(250, 250, 240));
        break;
    default: // target ring
        // Two rings and a centre dot.
        ellipseRing(c, 12, 12, 9, 9, col);
        ellipseRing(c, 12, 12, 5, 5, col);
        disc(c, 12, 12, 1.5, col);
        break;
    }
}

void drawObject(QImage& c, int category, int v)
{
    // Dispatches on the sheet row (0..31); a category outside that range leaves the cell blank.
    switch (category) {
    case 0: chests(c, v); break;
    case 1: barrels(c, v); break;
    case 2: tables(c, v); break;
    case 3: beds(c, v); break;
    case 4: shelves(c, v); break;
    case 5: doors(c, v); break;
    case 6: stairs(c, v); break;
    case 7: lights(c, v); break;
    case 8: signs(c, v); break;
    case 9: statues(c, v); break;
    case 10: graves(c, v); break;
    case 11: plants(c, v); break;
    case 12: smallTrees(c, v); break;
    case 13: rocks(c, v); break;
    case 14: waterThings(c, v); break;
    case 15: magic(c, v); break;
    case 16: royal(c, v); break;
    case 17: food(c, v); break;
    case 18: shopDisplays(c, v); break;
    case 19: produce(c, v); break;
    case 20: fences(c, v); break;
    case 21: wallDecor(c, v); break;
    case 22: carts(c, v); break;
    case 23: tools(c, v); break;
    case 24: farm(c, v); break;
    case 25: toys(c, v); break;
    case 26: baths(c, v); break;
    case 27: traps(c, v); break;
    case 28: machines(c, v); break;
    case 29: effects(c, v); break;
    case 30: seats(c, v); break;
    case 31: markers(c, v); break;
    }
}

// Is object cell n one that the editor lets anyone pick?
bool usableCell(int n) { return (n >= 0 && n <= 74) || (n >= 78 && n <= 1095) || (n >= 1100 && n <= 1270); }

// ---------------------------------------------------------------- moving objects

void movingObject(QImage& c, int kind, int facing)
{
    // facing: 0 down (towards the viewer), 1 up, 2 left, 3 right
    const bool side = facing >= 2;
    // Scratch canvas for side views: left and right share one drawing, made facing left.
    QImage t = canvas(24, 24);
    // d is where everything below paints: the scratch canvas for facings 2 and 3, the cell itself
    // for 0 and 1.
    QImage& d = side ? t : c;
    switch (kind) {
    case 0: // sailing ship
        // Side view: hull, mast and two sails with a red pennant at the top; the down and up views
        // show a square sail over a round hull.
        if (side) {
            polygon(d, {QPoint(1, 14), QPoint(22, 14), QPoint(18, 21), QPoint(4, 21)}, rgb(130, 80, 40));
            vline(d, 11, 1, 14, rgb(90, 60, 30));
            polygon(d, {QPoint(12, 2), QPoint(19, 12), QPoint(12, 12)}, rgb(240, 236, 220));
            polygon(d, {QPoint(10, 3), QPoint(10, 12), QPoint(4, 12)}, rgb(230, 226, 210));
            fill(d, 12, 1, 4, 2, rgb(200, 50, 50));
        } else {
            ellipse(d, 12, 17, 5, 5, rgb(130, 80, 40));
            fill(d, 5, 4, 14, 9, rgb(240, 236, 220));
            vline(d, 12, 1, 14, rgb(90, 60, 30));
            hline(d, 5, 18, 4, rgb(110, 76, 44));
            // Facing up (1) adds a dark stern patch at y 15..17.
            if (facing == 1)
                fill(d, 9, 15, 6, 3, rgb(100, 60, 30));
        }
        break;
    case 1: // boat
        if (side) {
            // Side view of the boat with a gunwale and an oar; front and back views are one long
            // ellipse.
            polygon(d, {QPoint(2, 12), QPoint(21, 12), QPoint(17, 18), QPoint(6, 18)}, rgb(150, 100, 56));
            hline(d, 3, 20, 13, rgb(190, 140, 90));
            line(d, 9, 9, 15, 15, rgb(120, 80, 40));
        } else {
            ellipse(d, 12, 13, 5, 8, rgb(150, 100, 56));
            ellipse(d, 12, 13, 3.5, 6.5, rgb(190, 140, 90));
            hline(d, 6, 17, 13, rgb(120, 80, 40));
        }
        break;
    case 2: // cart
        if (side) {
            block(d, 4, 8, 16, 8, 2, rgb(150, 100, 60));
            disc(d, 8, 17, 3, rgb(80, 60, 40));
            disc(d, 16, 17, 3, rgb(80, 60, 40));
            // Shaft pointing out to the left, drawn to x 0 at the cell edge.
            line(d, 4, 12, 0, 14, rgb(120, 80, 40));
        } else {
            block(d, 5, 6, 14, 12, 4, rgb(150, 100, 60));
            fill(d, 3, 12, 2, 8, rgb(80, 60, 40));
            fill(d, 19, 12, 2, 8, rgb(80, 60, 40));
            // Only facing down (0) shows the shafts, reaching to the cell's bottom row.
            if (facing == 0) {
                line(d, 9, 18, 8, 23, rgb(120, 80, 40));
                line(d, 14, 18, 15, 23, rgb(120, 80, 40));
            }
        }
        break;
    case 3: // mine cart
        if (side) {
            polygon(d, {QPoint(3, 8), QPoint(20, 8), QPoint(18, 17), QPoint(5, 17)}, rgb(110, 110, 120));
            disc(d, 7, 18, 2, rgb(60, 60, 70));
            disc(d, 16, 18, 2, rgb(60, 60, 70));
            for (int k = 0; k < 4; ++k)
                disc(d, 7 + k * 3, 8, 2, rgb(90, 80, 70));
        } else {
            // Front and back views of the mine cart: an upright box with ore on top and wheels
            // either side.
            block(d, 6, 6, 12, 13, 4, rgb(110, 110, 120));
            for (int k = 0; k < 3; ++k)
                disc(d, 9 + k * 3, 7, 2, rgb(90, 80, 70));
            fill(d, 5, 16, 2, 4, rgb(60, 60, 70));
            fill(d, 17, 16, 2, 4, rgb(60, 60, 70));
        }
        break;
    case 4: { // rolling boulder
        ellipse(d, 12, 21, 8, 2, rgb(150, 150, 150));
        disc(d, 12, 12, 8, rgb(130, 124, 116));
        disc(d, 10, 10, 3, rgb(170, 166, 156));
        // One crack line per facing, indexed by facing 0..3, so the four cells differ and the
        // rolling reads in animation.
        const int lines[4][4] = {{5, 14, 10, 16}, {13, 5, 16, 9}, {14, 14, 18, 12}, {8, 7, 9, 4}};
        // k is the facing, 0..3.
        const int k = facing;
        line(d, lines[k][0], lines[k][1], lines[k][2], lines[k][3], rgb(90, 86, 80));
        break;
    }
    case 5: // will-o'-wisp
        disc(d, 12, 12, 6, rgb(120, 200, 250));
        disc(d, 12, 13, 3.5, rgb(220, 246, 255));
        // Side views get a tail triangle to the right (the mirror flips it for facing 3); down
        // puts the tail above the wisp, up puts it below.
        if (side)
            polygon(d, {QPoint(17, 9), QPoint(23, 12), QPoint(17, 15)}, rgb(120, 200, 250));
        else
            polygon(d, {QPoint(8, facing == 0 ? 8 : 16), QPoint(12, facing == 0 ? 1 : 23), QPoint(16, facing == 0 ? 8 : 16)}, rgb(120, 200, 250));
        break;
    case 6: // flying bird
        if (side) {
            // Side view: body, raised wing, head on the left with a beak pixel at x 3, tail on the
            // right.
            ellipse(d, 12, 12, 6, 3, rgb(90, 80, 70));
            polygon(d, {QPoint(10, 11), QPoint(15, 3), QPoint(16, 11)}, rgb(120, 110, 100));
            disc(d, 6, 11, 2, rgb(90, 80, 70));
            put(d, 3, 11, rgb(240, 170, 40));
            polygon(d, {QPoint(17, 12), QPoint(22, 10), QPoint(22, 15)}, rgb(90, 80, 70));
        } else {
            // Front and back views: body with both wings spread to the cell edges; only facing
            // down shows the beak.
            ellipse(d, 12, 12, 3, 5, rgb(90, 80, 70));
            polygon(d, {QPoint(10, 11), QPoint(1, 7), QPoint(3, 13)}, rgb(120, 110, 100));
            polygon(d, {QPoint(14, 11), QPoint(23, 7), QPoint(21, 13)}, rgb(120, 110, 100));
            if (facing == 0)
                put(d, 12, 9, rgb(240, 170, 40));
        }
        break;
    default: // airship
        if (side) {
            // Side view: envelope with a gold stripe, gondola and a tail fin on the right; the
            // front view is narrower and facing up adds a fin on top.
            ellipse(d, 12, 8, 10, 5, rgb(200, 90, 70));
            hline(d, 3, 21, 8, rgb(240, 200, 90));
            fill(d, 8, 15, 8, 4, rgb(130, 80, 40));
            polygon(d, {QPoint(21, 8), QPoint(23, 4), QPoint(23, 12)}, rgb(170, 70, 60));
        } else {
            ellipse(d, 12, 8, 6, 5, rgb(200, 90, 70));
            vline(d, 12, 3, 13, rgb(240, 200, 90));
            fill(d, 9, 15, 6, 4, rgb(130, 80, 40));
            if (facing == 1)
                polygon(d, {QPoint(12, 1), QPoint(8, 5), QPoint(16, 5)}, rgb(170, 70, 60));
        }
        break;
    }
    // Side drawings face left as drawn; facing 2 copies them unchanged, facing 3 copies a mirrored
    // copy. The true passed to blit is handed through unchanged.
    if (side)
        blit(c, 0, 0, facing == 2 ? t : mirrored(t), true);
}

} // namespace

// Builds the whole 480 x 1536 object sheet, 20 columns by 64 rows of 24-pixel cells.
QImage makeGFOBJ()
{
    // Starts from a blank canvas, so skipped cells keep whatever canvas() fills with.
    QImage sheet = canvas(480, 1536);
    for (int row = 0; row < 64; ++row)
        for (int col = 0; col < 20; ++col) {
            // Cell number counts left to right, top to bottom: row 45, column 3 gives n = 903.
            const int n = row * 20 + col;
            // Cells 75..77, 1096..1099 and 1271..1279 are left blank here before any painter runs.
            if (!usableCell(n))
                continue;
            // Row 45, column 3 gives category 13 (rocks) and v = 23, so kind 3, var 2: the small
            // rock with pebbles.
            const int category = row % 32, v = col + (row >= 32 ? 20 : 0);
            // Each object is drawn alone in a fresh 24 x 24 canvas so the painters can use
            // cell-local coordinates and cannot spill into neighbours.
            QImage c = canvas(24, 24);
            drawObject(c, category, v);
            // outlineShapes runs on the finished cell, before it is copied onto the sheet.
            outlineShapes(c, 0.6);
            // Copies the cell to pixel (24 * col, 24 * row).
            blit(sheet, col * 24, row * 24, c);
        }
    return sheet;
}

// Builds the moving-object sheet: three rows of 20 cells, 72 pixels tall.
QImage makeGFOBJ2()
{
    QImage sheet = canvas(480, 72);
    // Eight objects, four facings each: cell n = 4k + f, so every object takes four neighbouring
    // cells.
    for (int k = 0; k < 8; ++k)
        for (int f = 0; f < 4; ++f) {
            QImage c = canvas(24, 24);
            movingObject(c, k, f);
            outlineShapes(c, 0.6);
            const int n = 4 * k + f;
            // n = 22 (k 5, f 2) goes to column 2 of row 1, pixel (48, 24); cells 0..31 fill row 0
            // and the first 12 of row 1.
            blit(sheet, (n % 20) * 24, (n / 20) * 24, c);
        }
    // cell 32: a whirlwind, the same from every side
    {
        QImage c = canvas(24, 24);
        // Six stacked rings, each 3 rows lower and 1.2 narrower, alternately shifted one pixel
        // right, so the funnel tapers from radius 9 at the top.
        for (int k = 0; k < 6; ++k)
            ellipseRing(c, 12 + (k % 2), 5 + k * 3, 9 - k * 1.2, 2, rgb(170, 200, 220));
        // A weaker outline value than the 0.6 used elsewhere.
        outlineShapes(c, 0.5);
        // Cell 32 is column 12 of row 1, pixel (288, 24).
        blit(sheet, (32 % 20) * 24, (32 / 20) * 24, c);
    }
    // cell 44: an invisible event; the game draws nothing, the editor shows
    // a faint dotted frame so that it can still be found and clicked
    {
        QImage c = canvas(24, 24);
        // Dots every third pixel, from 1 to 22, along all four sides one pixel in from the cell
        // edge.
        for (int k = 1; k < 23; k += 3) {
            put(c, k, 1, rgb(140, 150, 170));
            put(c, k, 22, rgb(140, 150, 170));
            put(c, 1, k, rgb(140, 150, 170));
            put(c, 22, k, rgb(140, 150, 170));
        }
        // A single glyph in the same faint colour, inside the frame.
        text(c, 6, 16, QStringLiteral("透"), rgb(140, 150, 170), 12);
        // Cell 44 is column 4 of row 2, pixel (96, 48); unlike the other cells it does not go
        // through outlineShapes, so it stays faint.
        blit(sheet, (44 % 20) * 24, (44 / 20) * 24, c);
    }
    return sheet;
}

} // namespace art
