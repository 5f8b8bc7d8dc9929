// The drawing semantics every painter relies on, pinned pixel by pixel.

#include "platform/cp932.h"
#include "platform/picture.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace {

// Opaque ARGB values, as pixel() reports them.
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlue = 0xFF0000FFu;

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a picture that are not white.
Pixels touched(const Picture& p)
{
    Pixels out;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.pixel(x, y) != kWhite)
                out.insert({x, y});
    return out;
}

// All pixels from (x, y) to (x + w − 1, y + h − 1); empty when w or h is 0.
Pixels rectangle(int x, int y, int w, int h)
{
    Pixels out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            out.insert({i, j});
    return out;
}

// Only the border of the same block; the set drops repeats, so a 1 × 1 outline is one pixel.
Pixels outline(int x, int y, int w, int h)
{
    Pixels out;
    for (int i = x; i < x + w; ++i) {
        out.insert({i, y});
        out.insert({i, y + h - 1});
    }
    for (int j = y; j < y + h; ++j) {
        out.insert({x, j});
        out.insert({x + w - 1, j});
    }
    return out;
}

// A white w × h picture with a graphics context attached and red chosen, so a case need only draw
// and look.
struct Fresh {
    Picture picture;
    Graphics g;
    Fresh(int w = 20, int h = 20)
    {
        picture.create(w, h, false);
        g.attach(&picture);
        g.setColor(255, 0, 0);
    }
};

struct ShapeCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    Pixels expected;
};

TEST(PictureDrawing, ShapesCoverExactlyTheirPixels)
{
    // drawRect(2, 3, 4, 5) outlines x 2–5 and y 3–7, the very block fillRect covers. drawLine
    // includes both ends, so (3, 4)–(8, 4) sets 6 pixels, and the steep (2, 1)–(3, 4) changes
    // column after two rows. Anything past the 20 × 20 picture is cut off, so fillRect(−2, 18, 4,
    // 5) keeps a 2 × 2 block.
    const ShapeCase cases[] = {
        {"filled rectangle", [](Graphics& g) { g.fillRect(2, 3, 4, 5); }, rectangle(2, 3, 4, 5)},
        {"outline rectangle", [](Graphics& g) { g.drawRect(2, 3, 4, 5); }, outline(2, 3, 4, 5)},
        {"one-pixel rectangle", [](Graphics& g) { g.drawRect(7, 7, 1, 1); }, {{7, 7}}},
        {"empty rectangle", [](Graphics& g) { g.fillRect(7, 7, 0, 3); }, {}},
        {"rectangle clipped at the edge", [](Graphics& g) { g.fillRect(-2, 18, 4, 5); }, rectangle(0, 18, 2, 2)},
        {"horizontal line, both ends", [](Graphics& g) { g.drawLine(3, 4, 8, 4); }, rectangle(3, 4, 6, 1)},
        {"vertical line drawn upwards", [](Graphics& g) { g.drawLine(5, 9, 5, 2); }, rectangle(5, 2, 1, 8)},
        {"diagonal line", [](Graphics& g) { g.drawLine(1, 1, 4, 4); }, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"diagonal line from outside", [](Graphics& g) { g.drawLine(-2, -2, 2, 2); }, {{0, 0}, {1, 1}, {2, 2}}},
        {"steep line", [](Graphics& g) { g.drawLine(2, 1, 3, 4); }, {{2, 1}, {2, 2}, {3, 3}, {3, 4}}},
        {"line past both edges", [](Graphics& g) { g.drawLine(30, 7, -5, 7); }, rectangle(0, 7, 20, 1)},
        {"single pixel", [](Graphics& g) { g.setPixel(19, 0); }, {{19, 0}}},
        {"pixel outside", [](Graphics& g) { g.setPixel(20, 0); }, {}},
    };
    // Each case gets a new picture, so nothing carries over between cases.
    for (const ShapeCase& c : cases) {
        Fresh f;
        c.draw(f.g);
        EXPECT_EQ(touched(f.picture), c.expected) << c.name;
    }
}

TEST(PictureDrawing, OvalsStayInsideTheirRectangleAndReachItsEdges)
{
    // An oval in (3, 4, 11, 7) must reach x 3 and 3 + 11 − 1 = 13, and y 4 and 10, filled or not;
    // its centre (8, 7) tells the two apart.
    for (bool filled : {true, false}) {
        Fresh f(30, 30);
        if (filled)
            f.g.fillOval(3, 4, 11, 7);
        else
            f.g.drawOval(3, 4, 11, 7);
        const Pixels got = touched(f.picture);
        ASSERT_FALSE(got.empty());
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (auto [x, y] : got) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        EXPECT_EQ(minX, 3) << filled;
        EXPECT_EQ(maxX, 13) << filled;
        EXPECT_EQ(minY, 4) << filled;
        EXPECT_EQ(maxY, 10) << filled;
        // The centre is filled only for a filled oval.
        EXPECT_EQ(got.count({8, 7}) == 1, filled);
    }
}

TEST(PictureDrawing, FilledPolygonCoversItsCorners)
{
    Fresh f;
    const QPoint triangle[] = {{2, 2}, {10, 2}, {2, 10}};
    f.g.fillPolygon(triangle);
    const Pixels got = touched(f.picture);
    for (const QPoint& p : triangle)
        EXPECT_EQ(got.count({p.x(), p.y()}), 1u);
    // (4, 4) lies inside the triangle, and (9, 9) lies beyond its long side, where x + y = 12.
    EXPECT_EQ(got.count({4, 4}), 1u);
    EXPECT_EQ(got.count({9, 9}), 0u);
}

TEST(PictureDrawing, ColourStaysSetBetweenCalls)
{
    Fresh f;
    f.g.setColor(0, 0, 255);
    f.g.fillRect(0, 0, 1, 1);
    f.g.drawLine(2, 2, 3, 2);
    EXPECT_EQ(f.picture.pixel(0, 0), kBlue);
    EXPECT_EQ(f.picture.pixel(3, 2), kBlue);
    EXPECT_EQ(f.g.color(), QColor(0, 0, 255));
}

TEST(PictureDrawing, ScaledCopiesSampleTheNearestPixel)
{
    // A 4 × 4 source whose pixel (x, y) has red x * 10 + y.
    Picture src;
    src.create(4, 4, false);
    Graphics sg;
    sg.attach(&src);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            sg.setColor(x * 10 + y, 0, 0);
            sg.setPixel(x, y);
        }
    auto redAt = [](const Picture& p, int x, int y) { return qRed(p.pixel(x, y)); };

    // Doubling 4 × 4 to 8 × 8 at (1, 1): target (3, 1) reads source ((3 − 1) / 2, 0) = (1, 0), red
    // 10, and (8, 8) reads (3, 3), red 33, while (9, 9) lies past the target.
    Fresh enlarge;
    enlarge.g.drawPicture(src, 1, 1, 8, 8, 0, 0, 4, 4);
    EXPECT_EQ(redAt(enlarge.picture, 1, 1), 0);
    EXPECT_EQ(redAt(enlarge.picture, 2, 2), 0);
    EXPECT_EQ(redAt(enlarge.picture, 3, 1), 10);
    EXPECT_EQ(redAt(enlarge.picture, 8, 8), 33);
    EXPECT_EQ(enlarge.picture.pixel(9, 9), kWhite);

    // Halving: target (1, 1) reads source (2, 2), red 22.
    Fresh shrink;
    shrink.g.drawPicture(src, 0, 0, 2, 2, 0, 0, 4, 4);
    EXPECT_EQ(redAt(shrink.picture, 0, 0), 0);
    EXPECT_EQ(redAt(shrink.picture, 1, 0), 20);
    EXPECT_EQ(redAt(shrink.picture, 1, 1), 22);
    EXPECT_EQ(shrink.picture.pixel(2, 0), kWhite);

    // A part of the source, and a part that lies partly outside it.
    Fresh part;
    part.g.setColor(0, 0, 255);
    part.g.fillRect(0, 0, 20, 20);
    // The source part (2, 3, 3, 1) runs to x = 4, one past the 4-wide source, so target x 2 keeps
    // its blue.
    part.g.drawPicture(src, 0, 0, 3, 1, 2, 3, 3, 1);
    EXPECT_EQ(redAt(part.picture, 0, 0), 23);
    EXPECT_EQ(redAt(part.picture, 1, 0), 33);
    EXPECT_EQ(part.picture.pixel(2, 0), kBlue) << "nothing is drawn from outside the source";
}

TEST(PictureDrawing, WideAndNarrowCopiesSampleAlike)
{
    // A 300 × 2 source whose column x has red x mod 256 and green x div 256.
    Picture src;
    src.create(300, 2, false);
    Graphics sg;
    sg.attach(&src);
    for (int x = 0; x < 300; ++x) {
        sg.setColor(x % 256, x / 256, 0);
        sg.fillRect(x, 0, 1, 2);
    }
    // Red plus 256 × green gives back the column x, so one number names the source column across
    // all 300.
    auto columnAt = [](const Picture& p, int x, int y) { return qRed(p.pixel(x, y)) + 256 * qGreen(p.pixel(x, y)); };

    struct Case {
        int width; // of the target rectangle; the narrow ones and the wide ones take different paths
        int step;  // source columns per target column, times 4
    };
    // step is 1200 / width, so the expected column t × step / 4 is t × 300 / width rounded down:
    // width 100 with t = 7 gives 21.
    for (Case c : {Case{600, 2}, Case{300, 4}, Case{150, 8}, Case{100, 12}, Case{75, 16}}) {
        Fresh f(700, 3);
        f.g.drawPicture(src, 0, 1, c.width, 2, 0, 0, 300, 2);
        int wrong = 0;
        for (int t = 0; t < c.width; ++t)
            wrong += columnAt(f.picture, t, 2) != t * c.step / 4;
        EXPECT_EQ(wrong, 0) << "width " << c.width;
        // Only target rows 1 and 2 are drawn, so row 0 and the column just past the width stay
        // white.
        EXPECT_EQ(f.picture.pixel(c.width, 1), kWhite) << "width " << c.width;
        EXPECT_EQ(f.picture.pixel(0, 0), kWhite) << "width " << c.width;
    }
}

TEST(PictureDrawing, WhiteIsSeeThroughOnlyInTransparentPictures)
{
    Picture src;
    src.create(2, 1, false);
    Graphics sg;
    sg.attach(&src);
    sg.setColor(255, 0, 0);
    sg.setPixel(1, 0); // pixel 0 stays white

    for (bool transparent : {false, true}) {
        src.setTransparent(transparent);
        Fresh f;
        f.g.setColor(0, 0, 255);
        f.g.fillRect(0, 0, 20, 20);
        f.g.drawPicture(src, 5, 5);
        // The white source pixel covers the blue only when the picture is not transparent; the red
        // one is copied either way.
        EXPECT_EQ(f.picture.pixel(5, 5), transparent ? kBlue : kWhite) << transparent;
        EXPECT_EQ(f.picture.pixel(6, 5), kRed);
    }
}

TEST(PictureDrawing, CopyingWithinOnePictureReadsTheOldPixels)
{
    Fresh f(10, 1);
    for (int x = 0; x < 10; ++x) {
        f.g.setColor(x, 0, 0);
        f.g.setPixel(x, 0);
    }
    // Scroll right by one pixel: each pixel takes its left neighbour's old colour.
    f.g.drawPicture(f.picture, 1, 0, 9, 1, 0, 0, 9, 1);
    // Reading old pixels is what makes the scroll work: a copy that read pixels it had already
    // written would spread pixel 0's colour along the whole row.
    for (int x = 1; x < 10; ++x)
        EXPECT_EQ(qRed(f.picture.pixel(x, 0)), x - 1);
}

TEST(PictureDrawing, TextSitsOnItsBaselineAndHasAWidth)
{
    Fresh f(200, 40);
    f.g.setColor(0, 0, 0);
    // The text is passed as Shift-JIS bytes, one Latin letter and one kana.
    const std::string text = utf8ToCp932("Aあ");
    f.g.drawString(text, 10, 20);
    const Pixels got = touched(f.picture);
    ASSERT_FALSE(got.empty());
    int minX = 999, maxY = -1;
    for (auto [x, y] : got) {
        minX = std::min(minX, x);
        maxY = std::max(maxY, y);
    }
    EXPECT_GE(minX, 10);
    EXPECT_LE(minX, 12);
    EXPECT_LE(maxY, 21) << "glyphs end at the baseline (a descender-free text)";
    EXPECT_GE(maxY, 17);
    // A letter and a kana at this size measure between 14 and 24 pixels, and an empty string
    // measures 0.
    const int w = f.g.stringWidth(text);
    EXPECT_GE(w, 14);
    EXPECT_LE(w, 24);
    EXPECT_EQ(f.g.stringWidth(""), 0);
    // Drawing is never smoothed: only the text colour and white appear.
    for (auto [x, y] : got)
        EXPECT_EQ(f.picture.pixel(x, y), 0xFF000000u);
}

// Text is laid down from what was drawn the first time; every pixel must be
// what Qt itself draws, wherever the text lands, clipped at any edge, in any
// colour and font, the first time and again. A tab claims a huge area that
// cannot be taken apart into pixels: it is still drawn as Qt draws it.
TEST(PictureDrawing, TextDrawsAsQtDrawsIt)
{
    const char* const texts[] = {"A",        "Ostrevane editer",      "ver 0.51",        "世界名　",
                                 "No.3の外", "ｱｲｳｴｵ ﾊﾟﾋﾟ",         "gjpqy_|~",        "（１２３）「ループ」",
                                 "  spaced  out  ", "※Tips※",         "\t",              "tab\there"};
    // The places include the edges, a text wholly left of the picture and one below its 40 rows.
    const QPoint places[] = {{10, 20}, {0, 12}, {-7, 5}, {150, 39}, {190, 30}, {30, 0}, {30, 52}, {-300, 20}};
    const QColor colours[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(255, 255, 255), QColor(12, 200, 99)};
    const QString families[] = {QStringLiteral("Osaka"), QStringLiteral("Monospace")};
    // Each text is drawn at each place in both fonts, and in two rounds, so the second drawing
    // comes from what the first laid down.
    for (const QString& family : families)
        for (int round = 0; round < 2; ++round)
            for (const char* utf8 : texts)
                for (const QPoint& at : places) {
                    // Both pictures get the same four draws at the same places, moved only by the
                    // red and green offsets: 255 % 3 = 0 keeps black, red and white on the spot,
                    // while green 200 % 3 = 2 moves the last draw two rows down.
                    const std::string bytes = utf8ToCp932(utf8);
                    Fresh cached(200, 40), direct(200, 40);
                    cached.g.setFont(family);
                    for (const QColor& colour : colours) {
                        cached.g.setColor(colour);
                        cached.g.drawString(bytes, at.x() + colour.red() % 3, at.y() + colour.green() % 3);
                    }
                    {
                        // The reference is drawn by QPainter straight into the image, unsmoothed
                        // and in the same editor font.
                        QPainter p(&direct.picture.image());
                        p.setRenderHint(QPainter::TextAntialiasing, false);
                        p.setFont(editorFont(family));
                        for (const QColor& colour : colours) {
                            p.setPen(colour);
                            p.drawText(QPoint(at.x() + colour.red() % 3, at.y() + colour.green() % 3),
                                       QString::fromUtf8(utf8));
                        }
                    }
                    ASSERT_EQ(cached.picture.image(), direct.picture.image())
                        << utf8 << " at " << at.x() << "," << at.y() << " in " << family.toStdString();
                    // The measured width must equal Qt's advance for the same text and font.
                    EXPECT_EQ(cached.g.stringWidth(bytes),
                              QFontMetrics(editorFont(family)).horizontalAdvance(QString::fromUtf8(utf8)))
                        << utf8;
                }
}

TEST(PictureDrawing, NullPictureDrawsNothing)
{
    // Drawing on or from a null picture does nothing and leaves it null.
    Picture none;
    Graphics g;
    g.attach(&none);
    g.fillRect(0, 0, 10, 10);
    g.drawString("abc", 0, 10);
    g.drawPicture(none, 0, 0);
    EXPECT_TRUE(none.isNull());
}

} // namespace
