// The page sheets of the main panel: gfEVENT (map events), gfWitem (special
// events), GFkaisou (layer rows), TmonS (encounter groups), ipg (event page
// flags) and GFitemA (the item card). The program draws its own texts and
// red frames over them; these sheets give the boxes, labels and click zones
// that the main panel pages define, in the sheet's own coordinates
// (canvas position minus the place where the sheet is drawn).

#include "common.h"
#include "sheet_painters.h"

namespace art {

namespace {

const QRgb kPanel = rgb(232, 229, 218);     // page background
const QRgb kField = rgb(250, 248, 238);     // light fields where texts go
const QRgb kFieldAlt = rgb(242, 240, 228);  // alternate rows
const QRgb kLine = rgb(150, 144, 128);      // box outlines
const QRgb kLabel = rgb(96, 88, 70);        // small printed labels
const QRgb kButtonFace = rgb(210, 218, 232);

// A small raised button.
void smallButton(QImage& img, int x, int y, int w, int h, QRgb face)
{
    fill(img, x, y, w, h, face);
    hline(img, x, x + w - 1, y, shade(face, 0.6));
    vline(img, x, y, y + h - 1, shade(face, 0.6));
    hline(img, x, x + w - 1, y + h - 1, shade(face, -0.4));
    vline(img, x + w - 1, y, y + h - 1, shade(face, -0.4));
}

// A recessed square where a sprite or chip is drawn.
void well(QImage& img, int x, int y, int w, int h)
{
    fill(img, x, y, w, h, rgb(214, 210, 196));
    hline(img, x, x + w - 1, y, rgb(150, 144, 128));
    vline(img, x, y, y + h - 1, rgb(150, 144, 128));
    hline(img, x, x + w - 1, y + h - 1, rgb(250, 248, 238));
    vline(img, x + w - 1, y, y + h - 1, rgb(250, 248, 238));
}

// The script area shared by gfEVENT and gfWitem (sheet x 150..399): ten
// script rows from y 10, each with its number column (150..169), the icon
// slot (170..199) and the line field (200..399), where the element banners
// and the texts of the event list are drawn. The region (150, 10) 250 x 300 is
// also the backdrop of the script preview in pop-ups.
void scriptArea(QImage& img)
{
    fill(img, 150, 10, 250, 300, kPanel);
    for (int j = 0; j < 10; ++j) {
        const int y = 10 + 30 * j;
        const QRgb rowCol = j % 2 ? kFieldAlt : kField;
        fill(img, 150, y, 20, 30, rgb(224, 220, 206));
        well(img, 170, y, 30, 30);
        fill(img, 200, y, 200, 30, rowCol);
        // faint guide for the two text lines of a row
        for (int x = 204; x < 400; x += 4)
            put(img, x, y + 15, rgb(226, 222, 208));
        hline(img, 150, 399, y + 29, rgb(200, 194, 178));
    }
    vline(img, 169, 10, 309, rgb(190, 184, 166));
    frame(img, 150, 9, 250, 302, kLine);
    // under the rows: the page icons (drawn by the program at (155, 310)
    // and (155, 334)) and the free-capacity line at (280, 330)
    fill(img, 150, 311, 250, 89, kPanel);
    text(img, 182, 326, QStringLiteral("頁送り"), kLabel, 10);
    fill(img, 276, 316, 124, 18, kField);
    frame(img, 276, 316, 124, 18, kLine);
}

// A bevelled button with a tiny label centred in it.
void tinyButton(QImage& img, int x, int y, int w, int h, const QString& label)
{
    smallButton(img, x, y, w, h, kButtonFace);
    tinyText(img, x + (w - tinyWidth(label)) / 2, y + (h - 5) / 2, label, rgb(30, 40, 80));
}

} // namespace

// The map events page (MapEventsMode), drawn at canvas (480, 50).
QImage makeGfEVENT(const QImage& iroiro)
{
    (void)iroiro;
    QImage img = canvas(400, 400, kPanel);
    // area buttons: five of 15 x 15 at (30 + 15a, 0), areas 0..4
    text(img, 3, 12, QStringLiteral("区域"), kLabel, 10);
    for (int a = 0; a < 5; ++a)
        tinyButton(img, 30 + 15 * a, 0, 15, 15, QString::number(a));
    // list-page buttons: twenty of 15 x 15 in two rows of ten from (0, 20);
    // page p lists events 10p..10p+9, so each shows its first event number
    for (int p = 0; p < 20; ++p)
        tinyButton(img, 15 * (p % 10), 20 + 15 * (p / 10), 15, 15, QString::number(p * 10));
    // ten event rows of 150 x 35 from (0, 50): the number at the left, the
    // sprite well at x 25..48, the position and name texts from x 55
    for (int i = 0; i < 10; ++i) {
        const int y = 50 + 35 * i;
        fill(img, 0, y, 150, 35, i % 2 ? kFieldAlt : kField);
        fill(img, 0, y, 24, 35, rgb(222, 218, 204));
        well(img, 24, y + 4, 26, 26);
        frame(img, 0, y, 150, 35, kLine);
        hline(img, 53, 146, y + 17, rgb(226, 222, 208));
    }
    scriptArea(img);
    // the event page flag box (ipg) is drawn at (190, 335); its label
    text(img, 154, 372, QStringLiteral("出現"), kLabel, 10);
    text(img, 154, 385, QStringLiteral("頁"), kLabel, 10);
    removeWhite(img);
    return img;
}

// The special events page (SpecialEventsMode), drawn at canvas (480, 50).
QImage makeGfWitem(const QImage& iroiro, const QImage& people)
{
    (void)iroiro;
    QImage img = canvas(400, 400, kPanel);
    // the three group tabs, 50 x 75 from (0, 0)
    struct Tab {
        const char* a;
        const char* b;
        QRgb face;
    };
    static const Tab tabs[3] = {{"世界", "イベント", rgb(220, 206, 170)},
                                {"仲間", "NPC", rgb(190, 214, 180)},
                                {"世界", "アイテム", rgb(186, 204, 230)}};
    for (int g = 0; g < 3; ++g) {
        const int x = 50 * g;
        smallButton(img, x, 0, 50, 75, tabs[g].face);
        well(img, x + 12, 6, 26, 26);
        textCentred(img, x + 25, 50, QString::fromUtf8(tabs[g].a), rgb(40, 36, 30), 12);
        textCentred(img, x + 25, 66, QString::fromUtf8(tabs[g].b), rgb(40, 36, 30), 10);
    }
    // tab pictures: a globe, a companion, a gem
    disc(img, 25, 19, 10, rgb(70, 120, 200));
    ellipse(img, 22, 16, 4, 3, rgb(90, 170, 80));
    ellipse(img, 29, 23, 3, 2, rgb(90, 170, 80));
    ellipseRing(img, 25, 19, 10, 10, rgb(40, 70, 130));
    blit(img, 63, 7, people.copy(0, 0, 24, 24), true);
    polygon(img, {QPoint(117, 13), QPoint(133, 13), QPoint(137, 18), QPoint(125, 30), QPoint(113, 18)},
            rgb(80, 190, 200));
    polygon(img, {QPoint(117, 13), QPoint(125, 13), QPoint(121, 18), QPoint(113, 18)}, rgb(170, 236, 240));
    hline(img, 113, 137, 18, rgb(40, 120, 140));
    // ten rows of 150 x 30 from (0, 75); texts at x 5 on the baselines 12
    // and 27 of a row, a world item's name at x 55, a companion's picture
    // at (120, 3)
    for (int r = 0; r < 10; ++r) {
        const int y = 75 + 30 * r;
        fill(img, 0, y, 150, 30, r % 2 ? kFieldAlt : kField);
        well(img, 118, y + 2, 28, 26);
        frame(img, 0, y, 150, 30, kLine);
        hline(img, 3, 114, y + 15, rgb(226, 222, 208));
    }
    text(img, 4, 392, QStringLiteral("特殊イベント"), kLabel, 10);
    scriptArea(img);
    removeWhite(img);
    return img;
}

// The layer column of the layer panel (LayersMode), drawn at canvas
// (480, 50): ten rows of 26 pixels. In each row: the swatch box at x 0..25
// (the selection frame goes around it), the layer picture at x 26..49 from
// one pixel below the row's top, the row's label, and the encounter
// setting text at x 80 on the row's baseline 20.
QImage makeGFkaisou(const QImage& iroiro)
{
    QImage img = canvas(130, 260, kPanel);
    for (int n = 0; n < 10; ++n) {
        const int y = 26 * n;
        fill(img, 0, y, 130, 26, n % 2 ? kFieldAlt : kField);
        // the swatch of layer n (layer 0 has none on the map)
        fill(img, 1, y + 1, 24, 24, rgb(200, 196, 184));
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < 24; ++i) {
                const QRgb c = get(iroiro, 24 * n + i, j);
                if ((c & 0xFFFFFFu) != 0xFFFFFFu)
                    put(img, 1 + i, y + 1 + j, c);
            }
        // the picture well: a light checker shows while the layer has no picture
        for (int j = 1; j < 25; ++j)
            for (int i = 26; i < 50; ++i)
                put(img, i, y + j, ((i / 4 + j / 4) % 2) ? rgb(226, 224, 216) : rgb(210, 208, 200));
        // the label: "階層" and the number
        text(img, 52, y + 12, QStringLiteral("階層"), kLabel, 10);
        text(img, 60, y + 24, QString::number(n), rgb(40, 36, 30), 12, true);
        // the setting field
        fill(img, 78, y + 3, 50, 21, rgb(252, 250, 240));
        frame(img, 78, y + 3, 50, 21, rgb(186, 180, 164));
        hline(img, 0, 129, y + 25, kLine);
        vline(img, 25, y, y + 25, kLine);
        vline(img, 50, y, y + 25, kLine);
    }
    frame(img, 0, 0, 130, 260, kLine);
    removeWhite(img);
    return img;
}

// The encounter groups of the layer panel, drawn at canvas (610, 50): five
// boxes of 75 pixels. In each: the group number at x 4 on the baseline 70,
// and five monster lines on the baselines 13, 28, 43, 58 and 73 with the
// number at x 27, the name at x 56 and the member text at x 161. The fifth
// line is the boss.
QImage makeTmonS()
{
    QImage img = canvas(265, 375, kPanel);
    for (int g = 0; g < 5; ++g) {
        const int y0 = 75 * g;
        // the group number column
        fill(img, 0, y0, 25, 75, rgb(218, 212, 194));
        textCentred(img, 12, y0 + 16, QStringLiteral("群"), kLabel, 12);
        tinyText(img, 3, y0 + 22, QStringLiteral("G") + QString::number(g + 1), kLabel);
        fill(img, 2, y0 + 58, 21, 15, kField);
        frame(img, 2, y0 + 58, 21, 15, rgb(186, 180, 164));
        for (int j = 0; j < 5; ++j) {
            const int y = y0 + 15 * j;
            const bool boss = j == 4;
            fill(img, 25, y, 30, 15, boss ? rgb(236, 210, 200) : rgb(226, 222, 206));
            fill(img, 55, y, 105, 15, boss ? rgb(248, 232, 224) : (j % 2 ? kFieldAlt : kField));
            fill(img, 160, y, 105, 15, boss ? rgb(248, 236, 230) : (j % 2 ? kField : kFieldAlt));
            tinyText(img, 50, y + 5, boss ? QStringLiteral("B") : QString::number(j + 1),
                     boss ? rgb(170, 40, 40) : kLabel);
            hline(img, 25, 264, y + 14, rgb(214, 208, 192));
        }
        vline(img, 24, y0, y0 + 74, kLine);
        vline(img, 55, y0, y0 + 74, rgb(200, 194, 178));
        vline(img, 160, y0, y0 + 74, kLine);
        frame(img, 0, y0, 265, 75, kLine);
    }
    removeWhite(img);
    return img;
}

// The sixteen event page flags of the map events page, drawn at canvas
// (670, 385): cells of 20 x 30 in two rows of eight from (0, 0), pages 0..15,
// and the all-flags cell of 20 x 60 at (180, 0). The program writes "♪" at
// the bottom left of a set flag's cell; the page number sits at the top.
QImage makeIpg()
{
    QImage img = canvas(200, 60, kPanel);
    for (int p = 0; p < 16; ++p) {
        const int x = 20 * (p % 8), y = 30 * (p / 8);
        fill(img, x, y, 20, 30, (p % 2) ? rgb(244, 240, 226) : kField);
        fill(img, x + 1, y + 1, 18, 7, rgb(216, 226, 236));
        tinyText(img, x + 10 - tinyWidth(QString::number(p)) / 2, y + 2, QString::number(p), rgb(40, 60, 100));
        frame(img, x, y, 20, 30, kLine);
    }
    smallButton(img, 180, 0, 20, 60, rgb(236, 214, 170));
    textCentred(img, 190, 26, QStringLiteral("全"), rgb(80, 50, 20), 12);
    tinyText(img, 185, 34, QStringLiteral("ALL"), rgb(80, 50, 20));
    removeWhite(img);
    return img;
}

// The item card background (220 x 230): the program writes the name at
// (25, 11), the price at (50, 26), the upgrade or sound at (110, 26), the
// rank row at (60, 50) and the value at (120, 50) or (170, 50), the ability
// icons at (20, 60 + 30(j - 1)) with their texts at (60, 50 + 30j), and the
// comment below (count at (80, 195), lines at (5, 210) and (5, 225)).
QImage makeGFitemA()
{
    QImage img = canvas(220, 230, rgb(238, 228, 200));
    const QRgb edge = rgb(140, 110, 60), paper = rgb(252, 248, 232), label = rgb(120, 90, 50);
    frame(img, 0, 0, 220, 230, edge);
    frame(img, 1, 1, 218, 228, rgb(250, 240, 214));
    // name line
    fill(img, 22, 1, 196, 13, paper);
    text(img, 3, 12, QStringLiteral("名前"), label, 10);
    hline(img, 1, 218, 14, edge);
    // price line
    fill(img, 40, 16, 58, 12, paper);
    text(img, 3, 27, QStringLiteral("価格"), label, 10);
    fill(img, 104, 16, 113, 12, rgb(246, 238, 214));
    hline(img, 1, 218, 29, edge);
    // rank row and the four ability rows, 30 pixels each from y 30
    for (int j = 0; j < 5; ++j) {
        const int y = 30 + 30 * j;
        fill(img, 50, y + 1, 169, 28, j % 2 ? rgb(248, 242, 224) : paper);
        if (j == 0) {
            // "基本" stacked in the narrow column left of the rank row
            fill(img, 20, y + 1, 30, 28, rgb(238, 228, 200));
            text(img, 4, y + 13, QStringLiteral("基"), label, 10);
            text(img, 4, y + 25, QStringLiteral("本"), label, 10);
        } else {
            fill(img, 2, y + 1, 17, 28, rgb(228, 214, 180));
            textCentred(img, 10, y + 20, QString::number(j), label, 12, true);
            fill(img, 20, y, 30, 30, rgb(214, 200, 166));
            frame(img, 20, y, 30, 30, rgb(170, 150, 110));
        }
        hline(img, 1, 218, y + 29, rgb(200, 180, 140));
    }
    vline(img, 19, 30, 179, rgb(200, 180, 140));
    vline(img, 49, 30, 179, rgb(200, 180, 140));
    // the comment box
    hline(img, 1, 218, 180, edge);
    text(img, 5, 194, QStringLiteral("コメント"), label, 10);
    fill(img, 3, 198, 214, 30, paper);
    frame(img, 3, 198, 214, 30, rgb(200, 180, 140));
    hline(img, 5, 214, 212, rgb(236, 226, 204));
    removeWhite(img);
    return img;
}

} // namespace art
