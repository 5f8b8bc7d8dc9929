// The movie screen's left area as it lands in the screen buffer: the stage of
// each scene kind with its cells, actors and marks, the overlays, the step
// strip, the command types and the write button.

#include "movies/movie_fixture.h"

#include "movies/step_loading.h"
#include "render/buffers.h"
#include "tables/name_tables.h"

#include <string>
#include <vector>

namespace {

class Stage : public MovieTest {
protected:
    // Movie 0 holds `records`; the step under edit follows them, loaded.
    void show(const std::vector<std::string>& records, int pal3 = -1)
    {
        for (int s = 0; s < 100; ++s)
            m.mov(0, s) = s < int(records.size()) ? records[std::size_t(s)] : bytesOf({0});
        m.pal(1) = 0;
        m.pal(2) = int(records.size());
        fnMnyuu(m);
        if (pal3 >= 0)
            m.pal(3) = pal3;
        compose();
    }
    QImage stageCell(int c, int r) const { return region(ScreenBuffer, 24 * c, 24 * r, 24, 24); }
    // Loads `record` as the step under edit, after the shown steps.
    void edit(const std::string& record)
    {
        m.mov(0, m.pal(2)) = record;
        fnMnyuu(m);
        compose();
    }
    // The pixel of a scaled copy that shows source pixel i of n scaled to w,
    // whichever way the platform rounds a nearest-pixel copy; -1 when the
    // copy is too tight to tell.
    static int shownAt(int i, int n, int w)
    {
        for (int d = i * w / n; d <= (i + 1) * w / n; ++d)
            if (d * n / w == i && (2 * d + 1) * n / (2 * w) == i)
                return d;
        return -1;
    }
    // Whether the drawn copy of the sheet region (sx, sy, sw, sh) scaled into
    // (x, y, w, h) shows each source pixel (the white ones only when
    // `opaque`), in the first `rows` rows.
    bool scaledCopyShows(int sheet, int sx, int sy, int sw, int sh, int x, int y, int w, int h, bool opaque,
                         int rows = -1) const
    {
        const Picture& src = m.offp(sheet);
        for (int j = 0; j < (rows < 0 ? sh : rows); ++j)
            for (int i = 0; i < sw; ++i) {
                const QRgb c = src.pixel(sx + i, sy + j);
                const int dx = shownAt(i, sw, w), dy = shownAt(j, sh, h);
                if ((!opaque && c == kWhite) || dx < 0 || dy < 0)
                    continue;
                if (at(ScreenBuffer, x + dx, y + dy) != c) {
                    ADD_FAILURE() << "source " << i << "," << j << " at " << x + dx << "," << y + dy;
                    return false;
                }
            }
        return true;
    }
};

TEST_F(Stage, ANewWorldShowsMapZeroAroundItsFirstCell)
{
    paintTestMap(0, 0, 0); // a looping map: the void beyond its edge
    compose();
    for (int r : {0, 2, 7, 8, 9, 14, 16})
        for (int c : {0, 2, 7, 8, 9, 14, 16}) {
            const QImage expected =
                c < 8 || r < 8 ? terrainCell(-1, 1) : viewCell(m.mapd(0, c - 8, r - 8), m.mapd5(0, c - 8, r - 8), 0, 1);
            EXPECT_EQ(stageCell(c, r), expected) << c << "," << r;
        }
    // The red frame one pixel around columns and rows 2..14.
    for (int k = 47; k <= 360; k += 13) {
        EXPECT_EQ(at(ScreenBuffer, k, 47), kRed);
        EXPECT_EQ(at(ScreenBuffer, 360, k), kRed);
    }
    EXPECT_NE(at(ScreenBuffer, 48, 48), kRed);

    // The strip: the buttons and ten empty steps numbered 0..9, the first framed.
    EXPECT_EQ(region(ScreenBuffer, 0, 420, 24, 24), region(GFmovdBuffer, 0, 144, 24, 24));
    EXPECT_EQ(region(ScreenBuffer, 264, 420, 24, 24), region(GFmovdBuffer, 24, 144, 24, 24));
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(region(ScreenBuffer, 24 + 24 * i, 420, 24, 24), region(GFmovdBuffer, 0, 0, 24, 24)) << i;
    EXPECT_EQ(region(ScreenBuffer, 25, 421, 22, 22), region(GFmovdBuffer, 1, 1, 22, 22));
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(at(ScreenBuffer, 24 + k, 420), kRed);
        EXPECT_EQ(at(ScreenBuffer, 47, 420 + k), kRed);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(textShows(std::to_string(i), 24 + 24 * i, 418)) << i;

    // The command types with the empty step framed, the label and the button.
    EXPECT_EQ(region(ScreenBuffer, 24, 450, 216, 24), region(GFmovdBuffer, 24, 0, 216, 24));
    EXPECT_EQ(at(ScreenBuffer, 0, 450), kRed);
    EXPECT_EQ(at(ScreenBuffer, 23, 473), kRed);
    EXPECT_TRUE(textShows(kntext(u8"アクションチップ選択"), 245, 460));
    EXPECT_TRUE(scaledCopyShows(GFiroiroBuffer, 200, 48, 40, 24, 430, 450, 50, 30, true));
    EXPECT_TRUE(textShows(kntext(u8"階層10"), 420, 15));
    EXPECT_EQ(pixelsNot(QRect(288, 420, 192, 24), kGrey), 0) << "the strip shows no movie name";
}

TEST_F(Stage, TheStripShowsThePageOfTheStepUnderEdit)
{
    std::vector<std::string> records(57, bytesOf({0}));
    records[50] = bytesOf({9}); // the type row's tool: its own icon, though no written record holds it
    records[51] = bytesOf({200}); // past the ten icons: an empty step
    for (int t = 2; t <= 6; ++t)
        records[std::size_t(50 + t)] = bytesOf({t});
    show(records);
    m.mov(0, 57) = bytesOf({7});
    m.mov(0, 58) = bytesOf({8, 1});
    m.mov(0, 59) = std::string(); // no bytes at all: an empty step
    compose();
    ASSERT_EQ(m.pal(2), 57);
    const int shownType[10] = {9, 0, 2, 3, 4, 5, 6, 7, 8, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(textShows(std::to_string(50 + i), 24 + 24 * i, 418)) << i;
        const int inset = i == 7 ? 1 : 0; // the frame of the step under edit
        EXPECT_EQ(region(ScreenBuffer, 24 + 24 * i + inset, 420 + inset, 24 - 2 * inset, 24 - 2 * inset),
                  region(GFmovdBuffer, 24 * shownType[i] + inset, inset, 24 - 2 * inset, 24 - 2 * inset))
            << i;
    }
    EXPECT_EQ(at(ScreenBuffer, 192, 420), kRed);
    EXPECT_EQ(at(ScreenBuffer, 215, 443), kRed);
    EXPECT_EQ(at(ScreenBuffer, 24, 420), m.offp(GFmovdBuffer).pixel(24 * 9, 0));
}

TEST_F(Stage, ColourAndWhiteScenesFillTheStage)
{
    struct Case {
        int kind;
        int colour;
        QRgb fill;
    };
    const Case cases[] = {{5, 0, kBlack},           {5, 1, kRed}, {5, 2, kGrey}, {5, 3, 0xFF00FF00u},
                          {5, 4, kBlue},            {5, 7, kBlack}, {5, -3, kBlack}, {6, 0, kWhite},
                          {7, 0, kWhite},           {13, 0, kGrey}, {200, 0, kGrey}};
    for (const Case& c : cases) {
        show({sceneStep(c.kind, c.colour, 0)});
        EXPECT_EQ(stageCell(0, 0), plainCell(c.fill)) << c.kind << " " << c.colour;
        EXPECT_EQ(stageCell(8, 8), plainCell(c.fill)) << c.kind << " " << c.colour;
        EXPECT_EQ(stageCell(16, 16), plainCell(c.fill)) << c.kind << " " << c.colour;
        EXPECT_EQ(at(ScreenBuffer, 408, 200), kGrey);
        EXPECT_EQ(at(ScreenBuffer, 200, 408), kGrey);
    }
    // Actors stand on a white scene: sprite, then the slot's number.
    show({sceneStep(7, 0, 0), actorsStep({{4, 6001, 3, 5}})});
    const QImage sprite = laid(plainCell(kWhite), m.offp(GFNPCdBuffer), 1, 0);
    EXPECT_EQ(stageCell(3, 5), laid(sprite, m.offp(GFmovdBuffer), 4, 7));
}

TEST_F(Stage, ActorsShowTheirSpriteNumberAndMoveOrTheSeveralActorsMark)
{
    paintTestMap(0, 1, 3);
    const std::vector<std::string> steps = {sceneStep(0, 20, 20),
                                            actorsStep({{0, 2000, 4, 4}, {1, 2001, 4, 4}, {3, 1505, 10, 12},
                                                        {29, 6100, 16, 0}, {5, 20000, 7, 7}})};
    show(steps);
    auto mapCell = [&](int c, int r) {
        return viewCell(m.mapd(0, 12 + c, 12 + r), m.mapd5(0, 12 + c, 12 + r), 0, 1);
    };
    EXPECT_EQ(stageCell(4, 4), laid(mapCell(4, 4), m.offp(GFmovdBuffer), 0, 5)) << "two actors: only the mark";
    EXPECT_EQ(stageCell(10, 12),
              laid(laid(mapCell(10, 12), m.offp(GFOBJ2Buffer), 5, 0), m.offp(GFmovdBuffer), 3, 7));
    EXPECT_EQ(stageCell(16, 0),
              laid(laid(mapCell(16, 0), m.offp(GFNPCdBuffer), 0, 5), m.offp(GFmovdBuffer), 9, 9));
    EXPECT_EQ(stageCell(7, 7), laid(mapCell(7, 7), m.offp(GFmovdBuffer), 5, 7))
        << "a graphic code no sheet holds shows only its number";

    // A moves step under edit: the move icon between sprite and number.
    m.pal(3) = 3;
    m.miti(3, 0) = 12;
    m.miti(0, 0) = 5; // the actors on (4, 4) still show only the mark
    compose();
    EXPECT_EQ(stageCell(10, 12), laid(laid(laid(mapCell(10, 12), m.offp(GFOBJ2Buffer), 5, 0), m.offp(GFmvcBuffer), 2, 1),
                                      m.offp(GFmovdBuffer), 3, 7));
    EXPECT_EQ(stageCell(4, 4), laid(mapCell(4, 4), m.offp(GFmovdBuffer), 0, 5));
    // Its view scroll: the icon enlarged to 100 × 100 beside the stage.
    m.miti(30, 0) = 4;
    compose();
    EXPECT_TRUE(scaledCopyShows(GFmvcBuffer, 96, 24, 24, 24, 380, 50, 100, 100, false));

    // Actors under edit: one moved away from (4, 4) brings back the other.
    m.mov(0, 2) = bytesOf({0});
    fnMnyuu(m);
    pressType(2);
    ASSERT_EQ(m.miti(1, 0), 2001);
    m.miti(1, 1) = 5;
    compose();
    EXPECT_EQ(stageCell(4, 4), laid(laid(mapCell(4, 4), m.offp(GFNPCdBuffer), 0, 0), m.offp(GFmovdBuffer), 0, 7));
    EXPECT_EQ(stageCell(5, 4), laid(laid(mapCell(5, 4), m.offp(GFNPCdBuffer), 1, 0), m.offp(GFmovdBuffer), 1, 7));

    // Scene, change steps and the delete/insert tool hide the cast.
    for (int t : {1, 6, 7, 9}) {
        fnMkara(m);
        m.pal(3) = t;
        if (t == 1)
            m.miti(0, 0) = m.miti(0, 1) = 20;
        compose();
        EXPECT_EQ(stageCell(16, 0), mapCell(16, 0)) << t;
    }
}

TEST_F(Stage, ChangeStepsShowTheirMarksOverTheChangedCells)
{
    paintTestMap(0, 0, 1);
    show({sceneStep(0, 8, 8), actorsStep({{0, 2000, 4, 4}})}, 7);
    m.miti(2, 2) = 1;  // removes the object
    m.miti(3, 3) = 5;  // object code 4
    m.miti(4, 4) = 7;
    compose();
    EXPECT_EQ(stageCell(2, 2), laid(terrainCell(m.mapd(0, 2, 2), 1), m.offp(GFmovdBuffer), 2, 4));
    EXPECT_EQ(stageCell(3, 3), laid(viewCell(m.mapd(0, 3, 3), 4, 0, 1), m.offp(GFmovdBuffer), 0, 4));
    EXPECT_EQ(stageCell(4, 4), laid(viewCell(m.mapd(0, 4, 4), 6, 0, 1), m.offp(GFmovdBuffer), 0, 4))
        << "the actor on the cell is hidden";
    m.pal(3) = 6;
    compose();
    EXPECT_EQ(stageCell(2, 2), laid(terrainCell(0, 1), m.offp(GFmovdBuffer), 0, 4)) << "value 1: terrain code 0";
    EXPECT_EQ(stageCell(3, 3), laid(viewCell(4, m.mapd5(0, 3, 3), 0, 1), m.offp(GFmovdBuffer), 0, 4))
        << "the new terrain under the cell's own object";
}

TEST_F(Stage, TheStageSeesTheMapFromTheLayerInForce)
{
    paintTestMap(0, 0, 1);
    m.mapd4(0, 10, 10) = 3;
    m.mapd5(0, 10, 10) = 9;
    m.mapd3(0, 3, 0) = 77;
    m.mapd4(0, 11, 10) = 4; // a layer without a picture shows its own cell
    m.mapd3(0, 4, 0) = -1;
    show({sceneStep(0, 10, 10), settingsStep({0, 0, 0, 0, 3, 0, 0, 0})});
    EXPECT_EQ(stageCell(8, 8), terrainCell(77, 1));
    EXPECT_EQ(stageCell(9, 8), viewCell(m.mapd(0, 11, 10), m.mapd5(0, 11, 10), 0, 1));
    EXPECT_TRUE(textShows(kntext(u8"階層2"), 420, 15));
    show({sceneStep(0, 10, 10), settingsStep({0, 0, 0, 0, 11, 0, 0, 0})});
    EXPECT_EQ(stageCell(8, 8), viewCell(m.mapd(0, 10, 10), 9, 0, 1)) << "no layer: every cell shows its own";
    show({sceneStep(0, 10, 10), settingsStep({0, 0, 0, 0, 4, 0, 0, 0})});
    EXPECT_EQ(stageCell(8, 8), viewCell(m.mapd(0, 10, 10), 9, 0, 1)) << "the layer seen from";
}

TEST_F(Stage, LightingShowsItsNameAndItsOutline)
{
    // The scene without lighting, to draw the expected outlines on.
    show({sceneStep(7, 0, 0)});
    Picture plain;
    plain.assign(region(ScreenBuffer, 0, 0, 480, 530), false);
    enum Shape { None, Oval, Rect };
    struct Case {
        int lighting;
        Shape shape;
        QRect box;
    };
    const Case cases[] = {
        {1, Oval, {150, 150, 107, 107}},  {18, Oval, {150, 150, 107, 107}}, {5, Rect, {48, 48, 312, 312}},
        {7, Oval, {148, 148, 111, 111}},  {9, Oval, {88, 88, 231, 231}},    {45, Oval, {53, 53, 301, 301}},
        {12, Rect, {48, 144, 312, 120}},  {29, Rect, {96, 48, 216, 312}},   {43, Oval, {48, 48, 311, 311}},
        {6, None, {}},                    {30, None, {}},                   {0, None, {}},
    };
    for (const Case& c : cases) {
        const std::string lighting = c.lighting <= 5 ? settingsStep({0, 0, 0, 0, 0, c.lighting + 1, 0, 0})
                                                     : settingsStep({0, 0, 0, 0, 0, 0, 0, c.lighting - 5});
        show({sceneStep(7, 0, 0), lighting});
        ASSERT_EQ(m.mdat(5), c.lighting);
        Graphics& g = m.offg(kExpectedScreen);
        g.drawPicture(plain, 0, 0);
        g.setColor(0, 0, 0);
        if (c.shape == Oval)
            g.drawOval(c.box.x(), c.box.y(), c.box.width(), c.box.height());
        else if (c.shape == Rect)
            g.drawRect(c.box.x(), c.box.y(), c.box.width(), c.box.height());
        EXPECT_EQ(region(ScreenBuffer, 0, 0, 408, 408), region(kExpectedScreen, 0, 0, 408, 408)) << c.lighting;
        const bool labelled = (c.lighting >= 1 && c.lighting <= 5) || (c.lighting >= 7 && c.lighting <= 45);
        if (labelled) {
            const std::string name = c.lighting <= 5 ? fnomainevname(4, c.lighting) : fnomainevname(3, c.lighting - 6);
            EXPECT_TRUE(textShows(kntext(u8"spot：") + name, 320, 430)) << c.lighting;
        } else {
            EXPECT_EQ(pixelsNot(QRect(300, 420, 120, 12), kGrey), 0) << c.lighting;
        }
    }
    // Shake.
    show({sceneStep(7, 0, 0), settingsStep({0, 0, 0, 2, 0, 0, 0, 0})});
    EXPECT_TRUE(textShows(kntext(u8"揺れ"), 420, 180));
    show({sceneStep(7, 0, 0), settingsStep({0, 0, 0, 1, 0, 0, 0, 0})});
    EXPECT_EQ(pixelsNot(QRect(410, 160, 60, 30), kGrey), 0);
}

TEST_F(Stage, AMessageShowsInTheBoxesOfItsPosition)
{
    struct Case {
        int position;
        std::vector<QRect> boxes;
        std::vector<int> baselines;
    };
    const Case cases[] = {
        {1, {{48, 48, 312, 120}}, {74, 94, 114, 134, 154}},
        {2, {{48, 144, 312, 120}}, {170, 190, 210, 230, 250}},
        {3, {{48, 240, 312, 120}}, {266, 286, 306, 326, 346}},
        {4, {{48, 48, 312, 72}, {48, 288, 312, 72}}, {80, 100, 310, 330, 350}},
    };
    const std::string lines[] = {"first", kntext(u8"二行目"), "", "fourth", "fifth"};
    for (const Case& c : cases) {
        show({sceneStep(7, 0, 0), messageStep(c.position, {lines[0], lines[1], lines[2], lines[3], lines[4]})});
        for (const QRect& b : c.boxes) {
            EXPECT_EQ(at(ScreenBuffer, b.left(), b.top()), kBlack) << c.position;
            EXPECT_EQ(at(ScreenBuffer, b.right(), b.bottom()), kBlack) << c.position;
            EXPECT_EQ(at(ScreenBuffer, b.left() + 1, b.top() + 1), kWhite) << "not filled";
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(textShows(kntext(u8"*"), 68, c.baselines[std::size_t(k)])) << c.position << " " << k;
            if (!lines[k].empty())
                EXPECT_TRUE(textShows(lines[k], 78, c.baselines[std::size_t(k)])) << c.position << " " << k;
        }
    }
    // While a scene, a change step or the tool is under edit, no message.
    show({sceneStep(7, 0, 0), messageStep(1, {"x", "", "", "", ""})});
    const QImage withMessage = region(ScreenBuffer, 0, 0, 408, 408);
    for (int t : {1, 6, 7, 9}) {
        fnMkara(m);
        m.pal(3) = t;
        m.pal(4) = 7;
        compose();
        EXPECT_EQ(pixelsNot(QRect(0, 0, 408, 408), kWhite), pixelsNot(QRect(47, 47, 314, 314), kWhite))
            << t << ": only the red frame on the white stage";
    }
    m.pal(3) = 0;
    compose();
    EXPECT_EQ(region(ScreenBuffer, 0, 0, 408, 408), withMessage);
    show({sceneStep(7, 0, 0), messageStep(5, {"x", "", "", "", ""})});
    EXPECT_EQ(pixelsNot(QRect(0, 0, 408, 408), kWhite), pixelsNot(QRect(47, 47, 314, 314), kWhite))
        << "a position past 4 shows nothing";
}

TEST_F(Stage, ATalkShowsItsLinesAndTheEnlargedPortrait)
{
    show({sceneStep(7, 0, 0)});
    edit(talkStep({"Hello", kntext(u8"元気？"), "", "", "end"}, 2000));
    ASSERT_EQ(m.pal(3), 5);
    // GFNPCd cell 0 three times as large at (78, 180); the box covers its
    // lowest six rows.
    EXPECT_TRUE(scaledCopyShows(GFNPCdBuffer, 0, 0, 24, 24, 78, 180, 72, 72, false, 22));
    EXPECT_EQ(at(ScreenBuffer, 78, 290), kBlack) << "the box's border";
    EXPECT_EQ(at(ScreenBuffer, 80, 290), kGrey) << "the box's body";
    EXPECT_TRUE(textShows("Hello", 87, 268));
    EXPECT_TRUE(textShows(kntext(u8"元気？"), 87, 283));
    EXPECT_TRUE(textShows("end", 87, 328));

    // Without a portrait, and with an empty buffer: the box and no portrait.
    for (const std::string& talk : {talkStep({"a", "b", "", "", ""}), bytesOf({5})}) {
        edit(talk);
        ASSERT_EQ(m.pal(3), 5);
        EXPECT_EQ(pixelsNot(QRect(48, 150, 312, 95), kWhite), 0);
        EXPECT_EQ(at(ScreenBuffer, 78, 290), kBlack);
    }
}

// Mended: beyond the map's size the minimap shows the outside chip, not what
// the working plane holds there.
TEST_F(Stage, TheMinimapShowsTheMapAndTheOutsideChipAroundIt)
{
    paintTestMap(1, 0, 1); // 30 cells, outside chip code 0
    m.mapd(1, 0, 0) = 600;
    m.mapd(1, 1, 0) = 505;
    m.mapd(1, 2, 0) = 499;
    m.mapd(6, 40, 40) = 505; // stale: the replay copies only the map's square
    show({sceneStep(9, 0, 0)});
    auto point = [&](int i, int j) { return region(ScreenBuffer, 72 + 2 * i, 48 + 2 * j, 2, 2); };
    auto swatch = [&](int sx) { return region(GFiroiroBuffer, sx, 48, 2, 2); };
    EXPECT_EQ(point(0, 0), swatch(34)) << "the border: outside chip 0";
    EXPECT_EQ(point(131, 131), swatch(34));
    EXPECT_EQ(point(6, 6), swatch(36)) << "600";
    EXPECT_EQ(point(7, 6), swatch(32)) << "505";
    EXPECT_EQ(point(8, 6), swatch(34)) << "499";
    EXPECT_EQ(point(46, 46), swatch(34)) << "past the map: the outside chip";
    m.mapd2(1) = 511;
    compose();
    EXPECT_EQ(point(46, 46), swatch(32)) << "code 510";
    EXPECT_EQ(point(0, 131), swatch(32));
    EXPECT_EQ(at(ScreenBuffer, 71, 100), kGrey);
    EXPECT_EQ(at(ScreenBuffer, 336, 100), kGrey);
}

} // namespace
