// The interface parts: GFiroiro (layer swatches, the write button; the
// palette's parts come from palette_parts.cpp, the pop-up pieces from
// popup_pieces.cpp),
// the map bar GFmapS, the tab bar GFmainbaa, the vehicle sheet GFnorimono and
// the title picture titleG.

#include "common.h"
#include "palette_parts.h"
#include "sheet_painters.h"

#include <cmath>
#include <functional>

namespace art {

namespace {


// The colour of layer n's swatch (layers 1..9; 0 is neutral).
QRgb layerColour(int n)
{
    // Ten colours: entry 0 is the grey neutral swatch and entries 1..9 belong to the layers.
    static const QRgb c[10] = {rgb(120, 120, 120), rgb(230, 60, 60), rgb(240, 150, 30), rgb(220, 200, 20),
                               rgb(60, 180, 60),   rgb(30, 170, 190), rgb(50, 90, 230),  rgb(150, 70, 220),
                               rgb(230, 70, 170),  rgb(120, 80, 40)};
    // The index wraps with n % 10, so for a non-negative n the lookup stays inside the table.
    // Layer 13, for example, reuses entry 3.
    return c[n % 10];
}

// ---------------------------------------------------------------- GFiroiro parts

// Layer swatch n: laid over map cells with white see-through, so it is a
// coloured border, a light hatch and the layer's digit in a corner box;
// the terrain shows through everywhere else.
void swatch(QImage& img, int x0, int y0, int n)
{
    const QRgb c = layerColour(n);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The border is two pixels thick on every side of the 24 x 24 cell: columns and rows
            // 0-1 and 22-23.
            const bool border = x < 2 || y < 2 || x > 21 || y > 21;
            // Pixels where x + y is a multiple of 6 form diagonal stripes 6 pixels apart. For
            // example, (3, 3) and (0, 6) lie on one stripe, and the next stripe runs through x + y
            // = 12.
            const bool hatch = ((x + y) % 6) == 0;
            // The border test comes first, so a border pixel that also falls on a stripe keeps the
            // full colour.
            if (border)
                put(img, x0 + x, y0 + y, c);
            else if (hatch)
                put(img, x0 + x, y0 + y, shade(c, 0.35));
        }
    // The 9 x 9 corner box is filled after the loop, so it covers the border and hatch pixels in
    // columns and rows 2..10.
    fill(img, x0 + 2, y0 + 2, 9, 9, c);
    // The digit is drawn last so it sits on top of the box. makeGFiroiro passes only 0..9, so it
    // is always a single digit.
    tinyText(img, x0 + 5, y0 + 4, QString::number(n), rgb(250, 250, 240));
}

// The write button of the movie editor (40 x 24, shown enlarged to 50 x 30).
void writeButton(QImage& img)
{
    // At (200, 48) the 40 x 24 button ends exactly at the sheet's right and bottom edges: 200 + 40
    // = 240 and 48 + 24 = 72.
    const int x0 = 200, y0 = 48;
    const QRgb face = rgb(236, 176, 120);
    fill(img, x0, y0, 40, 24, face);
    frame(img, x0, y0, 40, 24, rgb(120, 60, 30));
    // The light lines go on the top and left inner edges and the darker lines (59, 60) on the
    // bottom and right, so the face looks raised.
    hline(img, x0 + 1, x0 + 38, y0 + 1, rgb(252, 226, 190));
    vline(img, x0 + 1, y0 + 1, y0 + 22, rgb(252, 226, 190));
    hline(img, x0 + 1, x0 + 38, y0 + 22, rgb(180, 110, 60));
    vline(img, x0 + 38, y0 + 1, y0 + 22, rgb(180, 110, 60));
    // The label is centred on x0 + 20, the button's horizontal middle.
    textCentred(img, x0 + 20, y0 + 17, QStringLiteral("書込"), rgb(60, 24, 10), 12);
}

// The three 2 x 2 swatches of the movie minimap: special codes 500/505/510,
// ordinary chips, and composite (family) chips.
void minimapSwatches(QImage& img)
{
    // Three 2 x 2 squares sit side by side at x 32, 34 and 36 on row 48, in the order the comment
    // above lists them.
    fill(img, 32, 48, 2, 2, rgb(60, 110, 210));
    fill(img, 34, 48, 2, 2, rgb(90, 170, 70));
    fill(img, 36, 48, 2, 2, rgb(160, 120, 80));
}

// ---------------------------------------------------------------- map bar icons

void iconObjects(QImage& img, int cx, int cy)
{
    // a small barrel
    fill(img, cx - 4, cy - 5, 9, 11, rgb(150, 100, 56));
    hline(img, cx - 4, cx + 4, cy - 3, rgb(90, 60, 40));
    hline(img, cx - 4, cx + 4, cy + 2, rgb(90, 60, 40));
    vline(img, cx - 4, cy - 5, cy + 5, rgb(100, 66, 40));
    vline(img, cx + 4, cy - 5, cy + 5, rgb(100, 66, 40));
    vline(img, cx - 2, cy - 5, cy + 5, rgb(190, 140, 90));
}

void iconLayers(QImage& img, int cx, int cy)
{
    // k runs from 2 down to 0, so the lowest plate (largest y) is drawn first and each higher
    // plate covers it. Plates use layer colours 7, 5 and 3 for k = 2, 1 and 0.
    for (int k = 2; k >= 0; --k) {
        // The plates sit 3 pixels apart, at y = cy + 2, cy - 1 and cy - 4.
        const int y = cy - 4 + k * 3;
        const QRgb c = layerColour(3 + k * 2);
        polygon(img, {QPoint(cx - 7, y + 2), QPoint(cx - 3, y - 1), QPoint(cx + 7, y - 1), QPoint(cx + 3, y + 2)}, c);
        line(img, cx - 7, y + 2, cx + 3, y + 2, shade(c, -0.4));
    }
}

void iconNote(QImage& img, int cx, int cy)
{
    const QRgb c = rgb(60, 60, 140);
    ellipse(img, cx - 3, cy + 3, 2.5, 2, c);
    ellipse(img, cx + 4, cy + 2, 2.5, 2, c);
    vline(img, cx - 1, cy - 5, cy + 3, c);
    vline(img, cx + 6, cy - 6, cy + 2, c);
    line(img, cx - 1, cy - 5, cx + 6, cy - 6, c);
    line(img, cx - 1, cy - 4, cx + 6, cy - 5, c);
}

void iconZoom(QImage& img, int cx, int cy)
{
    // The ring of radius 4.5 and the glass of radius 3.3 share the centre (cx - 1.5, cy - 1.5).
    // The handle is two parallel lines one column apart, running down and to the right.
    ellipseRing(img, cx - 1.5, cy - 1.5, 4.5, 4.5, rgb(50, 60, 90));
    disc(img, cx - 1.5, cy - 1.5, 3.3, rgb(180, 220, 250));
    put(img, cx - 3, cy - 3, rgb(250, 250, 246));
    line(img, cx + 2, cy + 2, cx + 5, cy + 5, rgb(120, 80, 40));
    line(img, cx + 3, cy + 2, cx + 6, cy + 5, rgb(120, 80, 40));
}

void iconEye(QImage& img, int cx, int cy)
{
    // The dark ellipse is covered by a light one a pixel smaller on each axis, which leaves a thin
    // outline. The iris, pupil and highlight then go on top.
    ellipse(img, cx, cy, 9, 5, rgb(40, 40, 60));
    ellipse(img, cx, cy, 8, 4, rgb(246, 246, 240));
    disc(img, cx, cy, 3.2, rgb(60, 120, 200));
    disc(img, cx, cy, 1.5, rgb(20, 20, 30));
    put(img, cx - 1, cy - 2, rgb(250, 250, 246));
}

// A 30 x 30 button of the map bar.
void barButton(QImage& img, int x0, int y0, QRgb face)
{
    // Order matters here: the right edge at x0 + 29 is drawn after the light top line, so the
    // top-right corner pixel ends up dark.
    fill(img, x0, y0, 30, 30, face);
    hline(img, x0, x0 + 29, y0, rgb(252, 252, 246));
    vline(img, x0, y0, y0 + 29, rgb(252, 252, 246));
    hline(img, x0, x0 + 29, y0 + 29, rgb(100, 100, 110));
    vline(img, x0 + 29, y0, y0 + 29, rgb(100, 100, 110));
    // A second, softer shadow line one pixel inside the bottom and right edges deepens the bevel.
    hline(img, x0 + 1, x0 + 28, y0 + 28, shade(face, -0.2));
    vline(img, x0 + 28, y0 + 1, y0 + 28, shade(face, -0.2));
}

// ---------------------------------------------------------------- vehicles

void drawVehicle(QImage& c, int kind)
{
    // Only kinds 0..6 draw anything. There is no default case, so any other kind leaves the canvas
    // as it came.
    switch (kind) {
    case 0: { // sailing ship
        polygon(c, {QPoint(2, 15), QPoint(21, 15), QPoint(18, 21), QPoint(5, 21)}, rgb(130, 80, 40));
        hline(c, 3, 20, 16, rgb(170, 110, 60));
        vline(c, 11, 2, 15, rgb(90, 60, 30));
        polygon(c, {QPoint(12, 3), QPoint(19, 12), QPoint(12, 12)}, rgb(240, 236, 220));
        polygon(c, {QPoint(10, 4), QPoint(10, 12), QPoint(4, 12)}, rgb(230, 226, 210));
        // A red pennant at the masthead, just right of the mast at x 11.
        fill(c, 12, 2, 4, 2, rgb(200, 50, 50));
        break;
    }
    case 1: // small boat
        polygon(c, {QPoint(2, 13), QPoint(21, 13), QPoint(17, 19), QPoint(6, 19)}, rgb(150, 100, 56));
        hline(c, 3, 20, 14, rgb(190, 140, 90));
        line(c, 8, 8, 15, 13, rgb(120, 80, 40));
        fill(c, 14, 12, 3, 2, rgb(120, 80, 40));
        break;
    case 2: // airship
        // The envelope is centred on (12, 8). The gondola hangs from it on two lines spanning y
        // 12..15, and a tail fin sits at the right end.
        ellipse(c, 12, 8, 10, 5, rgb(200, 90, 70));
        hline(c, 3, 21, 8, rgb(240, 200, 90));
        ellipse(c, 9, 6, 4, 2, rgb(236, 140, 120));
        fill(c, 8, 15, 8, 4, rgb(130, 80, 40));
        line(c, 8, 12, 8, 15, rgb(80, 60, 40));
        line(c, 15, 12, 15, 15, rgb(80, 60, 40));
        polygon(c, {QPoint(21, 8), QPoint(23, 4), QPoint(23, 12)}, rgb(170, 70, 60));
        break;
    case 3: // carriage
        fill(c, 9, 7, 13, 10, rgb(150, 40, 50));
        fill(c, 11, 9, 4, 4, rgb(180, 220, 240));
        fill(c, 16, 9, 4, 4, rgb(180, 220, 240));
        disc(c, 11, 19, 3, rgb(70, 50, 30));
        disc(c, 19, 19, 3, rgb(70, 50, 30));
        // The hub discs are drawn after the wheel discs so they stay visible in the middle.
        disc(c, 11, 19, 1, rgb(200, 170, 100));
        disc(c, 19, 19, 1, rgb(200, 170, 100));
        // the horse
        fill(c, 1, 11, 7, 4, rgb(150, 110, 70));
        fill(c, 1, 7, 3, 5, rgb(150, 110, 70));
        vline(c, 2, 15, 19, rgb(110, 80, 50));
        vline(c, 6, 15, 19, rgb(110, 80, 50));
        break;
    case 4: // dragon
        ellipse(c, 12, 13, 7, 5, rgb(60, 150, 80));
        polygon(c, {QPoint(8, 11), QPoint(3, 3), QPoint(13, 9)}, rgb(80, 180, 100));
        polygon(c, {QPoint(14, 9), QPoint(22, 2), QPoint(17, 12)}, rgb(80, 180, 100));
        disc(c, 19, 14, 3, rgb(60, 150, 80));
        put(c, 20, 13, rgb(250, 230, 60));
        line(c, 5, 15, 1, 19, rgb(60, 150, 80));
        vline(c, 9, 17, 20, rgb(40, 110, 60));
        vline(c, 15, 17, 20, rgb(40, 110, 60));
        break;
    case 5: // great bird
        ellipse(c, 12, 13, 5, 4, rgb(230, 200, 120));
        polygon(c, {QPoint(9, 12), QPoint(1, 6), QPoint(4, 14)}, rgb(200, 160, 90));
        polygon(c, {QPoint(15, 12), QPoint(23, 6), QPoint(20, 14)}, rgb(200, 160, 90));
        disc(c, 12, 8, 2.5, rgb(240, 220, 150));
        put(c, 12, 10, rgb(240, 140, 40));
        put(c, 11, 7, rgb(30, 30, 30));
        put(c, 13, 7, rgb(30, 30, 30));
        break;
    case 6: // flying carpet
        polygon(c, {QPoint(2, 14), QPoint(8, 10), QPoint(22, 10), QPoint(16, 14)}, rgb(170, 40, 110));
        line(c, 3, 14, 9, 10, rgb(240, 200, 70));
        line(c, 16, 14, 22, 10, rgb(240, 200, 70));
        hline(c, 9, 21, 11, rgb(240, 200, 70));
        put(c, 1, 15, rgb(240, 200, 70));
        put(c, 17, 15, rgb(240, 200, 70));
        break;
    }
}

} // namespace

QImage makeGFiroiro()
{
    // Ten 24-pixel swatches fill the top row exactly, since 10 x 24 = 240.
    QImage img = canvas(240, 72);
    for (int n = 0; n < 10; ++n)
        swatch(img, n * 24, 0, n);
    // These four painters run after the swatch row, so anything they place on rows 0..23 covers
    // the swatches.
    drawPaletteParts(img);
    drawPopupPieces(img);
    minimapSwatches(img);
    writeButton(img);
    return img;
}

QImage makeGFmapS()
{
    QImage img = canvas(480, 50, kMapBarBack);
    hline(img, 0, 479, 0, rgb(248, 246, 236));
    hline(img, 0, 479, 49, rgb(150, 146, 130));
    frame(img, 0, 0, 480, 50, rgb(150, 146, 130));
    // the five map buttons, maps 0..4
    for (int m = 0; m < 5; ++m) {
        // The map buttons start at x = 10, 40, 70, 100 and 130. The last one ends at 159, before
        // the objects button at 170.
        const int x = 10 + 30 * m;
        barButton(img, x, 10, rgb(212, 230, 206));
        // a tiny map: land and sea
        fill(img, x + 7, 13, 16, 8, rgb(96, 170, 90));
        // The sea offset (m * 3) % 9 gives 0, 3, 6, 0 and 3 for maps 0..4. Even the largest
        // offset, 6 plus the patch width of 6, stays inside the 16-pixel land.
        fill(img, x + 7 + (m * 3) % 9, 16, 6, 5, rgb(80, 130, 210));
        frame(img, x + 7, 13, 16, 8, rgb(70, 90, 60));
        // Each map number is centred at x + 15, the middle of its button.
        textCentred(img, x + 15, 36, QString::number(m), rgb(30, 50, 30), 12);
    }
    tinyText(img, 12, 3, QStringLiteral("MAP"), rgb(90, 86, 70));
    // objects, layer view, event page, zoom
    barButton(img, 170, 10, kButtonFace);
    iconObjects(img, 185, 18);
    barButton(img, 210, 10, kButtonFace);
    iconLayers(img, 225, 18);
    barButton(img, 250, 10, kButtonFace);
    iconNote(img, 264, 17);
    barButton(img, 290, 10, kButtonFace);
    iconZoom(img, 305, 18);
    tinyText(img, 172, 3, QStringLiteral("OBJ"), rgb(90, 86, 70));
    tinyText(img, 210, 3, QStringLiteral("LAYER"), rgb(90, 86, 70));
    tinyText(img, 252, 3, QStringLiteral("PAGE"), rgb(90, 86, 70));
    tinyText(img, 292, 3, QStringLiteral("ZOOM"), rgb(90, 86, 70));
    // the look tool
    barButton(img, 330, 10, rgb(236, 226, 200));
    // The eye is centred at y 25, lower in its button than the icons at y 17 and 18.
    iconEye(img, 345, 25);
    tinyText(img, 332, 3, QStringLiteral("LOOK"), rgb(90, 86, 70));
    // the right end: a little compass; the palette tab stands below it
    const int cx = 460, cy = 14;
    // The compass disc has radius 9 around (460, 14). The red needle points up and the grey one
    // down, meeting at the centre.
    disc(img, cx, cy, 9, rgb(200, 194, 176));
    ellipseRing(img, cx, cy, 9, 9, rgb(120, 112, 96));
    polygon(img, {QPoint(cx, cy - 8), QPoint(cx - 2, cy), QPoint(cx + 2, cy)}, rgb(200, 50, 50));
    polygon(img, {QPoint(cx, cy + 8), QPoint(cx - 2, cy), QPoint(cx + 2, cy)}, rgb(80, 80, 90));
    return img;
}

QImage makeGFmainbaa()
{
    // the nine tabs in screen-mode order, two short lines each
    struct Tab {
        const char* line1;
        const char* line2;
        QRgb colour;
    };
    // Tabs that share a colour form groups: the first three are green, the fourth and sixth
    // orange, the fifth purple, and the last three blue.
    static const Tab tabs[9] = {
        {"地形", "世界", rgb(170, 214, 150)}, {"物体", "配置", rgb(170, 214, 150)}, {"階層", "遭遇", rgb(170, 214, 150)},
        {"イベ", "ント", rgb(240, 200, 140)}, {"ムー", "ビー", rgb(200, 176, 230)}, {"特殊", "仲間", rgb(240, 200, 140)},
        {"道具", "一覧", rgb(160, 200, 236)}, {"道具", "作成", rgb(160, 200, 236)}, {"道具", "読込", rgb(160, 200, 236)},
    };
    // 270 = 9 x 30, one 30-pixel tab per entry.
    QImage img = canvas(270, 30, kBoxGrey);
    for (int t = 0; t < 9; ++t) {
        const int x0 = t * 30;
        const QRgb face = tabs[t].colour;
        // The face covers rows 1..29, but row 0 spans only x0 + 2..x0 + 27. This cuts the top
        // corners, and the dark pixels at (x0 + 1, 1) and (x0 + 28, 1) round them off.
        fill(img, x0 + 1, 1, 28, 29, face);
        fill(img, x0 + 2, 0, 26, 1, face);
        hline(img, x0 + 2, x0 + 27, 0, shade(face, -0.45));
        vline(img, x0, 2, 29, shade(face, -0.45));
        vline(img, x0 + 29, 2, 29, shade(face, -0.45));
        put(img, x0 + 1, 1, shade(face, -0.45));
        put(img, x0 + 28, 1, shade(face, -0.45));
        // The light inner edge is drawn after the dark outline. The bottom line (293) spans the
        // full 30 pixels and covers face row 29.
        hline(img, x0 + 2, x0 + 27, 1, shade(face, 0.5));
        vline(img, x0 + 1, 2, 28, shade(face, 0.5));
        hline(img, x0, x0 + 29, 29, shade(face, -0.3));
        const QRgb ink = rgb(30, 30, 40);
        // The two lines are centred at x0 + 15, at y 13 and 26.
        textCentred(img, x0 + 15, 13, QString::fromUtf8(tabs[t].line1), ink, 12);
        textCentred(img, x0 + 15, 26, QString::fromUtf8(tabs[t].line2), ink, 12);
    }
    // This runs once, after all nine tabs are drawn.
    removeWhite(img);
    return img;
}

QImage makeGFnorimono()
{
    // Ten 24-pixel cells: vehicles 0..6, then the look marker, the copy anchor and the paste
    // anchor.
    QImage img = canvas(240, 24);
    for (int k = 0; k < 7; ++k) {
        // Each vehicle gets its own canvas, so outlineShapes works on that cell alone before blit
        // places it at k * 24.
        QImage c = canvas(24, 24);
        drawVehicle(c, k);
        outlineShapes(c, 0.6);
        blit(img, k * 24, 0, c);
    }
    // cell 7: the look-around marker over the centre cell
    {
        QImage c = canvas(24, 24);
        frame(c, 0, 0, 24, 24, rgb(230, 40, 40));
        frame(c, 1, 1, 22, 22, rgb(250, 220, 60));
        // k % 2 yields 0, 1, 0, 1, so each tick is two pixels thick, at row or column 11 and 12.
        // The ticks span 2..6 and 17..21 on all four sides.
        for (int k = 0; k < 4; ++k) {
            hline(c, 2, 6, 11 + k % 2, rgb(230, 40, 40));
            hline(c, 17, 21, 11 + k % 2, rgb(230, 40, 40));
            vline(c, 11 + k % 2, 2, 6, rgb(230, 40, 40));
            vline(c, 11 + k % 2, 17, 21, rgb(230, 40, 40));
        }
        blit(img, 7 * 24, 0, c);
    }
    // cell 8: the copy anchor (red), cell 9: the paste anchor (blue)
    for (int k = 0; k < 2; ++k) {
        QImage c = canvas(24, 24);
        const QRgb col = k == 0 ? rgb(220, 40, 40) : rgb(40, 70, 220);
        // For i = 0..8 this draws an L in the top-left corner, 9 pixels long and 2 thick, in the
        // anchor colour.
        for (int i = 0; i < 9; ++i) {
            put(c, i, 0, col);
            put(c, 0, i, col);
            put(c, i, 1, col);
            put(c, 1, i, col);
        }
        // the cell itself stays see-through, so the map shows around the mark
        if (k == 0) {
            // two overlapping pages
            fill(c, 5, 5, 8, 10, rgb(250, 250, 240));
            frame(c, 5, 5, 8, 10, col);
            // The second page is drawn after the first, so it covers the first one's lower-right
            // part. The two text lines (341, 342) fall on it.
            fill(c, 9, 9, 8, 10, rgb(250, 250, 240));
            frame(c, 9, 9, 8, 10, col);
            hline(c, 11, 15, 12, col);
            hline(c, 11, 15, 15, col);
        } else {
            // a clipboard
            fill(c, 6, 7, 11, 13, rgb(200, 170, 110));
            frame(c, 6, 7, 11, 13, rgb(110, 80, 40));
            // The clip at the top of the board uses the anchor colour, so the paste mark stays
            // blue like its bracket.
            fill(c, 9, 5, 5, 3, col);
            fill(c, 8, 10, 7, 8, rgb(250, 250, 240));
            hline(c, 9, 13, 12, col);
            hline(c, 9, 13, 15, col);
        }
        // k = 0 lands at x 192 and k = 1 at x 216, which fills the strip to 240.
        blit(img, (8 + k) * 24, 0, c);
    }
    return img;
}

QImage makeTitleG()
{
    // An emblem: a shield with a castle tower, crossed swords behind it and
    // a laurel below, on white that the title screen does not draw.
    QImage img = canvas(128, 124);
    // cx is half of the 128-pixel width.
    const int cx = 64;
    // two crossed swords behind the shield, hilts low and blades reaching
    // out over its top corners
    for (int s = 0; s < 2; ++s) {
        const int dir = s == 0 ? 1 : -1;
        // For s = 0 the sword runs from (26, 108) up to (110, 6); s = 1 mirrors it from (102, 108)
        // to (18, 6), so the blades cross above the shield.
        const double x0 = cx - dir * 38.0, y0 = 108, x1 = cx + dir * 46.0, y1 = 6;
        // The line is about 132 pixels long, so 141 samples step just under one pixel each and
        // leave no gaps.
        const int steps = 140;
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            const int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
            // Along t: the first 2% is the large gold pommel, up to 12% is the grip, 12-15% is the
            // guard, and the rest is the blade, which thins to radius 1 past 92%.
            if (t < 0.12) { // the grip and pommel
                disc(img, x, y, t < 0.02 ? 2.6 : 1.6, t < 0.02 ? rgb(220, 180, 60) : rgb(110, 70, 36));
            } else if (t < 0.15) { // the guard
                // Each guard step moves (1, dir), nearly at right angles to the blade's direction
                // (84 dir, -102). A gold row is drawn with a darker row one pixel below it.
                for (int g = -6; g <= 6; ++g)
                    put(img, x + g, y + g * dir, rgb(220, 180, 60)), put(img, x + g, y + g * dir + 1, rgb(150, 110, 30));
            } else { // the blade, narrowing to the tip
                const double w = t > 0.92 ? 1.0 : 2.2;
                disc(img, x, y, w, rgb(206, 212, 226));
                // A light pixel goes on one side and a dark pixel on the other, with the sides
                // mirrored by dir so both blades are lit the same way.
                put(img, x - dir, y - 1, rgb(246, 248, 252));
                put(img, x + dir, y + 1, rgb(120, 128, 152));
            }
        }
    }
    // the shield
    auto shieldInside = [&](int x, int y) {
        if (y < 22 || y > 104)
            return false;
        // Above y 70 the half-width is a constant 34. Below it, the half-width shrinks as an
        // ellipse: at y 91, 34 x sqrt(1 - 0.6²) = 27.2, and at y 104 it is about 8.
        const double half = y < 70 ? 34 : 34 * std::sqrt(std::max(0.0, 1.0 - std::pow((y - 70) / 35.0, 2)));
        // The + 0.5 centres the shape between columns 63 and 64, so x 30 and x 97 both give 33.5
        // and the shield is symmetric.
        return std::fabs(x - cx + 0.5) <= half;
    };
    for (int y = 0; y < 124; ++y)
        for (int x = 0; x < 128; ++x) {
            if (!shieldInside(x, y))
                continue;
            // A pixel counts as rim if any point 3 pixels away along an axis falls outside the
            // shield, which makes a gold band about 3 pixels wide.
            const bool rim = !shieldInside(x - 3, y) || !shieldInside(x + 3, y) || !shieldInside(x, y - 3) ||
                             !shieldInside(x, y + 3);
            QRgb c;
            if (rim)
                c = rgb(214, 170, 60);
            else
                c = x < cx ? rgb(44, 70, 150) : rgb(150, 40, 50);
            // The dark outer line checks left, right and below but not above, so the top edge
            // stays gold.
            if (rim && (!shieldInside(x - 1, y) || !shieldInside(x + 1, y) || !shieldInside(x, y + 1)))
                c = rgb(120, 80, 20);
            // The swords were drawn first, so the shield covers them wherever they overlap.
            put(img, x, y, c);
        }
    // the tower on the shield
    const QRgb stone = rgb(226, 222, 210), shadow = rgb(170, 164, 150);
    // The tower spans x 50..77 and y 44..87; its right 8 columns are shaded.
    fill(img, cx - 14, 44, 28, 44, stone);
    fill(img, cx + 6, 44, 8, 44, shadow);
    // Four merlons at x 50, 58, 66 and 74; the last uses the shadow colour to match the shaded
    // side.
    for (int k = 0; k < 4; ++k)
        fill(img, cx - 14 + k * 8, 38, 5, 7, k == 3 ? shadow : stone);
    // A 10 x 18 door with a rounded top: the disc of radius 5 sits on its upper edge.
    fill(img, cx - 5, 70, 10, 18, rgb(60, 40, 30));
    disc(img, cx, 70, 5, rgb(60, 40, 30));
    fill(img, cx - 9, 52, 4, 7, rgb(40, 50, 90));
    fill(img, cx + 5, 52, 4, 7, rgb(40, 50, 90));
    // Mortar lines at y 48, 56, 64, 72 and 80, drawn after the door and windows, so they cross
    // them.
    for (int y = 48; y < 88; y += 8)
        hline(img, cx - 14, cx + 13, y, shadow);
    // a banner on the tower
    vline(img, cx, 22, 38, rgb(90, 70, 50));
    polygon(img, {QPoint(cx + 1, 23), QPoint(cx + 14, 27), QPoint(cx + 1, 31)}, rgb(240, 200, 70));
    // the laurel under the shield
    for (int s = 0; s < 2; ++s) {
        const int dir = s == 0 ? -1 : 1;
        for (int k = 0; k < 7; ++k) {
            const double a = 0.25 + k * 0.2;
            // With a from 0.25 to 1.45, the leaves run from about (cx ± 25, 97) out to about (cx ±
            // 46, 103), fanning outward and slightly down.
            const double x = cx + dir * (18 + std::sin(a) * 28), y = 118 - std::cos(a) * 22 - k * 2;
            ellipse(img, x, y, 4, 2.2, k % 2 ? rgb(80, 150, 70) : rgb(60, 130, 60));
            // A light pixel on each leaf's inner upper side; the leaf colours alternate with the
            // parity of k.
            put(img, int(x) - dir, int(y) - 1, rgb(140, 200, 110));
        }
    }
    // a ribbon with the name
    fill(img, cx - 22, 112, 44, 8, rgb(170, 40, 50));
    // The notched tails sit outside the band's ends, from x 36..42 on the left and 85..91 on the
    // right.
    polygon(img, {QPoint(cx - 28, 113), QPoint(cx - 22, 113), QPoint(cx - 22, 121), QPoint(cx - 28, 121), QPoint(cx - 25, 117)}, rgb(130, 30, 40));
    polygon(img, {QPoint(cx + 27, 113), QPoint(cx + 21, 113), QPoint(cx + 21, 121), QPoint(cx + 27, 121), QPoint(cx + 24, 117)}, rgb(130, 30, 40));
    hline(img, cx - 22, cx + 21, 112, rgb(220, 90, 90));
    hline(img, cx - 22, cx + 21, 119, rgb(110, 20, 30));
    tinyText(img, cx - 17, 113, QStringLiteral("OSTREVANE"), rgb(250, 236, 200));
    // a dark rim all round, so the light blades stand out on the grey title screen
    outlineShapes(img, 0.7);
    return img;
}

} // namespace art
