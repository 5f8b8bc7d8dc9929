#pragma once

// Small drawing helpers shared by every sheet generator of the art tool.
//
// Everything draws straight into a QImage (Format_RGB32) pixel by pixel, so
// the output is the same on every run and every machine: no antialiasing,
// no system randomness. Colours are plain QRgb values.

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

namespace art {

// ---------------------------------------------------------------- colours

// Pure white: the see-through colour of sprites, pieces and the title.
constexpr QRgb kClear = 0xFFFFFFFFu;
// The light grey of the editor's background and of the window box.
constexpr QRgb kBoxGrey = 0xFFEFEFEFu;
// Off-white "paper" for light areas of opaque sheets. Its blue channel
// stays below 248 so that even a 16-bit copy never turns it into white.
constexpr QRgb kPaper = 0xFFFAF9F0u;
constexpr QRgb kBlack = 0xFF000000u;
// The map bar's background, and the face and pictograms of its small buttons
// and of the palette's buttons.
constexpr QRgb kMapBarBack = 0xFFDEDBD0u;
constexpr QRgb kButtonFace = 0xFFD6DCE8u;
constexpr QRgb kButtonInk = 0xFF283C6Eu;
constexpr QRgb kInk = 0xFF202020u;

QRgb rgb(int r, int g, int b);
// Mixes two colours: t = 0 gives a, t = 1 gives b.
QRgb mix(QRgb a, QRgb b, double t);
// Brightens (amount > 0) or darkens (amount < 0) a colour by a fraction.
QRgb shade(QRgb c, double amount);
// The colour with its three channels multiplied by f.
QRgb scale(QRgb c, double f);
// Turns a hue (0..360), saturation and value (0..1) into a colour.
QRgb hsv(double h, double s, double v);
// Never pure white: (255,255,255) becomes kPaper-like off-white.
QRgb notWhite(QRgb c);

// ---------------------------------------------------------------- random

// A small deterministic generator (SplitMix64): same seed, same numbers.
class Rng {
public:
    explicit Rng(uint64_t seed);
    uint32_t next();
    // A whole number in lo..hi, both included.
    int range(int lo, int hi);
    // A real number in 0..1.
    double real();
    bool chance(double p);

private:
    uint64_t state_;
};

// A hash of a few integers, for textures that must not depend on drawing order.
uint32_t hash(int a, int b = 0, int c = 0, int d = 0);
// The hash turned into a real number in 0..1.
double hash01(int a, int b = 0, int c = 0, int d = 0);

// ---------------------------------------------------------------- drawing

// Every routine clips at the image's edges, so callers may draw past them.
void put(QImage& img, int x, int y, QRgb c);
QRgb get(const QImage& img, int x, int y);
void fill(QImage& img, int x, int y, int w, int h, QRgb c);
void frame(QImage& img, int x, int y, int w, int h, QRgb c);
void hline(QImage& img, int x0, int x1, int y, QRgb c);
void vline(QImage& img, int x, int y0, int y1, QRgb c);
void line(QImage& img, int x0, int y0, int x1, int y1, QRgb c);
// A filled disc of radius r around the centre (cx, cy), given in pixels
// (half values allowed: cx 11.5 centres the disc in a 24-pixel cell).
void disc(QImage& img, double cx, double cy, double r, QRgb c);
void ellipse(QImage& img, double cx, double cy, double rx, double ry, QRgb c);
// The one-pixel ring of an ellipse.
void ellipseRing(QImage& img, double cx, double cy, double rx, double ry, QRgb c);
// A filled polygon (integer corners), drawn without smoothing.
void polygon(QImage& img, const std::vector<QPoint>& pts, QRgb c);
// A rectangle with its four corner pixels left out.
void roundRect(QImage& img, int x, int y, int w, int h, QRgb c);
// A raised button face: a fill with a light top-left and dark bottom-right edge.
void bevel(QImage& img, int x, int y, int w, int h, QRgb face, bool raised = true);
// Copies src (all of it) into dst at (x, y); with skipWhite the white of src is left out.
void blit(QImage& dst, int x, int y, const QImage& src, bool skipWhite = false);
// Mirrors a picture left to right.
QImage mirrored(const QImage& src);
// Replaces every pure white pixel with off-white.
void removeWhite(QImage& img);
// Gives every coloured shape of a see-through picture a one-pixel outline
// on its white side, in a dark shade of the neighbouring colour.
void outlineShapes(QImage& img, double darkness = 0.55);

// ---------------------------------------------------------------- text

// Draws a text in IPAGothic at the given pixel size without smoothing, the
// left end of its baseline at (x, y).
void text(QImage& img, int x, int y, const QString& s, QRgb c, int px = 12, bool bold = false);
// The width in pixels that text() would take.
int textWidth(const QString& s, int px = 12, bool bold = false);
// Draws a text centred on x.
void textCentred(QImage& img, int cx, int y, const QString& s, QRgb c, int px = 12, bool bold = false);
// Tiny 3 x 5 pixel digits (and a few signs) for numbers in very small boxes.
void tinyText(QImage& img, int x, int y, const QString& s, QRgb c);
int tinyWidth(const QString& s);

// ---------------------------------------------------------------- sheets

// A new picture of the size, filled with one colour.
QImage canvas(int w, int h, QRgb c = kClear);

} // namespace art
