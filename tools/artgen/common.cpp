/*
 * Provides the deterministic pixel toolkit the art generator's sheets are built from: colour
 * arithmetic on QRgb values, a seeded generator and an order-independent integer hash, clipped
 * pixel primitives, and two text paths (a system font drawn through QPainter and a built-in 3 by 5
 * pixel font). Nearly every drawing routine goes through put(), which clips to the image and
 * forces full alpha, and reads go through get(), which returns kClear white outside the image.
 * Both touch the pixel buffer directly as 32-bit QRgb words, so images are expected in a four-byte
 * format like the one canvas() creates.
 */
#include "common.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <map>

namespace art {

// ---------------------------------------------------------------- colours

namespace {

// Rounds to the nearest integer, halves away from zero, before clamping, so 127.5 becomes 128 and
// -3 becomes 0.
int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

} // namespace

// Out-of-range channels are clamped rather than wrapped: rgb(300, -5, 10) gives (255, 0, 10) at
// full alpha.
QRgb rgb(int r, int g, int b) { return qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)); }

QRgb mix(QRgb a, QRgb b, double t)
{
    // Interpolates each channel linearly; a t outside 0..1 extrapolates and is then clamped.
    // Example: black and white at t = 0.5 give 127.5, rounded to 128 per channel. Input alpha is
    // ignored and the result is opaque.
    return qRgb(clamp255(qRed(a) + (qRed(b) - qRed(a)) * t), clamp255(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                clamp255(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QRgb shade(QRgb c, double amount)
{
    // Positive amounts mix toward a slightly warm white and negative ones toward a slightly blue
    // black; 0.55 moves 55 percent of the way to (255, 255, 250).
    if (amount >= 0)
        return mix(c, qRgb(255, 255, 250), amount);
    return mix(c, qRgb(0, 0, 8), -amount);
}

// Unlike shade(), this multiplies, so black stays black for any f; each channel is rounded and
// clamped, so 200 * 1.5 becomes 255.
QRgb scale(QRgb c, double f) { return qRgb(clamp255(qRed(c) * f), clamp255(qGreen(c) * f), clamp255(qBlue(c) * f)); }

QRgb hsv(double h, double s, double v)
{
    // fmod keeps the sign of h, so negative hues need the extra 360: -30 becomes 330.
    h = std::fmod(h, 360.0);
    if (h < 0)
        h += 360.0;
    // c is the chroma, x the second-largest component within the current 60-degree sector, and m
    // the amount added to every channel to reach value v.
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
    const double m = v - c;
    double r = 0, g = 0, b = 0;
    // Worked example h = 200, s = 1, v = 1: c = 1, h/60 = 3.33 and fmod 2 gives 1.33, so x = 0.67
    // and m = 0; the 180..240 branch sets g = 0.67 and b = 1, giving (0, 170, 255).
    if (h < 60) { r = c; g = x; }
    else if (h < 120) { r = x; g = c; }
    else if (h < 180) { g = c; b = x; }
    else if (h < 240) { g = x; b = c; }
    else if (h < 300) { r = x; b = c; }
    else { r = c; b = x; }
    return qRgb(clamp255((r + m) * 255), clamp255((g + m) * 255), clamp255((b + m) * 255));
}

// Compares only the RGB bits, so white with any alpha is replaced; every other colour comes back
// with alpha forced to 255.
QRgb notWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu ? kPaper : (c | 0xFF000000u); }

// ---------------------------------------------------------------- random

Rng::Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}

// Each call advances state_ by a fixed odd step and scrambles a copy with two xor-shift-multiply
// rounds, so the state itself is a plain counter.
uint32_t Rng::next()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Keeps bits 16 to 47 of the scrambled word.
    return uint32_t((z ^ (z >> 31)) >> 16);
}

int Rng::range(int lo, int hi)
{
    // An empty or reversed range returns lo without calling next(), so the sequence does not
    // advance.
    if (hi <= lo)
        return lo;
    // Reduces by modulo: range(1, 6) gives 1 + next() % 6.
    return lo + int(next() % uint32_t(hi - lo + 1));
}

// Divides the low 24 bits by 2^24, so results lie in [0, 1) in steps of 1/16777216 and 1.0 never
// occurs.
double Rng::real() { return (next() & 0xFFFFFF) / double(0x1000000); }

// Because real() stays below 1, p of 1 or more is always true and p of 0 or less always false.
bool Rng::chance(double p) { return real() < p; }

uint32_t hash(int a, int b, int c, int d)
{
    // Folds the four values in turn with xor, multiply and xor-shift, then multiplies once more
    // and folds the high half into the low. Omitted arguments default to 0, so hash(a) equals
    // hash(a, 0, 0, 0).
    uint64_t h = 0xCBF29CE484222325ull;
    for (int v : {a, b, c, d}) {
        // Casting to uint32_t first makes a negative input contribute its 32-bit pattern instead
        // of a sign-extended 64-bit one.
        h ^= uint64_t(uint32_t(v));
        h *= 0x100000001B3ull;
        h ^= h >> 29;
    }
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return uint32_t(h);
}

double hash01(int a, int b, int c, int d) { return (hash(a, b, c, d) & 0xFFFFFF) / double(0x1000000); }

// ---------------------------------------------------------------- drawing

void put(QImage& img, int x, int y, QRgb c)
{
    // This clipping is what lets the other routines draw past the edges.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return;
    // Writes the raw 32-bit word of the scanline, so the image must store four bytes per pixel;
    // the alpha byte is always set.
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c | 0xFF000000u;
}

QRgb get(const QImage& img, int x, int y)
{
    // Pixels outside the image read as kClear, the see-through white.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return kClear;
    return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] | 0xFF000000u;
}

void fill(QImage& img, int x, int y, int w, int h, QRgb c)
{
    // A zero or negative width or height draws nothing.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            put(img, i, j, c);
}

void frame(QImage& img, int x, int y, int w, int h, QRgb c)
{
    // A width or height of 1 makes opposite edges coincide, which simply redraws the same pixels.
    if (w <= 0 || h <= 0)
        return;
    hline(img, x, x + w - 1, y, c);
    hline(img, x, x + w - 1, y + h - 1, c);
    vline(img, x, y, y + h - 1, c);
    vline(img, x + w - 1, y, y + h - 1, c);
}

void hline(QImage& img, int x0, int x1, int y, QRgb c)
{
    // Endpoints may come in either order; both are drawn.
    if (x1 < x0)
        std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x)
        put(img, x, y, c);
}

void vline(QImage& img, int x, int y0, int y1, QRgb c)
{
    if (y1 < y0)
        std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        put(img, x, y, c);
}

// Integer Bresenham with one combined error term; both endpoints are drawn. Example (0,0) to
// (3,1): dx = 3, dy = -1, err = 2, and the steps give (0,0), (1,0), (2,1), (3,1).
void line(QImage& img, int x0, int y0, int x1, int y1, QRgb c)
{
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        put(img, x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Doubling err avoids fractions; x and y are tested separately so both may step at once,
        // giving a diagonal move.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void disc(QImage& img, double cx, double cy, double r, QRgb c) { ellipse(img, cx, cy, r, r, c); }

void ellipse(QImage& img, double cx, double cy, double rx, double ry, QRgb c)
{
    // Zero or negative radii draw nothing, which also keeps the divisions below away from zero.
    if (rx <= 0 || ry <= 0)
        return;
    // Scans the bounding box widened to whole pixels and keeps pixels whose centres fall inside
    // the normalised unit circle.
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            // The tolerance keeps pixels lying exactly on the edge, such as (cx + r, cy) for an
            // integer centre, despite rounding in the division.
            if (dx * dx + dy * dy <= 1.0 + 1e-9)
                put(img, x, y, c);
        }
}

void ellipseRing(QImage& img, double cx, double cy, double rx, double ry, QRgb c)
{
    // A pixel belongs to the ring when it is inside the ellipse and one of
    // its four neighbours is outside.
    auto inside = [&](int x, int y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0 + 1e-9;
    };
    for (int y = int(std::floor(cy - ry)) - 1; y <= int(std::ceil(cy + ry)) + 1; ++y)
        for (int x = int(std::floor(cx - rx)) - 1; x <= int(std::ceil(cx + rx)) + 1; ++x)
            if (inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
                put(img, x, y, c);
}

void polygon(QImage& img, const std::vector<QPoint>& pts, QRgb c)
{
    // The painter draws straight into img and is finished when it leaves scope at the end of the
    // function.
    QPainter p(&img);
    // Pen and brush share the colour and antialiasing is off, so edge pixels get the fill colour
    // and no blended shades appear.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor::fromRgb(c));
    p.setBrush(QColor::fromRgb(c));
    QPolygon poly;
    for (const QPoint& q : pts)
        poly << q;
    p.drawPolygon(poly);
}

void roundRect(QImage& img, int x, int y, int w, int h, QRgb c)
{
    // A full-height centre block w - 2 wide plus the two edge columns shortened by one pixel at
    // each end leave the four corners untouched. Example w = 16, h = 11: columns x+1..x+14 on
    // every row, columns x and x+15 on rows y+1..y+9.
    fill(img, x + 1, y, w - 2, h, c);
    fill(img, x, y + 1, 1, h - 2, c);
    fill(img, x + w - 1, y + 1, 1, h - 2, c);
}

void bevel(QImage& img, int x, int y, int w, int h, QRgb face, bool raised)
{
    // The bottom and right edges are drawn last, so they win at the bottom-left and top-right
    // corner pixels.
    fill(img, x, y, w, h, face);
    // Light is 55 percent toward white and dark 35 percent toward black; raised false swaps them
    // for a sunken look.
    const QRgb light = shade(face, 0.55), dark = shade(face, -0.35);
    hline(img, x, x + w - 1, y, raised ? light : dark);
    vline(img, x, y, y + h - 1, raised ? light : dark);
    hline(img, x, x + w - 1, y + h - 1, raised ? dark : light);
    vline(img, x + w - 1, y, y + h - 1, raised ? dark : light);
}

void blit(QImage& dst, int x, int y, const QImage& src, bool skipWhite)
{
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            // Reading through get() makes every copied pixel opaque; the white test looks at RGB
            // only, matching kClear.
            const QRgb c = get(src, i, j);
            if (skipWhite && (c & 0xFFFFFFu) == 0xFFFFFFu)
                continue;
            put(dst, x + i, y + j, c);
        }
}

QImage mirrored(const QImage& src) { return src.mirrored(true, false); }

void removeWhite(QImage& img)
{
    // Pure white becomes kPaper, so white areas of an opaque sheet stop reading as see-through.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((get(img, x, y) & 0xFFFFFFu) == 0xFFFFFFu)
                put(img, x, y, kPaper);
}

void outlineShapes(QImage& img, double darkness)
{
    // Reads from a snapshot so outline pixels added in this pass never count as coloured
    // neighbours; otherwise the outline would spread across the whole white area.
    const QImage src = img.copy();
    auto isClear = [&](int x, int y) { return (get(src, x, y) & 0xFFFFFFu) == 0xFFFFFFu; };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!isClear(x, y))
                continue;
            // Take the darkest coloured neighbour (four directions).
            QRgb best = 0;
            // The sentinel exceeds any real luminance, whose largest weighted value is 255 * 10 =
            // 2550.
            int bestLum = 1 << 30;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= img.width() || ny[k] >= img.height())
                    continue;
                if (isClear(nx[k], ny[k]))
                    continue;
                const QRgb n = get(src, nx[k], ny[k]);
                // Integer luminance with weights 3, 6 and 1; on a tie the first neighbour in the
                // order left, right, up, down is kept.
                const int lum = qRed(n) * 3 + qGreen(n) * 6 + qBlue(n);
                if (lum < bestLum) {
                    bestLum = lum;
                    best = n;
                }
            }
            // White pixels with no coloured neighbour stay white; the rest take the darkest
            // neighbour mixed toward a near-black by darkness, so 0.55 moves 55 percent of the
            // way.
            if (bestLum < (1 << 30))
                put(img, x, y, mix(best, qRgb(20, 14, 24), darkness));
        }
}

// ---------------------------------------------------------------- text

namespace {

QFont labelFont(int px, bool bold)
{
    // A pixel size, no smoothing and full hinting keep the glyphs hard-edged.
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

void text(QImage& img, int x, int y, const QString& s, QRgb c, int px, bool bold)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(labelFont(px, bold));
    p.setPen(QColor::fromRgb(c));
    // y is the baseline, so the letters rise above it.
    p.drawText(x, y, s);
}

int textWidth(const QString& s, int px, bool bold)
{
    QFontMetrics fm(labelFont(px, bold));
    // Uses the same font settings as text(), so the width matches what text() paints.
    return fm.horizontalAdvance(s);
}

void textCentred(QImage& img, int cx, int y, const QString& s, QRgb c, int px, bool bold)
{
    // Halves with integer division: a 25-pixel text at cx = 40 starts at x = 28.
    text(img, cx - textWidth(s, px, bold) / 2, y, s, c, px, bold);
}

namespace {

// 3 x 5 glyphs, one string of 15 characters a glyph, row by row.
const std::map<QChar, const char*>& tinyGlyphs()
{
    // Function-local static, built once on first use and shared by every tinyText() call.
    static const std::map<QChar, const char*> g = {
        {'0', "###" "#.#" "#.#" "#.#" "###"}, {'1', ".#." "##." ".#." ".#." "###"},
        {'2', "###" "..#" "###" "#.." "###"}, {'3', "###" "..#" ".##" "..#" "###"},
        {'4', "#.#" "#.#" "###" "..#" "..#"}, {'5', "###" "#.." "###" "..#" "###"},
        {'6', "###" "#.." "###" "#.#" "###"}, {'7', "###" "..#" ".#." ".#." ".#."},
        {'8', "###" "#.#" "###" "#.#" "###"}, {'9', "###" "#.#" "###" "..#" "###"},
        {'-', "..." "..." "###" "..." "..."}, {'+', "..." ".#." "###" ".#." "..."},
        {'/', "..#" "..#" ".#." "#.." "#.."}, {':', "..." ".#." "..." ".#." "..."},
        {'P', "##." "#.#" "##." "#.." "#.."}, {'L', "#.." "#.." "#.." "#.." "###"},
        {'X', "#.#" "#.#" ".#." "#.#" "#.#"}, {'Y', "#.#" "#.#" ".#." ".#." ".#."},
        {'S', "###" "#.." "###" "..#" "###"}, {'M', "#.#" "###" "###" "#.#" "#.#"},
        {'A', ".#." "#.#" "###" "#.#" "#.#"}, {'E', "###" "#.." "##." "#.." "###"},
        {'N', "##." "#.#" "#.#" "#.#" "#.#"}, {'T', "###" ".#." ".#." ".#." ".#."},
        {'V', "#.#" "#.#" "#.#" "#.#" ".#."}, {'O', "###" "#.#" "#.#" "#.#" "###"},
        {'B', "##." "#.#" "##." "#.#" "##."}, {'G', "###" "#.." "#.#" "#.#" "###"},
        {'J', "..#" "..#" "..#" "#.#" "###"}, {'C', "###" "#.." "#.." "#.." "###"},
        {'D', "##." "#.#" "#.#" "#.#" "##."}, {'H', "#.#" "#.#" "###" "#.#" "#.#"},
        {'I', "###" ".#." ".#." ".#." "###"}, {'R', "##." "#.#" "##." "#.#" "#.#"},
        {'U', "#.#" "#.#" "#.#" "#.#" "###"}, {'W', "#.#" "#.#" "###" "###" "#.#"},
        {'K', "#.#" "#.#" "##." "#.#" "#.#"}, {'F', "###" "#.." "##." "#.." "#.."},
        {'Z', "###" "..#" ".#." "#.." "###"}, {'Q', "###" "#.#" "#.#" "###" "..#"},
        {'x', "..." "#.#" ".#." "#.#" "..."}, {'.', "..." "..." "..." "..." ".#."},
        {' ', "..." "..." "..." "..." "..."},
    };
    return g;
}

} // namespace

void tinyText(QImage& img, int x, int y, const QString& s, QRgb c)
{
    for (QChar ch : s) {
        auto it = tinyGlyphs().find(ch);
        // Characters missing from the table draw nothing but still advance 4 pixels; lowercase
        // letters other than 'x' are among them.
        if (it != tinyGlyphs().end()) {
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 3; ++i)
                    if (it->second[j * 3 + i] == '#')
                        put(img, x + i, y + j, c);
        }
        // Three pixels of glyph plus one of spacing.
        x += 4;
    }
}

// The last character needs no trailing gap: "12" is 2 * 4 - 1 = 7 pixels wide.
int tinyWidth(const QString& s) { return s.isEmpty() ? 0 : int(s.size()) * 4 - 1; }

// ---------------------------------------------------------------- sheets

QImage canvas(int w, int h, QRgb c)
{
    // Format_RGB32 gives the four bytes per pixel that put() and get() rely on.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

} // namespace art
