// The movie editor's sheets:
//
// GFmovd (240 x 240), 24-pixel cells (column, row):
//   row 0       the command type icons 0..9, each a picture of its own on a
//               tile of its own colour (empty, a clapperboard for the scene,
//               the cast, a person moving, a gear for the settings, a
//               speaker with a bubble for the talk, ground tiles and a
//               pencil, a barrel and a pencil, the message window, plus and
//               minus for the delete/insert tool), opaque: the type row and
//               the step strip
//   row 1       cells 0..2: the three move flags (see-through)
//   (0, 4)      change mark: an amber frame with a pencil in its corner, the
//               changed cell showing through; (2, 4) object-removal mark
//               (see-through)
//   (0, 5)      several-actors mark (see-through)
//   (218, 133) and (229, 133), 11 x 11: the two marks of the job table of
//               the item catalogue: ◎ (rank reaches the job's threshold)
//               and ○ (suits the job)
//   (0, 6), (1, 6)  the previous-step and next-step buttons (opaque)
//   rows 7..9   the actor number tags 0..29 (see-through)
// GFmovE (240 x 120): the movie palette icons, 30 x 30, icon n at
//   (30 (n mod 8), 30 (n div 8)); insert and delete show the plus and the
//   minus of the delete/insert tool.
// GFmvc (240 x 120): the actor move icons, move code c at
//   (24 ((c - 1) mod 9), 24 ((c - 1) div 9)); move codes 11..14 (down, up,
//   left, right) are plain arrows because they double as the four
//   view-scroll icons at (24 v, 24); the "face left" icon's middle, the
//   12 x 12 piece at (174, 6), is the search marker of the event list: a
//   triangle pointing left at the found line.

#include "common.h"
#include "glyphs.h"
#include "sheet_painters.h"

#include <cmath>

namespace art {

namespace {

// ---------------------------------------------------------------- GFmovd

// A yellow pencil lying from its tip at (x, y) up to the right, len pixels.
void pencil(QImage& c, int x, int y, int len)
{
    for (int k = 0; k < len; ++k) {
        const int px = x + k, py = y - k;
        const QRgb body = k < 2 ? rgb(60, 50, 40) : k < 4 ? rgb(236, 200, 150) : k < len - 2 ? rgb(250, 196, 40) : rgb(236, 120, 140);
        put(c, px, py, body);
        put(c, px + 1, py, k < len - 2 && k >= 4 ? rgb(200, 140, 20) : body);
        put(c, px, py - 1, k >= 2 ? shade(body, 0.3) : body);
    }
}

// The game's message window, w pixels wide and 13 high, with three lines of
// text in it.
void messageWindow(QImage& c, int x, int y, int w)
{
    fill(c, x, y, w, 13, rgb(40, 50, 110));
    frame(c, x, y, w, 13, rgb(250, 250, 244));
    for (int k = 0; k < 3; ++k)
        hline(c, x + 3, k == 2 ? x + w / 2 + 1 : x + w - 4, y + 3 + 3 * k, rgb(250, 250, 244));
}

// A small person facing the viewer: head and shoulders in colour `shirt`.
void bust(QImage& c, int x, int y, QRgb shirt)
{
    disc(c, x + 3.5, y + 2.5, 2.6, rgb(244, 206, 170));
    fill(c, x + 1, y + 1, 6, 2, rgb(90, 60, 40)); // hair
    fill(c, x, y + 6, 8, 4, shirt);
    fill(c, x + 1, y + 5, 6, 1, shirt);
}

// The icons of the ten command types: one picture each that tells the type
// at a glance on the step strip and the type row, on a tile of its own colour.
void typeIcon(QImage& img, int x0, int y0, int type)
{
    static const QRgb faces[10] = {rgb(214, 212, 206), rgb(206, 226, 246), rgb(246, 214, 196), rgb(206, 236, 226),
                                   rgb(232, 226, 196), rgb(250, 236, 196), rgb(206, 232, 196), rgb(236, 218, 196),
                                   rgb(214, 214, 240), rgb(240, 220, 226)};
    const QRgb face = faces[type];
    QImage c = canvas(24, 24, face);
    frame(c, 0, 0, 24, 24, shade(face, -0.45));
    hline(c, 1, 22, 1, shade(face, 0.55));
    vline(c, 1, 1, 22, shade(face, 0.55));
    hline(c, 1, 22, 22, shade(face, -0.2));
    vline(c, 22, 1, 22, shade(face, -0.2));
    switch (type) {
    case 0: // an empty step: a faint dashed square
        for (int k = 6; k < 18; k += 2) {
            put(c, k, 6, shade(face, -0.3));
            put(c, k, 17, shade(face, -0.3));
            put(c, 6, k, shade(face, -0.3));
            put(c, 17, k, shade(face, -0.3));
        }
        break;
    case 1: { // the scene: a clapperboard
        fill(c, 4, 10, 16, 10, rgb(50, 54, 64));
        hline(c, 5, 18, 13, rgb(120, 124, 134));
        hline(c, 5, 18, 16, rgb(120, 124, 134));
        for (int y = 5; y <= 8; ++y) // the striped clapper on top
            for (int x = 4; x <= 19; ++x)
                put(c, x, y, ((x + y) / 3) % 2 ? rgb(250, 250, 244) : rgb(40, 40, 48));
        frame(c, 4, 5, 16, 4, rgb(40, 40, 48));
        break;
    }
    case 2: // the cast
        glyph(c, 4, 4, Glyph::Actors);
        break;
    case 3: // moves: a person and where it goes
        glyph(c, 4, 4, Glyph::Moves);
        break;
    case 4: // settings
        glyph(c, 4, 4, Glyph::Gear2);
        break;
    case 5: // a talk: a speaker and a speech bubble
        roundRect(c, 8, 3, 13, 10, rgb(250, 250, 244));
        frame(c, 8, 3, 13, 10, rgb(70, 70, 80));
        put(c, 8, 3, face), put(c, 20, 3, face), put(c, 8, 12, face), put(c, 20, 12, face);
        polygon(c, {QPoint(10, 12), QPoint(13, 12), QPoint(9, 16)}, rgb(250, 250, 244));
        line(c, 9, 16, 10, 13, rgb(70, 70, 80));
        for (int k = 0; k < 3; ++k)
            fill(c, 11 + 3 * k, 7, 2, 2, rgb(70, 70, 80));
        bust(c, 2, 12, rgb(200, 70, 60));
        break;
    case 6: { // terrain changes: four tiles of ground and a pencil
        const QRgb tiles[4] = {rgb(96, 176, 72), rgb(222, 200, 130), rgb(70, 130, 220), rgb(120, 110, 100)};
        for (int t = 0; t < 4; ++t)
            fill(c, 3 + 7 * (t % 2), 4 + 7 * (t / 2), 7, 7, tiles[t]);
        frame(c, 3, 4, 14, 14, rgb(60, 70, 50));
        pencil(c, 12, 20, 10);
        break;
    }
    case 7: // object changes: a barrel and a pencil
        glyph(c, 1, 3, Glyph::Barrel);
        pencil(c, 12, 20, 10);
        break;
    case 8: // a message: the game's message window with lines of text
        messageWindow(c, 2, 6, 20);
        break;
    case 9: // the delete/insert tool: a green plus and a red minus
        fill(c, 4, 10, 8, 3, rgb(40, 160, 70));
        fill(c, 6, 8, 3, 8, rgb(40, 160, 70)); // plus, centred on (7, 11)
        fill(c, 14, 10, 7, 3, rgb(210, 50, 50));
        vline(c, 12, 5, 18, shade(face, -0.35));
        break;
    }
    blit(img, x0, y0, c);
}

void flagIcon(QImage& img, int x0, int y0, int k)
{
    static const QRgb colours[3] = {rgb(220, 50, 50), rgb(50, 90, 220), rgb(50, 170, 70)};
    QImage c = canvas(24, 24);
    vline(c, 6, 3, 21, rgb(90, 70, 50));
    vline(c, 7, 3, 21, rgb(120, 96, 70));
    polygon(c, {QPoint(8, 4), QPoint(19, 8), QPoint(8, 13)}, colours[k]);
    tinyText(c, 10, 6, QString::number(k + 1), rgb(250, 250, 240));
    fill(c, 4, 20, 6, 2, rgb(110, 110, 110));
    outlineShapes(c, 0.6);
    blit(img, x0, y0, c);
}

void stepButton(QImage& img, int x0, int y0, bool next)
{
    const QRgb face = rgb(214, 220, 232);
    fill(img, x0, y0, 24, 24, rgb(110, 116, 130));
    fill(img, x0 + 1, y0 + 1, 22, 22, face);
    hline(img, x0 + 1, x0 + 22, y0 + 1, rgb(250, 250, 244));
    vline(img, x0 + 1, y0 + 1, y0 + 22, rgb(250, 250, 244));
    for (int k = 0; k < 7; ++k) {
        const int x = next ? x0 + 9 + k : x0 + 15 - k;
        vline(img, x, y0 + 5 + k, y0 + 18 - k, rgb(40, 60, 110));
    }
}

void numberTag(QImage& img, int x0, int y0, int a)
{
    const QString s = QString::number(a);
    const int w = tinyWidth(s) + 4;
    fill(img, x0, y0, w, 7, rgb(30, 30, 70));
    tinyText(img, x0 + 2, y0 + 1, s, rgb(255, 230, 90));
}

// ---------------------------------------------------------------- GFmvc

// Directions: 0 down, 1 up, 2 left, 3 right, 4 down-left, 5 up-left,
// 6 up-right, 7 down-right.
void dirVector(int d, int& dx, int& dy)
{
    static const int v[8][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    dx = v[d][0];
    dy = v[d][1];
}

// A thick arrow across the 24-pixel cell towards direction d.
void arrow(QImage& c, int d, QRgb col, double len = 8)
{
    int dx, dy;
    dirVector(d, dx, dy);
    const double n = std::sqrt(double(dx * dx + dy * dy));
    const double ux = dx / n, uy = dy / n;
    const double cx = 11.5, cy = 11.5;
    const double tx = cx + ux * len, ty = cy + uy * len;
    for (double t = -len; t <= len - 3; t += 0.5) {
        const double px = cx + ux * t, py = cy + uy * t;
        disc(c, px, py, 1.3, col);
    }
    // the head: a triangle at the tip
    const double bx = tx - ux * 5, by = ty - uy * 5;
    polygon(c, {QPoint(int(std::lround(tx)), int(std::lround(ty))),
                QPoint(int(std::lround(bx - uy * 5)), int(std::lround(by + ux * 5))),
                QPoint(int(std::lround(bx + uy * 5)), int(std::lround(by - ux * 5)))},
            col);
}

// A small badge in the top-left corner of a move icon.
void badge(QImage& c, int kind)
{
    switch (kind) {
    case 1: // rotate left
    case 2: { // rotate right
        const QRgb col = kind == 1 ? rgb(40, 160, 70) : rgb(230, 130, 30);
        for (int k = 0; k < 14; ++k) {
            const double a = (kind == 1 ? 1 : -1) * k * 0.38 + 1.0;
            put(c, 5 + int(std::lround(std::cos(a) * 3.5)), 5 + int(std::lround(std::sin(a) * 3.5)), col);
        }
        put(c, kind == 1 ? 2 : 8, 1, col);
        put(c, kind == 1 ? 3 : 7, 1, col);
        break;
    }
    case 3: // blink
        for (int k = 0; k < 3; ++k) {
            put(c, 4, 1 + k * 3, rgb(170, 70, 220));
            put(c, 1 + k * 3, 4, rgb(170, 70, 220));
        }
        put(c, 4, 4, rgb(250, 230, 120));
        break;
    }
}

void moveIcon(QImage& img, int x0, int y0, int action)
{
    QImage c = canvas(24, 24);
    if (action == 0) { // shake
        for (int k = 0; k < 4; ++k) {
            line(c, 3 + k * 5, 6, 5 + k * 5, 17, rgb(110, 110, 120));
            line(c, 4 + k * 5, 6, 6 + k * 5, 17, rgb(110, 110, 120));
        }
    } else if (action <= 4) { // move while keeping the facing
        arrow(c, action - 1, rgb(30, 150, 160));
        fill(c, 9, 9, 6, 6, rgb(30, 150, 160));
        fill(c, 10, 10, 4, 4, rgb(250, 250, 240));
    } else if (action <= 8) { // turn to face a direction: a solid triangle
        const int d = action - 5;
        // 10 pixels across, 5 deep, centred on the cell's middle (11.5), so
        // that with its outline it stays inside the 12 x 12 middle square
        for (int k = 0; k < 5; ++k) {
            const int half = 5 - k;
            for (int t = -half; t < half; ++t) {
                int x = 0, y = 0;
                switch (d) {
                case 0: x = 12 + t; y = 9 + k; break;   // down
                case 1: x = 12 + t; y = 14 - k; break;  // up
                case 2: x = 14 - k; y = 12 + t; break;  // left
                case 3: x = 9 + k; y = 12 + t; break;   // right
                }
                put(c, x, y, rgb(220, 40, 50));
            }
        }
    } else if (action == 9) { // jump
        for (int k = 0; k < 16; ++k) {
            const double a = 3.14159265 * k / 15;
            disc(c, 12 - std::cos(a) * 8, 17 - std::sin(a) * 11, 1.1, rgb(110, 110, 200));
        }
        polygon(c, {QPoint(20, 17), QPoint(17, 13), QPoint(23, 13)}, rgb(110, 110, 200));
    } else if (action <= 17) { // move
        arrow(c, action - 10, rgb(40, 90, 210));
    } else {
        const int group = (action - 18) / 9, inGroup = (action - 18) % 9; // 0 rotate left, 1 rotate right, 2 blink
        static const QRgb cols[3] = {rgb(40, 160, 70), rgb(230, 130, 30), rgb(170, 70, 220)};
        if (inGroup == 0) {
            if (group < 2) {
                for (int k = 0; k < 40; ++k) {
                    const double a = (group == 0 ? 1 : -1) * k * 0.14;
                    disc(c, 12 + std::cos(a) * 7, 12 + std::sin(a) * 7, 1.1, cols[group]);
                }
                const int ax = 19, ay = group == 0 ? 12 : 12;
                polygon(c, {QPoint(ax - 3, ay), QPoint(ax + 3, ay), QPoint(ax, ay + (group == 0 ? -4 : 4))}, cols[group]);
            } else {
                for (int k = 0; k < 8; ++k) {
                    const double a = k * 3.14159265 / 4;
                    line(c, 12, 12, 12 + int(std::lround(std::cos(a) * (k % 2 ? 5 : 9))),
                         12 + int(std::lround(std::sin(a) * (k % 2 ? 5 : 9))), cols[2]);
                }
                disc(c, 12, 12, 2, rgb(250, 230, 120));
            }
        } else {
            arrow(c, inGroup - 1, cols[group], 7);
            badge(c, group + 1);
        }
    }
    outlineShapes(c, 0.55);
    blit(img, x0, y0, c);
}

// ---------------------------------------------------------------- GFmovE

struct MovieIcon {
    Glyph glyph;
    const char* label;
    QRgb face;
};

void movieIcon(QImage& img, int x0, int y0, const MovieIcon& m)
{
    fill(img, x0, y0, 30, 30, shade(m.face, -0.4));
    roundRect(img, x0 + 1, y0 + 1, 28, 28, m.face);
    hline(img, x0 + 2, x0 + 27, y0 + 1, shade(m.face, 0.5));
    vline(img, x0 + 1, y0 + 2, y0 + 27, shade(m.face, 0.5));
    glyph(img, x0 + 7, y0 + 2, m.glyph);
    textCentred(img, x0 + 15, y0 + 28, QString::fromUtf8(m.label), rgb(30, 28, 40), 10);
}

} // namespace

QImage makeGFmovd()
{
    QImage img = canvas(240, 240);
    for (int t = 0; t < 10; ++t)
        typeIcon(img, 24 * t, 0, t);
    for (int k = 0; k < 3; ++k)
        flagIcon(img, 24 * k, 24, k);
    // (0, 4): a changed stage cell: an amber frame and a pencil in the
    // corner, so the new terrain or object shows through the middle
    {
        QImage c = canvas(24, 24);
        frame(c, 0, 0, 24, 24, rgb(200, 120, 10));
        frame(c, 1, 1, 22, 22, rgb(250, 210, 60));
        fill(c, 2, 2, 9, 9, rgb(250, 230, 120));
        frame(c, 2, 2, 9, 9, rgb(200, 120, 10));
        pencil(c, 3, 10, 7);
        blit(img, 0, 96, c);
    }
    // (2, 4): an object removed: a red cross in a red frame
    {
        QImage c = canvas(24, 24);
        frame(c, 0, 0, 24, 24, rgb(220, 40, 40));
        for (int k = 0; k < 3; ++k) {
            line(c, 4 + k, 4, 19 + k - 2, 19, rgb(220, 40, 40));
            line(c, 19 - k, 4, 4 - k + 2, 19, rgb(220, 40, 40));
        }
        blit(img, 48, 96, c);
    }
    // (0, 5): several actors on one cell
    {
        QImage c = canvas(24, 24);
        for (int k = 0; k < 3; ++k) {
            const int x = 3 + k * 6, y = 6 + (k % 2) * 4;
            disc(c, x + 3, y + 2, 2.5, rgb(240, 200, 160));
            fill(c, x + 1, y + 5, 5, 7, k == 0 ? rgb(200, 60, 60) : k == 1 ? rgb(60, 90, 200) : rgb(60, 160, 70));
        }
        outlineShapes(c, 0.6);
        fill(c, 14, 15, 10, 9, rgb(250, 250, 240));
        frame(c, 14, 15, 10, 9, rgb(40, 40, 60));
        tinyText(c, 15, 17, QStringLiteral("+2"), rgb(200, 40, 40));
        blit(img, 0, 120, c);
    }
    // the two marks of the job compatibility table, on the panel's grey
    fill(img, 218, 133, 22, 11, kBoxGrey);
    ellipseRing(img, 223, 138, 5, 5, rgb(200, 40, 40));  // ◎ at (218, 133)
    ellipseRing(img, 223, 138, 2.5, 2.5, rgb(200, 40, 40));
    ellipseRing(img, 234, 138, 5, 5, rgb(40, 90, 200));  // ○ at (229, 133)
    stepButton(img, 0, 144, false);
    stepButton(img, 24, 144, true);
    for (int a = 0; a < 30; ++a)
        numberTag(img, 24 * (a % 10), 168 + 24 * (a / 10), a);
    return img;
}

QImage makeGFmovE()
{
    QImage img = canvas(240, 120, rgb(200, 198, 192));
    for (int n = 0; n < 32; ++n) {
        const int x0 = 30 * (n % 8), y0 = 30 * (n / 8);
        fill(img, x0, y0, 30, 30, rgb(200, 198, 192));
        frame(img, x0, y0, 30, 30, rgb(170, 168, 162));
    }
    const QRgb scene = rgb(196, 226, 190), set = rgb(236, 226, 176), tool = rgb(246, 210, 200), other = rgb(206, 216, 236);
    struct Entry {
        int n;
        MovieIcon icon;
    };
    const Entry entries[] = {
        {0, {Glyph::Map, "MAP0", scene}},   {1, {Glyph::Map, "MAP1", scene}},     {2, {Glyph::Map, "MAP2", scene}},
        {3, {Glyph::Map, "MAP3", scene}},   {4, {Glyph::Map, "MAP4", scene}},     {5, {Glyph::Palette, "色", scene}},
        {7, {Glyph::Square, "白", scene}},  {14, {Glyph::Minus, "削除", tool}},   {15, {Glyph::Talk, "会話", other}},
        {16, {Glyph::Compass, "視点", other}}, {17, {Glyph::Flag, "旗", other}}, {18, {Glyph::Hourglass, "待ち", set}},
        {19, {Glyph::Note, "音楽", set}},   {20, {Glyph::Speaker, "効果", set}}, {21, {Glyph::Plus, "挿入", tool}},
        {22, {Glyph::DarkCircle, "暗転", set}}, {23, {Glyph::Shake, "揺れ", set}}, {24, {Glyph::Layers, "階層", set}},
        {25, {Glyph::Message, "文章", other}}, {26, {Glyph::Note2, "音楽2", set}}, {27, {Glyph::Sun, "天候", set}},
    };
    for (const Entry& e : entries)
        movieIcon(img, 30 * (e.n % 8), 30 * (e.n / 8), e.icon);
    // the message shows the game's message window, unlike the talk's bubble
    {
        const int x0 = 30 * (25 % 8), y0 = 30 * (25 / 8);
        fill(img, x0 + 6, y0 + 2, 18, 16, other);
        messageWindow(img, x0 + 6, y0 + 4, 18);
    }
    // icon 31 stands in the scene row at cell 6, which takes no click
    {
        const int x0 = 30 * 7, y0 = 90;
        fill(img, x0, y0, 30, 30, rgb(214, 212, 206));
        frame(img, x0, y0, 30, 30, rgb(186, 184, 178));
        textCentred(img, x0 + 15, y0 + 19, QStringLiteral("−"), rgb(170, 168, 162), 12);
    }
    removeWhite(img);
    return img;
}

QImage makeGFmvc()
{
    QImage img = canvas(240, 120);
    for (int code = 1; code <= 45; ++code)
        moveIcon(img, 24 * ((code - 1) % 9), 24 * ((code - 1) / 9), code - 1);
    return img;
}

} // namespace art
