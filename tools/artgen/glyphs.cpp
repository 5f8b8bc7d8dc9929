/*
 * Paints the editor's small icons: glyph() takes one Glyph value and draws it into a cell of about
 * 16 by 16 pixels whose top-left corner is (x, y). Recurring parts such as coins, a bag, a
 * question badge, arrows, forks, a small figure, hearts, drops, a star and a page are helpers that
 * take the same cell origin, and each case combines them with its own shapes from common.h. Shapes
 * are painted in order and later ones overwrite earlier pixels, so the order inside a case decides
 * what lies on top. Nothing clears the cell first, so the caller's background shows wherever a
 * glyph leaves pixels untouched.
 */
#include "glyphs.h"

#include "common.h"

#include <cmath>

namespace art {

namespace {

// Shared palette; every entry is opaque and below pure white, so none is taken for the see-through
// colour.
const QRgb kDark = rgb(40, 36, 48);
const QRgb kRed = rgb(210, 50, 50);
const QRgb kBlue = rgb(50, 90, 200);
const QRgb kGreen = rgb(60, 150, 70);
const QRgb kGold = rgb(230, 180, 40);
const QRgb kBrown = rgb(140, 90, 50);
const QRgb kWhite = rgb(250, 250, 244);
const QRgb kGrey = rgb(150, 150, 160);
const QRgb kPurple = rgb(140, 70, 190);

void coin(QImage& img, int x, int y, int cx, int cy)
{
    // A dark rim disc, then a smaller gold face shifted 0.3 pixels up-left so the rim shows
    // thicker at the lower right, then one pale highlight pixel; cx and cy place the centre inside
    // the cell.
    disc(img, x + cx, y + cy, 3.5, shade(kGold, -0.35));
    disc(img, x + cx - 0.3, y + cy - 0.3, 2.7, kGold);
    put(img, x + cx - 1, y + cy - 1, rgb(255, 240, 160));
}

void bag(QImage& img, int x, int y)
{
    // Body, a lighter highlight up-left of centre, a 6 by 3 neck on top and a darker tie line on
    // row 5.
    ellipse(img, x + 7.5, y + 10, 6, 5, kBrown);
    ellipse(img, x + 6.5, y + 9, 3, 2.5, shade(kBrown, 0.25));
    fill(img, x + 5, y + 2, 6, 3, kBrown);
    hline(img, x + 4, x + 11, y + 5, shade(kBrown, -0.4));
}

void question(QImage& img, int x, int y, QRgb c)
{
    // a bold "?" in the lower right, on a light disc so it reads on any glyph
    static const char* q[7] = {".###.", "##.##", "...##", "..##.", "..#..", ".....", "..#.."};
    // The light disc goes first so the mark stays readable over any glyph below; the 5 by 7
    // pattern then fills columns 10..14, rows 8..14.
    disc(img, x + 12.5, y + 11.5, 4.2, rgb(250, 248, 240));
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 5; ++i)
            if (q[j][i] == '#')
                put(img, x + 10 + i, y + 8 + j, c);
}

void arrowRight(QImage& img, int x0, int y0, int len, QRgb c)
{
    // Two-pixel shaft from x0 to x0 + len; each of the three head steps moves one column back and
    // one row out, so the head spans rows y0 - 3 to y0 + 4.
    hline(img, x0, x0 + len, y0, c);
    hline(img, x0, x0 + len, y0 + 1, c);
    for (int k = 0; k < 3; ++k) {
        put(img, x0 + len - k, y0 - k - 1, c);
        put(img, x0 + len - k, y0 + k + 2, c);
    }
}

void fork(QImage& img, int x, int y, int ways, QRgb c)
{
    // a line splitting into `ways` arrows to the right
    hline(img, x + 1, x + 5, y + 8, c);
    hline(img, x + 1, x + 5, y + 9, c);
    for (int k = 0; k < ways; ++k) {
        // Spreads branch ends over rows 1..15 with integer division; a single way goes straight
        // across on row 8. Example ways = 5: k * 14 / 4 gives 0, 3, 7, 10, 14, so the branches end
        // on rows 1, 4, 8, 11 and 15.
        const int ty = ways == 1 ? 8 : 1 + k * 14 / (ways - 1);
        // Two lines a row apart match the two-row stem, and each branch ends in a two-pixel tip on
        // column 14.
        line(img, x + 5, y + 8, x + 13, y + ty, c);
        line(img, x + 5, y + 9, x + 13, y + ty + 1, c);
        put(img, x + 14, y + ty, c);
        put(img, x + 14, y + ty + 1, c);
    }
}

void person(QImage& img, int x, int y, QRgb body)
{
    // Head around (4, 4), hair on row 1, a 5 by 6 body from row 7 and two 2 by 3 legs down to row
    // 15; about 7 pixels wide, so figures 7 apart stand side by side.
    disc(img, x + 4, y + 4, 2.5, rgb(240, 200, 160));
    hline(img, x + 2, x + 6, y + 1, rgb(90, 60, 40));
    fill(img, x + 2, y + 7, 5, 6, body);
    fill(img, x + 2, y + 13, 2, 3, kDark);
    fill(img, x + 5, y + 13, 2, 3, kDark);
}

void heart(QImage& img, int x, int y, QRgb c)
{
    // Two overlapping discs make the lobes and a triangle from row 8 to row 14 the point; the
    // highlight goes on last.
    disc(img, x + 5, y + 6, 3.2, c);
    disc(img, x + 10, y + 6, 3.2, c);
    polygon(img, {QPoint(x + 2, y + 8), QPoint(x + 13, y + 8), QPoint(x + 7, y + 14)}, c);
    put(img, x + 4, y + 5, shade(c, 0.6));
}

void drop(QImage& img, int x, int y, QRgb c)
{
    disc(img, x + 7.5, y + 10, 4.5, c);
    polygon(img, {QPoint(x + 4, y + 8), QPoint(x + 7, y + 1), QPoint(x + 11, y + 8)}, c);
    put(img, x + 6, y + 9, shade(c, 0.6));
}

void star(QImage& img, int x, int y, QRgb c)
{
    const double cx = x + 7.5, cy = y + 8;
    std::vector<QPoint> pts;
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting straight up since image y grows downward; even
        // corners on radius 7.5 and odd ones on 3.0 form a five-pointed star.
        const double a = -3.14159265 / 2 + k * 3.14159265 / 5;
        const double r = k % 2 ? 3.0 : 7.5;
        pts.emplace_back(int(std::lround(cx + std::cos(a) * r)), int(std::lround(cy + std::sin(a) * r)));
    }
    polygon(img, pts, c);
    put(img, int(cx) - 1, int(cy) - 2, shade(c, 0.6));
}

void page(QImage& img, int x, int y)
{
    // White sheet, a frame over its edge, and four grey text lines on rows 4, 7, 10 and 13.
    fill(img, x + 3, y + 1, 10, 14, kWhite);
    frame(img, x + 3, y + 1, 10, 14, kDark);
    for (int k = 0; k < 4; ++k)
        hline(img, x + 5, x + 10, y + 4 + k * 3, kGrey);
}

} // namespace

void glyph(QImage& img, int x, int y, Glyph g)
{
    switch (g) {
    // Monitor: dark body, a screen split into light and dark halves, then neck and base.
    case Glyph::Screen:
        fill(img, x + 1, y + 2, 14, 10, kDark);
        fill(img, x + 2, y + 3, 6, 8, rgb(90, 140, 220));
        fill(img, x + 8, y + 3, 6, 8, rgb(30, 30, 50));
        fill(img, x + 6, y + 12, 4, 2, kDark);
        hline(img, x + 4, x + 11, y + 14, kDark);
        break;
    case Glyph::Page:
        page(img, x, y);
        arrowRight(img, x + 8, y + 11, 6, kRed);
        break;
    case Glyph::Star:
        star(img, x, y, kGold);
        break;
    case Glyph::JumpArrow:
        // lines of a script, and an arrow leaping from the bottom line to the top one
        for (int k = 0; k < 4; ++k)
            fill(img, x + 1, y + 2 + k * 4, 5, 2, k == 3 ? kRed : kGrey);
        // Seventeen small discs trace a half ellipse from the bottom (k = 0, row 13.5) out to
        // column 14 and up to row 2.5; the minus on sin turns image y upward. The red fourth
        // script line is where the arc starts.
        for (int k = 0; k <= 16; ++k) {
            const double a = -3.14159265 / 2 + 3.14159265 * k / 16;
            disc(img, x + 9 + std::cos(a) * 5, y + 8 - std::sin(a) * 5.5, 0.8, kRed);
        }
        // The head sits at the top of the arc and points left at the first line.
        polygon(img, {QPoint(x + 6, y + 2), QPoint(x + 10, y), QPoint(x + 10, y + 5)}, kRed);
        break;
    case Glyph::People:
        person(img, x, y, kBlue);
        person(img, x + 7, y, kGreen);
        break;
    case Glyph::CpCross:
        // Purple disc, "CP" in the tiny font (7 pixels wide from column 4), then a two-pixel red
        // diagonal over both.
        disc(img, x + 7.5, y + 7.5, 7, kPurple);
        tinyText(img, x + 4, y + 5, QStringLiteral("CP"), kWhite);
        for (int k = 0; k < 2; ++k)
            line(img, x + 2 + k, y + 2, x + 13 + k, y + 13, kRed);
        break;
    case Glyph::Note:
    // Note2 shares the drawing and only adds a red 2 between the stems.
    case Glyph::Note2:
        ellipse(img, x + 4, y + 12, 3, 2.2, kBlue);
        ellipse(img, x + 12, y + 11, 3, 2.2, kBlue);
        vline(img, x + 6, y + 2, y + 12, kBlue);
        vline(img, x + 14, y + 1, y + 11, kBlue);
        line(img, x + 6, y + 2, x + 14, y + 1, kBlue);
        line(img, x + 6, y + 3, x + 14, y + 2, kBlue);
        if (g == Glyph::Note2)
            tinyText(img, x + 8, y + 4, QStringLiteral("2"), kRed);
        break;
    case Glyph::Speaker:
        fill(img, x + 1, y + 5, 4, 6, kDark);
        // Box and cone, then two waves, each a pixel, a short column and a pixel; the outer wave
        // is two columns further right and one row taller at each end.
        polygon(img, {QPoint(x + 4, y + 5), QPoint(x + 9, y + 1), QPoint(x + 9, y + 14), QPoint(x + 4, y + 10)}, kDark);
        for (int k = 0; k < 2; ++k) {
            put(img, x + 11 + k * 2, y + 5 - k, kBlue);
            vline(img, x + 12 + k * 2, y + 6 - k, y + 9 + k, kBlue);
            put(img, x + 11 + k * 2, y + 10 + k, kBlue);
        }
        break;
    case Glyph::Film:
        fill(img, x + 1, y + 2, 14, 12, kDark);
        // Sprocket holes every 4 columns along the top and bottom edges, with two coloured frames
        // between them.
        for (int k = 0; k < 4; ++k) {
            fill(img, x + 2 + k * 4, y + 3, 2, 1, kWhite);
            fill(img, x + 2 + k * 4, y + 12, 2, 1, kWhite);
        }
        fill(img, x + 2, y + 5, 5, 6, rgb(120, 170, 230));
        fill(img, x + 9, y + 5, 5, 6, rgb(230, 170, 120));
        break;
    case Glyph::Flag:
        vline(img, x + 3, y + 1, y + 15, kDark);
        polygon(img, {QPoint(x + 4, y + 2), QPoint(x + 14, y + 5), QPoint(x + 4, y + 9)}, kRed);
        break;
    case Glyph::Feet:
        // two footprints walking up and to the right
        for (int k = 0; k < 2; ++k) {
            // Print k = 0 sits low at the left, k = 1 lies 7 columns right and 6 rows higher; each
            // has a sole, a heel below and three toe pixels on its top row.
            const int fx = x + 1 + k * 7, fy = y + 7 - k * 6;
            ellipse(img, fx + 3, fy + 5, 2.6, 3.6, rgb(100, 64, 36));
            ellipse(img, fx + 3, fy + 9.5, 2, 1.6, rgb(100, 64, 36));
            for (int t = 0; t < 3; ++t)
                put(img, fx + 1 + t * 2, fy, rgb(100, 64, 36));
        }
        break;
    case Glyph::BagPlus:
    case Glyph::BagMinus:
    case Glyph::BagQuestion:
    case Glyph::BagFork:
        // The four bag glyphs share the bag and differ only in the mark at the right.
        bag(img, x, y);
        if (g == Glyph::BagPlus) {
            // The plus is two pixels thick: rows 8 and 9 across columns 11..15, columns 12 and 13
            // down rows 6..10.
            fill(img, x + 11, y + 8, 5, 1, kGreen);
            fill(img, x + 13, y + 6, 1, 5, kGreen);
            fill(img, x + 11, y + 9, 5, 1, kGreen);
            fill(img, x + 12, y + 6, 1, 5, kGreen);
        } else if (g == Glyph::BagMinus) {
            fill(img, x + 10, y + 8, 6, 2, kRed);
        } else if (g == Glyph::BagQuestion) {
            question(img, x, y, kPurple);
        } else {
            line(img, x + 11, y + 9, x + 15, y + 5, kRed);
            line(img, x + 11, y + 9, x + 15, y + 13, kRed);
        }
        break;
    case Glyph::Hourglass:
        // Brown caps; each glass half is a dark polygon with a lighter one inset, and the sand
        // heap and the stream on column 7 go on last.
        fill(img, x + 2, y, 12, 2, kBrown);
        fill(img, x + 2, y + 14, 12, 2, kBrown);
        polygon(img, {QPoint(x + 3, y + 2), QPoint(x + 12, y + 2), QPoint(x + 8, y + 7), QPoint(x + 7, y + 7)}, rgb(60, 80, 110));
        polygon(img, {QPoint(x + 4, y + 3), QPoint(x + 11, y + 3), QPoint(x + 8, y + 6), QPoint(x + 7, y + 6)}, rgb(200, 226, 246));
        polygon(img, {QPoint(x + 7, y + 8), QPoint(x + 8, y + 8), QPoint(x + 12, y + 13), QPoint(x + 3, y + 13)}, rgb(60, 80, 110));
        polygon(img, {QPoint(x + 5, y + 13), QPoint(x + 7, y + 10), QPoint(x + 8, y + 10), QPoint(x + 10, y + 13)}, kGold);
        vline(img, x + 7, y + 6, y + 10, kGold);
        break;
    case Glyph::CoinDown:
    case Glyph::CoinQuestion:
        // The second, lower-right coin is drawn later and overlaps the first.
        coin(img, x, y, 6, 6);
        coin(img, x, y, 9, 10);
        if (g == Glyph::CoinDown) {
            // A red stem on column 14 with two short lines meeting on row 12 as a down arrow.
            vline(img, x + 14, y + 2, y + 11, kRed);
            line(img, x + 12, y + 9, x + 14, y + 12, kRed);
            line(img, x + 15, y + 9, x + 14, y + 12, kRed);
        } else {
            question(img, x, y, kPurple);
        }
        break;
    case Glyph::HeartPlus:
        // The heart moves one column left to leave the top-right corner for the plus.
        heart(img, x - 1, y, kRed);
        fill(img, x + 11, y + 1, 5, 2, kGreen);
        fill(img, x + 12, y, 2, 5, kGreen);
        break;
    case Glyph::Sparkle:
        // Four nested crosses, each one pixel shorter at both ends, gold outside and paler inside;
        // diagonals and a white centre go over them.
        for (int k = 0; k < 4; ++k) {
            vline(img, x + 7, y + 1 + k, y + 14 - k, k == 0 ? kGold : rgb(250, 230, 120));
            hline(img, x + 1 + k, x + 14 - k, y + 7, k == 0 ? kGold : rgb(250, 230, 120));
        }
        line(img, x + 3, y + 3, x + 12, y + 12, rgb(240, 200, 80));
        line(img, x + 12, y + 3, x + 3, y + 12, rgb(240, 200, 80));
        disc(img, x + 7.5, y + 7.5, 2, kWhite);
        break;
    case Glyph::Bookmark:
        page(img, x, y);
        // A red ribbon over the page, notched up to row 6 at its bottom.
        polygon(img, {QPoint(x + 8, y), QPoint(x + 12, y), QPoint(x + 12, y + 8), QPoint(x + 10, y + 6), QPoint(x + 8, y + 8)}, kRed);
        break;
    case Glyph::DarkCircle:
        fill(img, x + 1, y + 1, 14, 14, rgb(20, 20, 30));
        disc(img, x + 7.5, y + 7.5, 4, rgb(250, 240, 180));
        break;
    case Glyph::Infinity:
        for (int k = 0; k < 2; ++k) {
            // Each loop is two rings, 3.8 by 3.3 and 2.8 by 2.3, for a two-pixel outline; the loop
            // centres are 7 columns apart, so the loops overlap in the middle.
            ellipseRing(img, x + 4.5, y + 8, 3.8 - k, 3.3 - k, kPurple);
            ellipseRing(img, x + 11.5, y + 8, 3.8 - k, 3.3 - k, kPurple);
        }
        break;
    case Glyph::Cart:
        polygon(img, {QPoint(x + 2, y + 3), QPoint(x + 15, y + 4), QPoint(x + 13, y + 10), QPoint(x + 4, y + 10)}, kGrey);
        hline(img, x, x + 2, y + 2, kDark);
        disc(img, x + 5, y + 13, 1.5, kDark);
        disc(img, x + 12, y + 13, 1.5, kDark);
        break;
    case Glyph::Sun:
        disc(img, x + 6, y + 6, 4, rgb(250, 200, 40));
        // Eight ray pixels at radius 6, 45 degrees apart; the cloud ellipses come last and cover
        // the sun's lower right.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            put(img, x + 6 + int(std::lround(std::cos(a) * 6)), y + 6 + int(std::lround(std::sin(a) * 6)), rgb(240, 150, 30));
        }
        ellipse(img, x + 11, y + 12, 4.5, 3, rgb(236, 240, 246));
        ellipse(img, x + 8, y + 12, 3, 2.5, rgb(220, 226, 236));
        break;
    case Glyph::Cross:
    case Glyph::Delete:
        // Three offset lines per diagonal give a three-pixel X: for k = 0..2 one runs from (2 + k,
        // 2) to (11 + k, 13), the other from (13 - k, 2) to (4 - k, 13).
        for (int k = 0; k < 3; ++k) {
            line(img, x + 2 + k, y + 2, x + 13 + k - 2, y + 13, kRed);
            line(img, x + 13 - k, y + 2, x + 2 - k + 2, y + 13, kRed);
        }
        break;
    case Glyph::Portal:
    // The braces give this case its own scope for r and rings.
    case Glyph::SmallPortal: {
        // a swirling gate: rings of blue and violet around a bright core
        const double r = g == Glyph::Portal ? 7.5 : 5.5;
        const QRgb rings[4] = {rgb(70, 60, 170), rgb(130, 90, 230), rgb(90, 150, 240), rgb(200, 230, 255)};
        for (int k = 0; k < 4; ++k)
            ellipse(img, x + 7.5, y + 8, r - k * r / 4.5, (r - k * r / 4.5) * 0.85, rings[k]);
        for (int k = 0; k < 10; ++k) {
            // Ten white specks 0.62 radians apart, about 5.6 radians in all, on an ellipse of 0.6
            // r by 0.5 r.
            const double a = k * 0.62;
            put(img, x + 7 + int(std::lround(std::cos(a) * r * 0.6)), y + 8 + int(std::lround(std::sin(a) * r * 0.5)), rgb(250, 250, 255));
        }
        if (g == Glyph::SmallPortal) {
            // SmallPortal adds a four-pixel gold diamond in the top-right corner.
            put(img, x + 14, y + 2, kGold);
            put(img, x + 13, y + 3, kGold);
            put(img, x + 15, y + 3, kGold);
            put(img, x + 14, y + 4, kGold);
        }
        break;
    }
    case Glyph::Tile:
        fill(img, x + 1, y + 4, 8, 8, rgb(100, 170, 80));
        frame(img, x + 1, y + 4, 8, 8, rgb(50, 100, 40));
        arrowRight(img, x + 9, y + 7, 5, kRed);
        fill(img, x + 10, y + 1, 5, 5, rgb(150, 110, 70));
        break;
    case Glyph::Ship:
        // Hull, a mast on column 8, and a sail on each side of it.
        polygon(img, {QPoint(x + 1, y + 10), QPoint(x + 15, y + 10), QPoint(x + 12, y + 14), QPoint(x + 4, y + 14)}, kBrown);
        vline(img, x + 8, y + 1, y + 10, kDark);
        polygon(img, {QPoint(x + 9, y + 2), QPoint(x + 14, y + 9), QPoint(x + 9, y + 9)}, kWhite);
        polygon(img, {QPoint(x + 7, y + 3), QPoint(x + 7, y + 9), QPoint(x + 3, y + 9)}, rgb(230, 226, 210));
        break;
    case Glyph::Bubble:
    case Glyph::Message:
    case Glyph::Talk:
        // Bubble, Message and Talk are identical: a dark rounded box with a white one inset by one
        // pixel leaves a border with clipped corners, then a tail and two grey lines, the second
        // three pixels shorter.
        roundRect(img, x, y + 1, 16, 11, kDark);
        roundRect(img, x + 1, y + 2, 14, 9, kWhite);
        polygon(img, {QPoint(x + 3, y + 11), QPoint(x + 7, y + 11), QPoint(x + 3, y + 15)}, kDark);
        for (int k = 0; k < 2; ++k)
            hline(img, x + 3, x + 12 - k * 3, y + 4 + k * 3, kGrey);
        break;
    case Glyph::PersonSwap:
        person(img, x, y, kBlue);
        // A red arrow right above a green one pointing left.
        arrowRight(img, x + 8, y + 5, 6, kRed);
        line(img, x + 8, y + 11, x + 14, y + 11, kGreen);
        line(img, x + 8, y + 10, x + 10, y + 8, kGreen);
        line(img, x + 8, y + 12, x + 10, y + 14, kGreen);
        break;
    case Glyph::Call:
        fill(img, x + 8, y + 2, 7, 12, rgb(200, 190, 170));
        frame(img, x + 8, y + 2, 7, 12, kDark);
        person(img, x + 9, y + 3, kGreen);
        arrowRight(img, x, y + 7, 7, kRed);
        break;
    case Glyph::Barrel:
    case Glyph::ObjectEdit:
        // ObjectEdit reuses the barrel and adds an arrow at the lower right.
        fill(img, x + 3, y + 2, 9, 12, kBrown);
        hline(img, x + 3, x + 11, y + 5, shade(kBrown, -0.4));
        hline(img, x + 3, x + 11, y + 10, shade(kBrown, -0.4));
        vline(img, x + 5, y + 2, y + 13, shade(kBrown, 0.3));
        if (g == Glyph::ObjectEdit)
            arrowRight(img, x + 9, y + 12, 5, kRed);
        break;
    case Glyph::CoinFork:
        coin(img, x, y, 4, 8);
        // A two-way fork shifted 2 columns right, with branches ending on rows 1 and 15 beside the
        // coin.
        fork(img, x + 2, y, 2, kRed);
        break;
    case Glyph::Shop:
        // Wall, seven 2-pixel awning stripes, red where k is even, and a brown door.
        fill(img, x + 2, y + 6, 12, 9, rgb(200, 170, 120));
        for (int k = 0; k < 7; ++k)
            fill(img, x + 1 + k * 2, y + 3, 2, 3, k % 2 ? kWhite : kRed);
        fill(img, x + 6, y + 9, 4, 6, kBrown);
        break;
    case Glyph::List:
        for (int k = 0; k < 5; ++k) {
            fill(img, x + 1, y + 1 + k * 3, 2, 2, kBlue);
            hline(img, x + 4, x + 14, y + 2 + k * 3, kDark);
        }
        break;
    case Glyph::Coins:
        // Each later coin overlaps the earlier ones.
        coin(img, x, y, 5, 9);
        coin(img, x, y, 10, 7);
        coin(img, x, y, 8, 12);
        break;
    case Glyph::Gem:
    case Glyph::GemQuestion:
        // Five-cornered body, a pale facet at its top left and a dark girdle on row 7.
        polygon(img, {QPoint(x + 3, y + 4), QPoint(x + 12, y + 4), QPoint(x + 15, y + 7), QPoint(x + 8, y + 15), QPoint(x, y + 7)}, rgb(60, 190, 210));
        polygon(img, {QPoint(x + 3, y + 4), QPoint(x + 7, y + 4), QPoint(x + 5, y + 7), QPoint(x, y + 7)}, rgb(180, 240, 246));
        hline(img, x + 1, x + 14, y + 7, rgb(30, 120, 140));
        if (g == Glyph::GemQuestion)
            question(img, x, y, kPurple);
        break;
    case Glyph::HeartDrop:
        // The heart moves up-left and the blue drop is drawn over its lower right.
        heart(img, x - 2, y - 1, kRed);
        drop(img, x + 5, y + 2, kBlue);
        break;
    case Glyph::ForkCp:
        // Bold 9-pixel "CP" with its baseline on row 7, then a three-way fork over it.
        text(img, x, y + 7, QStringLiteral("CP"), kPurple, 9, true);
        fork(img, x + 2, y + 5, 3, kRed);
        break;
    case Glyph::BubbleChoice:
        roundRect(img, x, y + 1, 16, 14, kDark);
        roundRect(img, x + 1, y + 2, 14, 12, kWhite);
        // Three choices on rows 4, 7 and 10, each a red dot and a grey line.
        for (int k = 0; k < 3; ++k) {
            put(img, x + 3, y + 4 + k * 3, kRed);
            hline(img, x + 5, x + 12, y + 4 + k * 3, kGrey);
        }
        break;
    case Glyph::Counter:
        fill(img, x + 1, y + 3, 14, 10, kDark);
        // Green "123" in the tiny font, 11 pixels wide, on a dark display; the question mark sits
        // one row lower than usual.
        tinyText(img, x + 2, y + 5, QStringLiteral("123"), rgb(120, 240, 120));
        question(img, x, y + 1, kRed);
        break;
    case Glyph::Dice:
        roundRect(img, x + 2, y + 2, 12, 12, kDark);
        roundRect(img, x + 3, y + 3, 10, 10, kWhite);
        // Five 2 by 2 pips at the corners and centre of the face.
        for (auto [dx, dy] : {std::pair{5, 5}, std::pair{10, 10}, std::pair{7, 7}, std::pair{5, 10}, std::pair{10, 5}})
            fill(img, x + dx, y + dy, 2, 2, kRed);
        break;
    case Glyph::Pin:
    case Glyph::Map:
        fill(img, x + 1, y + 3, 14, 11, rgb(200, 226, 180));
        frame(img, x + 1, y + 3, 14, 11, rgb(90, 110, 80));
        fill(img, x + 9, y + 8, 5, 5, rgb(110, 160, 220));
        // Pin adds a red head with a stem and a white highlight to the map.
        if (g == Glyph::Pin) {
            disc(img, x + 6, y + 5, 3, kRed);
            vline(img, x + 6, y + 8, y + 11, kRed);
            put(img, x + 5, y + 4, kWhite);
        }
        break;
    case Glyph::PageQuestion:
        // The page moves 2 columns left so the question mark covers less of it.
        page(img, x - 2, y);
        question(img, x, y, kPurple);
        break;
    case Glyph::Swords:
        // two crossed swords, blades up
        for (int k = 0; k < 2; ++k) {
            // k = 0 runs from (15, 14) up-left to (1, 0) and k = 1 from (0, 14) up-right to (14,
            // 0), each two pixels wide.
            const int dir = k ? 1 : -1;
            for (int t = 0; t < 15; ++t) {
                const int px = x + 7 + (dir > 0 ? t - 7 : 7 - t) + (dir > 0 ? 0 : 1), py = y + 14 - t;
                // The first five steps are the brown grip, the rest the blade.
                const bool blade = t > 4;
                put(img, px, py, blade ? rgb(226, 230, 240) : kBrown);
                put(img, px + 1, py, blade ? rgb(120, 126, 150) : shade(kBrown, -0.3));
            }
            // The guard is a small gold X where the blade starts: row 9, column 10 for the first
            // sword and column 5 for the second.
            const int gx = x + 7 + (dir > 0 ? -2 : 3), gy = y + 9;
            line(img, gx - 2, gy - 2, gx + 2, gy + 2, kGold);
            line(img, gx + 2, gy - 2, gx - 2, gy + 2, kGold);
        }
        break;
    case Glyph::Compass:
        disc(img, x + 7.5, y + 7.5, 7, rgb(220, 214, 196));
        ellipseRing(img, x + 7.5, y + 7.5, 7, 7, kDark);
        // Red needle up, dark one down, sharing a base on row 8.
        polygon(img, {QPoint(x + 7, y + 2), QPoint(x + 5, y + 8), QPoint(x + 10, y + 8)}, kRed);
        polygon(img, {QPoint(x + 7, y + 14), QPoint(x + 5, y + 8), QPoint(x + 10, y + 8)}, kDark);
        break;
    case Glyph::Fork5:
        fork(img, x, y, 5, kRed);
        break;
    case Glyph::Fork3:
        fork(img, x, y, 3, kRed);
        break;
    case Glyph::HeartQuestion:
        heart(img, x - 2, y, kRed);
        question(img, x, y, kPurple);
        break;
    case Glyph::FlagQuestion:
        vline(img, x + 2, y + 1, y + 15, kDark);
        polygon(img, {QPoint(x + 3, y + 2), QPoint(x + 11, y + 4), QPoint(x + 3, y + 7)}, kGreen);
        question(img, x, y, kPurple);
        break;
    case Glyph::HandItem:
        ellipse(img, x + 6, y + 11, 6, 3, rgb(240, 200, 160));
        fill(img, x, y + 11, 3, 4, rgb(240, 200, 160));
        // The bag moves 3 rows up, so its neck starts one row above the cell.
        bag(img, x + 5, y - 3);
        break;
    case Glyph::Gear:
    case Glyph::Gear2:
        disc(img, x + 7.5, y + 7.5, 6, kGrey);
        // Eight 2 by 2 teeth at radius 6.5; Gear gets a teal hub, Gear2 a white one.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            fill(img, x + 7 + int(std::lround(std::cos(a) * 6.5)), y + 7 + int(std::lround(std::sin(a) * 6.5)), 2, 2, kGrey);
        }
        disc(img, x + 7.5, y + 7.5, 2.5, g == Glyph::Gear ? rgb(60, 150, 170) : kWhite);
        break;
    case Glyph::Word:
        roundRect(img, x, y + 2, 16, 12, rgb(60, 110, 180));
        // The kana goes through text() with its baseline on row 12.
        text(img, x + 3, y + 12, QStringLiteral("あ"), kWhite, 10);
        break;
    case Glyph::Layers:
        // Drawn from the bottom (k = 2, blue) up, so the red top layer covers the others.
        for (int k = 2; k >= 0; --k) {
            const int yy = y + 3 + k * 4;
            const QRgb c = k == 0 ? kRed : k == 1 ? kGreen : kBlue;
            polygon(img, {QPoint(x, yy + 3), QPoint(x + 5, yy), QPoint(x + 15, yy), QPoint(x + 10, yy + 3)}, c);
        }
        break;
    case Glyph::Scale:
        vline(img, x + 7, y + 2, y + 14, kDark);
        hline(img, x + 1, x + 14, y + 3, kDark);
        hline(img, x + 4, x + 11, y + 14, kDark);
        ellipse(img, x + 2.5, y + 9, 2.5, 1.5, kGold);
        ellipse(img, x + 12.5, y + 7, 2.5, 1.5, kGold);
        line(img, x + 1, y + 4, x + 1, y + 8, kGrey);
        line(img, x + 14, y + 4, x + 14, y + 6, kGrey);
        break;
    case Glyph::Book:
    case Glyph::BookEdit:
        // The spine is redrawn over the pages' left edge; BookEdit adds a gold pencil and Book the
        // question mark.
        fill(img, x + 2, y + 2, 12, 12, rgb(150, 60, 50));
        fill(img, x + 4, y + 2, 10, 11, rgb(246, 240, 220));
        fill(img, x + 2, y + 2, 3, 12, rgb(150, 60, 50));
        hline(img, x + 6, x + 12, y + 5, kGrey);
        hline(img, x + 6, x + 12, y + 8, kGrey);
        if (g == Glyph::BookEdit) {
            line(img, x + 9, y + 14, x + 15, y + 8, kGold);
            line(img, x + 10, y + 14, x + 15, y + 9, shade(kGold, -0.3));
        } else {
            question(img, x, y, kPurple);
        }
        break;
    case Glyph::Version:
        roundRect(img, x, y + 3, 16, 10, rgb(70, 70, 90));
        tinyText(img, x + 2, y + 6, QStringLiteral("V3"), rgb(250, 230, 120));
        break;
    case Glyph::Exclamation:
        polygon(img, {QPoint(x + 7, y + 1), QPoint(x + 15, y + 14), QPoint(x, y + 14)}, kGold);
        vline(img, x + 7, y + 5, y + 10, kDark);
        vline(img, x + 8, y + 5, y + 10, kDark);
        fill(img, x + 7, y + 12, 2, 1, kDark);
        break;
    case Glyph::Sword:
        // An 11-step diagonal blade two pixels wide, then the guard across its lower end and the
        // grip below it.
        for (int t = 0; t < 11; ++t) {
            put(img, x + 3 + t, y + 12 - t, rgb(210, 216, 230));
            put(img, x + 4 + t, y + 12 - t, rgb(150, 156, 176));
        }
        line(img, x + 1, y + 10, x + 5, y + 14, kGold);
        line(img, x, y + 15, x + 3, y + 12, kBrown);
        break;
    case Glyph::Shield:
        polygon(img, {QPoint(x + 2, y + 1), QPoint(x + 13, y + 1), QPoint(x + 13, y + 8), QPoint(x + 7, y + 15), QPoint(x + 2, y + 8)}, kBlue);
        polygon(img, {QPoint(x + 4, y + 3), QPoint(x + 11, y + 3), QPoint(x + 11, y + 8), QPoint(x + 7, y + 12), QPoint(x + 4, y + 8)}, rgb(110, 150, 230));
        vline(img, x + 7, y + 3, y + 11, kGold);
        break;
    case Glyph::Potion:
        disc(img, x + 7.5, y + 10, 5, kRed);
        fill(img, x + 6, y + 2, 4, 4, rgb(200, 220, 236));
        fill(img, x + 5, y + 1, 6, 2, kBrown);
        put(img, x + 5, y + 8, kWhite);
        break;
    case Glyph::Heart:
        heart(img, x, y, kRed);
        break;
    case Glyph::Drop:
        drop(img, x, y, kBlue);
        break;
    case Glyph::Flame:
        disc(img, x + 7.5, y + 10, 5, rgb(240, 90, 30));
        polygon(img, {QPoint(x + 3, y + 9), QPoint(x + 8, y), QPoint(x + 12, y + 9)}, rgb(240, 90, 30));
        disc(img, x + 7.5, y + 11, 2.5, rgb(255, 220, 80));
        break;
    case Glyph::Snow:
        for (int k = 0; k < 3; ++k) {
            const double a = k * 3.14159265 / 3;
            // Three lines through the centre at 0, 60 and 120 degrees, reaching radius 7 each way,
            // make six arms.
            line(img, x + 7 + int(std::lround(std::cos(a) * 7)), y + 7 + int(std::lround(std::sin(a) * 7)),
                 x + 7 - int(std::lround(std::cos(a) * 7)), y + 7 - int(std::lround(std::sin(a) * 7)), rgb(90, 170, 230));
        }
        disc(img, x + 7, y + 7, 1.5, kWhite);
        break;
    case Glyph::Bolt:
        polygon(img, {QPoint(x + 9, y), QPoint(x + 3, y + 9), QPoint(x + 8, y + 9), QPoint(x + 5, y + 15), QPoint(x + 13, y + 6), QPoint(x + 8, y + 6), QPoint(x + 11, y)}, rgb(250, 210, 40));
        break;
    case Glyph::Skull:
        disc(img, x + 7.5, y + 6.5, 6, rgb(236, 232, 216));
        fill(img, x + 4, y + 10, 8, 4, rgb(236, 232, 216));
        fill(img, x + 4, y + 5, 3, 3, kDark);
        fill(img, x + 9, y + 5, 3, 3, kDark);
        vline(img, x + 6, y + 12, y + 13, kGrey);
        vline(img, x + 9, y + 12, y + 13, kGrey);
        break;
    case Glyph::Crown:
        polygon(img, {QPoint(x + 1, y + 4), QPoint(x + 5, y + 8), QPoint(x + 8, y + 2), QPoint(x + 11, y + 8), QPoint(x + 15, y + 4), QPoint(x + 13, y + 13), QPoint(x + 3, y + 13)}, kGold);
        hline(img, x + 3, x + 13, y + 12, shade(kGold, -0.35));
        put(img, x + 8, y + 9, kRed);
        put(img, x + 5, y + 10, kBlue);
        put(img, x + 11, y + 10, kBlue);
        break;
    case Glyph::Wand:
        line(img, x + 2, y + 14, x + 10, y + 6, kBrown);
        line(img, x + 3, y + 14, x + 11, y + 6, shade(kBrown, 0.2));
        // The star moves 3 rows up, so its top point lies above the cell.
        star(img, x + 4, y - 3, rgb(250, 220, 80));
        break;
    case Glyph::Scroll:
        fill(img, x + 3, y + 3, 10, 10, rgb(236, 220, 180));
        fill(img, x + 1, y + 2, 14, 2, rgb(200, 170, 120));
        fill(img, x + 1, y + 12, 14, 2, rgb(200, 170, 120));
        hline(img, x + 5, x + 10, y + 6, kGrey);
        hline(img, x + 5, x + 10, y + 9, kGrey);
        break;
    case Glyph::Fist:
        roundRect(img, x + 3, y + 4, 10, 9, rgb(240, 196, 150));
        for (int k = 0; k < 3; ++k)
            vline(img, x + 6 + k * 2, y + 4, y + 7, rgb(180, 130, 100));
        fill(img, x + 5, y + 13, 6, 3, kBlue);
        break;
    case Glyph::Boot:
        fill(img, x + 4, y + 1, 6, 10, kBrown);
        fill(img, x + 4, y + 10, 10, 4, kBrown);
        hline(img, x + 4, x + 13, y + 14, kDark);
        line(img, x + 1, y + 3, x + 3, y + 3, rgb(200, 220, 250));
        line(img, x, y + 6, x + 3, y + 6, rgb(200, 220, 250));
        break;
    case Glyph::Target:
        // Alternating discs from largest to smallest, each over the previous one.
        disc(img, x + 7.5, y + 7.5, 7, kRed);
        disc(img, x + 7.5, y + 7.5, 5, kWhite);
        disc(img, x + 7.5, y + 7.5, 3, kRed);
        disc(img, x + 7.5, y + 7.5, 1, kWhite);
        break;
    case Glyph::Impact:
        for (int k = 0; k < 8; ++k) {
            // Eight rays 45 degrees apart, turned by 0.2 radians, under a yellow centre.
            const double a = k * 3.14159265 / 4 + 0.2;
            line(img, x + 8, y + 8, x + 8 + int(std::lround(std::cos(a) * 7)), y + 8 + int(std::lround(std::sin(a) * 7)), rgb(240, 140, 30));
        }
        disc(img, x + 8, y + 8, 3, rgb(255, 230, 100));
        break;
    case Glyph::Broken:
        // Reuses the shield outline in grey, with a three-segment crack.
        polygon(img, {QPoint(x + 2, y + 1), QPoint(x + 13, y + 1), QPoint(x + 13, y + 8), QPoint(x + 7, y + 15), QPoint(x + 2, y + 8)}, kGrey);
        line(img, x + 7, y + 1, x + 5, y + 6, kDark);
        line(img, x + 5, y + 6, x + 9, y + 9, kDark);
        line(img, x + 9, y + 9, x + 7, y + 14, kDark);
        break;
    case Glyph::Eraser:
        polygon(img, {QPoint(x + 1, y + 10), QPoint(x + 9, y + 2), QPoint(x + 15, y + 8), QPoint(x + 7, y + 15)}, rgb(240, 150, 170));
        polygon(img, {QPoint(x + 1, y + 10), QPoint(x + 4, y + 7), QPoint(x + 10, y + 13), QPoint(x + 7, y + 15)}, rgb(90, 120, 200));
        hline(img, x, x + 15, y + 15, kDark);
        break;
    case Glyph::Cover:
        // Draws nothing, leaving the cell's background.
        break;
    case Glyph::Plus:
        fill(img, x + 2, y + 6, 12, 4, kGreen);
        fill(img, x + 6, y + 2, 4, 12, kGreen);
        break;
    case Glyph::Minus:
        fill(img, x + 2, y + 6, 12, 4, kRed);
        break;
    case Glyph::Eye:
        ellipse(img, x + 7.5, y + 8, 7.5, 4, kDark);
        ellipse(img, x + 7.5, y + 8, 6.5, 3, kWhite);
        disc(img, x + 7.5, y + 8, 2.5, kBlue);
        break;
    case Glyph::Clock:
        disc(img, x + 7.5, y + 7.5, 7, kDark);
        disc(img, x + 7.5, y + 7.5, 6, kWhite);
        // Hour hand up and red minute hand right, both from pixel (7, 7).
        vline(img, x + 7, y + 3, y + 7, kDark);
        hline(img, x + 7, x + 11, y + 7, kRed);
        break;
    case Glyph::Shake:
        fill(img, x + 4, y + 4, 8, 8, kBrown);
        frame(img, x + 4, y + 4, 8, 8, kDark);
        // Three short red marks each side of the box, the right ones one row lower.
        for (int k = 0; k < 3; ++k) {
            vline(img, x + 1, y + 4 + k * 3, y + 5 + k * 3, kRed);
            vline(img, x + 14, y + 5 + k * 3, y + 6 + k * 3, kRed);
        }
        break;
    case Glyph::Spot:
        // Fills the whole cell dark, then a light beam widening downward.
        fill(img, x, y, 16, 16, rgb(30, 30, 40));
        polygon(img, {QPoint(x + 6, y), QPoint(x + 10, y), QPoint(x + 15, y + 15), QPoint(x + 1, y + 15)}, rgb(250, 240, 170));
        break;
    case Glyph::Insert:
        fill(img, x + 1, y + 1, 10, 4, kGrey);
        fill(img, x + 1, y + 11, 10, 4, kGrey);
        arrowRight(img, x + 2, y + 7, 11, kGreen);
        break;
    case Glyph::Palette:
        ellipse(img, x + 7.5, y + 8, 7.5, 6.5, rgb(220, 190, 140));
        disc(img, x + 4, y + 6, 1.6, kRed);
        disc(img, x + 8, y + 4, 1.6, kBlue);
        disc(img, x + 12, y + 7, 1.6, kGreen);
        disc(img, x + 10, y + 11, 2, rgb(200, 170, 120));
        break;
    case Glyph::Square:
        fill(img, x + 2, y + 2, 12, 12, kWhite);
        frame(img, x + 2, y + 2, 12, 12, kDark);
        break;
    case Glyph::Actors:
        // Actors and Moves reuse person(): two figures, or one figure with an arrow.
        person(img, x, y, kRed);
        person(img, x + 7, y, kBlue);
        break;
    case Glyph::Moves:
        person(img, x, y, kBlue);
        arrowRight(img, x + 8, y + 8, 6, kRed);
        break;
    case Glyph::TerrainEdit:
        fill(img, x + 1, y + 1, 14, 14, rgb(100, 170, 80));
        fill(img, x + 8, y + 8, 7, 7, rgb(80, 130, 210));
        frame(img, x + 1, y + 1, 14, 14, rgb(50, 90, 40));
        break;
    // Like Cover, draws nothing.
    case Glyph::Empty:
        break;
    }
}

} // namespace art
