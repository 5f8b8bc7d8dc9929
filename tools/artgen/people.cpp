// The people sheet GFNPCd (480 x 1752, 20 x 73 cells of 24 pixels).
//
// Every character takes four cells in a row: facing down, up, left and
// right (graphic codes 2000 + n / 6000 + n, n = 4k .. 4k + 3), five
// characters to a sheet row, 365 characters in all:
//   rows  0..3   adventurers (swordsman, knight, mage, priest, thief, ...)
//   rows  4..15  townsfolk (men, women, children, elders, trades)
//   rows 16..21  royalty, soldiers and guards
//   rows 22..25  clergy, mages and seers
//   rows 26..29  more people (pirates, ninjas, nobles, ...)
//   rows 30..38  humanoid monsters (goblins, orcs, skeletons, zombies,
//                lizardmen, demons, dark knights, golems, imps)
//   rows 39..54  creatures (slimes, ghosts, bats, snakes, spiders, eyes,
//                dragons, plants, fairies, mushrooms)
//   rows 55..62  animals (dogs, cats, horses, cows, pigs, sheep, birds, ...)
//   rows 63..72  more townsfolk in many colours
// White is see-through.

#include "common.h"
#include "sheet_painters.h"

#include <cmath>
#include <functional>
#include <vector>

namespace art {

namespace {

// The values double as each view's place in a character's group of four cells: makeGFNPCd loops f
// from 0 to 3, casts it to Facing and puts the view in cell 4k + f, so renumbering these names
// reorders the sheet.
enum Facing { Down = 0, Up = 1, Left = 2, Right = 3 };

// ---------------------------------------------------------------- humans

enum class Hair { Short, Long, Bald, Ponytail, Spiky, Twin, Hood, Helmet, WizardHat, Crown, Bandana, Veil, Horns, Cap };
// Outfit chooses the torso decoration in drawHuman; Robe and Dress also swap the two legs for a
// garment that flares down to row 22, and they raise the belt by one row.
enum class Outfit { Tunic, Robe, Dress, Armour, Apron, Bones, Rags, Fur };
// Held picks the item that drawHuman paints last, over body and head; None and Bag share one case,
// and most items are left out of the Up view.
enum class Held { None, Sword, Staff, Spear, Bow, Shield, Bag, Axe };

// The roster fills this with brace lists by position, so these lists follow the member order: for
// example the ninth value is cape and the twelfth is ears. Inserting or moving a member silently
// changes what every such list means.
struct Human {
    QRgb skin;
    QRgb hair;
    Hair hairStyle;
    QRgb top;
    QRgb bottom;
    Outfit outfit;
    Held held = Held::None;
    // Besides belt and cape, accent colours the hood, helmet, wizard hat, cap and bandana;
    // wherever it is 0, drawHuman uses a default for that part instead.
    QRgb accent = 0;   // belt, trim, cape
    bool cape = false;
    bool beard = false;
    bool child = false;
    bool ears = false;   // pointed ears (elves, goblins)
    QRgb eyes = 0;       // 0 = dark eyes
};

// These tones are shared by the fixed characters, the random townsfolk through kSkins, and the
// fairies.
const QRgb kSkinLight = rgb(250, 214, 180);
const QRgb kSkinMid = rgb(232, 184, 140);
const QRgb kSkinDark = rgb(170, 116, 80);

// Paints one 24 x 24 view in layers: cape, legs, body, belt, arms, head, face, beard, hair or
// headwear, then the held item. Each layer overwrites the pixels of earlier ones, which is how the
// body hides the middle of the cape and headwear covers the top of the head.
void drawHuman(QImage& c, const Human& h, Facing f)
{
    // Vertical layout: head rows hy..hy+9, body, legs, feet at the bottom.
    const int dy = h.child ? 3 : 0;
    // An adult's head starts at row 2 and body at row 12; a child moves both down by 3, to rows 5
    // and 15.
    const int hy = 2 + dy;          // head top
    const int by = hy + 10;         // body top
    // Legs start at row 19 with shoes on row 22 for adults and children alike; only the head and
    // body move for a child.
    const int legs = h.child ? 19 : 19;
    const bool longSkirt = h.outfit == Outfit::Robe || h.outfit == Outfit::Dress;
    const QRgb eye = h.eyes ? h.eyes : rgb(40, 30, 40);
    // With no accent the belt is the top colour shaded 30 % darker.
    const QRgb trim = h.accent ? h.accent : shade(h.top, -0.3);
    // Left and right views share the narrow body and single arm; they differ only in where the
    // back of the head, tails and held items go.
    const bool side = f == Left || f == Right;

    // cape behind the body
    if (h.cape) {
        // The cape uses the accent, or a dark red when accent is 0. From the front it is a darker
        // strip 12 wide that the body, painted later, covers in the middle, so only its edges
        // show.
        const QRgb cc = h.accent ? h.accent : rgb(170, 40, 50);
        if (f == Up)
            fill(c, 7, by, 10, 10 - dy, cc);
        else if (side)
            fill(c, 12, by, 5, 9 - dy, cc);
        else
            fill(c, 6, by + 1, 12, 8 - dy, shade(cc, -0.2));
    }

    // legs and feet
    const QRgb shoes = rgb(80, 56, 40);
    // Short outfits get two legs 3 pixels wide at x 9..11 and 13..15 on rows 19..21 and shoes on
    // row 22; side views shade the far leg darker and widen each shoe by one pixel.
    if (!longSkirt) {
        if (side) {
            fill(c, 9, legs, 3, 3, h.bottom);
            fill(c, 13, legs, 3, 3, shade(h.bottom, -0.15));
            fill(c, 8, legs + 3, 4, 1, shoes);
            fill(c, 13, legs + 3, 4, 1, shoes);
        } else {
            fill(c, 9, legs, 3, 3, h.bottom);
            fill(c, 13, legs, 3, 3, h.bottom);
            fill(c, 9, legs + 3, 3, 1, shoes);
            fill(c, 13, legs + 3, 3, 1, shoes);
        }
    } else {
        // a long garment down to the feet
        for (int y = by + 5; y <= 22; ++y) {
            // The garment widens by one pixel on each side every two rows: for an adult (by 12)
            // row 17 has w 4 and spans x 8..15, row 22 has w 6 and spans x 6..17 in the darker hem
            // colour. For a child (by 15) only rows 20..22 are drawn.
            const int w = 4 + (y - by - 5) / 2;
            hline(c, 12 - w, 11 + w, y, y == 22 ? shade(h.top, -0.25) : h.bottom);
        }
        // Shoes are drawn after the hem so they show through it on row 22.
        fill(c, 9, 22, 2, 1, shoes);
        fill(c, 13, 22, 2, 1, shoes);
    }

    // body
    const int bw = side ? 6 : 8, bx = side ? 9 : 8;
    // The torso is 7 rows tall, 8 pixels wide at x 8..15 from front and back, 6 pixels at x 9..14
    // from the side, with a lighter first row as a shoulder highlight.
    fill(c, bx, by, bw, 7, h.top);
    hline(c, bx, bx + bw - 1, by, shade(h.top, 0.18));
    // Armour brightens the top two rows, adds shoulder plates at x 6..7 and 16..17 in front and
    // back views, and draws a darker centre seam at x 11 from by+2 to by+6.
    if (h.outfit == Outfit::Armour) {
        fill(c, bx, by, bw, 2, shade(h.top, 0.3));
        if (!side) {
            fill(c, 6, by, 2, 3, shade(h.top, 0.2));
            fill(c, 16, by, 2, 3, shade(h.top, 0.2));
        }
        vline(c, 11 + (side ? 0 : 0), by + 2, by + 6, shade(h.top, -0.25));
    } else if (h.outfit == Outfit::Apron && f != Up) {
        // The apron is a pale panel 6 rows tall from x 9, 6 wide from the front and 3 from the
        // side; the Up view skips it.
        fill(c, side ? 9 : 9, by + 2, side ? 3 : 6, 6, rgb(244, 240, 226));
    } else if (h.outfit == Outfit::Bones) {
        // Bones draws dark rib lines on rows by+1, by+3 and by+5, one pixel in from each edge of
        // the torso.
        for (int y = by + 1; y < by + 6; y += 2)
            hline(c, bx + 1, bx + bw - 2, y, shade(h.top, -0.45));
    } else if (h.outfit == Outfit::Rags) {
        // Rags set every second pixel of the torso's bottom row to kClear for a torn hem and add
        // one dark patch.
        for (int x = bx; x < bx + bw; x += 2)
            put(c, x, by + 6, kClear);
        put(c, bx + 2, by + 3, shade(h.top, -0.3));
    } else if (h.outfit == Outfit::Fur) {
        // Fur adds a cream trim along the torso's second row.
        hline(c, bx, bx + bw - 1, by + 1, rgb(236, 226, 200));
    }
    // belt
    if (!longSkirt && h.outfit != Outfit::Bones)
        hline(c, bx, bx + bw - 1, by + 5, trim);
    else if (longSkirt)
        hline(c, bx, bx + bw - 1, by + 4, trim);

    // arms
    const QRgb sleeve = shade(h.top, -0.1);
    // Armoured characters get gauntlets in a lighter shade of the top instead of bare hands.
    const QRgb hand = h.outfit == Outfit::Armour ? shade(h.top, 0.1) : h.skin;
    // Side views show one arm over the torso at x 11..13; front and back views show two, at x 6..7
    // and 16..17. Each arm is 5 rows of sleeve with a one-row hand at by+6.
    if (side) {
        const int ax = f == Left ? 11 : 11;
        fill(c, ax, by + 1, 3, 5, sleeve);
        fill(c, ax, by + 6, 3, 1, hand);
    } else {
        fill(c, 6, by + 1, 2, 5, sleeve);
        fill(c, 16, by + 1, 2, 5, sleeve);
        fill(c, 6, by + 6, 2, 1, hand);
        fill(c, 16, by + 6, 2, 1, hand);
    }

    // head
    fill(c, 8, hy + 1, 8, 8, h.skin);
    // The 8 x 8 square with shorter 6-pixel rows above and below it rounds the corners, giving a
    // head 10 rows tall from hy to hy+9.
    hline(c, 9, 14, hy, h.skin);
    hline(c, 9, 14, hy + 9, h.skin);
    // Each ear is two skin pixels rising outward from the head's side; a left view draws only the
    // ear at x 6..7, a right view only the one at x 16..17, front and back both.
    if (h.ears) {
        if (f != Right)
            put(c, 7, hy + 4, h.skin), put(c, 6, hy + 3, h.skin);
        if (f != Left)
            put(c, 16, hy + 4, h.skin), put(c, 17, hy + 3, h.skin);
    }
    // face
    if (f == Down) {
        // The front face has two 2 x 2 eyes at x 9..10 and 13..14 with a lighter top-left pixel as
        // a glint, and a two-pixel mouth at x 11..12 three rows lower.
        fill(c, 9, hy + 5, 2, 2, eye);
        fill(c, 13, hy + 5, 2, 2, eye);
        put(c, 9, hy + 5, shade(eye, 0.6));
        put(c, 13, hy + 5, shade(eye, 0.6));
        put(c, 11, hy + 8, shade(h.skin, -0.25));
        put(c, 12, hy + 8, shade(h.skin, -0.25));
    } else if (f == Left) {
        // A left view gets one eye and one darker pixel at the head's left edge; right and back
        // views get no features in this step.
        fill(c, 9, hy + 5, 2, 2, eye);
        put(c, 8, hy + 7, shade(h.skin, -0.2));
    }
    // Beards take the hair colour and run four rows from hy+7, one row past the head onto the
    // body; the back view has none.
    if (h.beard && f != Up) {
        const QRgb bc = h.hair;
        if (f == Down)
            fill(c, 9, hy + 7, 6, 4, bc);
        else
            fill(c, 8, hy + 7, 5, 4, bc);
    }

    // hair and headwear
    const QRgb hc = h.hair;
    // hl is a 30 % lighter highlight laid on row hy-1 for the ordinary hair styles.
    const QRgb hl = shade(hc, 0.3);
    switch (h.hairStyle) {
    // A bald head gets only a shine pixel; its hair colour is never used.
    case Hair::Bald:
        put(c, 10, hy + 1, shade(h.skin, 0.4));
        break;
    case Hair::Short:
    case Hair::Spiky:
    case Hair::Long:
    case Hair::Ponytail:
    case Hair::Twin:
        // The five ordinary styles share this cap of hair over the head's top three rows and the
        // row above; the extras for Spiky, Long, Ponytail and Twin are added after it.
        fill(c, 8, hy, 8, 3, hc);
        hline(c, 9, 14, hy - 1, hc);
        // From behind, hair covers the head from hy to hy+7, leaving only the lowest rows as skin.
        if (f == Up) {
            fill(c, 8, hy, 8, 8, hc);
        } else if (f == Down) {
            // From the front, short sideburns sit on the head's edges at rows hy+3 and hy+4.
            put(c, 8, hy + 3, hc);
            put(c, 15, hy + 3, hc);
            put(c, 8, hy + 4, hc);
            put(c, 15, hy + 4, hc);
        } else {
            // the back of the head is hair
            const int backX = f == Left ? 12 : 8;
            // Side views cover the back half of the head for seven rows: x 12..15 when facing
            // left, x 8..11 otherwise.
            fill(c, backX, hy, 4, 7, hc);
        }
        // The highlight is laid after the side and back hair so nothing covers it.
        hline(c, 10, 13, hy - 1, hl);
        if (h.hairStyle == Hair::Spiky) {
            // Four single spikes sit on row hy-2 at x 8, 10, 12 and 14, above the top hair row.
            for (int k = 0; k < 4; ++k)
                put(c, 8 + k * 2, hy - 2, hc);
        }
        // Long hair falls past the head: four more rows down the back from behind, one-pixel locks
        // at x 7 and 16 for nine rows in front, and a 4 x 6 block behind the neck from the side.
        if (h.hairStyle == Hair::Long) {
            if (f == Up)
                fill(c, 8, hy + 8, 8, 4, hc);
            else if (f == Down) {
                fill(c, 7, hy + 2, 1, 9, hc);
                fill(c, 16, hy + 2, 1, 9, hc);
            } else
                fill(c, f == Left ? 13 : 7, hy + 5, 4, 6, hc);
        }
        // The ponytail hangs behind the head: centred below it from behind, at x 16..17 facing
        // left, x 6..7 facing right; the front view shows none.
        if (h.hairStyle == Hair::Ponytail) {
            if (f == Up)
                fill(c, 11, hy + 8, 2, 5, hc);
            else if (f == Left)
                fill(c, 16, hy + 3, 2, 6, hc);
            else if (f == Right)
                fill(c, 6, hy + 3, 2, 6, hc);
        }
        // Twin tails hang outside the head at x 5..6 and 17..18; a side view keeps only the tail
        // on the side it faces.
        if (h.hairStyle == Hair::Twin) {
            if (f != Right)
                fill(c, 5, hy + 3, 2, 6, hc);
            if (f != Left)
                fill(c, 17, hy + 3, 2, 6, hc);
        }
        break;
    case Hair::Hood:
    case Hair::Veil: {
        // A veil is always dark; a hood takes the accent, or the top shaded slightly darker when
        // accent is 0.
        const QRgb hoodC = h.hairStyle == Hair::Veil ? rgb(40, 40, 60) : h.accent ? h.accent : shade(h.top, -0.15);
        // Both frame the face with a band over the forehead and two-pixel sides at x 7..8 and
        // 15..16 down to hy+8; the back view fills the whole head and side views its back half.
        fill(c, 7, hy - 1, 10, 4, hoodC);
        fill(c, 7, hy, 2, 9, hoodC);
        fill(c, 15, hy, 2, 9, hoodC);
        if (f == Up)
            fill(c, 7, hy - 1, 10, 12, hoodC);
        else if (f == Left)
            fill(c, 12, hy - 1, 5, 11, hoodC);
        else if (f == Right)
            fill(c, 7, hy - 1, 5, 11, hoodC);
        // A veil seen from the front adds a pale band across the forehead on row hy+2.
        if (h.hairStyle == Hair::Veil && f == Down)
            hline(c, 9, 14, hy + 2, rgb(244, 240, 230));
        break;
    }
    case Hair::Helmet: {
        // The metal is the accent, or steel grey when it is 0; so guards, whose accent is steel,
        // get steel helmets while knights, whose accent is the uniform colour, get coloured ones.
        const QRgb m = h.accent ? h.accent : rgb(170, 176, 190);
        fill(c, 7, hy - 1, 10, 5, m);
        hline(c, 7, 16, hy + 3, shade(m, -0.3));
        hline(c, 9, 14, hy - 2, m);
        put(c, 10, hy - 1, shade(m, 0.4));
        // Besides the dome from hy-1 to hy+3 with its dark rim, the helmet covers the whole head
        // from behind, the back half from the side, and adds cheek guards at x 7 and 16 from the
        // front; the red plume tops every view.
        if (f == Up)
            fill(c, 7, hy - 1, 10, 9, m);
        else if (f != Down)
            fill(c, f == Left ? 12 : 7, hy - 1, 5, 8, m);
        else {
            fill(c, 7, hy + 3, 1, 5, m);
            fill(c, 16, hy + 3, 1, 5, m);
        }
        put(c, 11, hy - 3, rgb(200, 40, 40));
        put(c, 12, hy - 3, rgb(200, 40, 40));
        break;
    }
    case Hair::WizardHat: {
        // The hat is the accent colour, or a dark violet when it is 0.
        const QRgb m = h.accent ? h.accent : rgb(70, 60, 150);
        fill(c, 6, hy + 1, 12, 2, m);
        // Over the brim at x 6..17 sits a triangular crown peaking at hy-3, filled out below by a
        // 4 x 2 block; the tip bends one pixel toward x 9 when facing left, otherwise toward x 14.
        polygon(c, {QPoint(8, hy + 1), QPoint(12, hy - 2 - 1), QPoint(15, hy + 1)}, m);
        fill(c, 10, hy - 1, 4, 2, m);
        put(c, f == Left ? 9 : 14, hy - 3, m);
        put(c, 12, hy, rgb(240, 210, 80));
        // Except from the front, hair shows below the brim from hy+3: 8 wide from behind, a 4-wide
        // block at the back of the head from the side.
        if (f != Down)
            fill(c, f == Left ? 12 : f == Right ? 8 : 8, hy + 3, f == Up ? 8 : 4, 5, h.hair);
        break;
    }
    case Hair::Crown:
        // A crowned head first gets short hair, then a gold band on rows hy-2..hy-1 with points on
        // row hy-3 at x 8, 11, 12 and 15 and a red jewel at x 11.
        fill(c, 8, hy, 8, 3, hc);
        if (f == Up)
            fill(c, 8, hy, 8, 8, hc);
        else if (f != Down)
            fill(c, f == Left ? 12 : 8, hy, 4, 7, hc);
        fill(c, 8, hy - 2, 8, 2, rgb(240, 200, 50));
        put(c, 8, hy - 3, rgb(240, 200, 50));
        put(c, 11, hy - 3, rgb(240, 200, 50));
        put(c, 12, hy - 3, rgb(240, 200, 50));
        put(c, 15, hy - 3, rgb(240, 200, 50));
        put(c, 11, hy - 2, rgb(220, 40, 60));
        break;
    case Hair::Bandana:
    case Hair::Cap: {
        // The cloth is the accent, or red when it is 0, and covers rows hy-1..hy+1; hair shows
        // below it everywhere but in front.
        const QRgb m = h.accent ? h.accent : rgb(200, 50, 50);
        fill(c, 8, hy - 1, 8, 3, m);
        if (f == Up)
            fill(c, 8, hy + 2, 8, 5, hc);
        else if (f != Down)
            fill(c, f == Left ? 12 : 8, hy + 2, 4, 5, hc);
        if (h.hairStyle == Hair::Cap && f != Up)
            fill(c, f == Right ? 14 : f == Left ? 5 : 7, hy + 1, f == Down ? 10 : 5, 1, shade(m, -0.2));
        if (h.hairStyle == Hair::Bandana && f != Down)
            fill(c, f == Left ? 16 : f == Right ? 6 : 11, hy + 1, 2, 3, m);
        break;
    }
    case Hair::Horns:
        fill(c, 8, hy, 8, 2, hc);
        // Each horn is two cream pixels rising outward from a top corner of the head; only the
        // back view adds more hair below the two hair rows.
        put(c, 7, hy - 1, rgb(230, 220, 190));
        put(c, 6, hy - 2, rgb(230, 220, 190));
        put(c, 16, hy - 1, rgb(230, 220, 190));
        put(c, 17, hy - 2, rgb(230, 220, 190));
        if (f == Up)
            fill(c, 8, hy, 8, 7, hc);
        break;
    }

    // what the character holds
    const QRgb metal = rgb(200, 206, 220), wood = rgb(130, 86, 46);
    switch (h.held) {
    case Held::None:
    case Held::Bag:
        // The bag hangs at the waist in every view but the back: x 15..17 in front, 14..16 facing
        // left, 8..10 facing right.
        if (h.held == Held::Bag && f != Up) {
            fill(c, f == Left ? 14 : f == Right ? 8 : 15, by + 3, 3, 4, rgb(150, 110, 60));
        }
        break;
    case Held::Sword:
        if (f == Down)
            vline(c, 18, by - 3, by + 5, metal), put(c, 17, by + 4, rgb(200, 160, 40)), put(c, 19, by + 4, rgb(200, 160, 40));
        else if (f == Left)
            hline(c, 4, 11, by + 5, metal);
        else if (f == Right)
            hline(c, 13, 20, by + 5, metal);
        else
            vline(c, 5, by - 3, by + 5, metal);
        break;
    case Held::Staff:
        // The staff is 16 pixels tall, from by-6 to by+9 (rows 6..21 for an adult), with a blue
        // orb centred one row above the top; from behind it moves to x 5 and has no orb.
        if (f == Up)
            vline(c, 5, by - 6, by + 9, wood);
        else {
            const int x = f == Left ? 9 : f == Right ? 14 : 18;
            vline(c, x, by - 6, by + 9, wood);
            disc(c, x, by - 7, 1.6, rgb(120, 200, 250));
        }
        break;
    case Held::Spear:
        // A spear reuses the staff's shaft with a metal triangle from by-6 up to a tip at by-10,
        // row 2 for an adult; from behind the bare shaft starts two rows higher.
        if (f == Up)
            vline(c, 5, by - 8, by + 9, wood);
        else {
            const int x = f == Left ? 9 : f == Right ? 14 : 18;
            vline(c, x, by - 6, by + 9, wood);
            polygon(c, {QPoint(x - 1, by - 6), QPoint(x, by - 10), QPoint(x + 1, by - 6)}, metal);
        }
        break;
    case Held::Bow:
        if (f != Up) {
            const int x = f == Left ? 8 : f == Right ? 15 : 18;
            // The bow is 11 pixels from by-3 to by+7; the middle five (|k| < 3) shift one pixel
            // left, or right in a right view, and the pale string runs one pixel to the opposite
            // side of x.
            for (int k = -5; k <= 5; ++k)
                put(c, x + (std::abs(k) < 3 ? (f == Right ? 1 : -1) : 0), by + 2 + k, wood);
            vline(c, x + (f == Right ? -1 : 1), by - 3, by + 7, rgb(230, 230, 230));
        }
        break;
    case Held::Shield:
        // The shield is blue with a gold boss at x 4..8 from the front, 3 wide at x 6..8 or 15..17
        // from the sides, and a darker blue block at x 15..19 from behind.
        if (f == Down)
            fill(c, 4, by + 1, 5, 6, rgb(60, 90, 190)), put(c, 6, by + 3, rgb(240, 200, 60));
        else if (f == Left)
            fill(c, 6, by + 1, 3, 6, rgb(60, 90, 190));
        else if (f == Right)
            fill(c, 15, by + 1, 3, 6, rgb(60, 90, 190));
        else
            fill(c, 15, by + 1, 5, 6, rgb(50, 70, 150));
        break;
    case Held::Axe:
        if (f != Up) {
            const int x = f == Left ? 9 : f == Right ? 14 : 18;
            // The haft runs from by-4 to by+8, and the 3 x 4 blade sits at its top, left of the
            // haft when facing left and right of it otherwise.
            vline(c, x, by - 4, by + 8, wood);
            fill(c, f == Left ? x - 3 : x + 1, by - 4, 3, 4, metal);
        }
        break;
    }
}

// ---------------------------------------------------------------- creatures

void slime(QImage& c, QRgb col, Facing f, bool crown = false)
{
    // A wide lower ellipse, a smaller upper one and a two-pixel tip on row 7 make the drop; the
    // lighter disc at (8.5, 13) is a highlight.
    ellipse(c, 11.5, 16, 8, 6, col);
    ellipse(c, 11.5, 13, 5, 5, col);
    put(c, 11, 7, col);
    put(c, 12, 7, col);
    ellipse(c, 8.5, 13, 1.6, 1.6, shade(col, 0.6));
    // Front views get eyes at x 8..9 and 14..15 and a dark mouth on row 19; side views one eye
    // near the edge they face; the back has none.
    if (f == Down) {
        fill(c, 8, 15, 2, 3, rgb(30, 30, 40));
        fill(c, 14, 15, 2, 3, rgb(30, 30, 40));
        hline(c, 10, 13, 19, shade(col, -0.5));
    } else if (f == Left) {
        fill(c, 6, 15, 2, 3, rgb(30, 30, 40));
    } else if (f == Right) {
        fill(c, 16, 15, 2, 3, rgb(30, 30, 40));
    }
    // The crown is painted last so it sits over the tip, in the same gold as the human crown.
    if (crown) {
        fill(c, 8, 5, 8, 3, rgb(240, 200, 50));
        put(c, 8, 4, rgb(240, 200, 50));
        put(c, 11, 4, rgb(240, 200, 50));
        put(c, 15, 4, rgb(240, 200, 50));
    }
}

void ghost(QImage& c, QRgb col, Facing f)
{
    // A round head joins a 14-wide body that ends at row 17; the pixel triplets on rows 18..19
    // give it a wavy hem of four lobes.
    disc(c, 11.5, 9, 7, col);
    fill(c, 5, 9, 14, 9, col);
    for (int k = 0; k < 4; ++k) {
        put(c, 5 + k * 4, 18, col);
        put(c, 6 + k * 4, 18, col);
        put(c, 6 + k * 4, 19, col);
    }
    if (f == Down) {
        fill(c, 8, 8, 2, 3, rgb(30, 30, 50));
        fill(c, 14, 8, 2, 3, rgb(30, 30, 50));
        ellipse(c, 12, 13, 1.5, 1.2, rgb(60, 40, 70));
    } else if (f == Left) {
        // From the side the ghost gets one eye and a 4 x 2 arm reaching forward past the body, at
        // x 2..5 facing left or 18..21 facing right.
        fill(c, 6, 8, 2, 3, rgb(30, 30, 50));
        fill(c, 2, 11, 4, 2, col);
    } else if (f == Right) {
        fill(c, 16, 8, 2, 3, rgb(30, 30, 50));
        fill(c, 18, 11, 4, 2, col);
    }
    put(c, 9, 5, shade(col, 0.6));
}

void bat(QImage& c, QRgb col, Facing f)
{
    ellipse(c, 11.5, 11, 3, 4, col);
    put(c, 10, 6, col);
    put(c, 13, 6, col);
    // Front and back share two five-point wings reaching x 1 and x 22; a side view draws one wing,
    // and dir sends it backward, to the right when facing left.
    if (f == Down || f == Up) {
        polygon(c, {QPoint(9, 9), QPoint(1, 6), QPoint(3, 12), QPoint(5, 10), QPoint(7, 14)}, col);
        polygon(c, {QPoint(14, 9), QPoint(22, 6), QPoint(20, 12), QPoint(18, 10), QPoint(16, 14)}, col);
    } else {
        const int dir = f == Left ? 1 : -1;
        polygon(c, {QPoint(12, 9), QPoint(12 + dir * 10, 4), QPoint(12 + dir * 8, 11), QPoint(12 + dir * 5, 9), QPoint(12 + dir * 3, 14)}, col);
    }
    // Red eyes: two in front, one on the side faced, none from behind.
    if (f == Down) {
        put(c, 10, 10, rgb(250, 60, 60));
        put(c, 13, 10, rgb(250, 60, 60));
    } else if (f != Up)
        put(c, f == Left ? 10 : 13, 10, rgb(250, 60, 60));
}

// Four-legged animals: body, head, legs, tail. Drawn facing left and
// mirrored for right; front and back views are narrower.
struct Beast {
    QRgb body;
    QRgb belly;
    double size;   // 0.8 small .. 1.3 large
    int ears;      // 0 round, 1 pointed, 2 floppy, 3 horns, 4 antlers
    int tail;      // 0 short, 1 long, 2 bushy, 3 curly
    bool mane = false;
    // Mane colour; a long tail and the back-view tail also take it when mane is set.
    QRgb mane_c = 0;
    // Adds a lighter triangular wing over the body, used by the dragons.
    bool wings = false;
    bool spots = false;
};

// Every size in this drawing scales with s. At s 1.0 the side view has the body centred at (13,
// 14), legs at x 8..9 and 16..17 on rows 16..21, the head centred at (6, 10) and the tail root at
// (19, 12).
void beast(QImage& c, const Beast& b, Facing f)
{
    const QRgb eye = rgb(30, 24, 30);
    const double s = b.size;
    if (f == Left || f == Right) {
        // The side view goes on its own blank canvas so it can be mirrored whole for a right view
        // before being copied onto c.
        QImage t = canvas(24, 24);
        const double bx = 13, by = 14;
        ellipse(t, bx, by, 6.5 * s, 4 * s, b.body);
        ellipse(t, bx, by + 1.5 * s, 5 * s, 2.2 * s, b.belly);
        // legs
        for (int k = 0; k < 2; ++k) {
            // At s 1.3 the legs land at x 7 and 17 and grow to 7 rows, 16..22.
            const int lx = int(bx - 4.5 * s + k * 8 * s);
            fill(t, lx, int(by + 2 * s), 2, int(5 * s) + 1, shade(b.body, -0.15));
        }
        // head
        const double hx = bx - 7 * s, hy = by - 4 * s;
        disc(t, hx, hy, 3.6 * s, b.body);
        ellipse(t, hx - 2.5 * s, hy + 1, 2.2 * s, 1.6 * s, b.belly);
        // Two dark pixels: one at the front end of the snout and one eye above the head's centre.
        put(t, int(hx - 4.2 * s), int(hy + 0.5), eye);
        put(t, int(hx - 0.5), int(hy - 1), eye);
        switch (b.ears) {
        case 1: polygon(t, {QPoint(int(hx), int(hy - 3 * s)), QPoint(int(hx + 1), int(hy - 6 * s)), QPoint(int(hx + 2), int(hy - 2 * s))}, b.body); break;
        case 2: fill(t, int(hx + 1), int(hy - 2), 2, 5, shade(b.body, -0.25)); break;
        case 3: line(t, int(hx), int(hy - 3 * s), int(hx + 2), int(hy - 6 * s), rgb(230, 220, 190)); break;
        case 4:
            line(t, int(hx), int(hy - 3 * s), int(hx + 1), int(hy - 8 * s), rgb(150, 110, 60));
            line(t, int(hx + 1), int(hy - 6 * s), int(hx + 4), int(hy - 8 * s), rgb(150, 110, 60));
            break;
        default: disc(t, hx + 1, hy - 3 * s, 1.3, b.body); break;
        }
        if (b.mane)
            for (int y = int(hy - 2); y < int(by); ++y)
                fill(t, int(hx + 2), y, 2, 1, b.mane_c);
        // tail
        const int tx = int(bx + 6.5 * s), ty = int(by - 2 * s);
        switch (b.tail) {
        // A long tail is two parallel lines running 5 rows down and back from the root.
        case 1: line(t, tx, ty, tx + 3, ty + 5, b.mane ? b.mane_c : b.body); line(t, tx + 1, ty, tx + 4, ty + 5, b.mane ? b.mane_c : b.body); break;
        case 2: ellipse(t, tx + 2, ty - 1, 2.5, 3.5, b.body); put(t, tx + 2, ty - 4, b.belly); break;
        case 3: put(t, tx + 1, ty - 1, b.body); put(t, tx + 2, ty - 2, b.body); put(t, tx + 1, ty - 3, b.body); break;
        default: fill(t, tx, ty, 2, 2, b.body); break;
        }
        // Three dark discs along the back, alternating one row up and down.
        if (b.spots)
            for (int k = 0; k < 3; ++k)
                disc(t, bx - 3 + k * 3, by - 1 - (k % 2), 1.2, shade(b.body, -0.5));
        if (b.wings)
            polygon(t, {QPoint(int(bx - 2), int(by - 3)), QPoint(int(bx + 3), int(by - 12)), QPoint(int(bx + 7), int(by - 4))},
                    shade(b.body, 0.15));
        // Right views use the mirrored canvas, so their ears, mane and tail match the left view
        // exactly.
        blit(c, 0, 0, f == Left ? t : mirrored(t), true);
        return;
    }
    // front (down) and back (up) views
    const double cx = 11.5, by = 14;
    // The front and back body is a taller ellipse centred at (11.5, 15); at s 1.0 the legs stand
    // at x 8..9 and 13..14 on rows 18..21.
    ellipse(c, cx, by + 1, 4.5 * s, 5 * s, b.body);
    for (int k = 0; k < 2; ++k)
        fill(c, int(cx - 3 * s + k * 5 * s), int(by + 4 * s), 2, int(3 * s) + 1, shade(b.body, -0.15));
    if (b.wings) {
        // From front and back the wings reach from the shoulders to the top corners, (2, 4) and
        // (21, 4).
        polygon(c, {QPoint(int(cx - 3), int(by - 1)), QPoint(2, 4), QPoint(int(cx - 4), int(by + 3))}, shade(b.body, 0.15));
        polygon(c, {QPoint(int(cx + 3), int(by - 1)), QPoint(21, 4), QPoint(int(cx + 4), int(by + 3))}, shade(b.body, 0.15));
    }
    if (f == Down) {
        const double hy = by - 5 * s;
        // At s 1.0 the head is centred on row 9, the eyes land at x 9 and 14 on row 8, and the
        // nose is two pixels at x 11..12 on row 10.
        disc(c, cx, hy, 4 * s, b.body);
        ellipse(c, cx, hy + 2, 2.5 * s, 1.8 * s, b.belly);
        put(c, int(cx - 2 * s), int(hy - 0.5), eye);
        put(c, int(cx + 2 * s) + 1, int(hy - 0.5), eye);
        put(c, int(cx), int(hy + 1.5), rgb(60, 40, 40));
        put(c, int(cx) + 1, int(hy + 1.5), rgb(60, 40, 40));
        // ey is the base row of the ears or horns, 5 at s 1.0; the codes follow the same order as
        // in the side view.
        const int ey = int(hy - 3.5 * s);
        switch (b.ears) {
        case 1:
            polygon(c, {QPoint(int(cx - 4 * s), ey + 2), QPoint(int(cx - 3 * s), ey - 2), QPoint(int(cx - 1 * s), ey + 1)}, b.body);
            polygon(c, {QPoint(int(cx + 4 * s) + 1, ey + 2), QPoint(int(cx + 3 * s) + 1, ey - 2), QPoint(int(cx + 1 * s) + 1, ey + 1)}, b.body);
            break;
        case 2:
            fill(c, int(cx - 5 * s), ey + 2, 2, 5, shade(b.body, -0.25));
            fill(c, int(cx + 4 * s), ey + 2, 2, 5, shade(b.body, -0.25));
            break;
        case 3:
            line(c, int(cx - 3 * s), ey + 1, int(cx - 5 * s), ey - 2, rgb(230, 220, 190));
            line(c, int(cx + 3 * s) + 1, ey + 1, int(cx + 5 * s) + 1, ey - 2, rgb(230, 220, 190));
            break;
        case 4:
            line(c, int(cx - 2 * s), ey + 1, int(cx - 5 * s), ey - 4, rgb(150, 110, 60));
            line(c, int(cx + 2 * s) + 1, ey + 1, int(cx + 5 * s) + 1, ey - 4, rgb(150, 110, 60));
            break;
        default:
            disc(c, cx - 3.2 * s, ey + 1.5, 1.4, b.body);
            disc(c, cx + 3.2 * s, ey + 1.5, 1.4, b.body);
            break;
        }
        if (b.mane)
            hline(c, int(cx - 3 * s), int(cx + 3 * s), int(hy - 3.5 * s), b.mane_c);
    } else {
        const double hy = by - 5 * s;
        // Seen from behind the head is a little darker and has no face; a mane becomes a 3-wide
        // stripe down from hy-3, and the tail a 2-wide stub from by+2, 6 rows for a long tail and
        // 3 otherwise.
        disc(c, cx, hy, 3.6 * s, shade(b.body, -0.08));
        if (b.mane)
            fill(c, int(cx) - 1, int(hy - 3), 3, int(6 * s), b.mane_c);
        // tail seen from behind
        const QRgb tc = b.mane ? b.mane_c : b.body;
        fill(c, int(cx), int(by + 2), 2, b.tail == 1 ? 6 : 3, tc);
    }
    if (b.spots)
        for (int k = 0; k < 3; ++k)
            disc(c, cx - 2 + k * 2, by + 2 - (k % 2), 1, shade(b.body, -0.5));
}

void bird(QImage& c, QRgb col, QRgb beakCol, Facing f, bool big)
{
    // big scales only the body and head radii by 1.2; beak, tail, eye and leg positions stay
    // fixed.
    const double s = big ? 1.2 : 1.0;
    if (f == Left || f == Right) {
        QImage t = canvas(24, 24);
        // Side view: body, head at (8, 9) with the beak pointing left to x 2, tail feathers out to
        // x 22, a darker wing, and legs at x 12 and 14 on rows 18..20 in the beak colour.
        ellipse(t, 13, 14, 5 * s, 4 * s, col);
        disc(t, 8, 9, 3 * s, col);
        polygon(t, {QPoint(5, 9), QPoint(2, 10), QPoint(5, 11)}, beakCol);
        put(t, 7, 8, rgb(20, 20, 20));
        polygon(t, {QPoint(17, 12), QPoint(22, 10), QPoint(19, 16)}, shade(col, -0.2));
        ellipse(t, 13, 13, 3, 2, shade(col, -0.15));
        vline(t, 12, 18, 20, beakCol);
        vline(t, 14, 18, 20, beakCol);
        blit(c, 0, 0, f == Left ? t : mirrored(t), true);
        return;
    }
    // Front and back share the body, head, folded wings as darker ellipses at x 5.5 and 17.5, and
    // legs on rows 19..21.
    ellipse(c, 11.5, 14, 5 * s, 5 * s, col);
    disc(c, 11.5, 8, 3.5 * s, col);
    ellipse(c, 5.5, 14, 2, 4, shade(col, -0.2));
    ellipse(c, 17.5, 14, 2, 4, shade(col, -0.2));
    vline(c, 10, 19, 21, beakCol);
    vline(c, 13, 19, 21, beakCol);
    // Only the front view gets eyes, a 2 x 2 beak and a lighter breast; the back stays plain.
    if (f == Down) {
        put(c, 10, 7, rgb(20, 20, 20));
        put(c, 13, 7, rgb(20, 20, 20));
        fill(c, 11, 9, 2, 2, beakCol);
        ellipse(c, 11.5, 15, 3, 3, shade(col, 0.35));
    }
}

void snake(QImage& c, QRgb col, Facing f)
{
    // Three coils stacked upward, each 1.5 narrower and 3 rows higher than the one below it, the
    // middle one darker.
    for (int k = 0; k < 3; ++k)
        ellipse(c, 11.5, 19 - k * 3, 7 - k * 1.5, 2.5, k % 2 ? shade(col, -0.15) : col);
    // The head sits at x 8 facing left, 15 facing right, and centred otherwise, with a 2 x 4 neck
    // below it.
    const int hx = f == Left ? 8 : f == Right ? 15 : 11;
    disc(c, hx + 0.5, 8, 3, col);
    fill(c, hx, 8, 2, 4, col);
    // From the front two yellow eyes flank the head and a two-pixel red tongue hangs below; from
    // the side one eye and one tongue pixel sit ahead of the head; the back shows neither.
    if (f == Down) {
        put(c, hx - 1, 7, rgb(250, 230, 60));
        put(c, hx + 2, 7, rgb(250, 230, 60));
        put(c, hx, 11, rgb(220, 40, 40));
        put(c, hx + 1, 12, rgb(220, 40, 40));
    } else if (f != Up) {
        put(c, f == Left ? hx - 1 : hx + 2, 7, rgb(250, 230, 60));
        put(c, f == Left ? hx - 3 : hx + 4, 9, rgb(220, 40, 40));
    }
}

void spider(QImage& c, QRgb col, Facing f)
{
    // Legs are drawn first so the body covers their roots; four pairs fan from (9, 13) and (14,
    // 13) out to x 2 and 21 on rows 9, 12, 15 and 18.
    for (int k = 0; k < 4; ++k) {
        const int y = 9 + k * 3;
        line(c, 9, 13, 2, y, shade(col, -0.2));
        line(c, 14, 13, 21, y, shade(col, -0.2));
    }
    ellipse(c, 11.5, 15, 5, 5, col);
    // The lighter head disc is on row 10 in front and side views and moves to row 16, over the
    // body, from behind.
    disc(c, 11.5, f == Up ? 16 : 10, 3, shade(col, 0.15));
    if (f == Down) {
        // Four red eyes zigzag across x 10..13 on rows 9 and 10.
        for (int k = 0; k < 4; ++k)
            put(c, 10 + k, 9 + (k % 2), rgb(250, 50, 50));
    } else if (f != Up) {
        put(c, f == Left ? 9 : 14, 10, rgb(250, 50, 50));
    }
    if (f == Up)
        for (int k = 0; k < 3; ++k)
            put(c, 11 + (k % 2), 13 + k * 2, rgb(240, 200, 40));
}

void floatingEye(QImage& c, QRgb col, Facing f)
{
    disc(c, 11.5, 11, 7, col);
    // Five tentacles fan out from row 17 to row 22: the first from x 7 to 6, the last from x 15 to
    // 18.
    for (int k = 0; k < 5; ++k)
        line(c, 7 + k * 2, 17, 6 + k * 3, 22, shade(col, -0.2));
    // The back view shows only a highlight and returns before the eyeball is drawn.
    if (f == Up) {
        put(c, 9, 7, shade(col, 0.5));
        return;
    }
    const double ex = f == Left ? 8.5 : f == Right ? 14.5 : 11.5;
    disc(c, ex, 10, 3.5, rgb(248, 246, 236));
    // The iris sits one pixel toward the facing side; the pupil stays on the eyeball's centre.
    disc(c, ex + (f == Left ? -1 : f == Right ? 1 : 0), 10, 1.8, rgb(200, 40, 40));
    put(c, int(ex), 10, rgb(20, 10, 10));
}

void dragon(QImage& c, QRgb col, Facing f)
{
    // By position: belly 45 % lighter, size 1.25, horns (3), long tail (1), no mane, wings on, no
    // spots.
    Beast b{col, shade(col, 0.45), 1.25, 3, 1, false, 0, true, false};
    beast(c, b, f);
}

void plant(QImage& c, QRgb col, QRgb flower, Facing f)
{
    // Three leaves at the base on row 19 at x 7, 12 and 17, each a little darker than the last.
    for (int k = 0; k < 3; ++k)
        ellipse(c, 7 + k * 5, 19, 3, 2, shade(rgb(60, 140, 60), -0.1 * k));
    vline(c, 11, 10, 18, rgb(60, 130, 60));
    vline(c, 12, 10, 18, rgb(50, 110, 50));
    polygon(c, {QPoint(12, 14), QPoint(19, 11), QPoint(13, 16)}, rgb(80, 160, 70));
    polygon(c, {QPoint(11, 15), QPoint(4, 12), QPoint(10, 17)}, rgb(80, 160, 70));
    // The flower disc takes the flower colour; the face disc over it takes col, shifted 1.5 toward
    // the side faced, with a dark 4-wide mouth on row 9; from behind only the flower shows.
    disc(c, 11.5, 7, 5, flower);
    if (f != Up) {
        disc(c, 11.5 + (f == Left ? -1.5 : f == Right ? 1.5 : 0), 8, 2.5, col);
        fill(c, 10 + (f == Left ? -1 : f == Right ? 1 : 0), 9, 4, 1, rgb(30, 20, 20));
    }
}

void mushroomMonster(QImage& c, QRgb cap, Facing f)
{
    // A pale stem at x 8..15 on rows 12..20 under a cap ellipse; the 18-wide band at x 3..20 on
    // rows 10..11 flattens the cap's underside. The eyes sit on the stem and the feet on row 21.
    fill(c, 8, 12, 8, 9, rgb(240, 230, 210));
    ellipse(c, 11.5, 10, 9, 6, cap);
    fill(c, 3, 10, 18, 2, cap);
    disc(c, 7, 8, 1.5, rgb(250, 248, 240));
    disc(c, 15, 7, 1.5, rgb(250, 248, 240));
    if (f == Down) {
        fill(c, 9, 15, 2, 2, rgb(30, 30, 30));
        fill(c, 13, 15, 2, 2, rgb(30, 30, 30));
    } else if (f != Up)
        fill(c, f == Left ? 8 : 14, 15, 2, 2, rgb(30, 30, 30));
    fill(c, 8, 21, 3, 1, rgb(120, 90, 60));
    fill(c, 13, 21, 3, 1, rgb(120, 90, 60));
}

void fairy(QImage& c, QRgb dress, QRgb hair, Facing f)
{
    // The wings go down first so the child figure drawn next covers their inner halves.
    ellipse(c, 6, 9, 4, 5, rgb(200, 236, 250));
    ellipse(c, 17, 9, 4, 5, rgb(200, 236, 250));
    // The fairy is a light-skinned child with long hair and a dress in one colour; held, accent
    // and the flags keep their defaults.
    Human h{kSkinLight, hair, Hair::Long, dress, dress, Outfit::Dress};
    h.child = true;
    drawHuman(c, h, f);
}

// ---------------------------------------------------------------- the roster

struct Character {
    // Each draw closure holds its own copy of the colours or Human it needs, so entries stay valid
    // after roster returns.
    std::function<void(QImage&, Facing)> draw;
};

// Every call passes a non-empty list; the index is drawn as r.range(0, size - 1).
QRgb pick(Rng& r, const std::vector<QRgb>& v) { return v[r.range(0, int(v.size()) - 1)]; }

const std::vector<QRgb> kHairs = {rgb(60, 40, 30), rgb(110, 70, 40), rgb(200, 160, 80), rgb(230, 210, 140),
                                  rgb(170, 60, 40), rgb(40, 40, 50), rgb(150, 150, 160), rgb(80, 50, 120),
                                  rgb(50, 90, 160), rgb(220, 220, 210)};
const std::vector<QRgb> kClothes = {rgb(200, 60, 60), rgb(60, 100, 200), rgb(60, 150, 80), rgb(220, 180, 60),
                                    rgb(140, 80, 160), rgb(140, 100, 60), rgb(90, 90, 100), rgb(230, 130, 50),
                                    rgb(80, 160, 170), rgb(200, 110, 150), rgb(236, 232, 220), rgb(120, 140, 70)};
const std::vector<QRgb> kPants = {rgb(80, 60, 40), rgb(60, 60, 80), rgb(110, 90, 60), rgb(50, 70, 110), rgb(90, 90, 90)};
// kSkinLight is listed twice, so random picks favour it over the other two tones.
const std::vector<QRgb> kSkins = {kSkinLight, kSkinLight, kSkinMid, kSkinDark};

// Each choice draws from r in turn, and which later draws happen depends on earlier results, so
// any change here shifts every character after it from the same generator.
Human randomTownsfolk(Rng& r, bool woman, bool child, bool old)
{
    Human h;
    h.skin = pick(r, kSkins);
    h.hair = old ? pick(r, {rgb(200, 200, 200), rgb(170, 170, 176), rgb(236, 236, 230)}) : pick(r, kHairs);
    if (woman) {
        {
            // Style 1 gives a ponytail, 2 twin tails, and any other value long hair.
            const int style = r.range(0, 3);
            h.hairStyle = style == 1 ? Hair::Ponytail : style == 2 ? Hair::Twin : Hair::Long;
        }
        // A dress comes first at 0.6; otherwise apron and tunic split the rest by another chance.
        h.outfit = r.chance(0.6) ? Outfit::Dress : (r.chance(0.5) ? Outfit::Apron : Outfit::Tunic);
        h.top = pick(r, kClothes);
        // A dress takes a slightly darker shade of the top, so top and skirt read as one garment.
        h.bottom = h.outfit == Outfit::Dress ? shade(h.top, -0.1) : pick(r, kClothes);
    } else {
        // r.chance(0.15) is evaluated before !child, so children consume that draw too, though
        // they never go bald.
        h.hairStyle = r.chance(0.15) && !child ? Hair::Bald : (r.chance(0.2) ? Hair::Cap : (r.chance(0.2) ? Hair::Spiky : Hair::Short));
        h.outfit = r.chance(0.2) ? Outfit::Apron : Outfit::Tunic;
        h.top = pick(r, kClothes);
        h.bottom = pick(r, kPants);
        // The !child test comes first, so children take no beard draw; elders get a beard more
        // often than younger men.
        h.beard = !child && (old ? r.chance(0.6) : r.chance(0.15));
    }
    // An accent is always picked first; a cap then draws another one from the clothing colours,
    // which takes an extra draw from r.
    h.accent = pick(r, {rgb(90, 60, 30), rgb(200, 170, 60), rgb(60, 40, 30), rgb(150, 40, 40)});
    if (h.hairStyle == Hair::Cap)
        h.accent = pick(r, kClothes);
    h.child = child;
    // Children take no draw here; an elder's later staff roll can replace a bag.
    h.held = !child && r.chance(0.15) ? Held::Bag : Held::None;
    if (old && r.chance(0.4))
        h.held = Held::Staff;
    return h;
}

// Builds all 365 characters in sheet order, five per sheet row. Each seeded group uses its own
// Rng, so changing the draws in one group leaves the others as they were.
std::vector<Character> roster()
{
    std::vector<Character> v;
    // The outer lambda appends to v by reference; the inner one copies h, so every drawing keeps
    // its own settings.
    auto human = [&](Human h) { v.push_back({[h](QImage& c, Facing f) { drawHuman(c, h, f); }}); };
    const QRgb steel = rgb(176, 182, 196), gold = rgb(230, 190, 60), dark = rgb(50, 48, 60);

    // adventurers (20)
    human({kSkinLight, rgb(110, 70, 40), Hair::Spiky, rgb(60, 100, 200), rgb(80, 60, 40), Outfit::Tunic, Held::Sword, rgb(200, 160, 60), true});
    // By position: steel armour and helmet, shield, steel accent, cape on, no beard, adult, no
    // pointed ears.
    human({kSkinLight, rgb(200, 160, 80), Hair::Helmet, steel, rgb(70, 70, 90), Outfit::Armour, Held::Shield, steel, true, false, false, false});
    human({kSkinLight, rgb(150, 150, 160), Hair::WizardHat, rgb(70, 60, 150), rgb(70, 60, 150), Outfit::Robe, Held::Staff, rgb(70, 60, 150)});
    human({kSkinLight, rgb(230, 210, 140), Hair::Long, rgb(236, 232, 220), rgb(236, 232, 220), Outfit::Robe, Held::Staff, rgb(60, 100, 200)});
    human({kSkinMid, rgb(40, 40, 50), Hair::Bandana, rgb(70, 110, 70), rgb(60, 60, 70), Outfit::Tunic, Held::None, rgb(60, 60, 70)});
    // The trailing true sets ears, giving this archer pointed ears.
    human({kSkinLight, rgb(60, 130, 60), Hair::Ponytail, rgb(60, 140, 80), rgb(110, 90, 60), Outfit::Tunic, Held::Bow, rgb(110, 80, 40), false, false, false, true});
    human({kSkinMid, rgb(60, 40, 30), Hair::Short, rgb(230, 130, 50), rgb(60, 60, 70), Outfit::Tunic, Held::None, rgb(40, 40, 40)});
    human({kSkinLight, rgb(170, 60, 40), Hair::Long, rgb(200, 110, 150), rgb(200, 110, 150), Outfit::Dress, Held::None, gold});
    human({kSkinLight, rgb(200, 160, 80), Hair::Cap, rgb(80, 160, 170), rgb(90, 90, 100), Outfit::Tunic, Held::Bag, rgb(200, 60, 60)});
    human({kSkinMid, rgb(40, 40, 50), Hair::Ponytail, rgb(60, 60, 80), rgb(60, 60, 80), Outfit::Robe, Held::Sword, rgb(180, 40, 40)});
    human({kSkinLight, rgb(230, 210, 140), Hair::Long, rgb(200, 60, 60), rgb(60, 60, 80), Outfit::Tunic, Held::Sword, gold, true});
    human({kSkinLight, rgb(170, 60, 40), Hair::Helmet, rgb(200, 170, 80), rgb(90, 70, 50), Outfit::Armour, Held::Axe, rgb(200, 170, 80)});
    human({kSkinLight, rgb(80, 50, 120), Hair::WizardHat, rgb(40, 40, 50), rgb(40, 40, 50), Outfit::Robe, Held::Staff, rgb(120, 40, 140)});
    human({kSkinDark, rgb(40, 40, 50), Hair::Short, rgb(220, 180, 60), rgb(80, 60, 40), Outfit::Tunic, Held::Spear, rgb(150, 40, 40)});
    human({kSkinLight, rgb(50, 90, 160), Hair::Twin, rgb(60, 100, 200), rgb(236, 232, 220), Outfit::Dress, Held::Staff, rgb(236, 232, 220)});
    human({kSkinLight, rgb(220, 220, 210), Hair::Long, rgb(90, 140, 90), rgb(90, 140, 90), Outfit::Robe, Held::Bow, rgb(200, 170, 60), false, false, false, true});
    human({kSkinMid, rgb(110, 70, 40), Hair::Spiky, rgb(140, 100, 60), rgb(80, 60, 40), Outfit::Fur, Held::Axe, rgb(236, 226, 200)});
    human({kSkinLight, rgb(40, 40, 50), Hair::Hood, rgb(50, 50, 60), rgb(50, 50, 60), Outfit::Tunic, Held::Sword, rgb(40, 40, 50)});
    human({kSkinLight, rgb(200, 160, 80), Hair::Short, steel, rgb(60, 60, 80), Outfit::Armour, Held::Sword, rgb(60, 100, 200), true});
    human({kSkinLight, rgb(230, 210, 140), Hair::Ponytail, rgb(236, 232, 220), rgb(200, 60, 60), Outfit::Tunic, Held::Bow, rgb(200, 60, 60)});

    // townsfolk (60): men, women, children, elders in turn
    {
        // Sixty random townsfolk fill sheet rows 4..15.
        Rng r(1001);
        for (int i = 0; i < 60; ++i) {
            // Kinds cycle every six characters, so each 24-character stretch holds four of each
            // kind.
            const int kind = i % 6; // 0,1 men, 2,3 women, 4 child, 5 elder
            // Only the child kind draws from r before the call, so its result decides whether that
            // child is a girl.
            human(randomTownsfolk(r, kind == 2 || kind == 3 || (kind == 4 && r.chance(0.5)), kind == 4, kind == 5));
        }
    }

    // royalty, soldiers and guards (30)
    human({kSkinLight, rgb(236, 236, 230), Hair::Crown, rgb(170, 40, 60), rgb(170, 40, 60), Outfit::Robe, Held::Staff, gold, true, true});
    human({kSkinLight, rgb(200, 160, 80), Hair::Crown, rgb(140, 60, 160), rgb(140, 60, 160), Outfit::Dress, Held::None, gold});
    human({kSkinLight, rgb(200, 160, 80), Hair::Crown, rgb(60, 100, 200), rgb(236, 232, 220), Outfit::Tunic, Held::Sword, gold, true});
    human({kSkinLight, rgb(230, 210, 140), Hair::Crown, rgb(240, 170, 190), rgb(240, 170, 190), Outfit::Dress, Held::None, gold});
    human({kSkinLight, rgb(150, 150, 160), Hair::Short, rgb(40, 60, 100), rgb(40, 60, 100), Outfit::Robe, Held::None, gold, false, true});
    // type is i / 5 and the uniform colour i % 5, so each of the five types appears in all five
    // uniforms.
    for (int i = 0; i < 25; ++i) {
        static const QRgb uniforms[5] = {rgb(60, 90, 180), rgb(180, 50, 50), rgb(60, 130, 70), rgb(90, 90, 100), rgb(150, 110, 50)};
        const QRgb u = uniforms[i % 5];
        const int type = i / 5; // 0 guard with spear, 1 soldier with sword, 2 knight, 3 archer, 4 captain
        // Each soldier has its own seed, used only for the hair colour.
        Rng hr(700 + i);
        Human h{type == 4 ? kSkinMid : kSkinLight, pick(hr, kHairs), type == 2 || type == 0 ? Hair::Helmet : Hair::Short,
                type == 2 ? steel : u, rgb(60, 60, 70), type == 2 || type == 4 ? Outfit::Armour : Outfit::Tunic};
        // Knights carry the uniform colour on their helmets; the others have steel trim; captains
        // switch to the uniform colour for their capes.
        h.accent = type == 2 ? u : steel;
        h.held = type == 0 ? Held::Spear : type == 1 ? Held::Sword : type == 2 ? Held::Shield : type == 3 ? Held::Bow : Held::Sword;
        h.cape = type == 4;
        if (type == 4)
            h.accent = u;
        h.beard = type == 4;
        human(h);
    }

    // clergy, mages and seers (20)
    human({kSkinLight, rgb(200, 200, 200), Hair::Bald, rgb(236, 232, 220), rgb(236, 232, 220), Outfit::Robe, Held::Staff, gold, false, true});
    human({kSkinLight, rgb(40, 40, 60), Hair::Veil, rgb(40, 40, 60), rgb(40, 40, 60), Outfit::Robe, Held::None, rgb(244, 240, 230)});
    human({kSkinLight, rgb(236, 236, 230), Hair::WizardHat, rgb(236, 232, 220), rgb(236, 232, 220), Outfit::Robe, Held::Staff, rgb(200, 50, 60), false, true});
    human({kSkinMid, rgb(40, 40, 50), Hair::Bald, rgb(230, 130, 50), rgb(230, 130, 50), Outfit::Robe, Held::Staff, rgb(150, 40, 40)});
    human({kSkinLight, rgb(60, 40, 30), Hair::WizardHat, rgb(40, 40, 50), rgb(40, 40, 50), Outfit::Dress, Held::Staff, rgb(40, 40, 50)});
    {
        Rng r(2002);
        // t cycles over five headwear styles; all wear robes in one colour with a random accent
        // that colours their hood or hat.
        for (int i = 0; i < 15; ++i) {
            Human h;
            h.skin = pick(r, kSkins);
            h.hair = pick(r, kHairs);
            const int t = i % 5;
            h.hairStyle = t == 0 ? Hair::WizardHat : t == 1 ? Hair::Hood : t == 2 ? Hair::Veil : t == 3 ? Hair::Long : Hair::Bald;
            h.top = pick(r, kClothes);
            h.bottom = h.top;
            h.outfit = Outfit::Robe;
            h.accent = pick(r, kClothes);
            h.held = r.chance(0.6) ? Held::Staff : Held::None;
            // The chance is drawn only when t is 0, so only the wizard-hat clergy draw for a
            // beard.
            h.beard = t == 4 || (t == 0 && r.chance(0.5));
            human(h);
        }
    }

    // more people (20): pirates, ninjas, nobles, scholars, dancers
    {
        Rng r(3003);
        for (int i = 0; i < 20; ++i) {
            const int t = i % 5;
            // Starts from random townsfolk and overrides the parts that set each kind apart; only
            // t 4 starts as a woman.
            Human h = randomTownsfolk(r, t == 4, false, false);
            switch (t) {
            case 0: h.hairStyle = Hair::Bandana; h.accent = rgb(200, 40, 40); h.held = Held::Sword; h.beard = r.chance(0.5); break;
            case 1: h.hairStyle = Hair::Hood; h.top = dark; h.bottom = dark; h.accent = dark; h.held = Held::Sword; break;
            case 2: h.outfit = Outfit::Robe; h.cape = true; h.accent = pick(r, kClothes); h.held = Held::None; break;
            case 3: h.outfit = Outfit::Robe; h.held = Held::Bag; h.hairStyle = Hair::Short; break;
            case 4: h.outfit = Outfit::Dress; h.hairStyle = Hair::Ponytail; h.accent = gold; break;
            }
            human(h);
        }
    }

    // humanoid monsters (45)
    {
        Rng r(4004);
        const QRgb goblin = rgb(110, 170, 80), orc = rgb(120, 140, 90), lizard = rgb(80, 150, 110), demon = rgb(170, 60, 70);
        for (int i = 0; i < 45; ++i) {
            // t picks the monster kind for five in a row, and d steps the skin shade through
            // -0.24, -0.12, 0, 0.12 and 0.24 within each five.
            const int t = i / 5, shadeIdx = i % 5;
            const double d = (shadeIdx - 2) * 0.12;
            Human h;
            switch (t) {
            case 0: // goblins
                h = {shade(goblin, d), rgb(60, 40, 30), Hair::Bald, rgb(140, 100, 60), rgb(90, 70, 50), Outfit::Rags, Held::Axe};
                h.ears = true;
                // Goblins use the child layout so they stand shorter.
                h.child = true;
                h.eyes = rgb(250, 220, 40);
                break;
            case 1: // orcs
                h = {shade(orc, d), rgb(40, 40, 40), Hair::Short, rgb(110, 80, 50), rgb(70, 60, 50), Outfit::Fur, Held::Axe};
                h.ears = true;
                h.eyes = rgb(220, 40, 40);
                break;
            case 2: // skeletons
                h = {rgb(236, 232, 214), rgb(236, 232, 214), Hair::Bald, rgb(226, 222, 204), rgb(226, 222, 204), Outfit::Bones, Held::Sword};
                h.eyes = rgb(20, 10, 10);
                // The last two skeletons of the five get a helmet in a dull metal colour.
                if (shadeIdx >= 3)
                    h.hairStyle = Hair::Helmet, h.accent = rgb(120, 110, 100);
                break;
            case 3: // zombies
                // Zombies draw a random shirt from r and darken it; holding nothing comes from the
                // default.
                h = {shade(rgb(150, 170, 130), d), rgb(60, 60, 50), Hair::Short, pick(r, kClothes), rgb(70, 70, 70), Outfit::Rags};
                h.top = shade(h.top, -0.35);
                h.eyes = rgb(200, 40, 40);
                break;
            case 4: // lizardmen
                h = {shade(lizard, d), shade(lizard, -0.3), Hair::Bald, rgb(150, 110, 60), rgb(110, 80, 50), Outfit::Armour, Held::Spear};
                h.eyes = rgb(250, 220, 40);
                break;
            case 5: // demons
                h = {shade(demon, d), rgb(40, 30, 40), Hair::Horns, rgb(50, 40, 60), rgb(40, 30, 50), Outfit::Robe, Held::Spear};
                h.cape = true;
                h.accent = rgb(120, 20, 40);
                h.eyes = rgb(250, 230, 80);
                break;
            case 6: // dark knights
                h = {rgb(60, 60, 70), rgb(30, 30, 30), Hair::Helmet, shade(rgb(60, 60, 80), d), rgb(40, 40, 50), Outfit::Armour, Held::Sword};
                h.accent = shade(rgb(70, 60, 90), d);
                // Every second dark knight, counting from the first, has a cape.
                h.cape = shadeIdx % 2 == 0;
                h.eyes = rgb(250, 40, 40);
                break;
            case 7: // golems
                // Golems hold nothing; their armour and skin share one stone colour in different
                // shades.
                h = {shade(rgb(150, 140, 120), d), shade(rgb(150, 140, 120), d - 0.2), Hair::Bald, shade(rgb(140, 130, 110), d),
                     shade(rgb(120, 110, 100), d), Outfit::Armour};
                h.eyes = rgb(80, 220, 250);
                break;
            case 8: // imps
                h = {shade(rgb(200, 90, 120), d), rgb(60, 30, 50), Hair::Horns, rgb(80, 40, 70), rgb(60, 30, 50), Outfit::Rags, Held::Spear};
                h.child = true;
                h.ears = true;
                h.eyes = rgb(250, 230, 80);
                break;
            }
            human(h);
        }
    }

    // creatures (80)
    {
        const QRgb slimes[10] = {rgb(80, 150, 230), rgb(90, 200, 90), rgb(230, 80, 80), rgb(240, 200, 60), rgb(170, 90, 220),
                                 rgb(240, 140, 200), rgb(100, 100, 110), rgb(240, 240, 226), rgb(60, 200, 200), rgb(240, 150, 60)};
        for (int i = 0; i < 10; ++i) {
            const QRgb col = slimes[i];
            // Only the last slime wears a crown.
            const bool king = i == 9;
            v.push_back({[col, king](QImage& c, Facing f) { slime(c, col, f, king); }});
        }
        const QRgb ghosts[5] = {rgb(236, 240, 250), rgb(200, 220, 250), rgb(220, 200, 240), rgb(200, 240, 220), rgb(120, 120, 150)};
        for (QRgb col : ghosts)
            v.push_back({[col](QImage& c, Facing f) { ghost(c, col, f); }});
        const QRgb bats[5] = {rgb(90, 70, 110), rgb(60, 60, 70), rgb(140, 60, 60), rgb(150, 120, 90), rgb(70, 90, 140)};
        for (QRgb col : bats)
            v.push_back({[col](QImage& c, Facing f) { bat(c, col, f); }});
        const QRgb snakes[5] = {rgb(90, 170, 70), rgb(200, 170, 60), rgb(170, 70, 70), rgb(90, 90, 170), rgb(60, 60, 60)};
        for (QRgb col : snakes)
            v.push_back({[col](QImage& c, Facing f) { snake(c, col, f); }});
        const QRgb spiders[5] = {rgb(60, 56, 66), rgb(120, 80, 50), rgb(150, 50, 60), rgb(80, 110, 70), rgb(180, 170, 160)};
        for (QRgb col : spiders)
            v.push_back({[col](QImage& c, Facing f) { spider(c, col, f); }});
        const QRgb eyes[5] = {rgb(170, 90, 160), rgb(90, 130, 180), rgb(160, 150, 80), rgb(90, 90, 100), rgb(200, 80, 70)};
        for (QRgb col : eyes)
            v.push_back({[col](QImage& c, Facing f) { floatingEye(c, col, f); }});
        const QRgb dragons[10] = {rgb(60, 150, 80), rgb(200, 60, 50), rgb(70, 100, 200), rgb(220, 180, 50), rgb(80, 70, 90),
                                  rgb(236, 236, 226), rgb(150, 80, 180), rgb(60, 170, 170), rgb(150, 100, 60), rgb(230, 120, 160)};
        for (QRgb col : dragons)
            v.push_back({[col](QImage& c, Facing f) { dragon(c, col, f); }});
        const QRgb plants[5] = {rgb(240, 80, 90), rgb(240, 200, 60), rgb(170, 100, 220), rgb(250, 150, 190), rgb(240, 130, 50)};
        // The plants share one dark red face; the array gives each its flower colour.
        for (QRgb col : plants)
            v.push_back({[col](QImage& c, Facing f) { plant(c, rgb(120, 30, 40), col, f); }});
        const QRgb fairies[5] = {rgb(140, 220, 140), rgb(240, 170, 210), rgb(170, 200, 250), rgb(250, 230, 140), rgb(210, 170, 250)};
        for (QRgb col : fairies)
            v.push_back({[col](QImage& c, Facing f) { fairy(c, col, rgb(250, 230, 150), f); }});
        const QRgb mushrooms[5] = {rgb(210, 50, 50), rgb(170, 120, 70), rgb(150, 80, 190), rgb(230, 170, 50), rgb(80, 140, 200)};
        for (QRgb col : mushrooms)
            v.push_back({[col](QImage& c, Facing f) { mushroomMonster(c, col, f); }});
        // wolves, bears, boars and more (20)
        const Beast wild[20] = {
            {rgb(130, 130, 140), rgb(200, 200, 206), 1.0, 1, 2}, {rgb(90, 90, 100), rgb(170, 170, 176), 1.0, 1, 2},
            {rgb(220, 220, 226), rgb(250, 250, 246), 1.0, 1, 2}, {rgb(160, 90, 60), rgb(220, 170, 140), 1.0, 1, 2},
            {rgb(110, 80, 60), rgb(150, 120, 90), 1.25, 0, 0},   {rgb(60, 50, 50), rgb(110, 100, 90), 1.25, 0, 0},
            {rgb(236, 236, 236), rgb(250, 250, 246), 1.25, 0, 0}, {rgb(120, 90, 70), rgb(170, 140, 110), 1.1, 3, 3},
            {rgb(90, 70, 60), rgb(140, 120, 100), 1.1, 3, 3},    {rgb(210, 150, 60), rgb(240, 220, 160), 1.15, 0, 1, true, rgb(150, 90, 30)},
            {rgb(230, 170, 60), rgb(250, 220, 150), 1.0, 1, 1, false, 0, false, true}, {rgb(80, 80, 90), rgb(140, 140, 150), 1.0, 1, 1, false, 0, false, true},
            {rgb(200, 80, 50), rgb(240, 180, 150), 0.9, 1, 2},  {rgb(150, 100, 160), rgb(210, 180, 220), 1.1, 1, 1, false, 0, true},
            {rgb(80, 140, 200), rgb(200, 230, 250), 1.1, 1, 1, false, 0, true}, {rgb(60, 40, 50), rgb(120, 60, 70), 1.2, 3, 1, false, 0, true},
            {rgb(200, 60, 40), rgb(250, 180, 80), 1.0, 1, 2},   {rgb(140, 170, 90), rgb(200, 220, 150), 1.0, 3, 0},
            {rgb(100, 100, 120), rgb(160, 160, 180), 1.3, 3, 1}, {rgb(220, 200, 160), rgb(250, 240, 220), 1.0, 4, 0},
        };
        // By position each entry is body, belly, size, ear code, tail code, then optional mane,
        // mane colour, wings and spots.
        for (const Beast& b : wild)
            v.push_back({[b](QImage& c, Facing f) { beast(c, b, f); }});
    }

    // animals (40)
    {
        const Beast tame[30] = {
            {rgb(200, 150, 90), rgb(240, 220, 190), 0.9, 2, 1},  {rgb(120, 80, 50), rgb(200, 170, 130), 0.9, 2, 1},
            {rgb(240, 240, 236), rgb(250, 250, 246), 0.9, 1, 3}, {rgb(60, 60, 60), rgb(200, 200, 200), 0.9, 2, 1},
            {rgb(230, 150, 60), rgb(250, 230, 190), 0.8, 1, 1},  {rgb(110, 110, 120), rgb(200, 200, 206), 0.8, 1, 1},
            {rgb(50, 50, 56), rgb(80, 80, 90), 0.8, 1, 1},       {rgb(240, 236, 226), rgb(250, 250, 246), 0.8, 1, 1},
            {rgb(140, 90, 50), rgb(200, 160, 110), 1.3, 1, 1, true, rgb(60, 40, 30)}, {rgb(240, 236, 230), rgb(250, 250, 246), 1.3, 1, 1, true, rgb(200, 200, 200)},
            {rgb(60, 50, 50), rgb(100, 90, 90), 1.3, 1, 1, true, rgb(30, 30, 30)}, {rgb(200, 160, 110), rgb(240, 220, 190), 1.3, 1, 1, true, rgb(120, 80, 40)},
            {rgb(240, 240, 236), rgb(250, 240, 240), 1.25, 3, 0, false, 0, false, true}, {rgb(140, 90, 60), rgb(200, 170, 140), 1.25, 3, 0},
            {rgb(240, 170, 170), rgb(250, 210, 210), 1.0, 2, 3}, {rgb(200, 140, 140), rgb(240, 190, 190), 1.0, 2, 3},
            {rgb(240, 240, 230), rgb(250, 250, 246), 1.0, 2, 0}, {rgb(80, 80, 80), rgb(240, 240, 230), 1.0, 2, 0},
            {rgb(240, 240, 236), rgb(250, 240, 240), 0.7, 1, 0}, {rgb(170, 130, 90), rgb(230, 210, 180), 0.7, 1, 0},
            {rgb(180, 120, 70), rgb(240, 220, 190), 1.1, 4, 0},  {rgb(200, 160, 100), rgb(240, 220, 180), 1.1, 4, 0, false, 0, false, true},
            {rgb(230, 130, 50), rgb(250, 240, 220), 0.9, 1, 2},  {rgb(220, 220, 220), rgb(250, 250, 246), 0.9, 1, 2},
            {rgb(130, 100, 70), rgb(190, 160, 130), 1.2, 0, 0},  {rgb(120, 110, 100), rgb(170, 160, 150), 1.0, 0, 1},
            {rgb(90, 70, 50), rgb(150, 120, 90), 0.7, 0, 1},     {rgb(230, 230, 220), rgb(250, 250, 246), 0.7, 0, 1},
            {rgb(220, 180, 120), rgb(250, 230, 190), 1.3, 0, 1, true, rgb(170, 110, 40)}, {rgb(120, 130, 140), rgb(180, 190, 200), 1.3, 3, 0},
        };
        for (const Beast& b : tame)
            v.push_back({[b](QImage& c, Facing f) { beast(c, b, f); }});
        // Each pair is the body colour, then the colour of beak and legs.
        const QRgb birds[10][2] = {{rgb(240, 240, 236), rgb(240, 160, 40)}, {rgb(200, 130, 60), rgb(240, 160, 40)},
                                   {rgb(80, 130, 220), rgb(240, 200, 60)}, {rgb(220, 60, 60), rgb(240, 200, 60)},
                                   {rgb(60, 60, 60), rgb(240, 200, 60)},   {rgb(240, 220, 80), rgb(240, 140, 40)},
                                   {rgb(150, 110, 80), rgb(220, 180, 80)}, {rgb(90, 180, 90), rgb(240, 200, 60)},
                                   {rgb(230, 230, 240), rgb(250, 180, 60)}, {rgb(130, 100, 160), rgb(240, 200, 60)}};
        for (int i = 0; i < 10; ++i) {
            const QRgb a = birds[i][0], b = birds[i][1];
            // The last four birds are drawn larger.
            const bool big = i >= 6;
            v.push_back({[a, b, big](QImage& c, Facing f) { bird(c, a, b, f, big); }});
        }
    }

    // more townsfolk (until the sheet is full)
    {
        Rng r(5005);
        int i = 0;
        // The groups above add 315 characters, so this loop adds 50 more, filling sheet rows
        // 63..72.
        while (v.size() < 365) {
            const int kind = i++ % 5;
            // At most one argument draws from r for any kind, so the unspecified order of argument
            // evaluation cannot change the draw sequence.
            human(randomTownsfolk(r, kind == 1 || kind == 3, kind == 4 && r.chance(0.5), kind == 2 && r.chance(0.3)));
        }
    }
    return v;
}

} // namespace

// The sheet is 20 cells across: a character's four views sit side by side, five characters per
// sheet row.
QImage makeGFNPCd()
{
    QImage sheet = canvas(480, 1752);
    const std::vector<Character> chars = roster();
    // Characters beyond the first 365 are ignored; if the roster were shorter, the remaining cells
    // stay as canvas made them.
    for (int k = 0; k < 365 && k < int(chars.size()); ++k)
        for (int f = 0; f < 4; ++f) {
            // A fresh canvas for each view keeps pixels from one view out of the next.
            QImage c = canvas(24, 24);
            // the right-facing view is the left-facing one mirrored, so the two always agree
            if (f == Right) {
                QImage l = canvas(24, 24);
                chars[k].draw(l, Left);
                c = mirrored(l);
            } else {
                chars[k].draw(c, Facing(f));
            }
            // Runs on each finished 24 x 24 view, after any mirroring and before the view is
            // copied onto the sheet.
            outlineShapes(c, 0.6);
            // For example k 7 and f 2 give n 30, placed at column 10, row 1, pixel (240, 24).
            const int n = 4 * k + f;
            blit(sheet, (n % 20) * 24, (n / 20) * 24, c);
        }
    return sheet;
}

} // namespace art
