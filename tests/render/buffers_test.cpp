/*
 * Tests the off-screen picture buffers kept in MAIN, where offp(n) is buffer n's Picture and
 * offg(n) is a drawing context whose target is that picture. kngazou makes a buffer white, sized
 * and transparent or opaque, with a black pen. The first title-screen click makes a fixed table of
 * buffers. loadSheetBuffers and copySheetIntoBuffer fill buffers 3 to 26 from the artwork getters,
 * clipping or padding each sheet to its buffer's table size. The getters are checked to decode
 * once and keep the result, without any MAIN.
 */
#include "support/test_desktop.h"

#include "app/input.h"
#include "app/startup.h"
#include "render/buffers.h"
#include "render/sheets.h"

#include <gtest/gtest.h>

namespace {

// Opaque white as a QRgb, with every channel and alpha at FF. This is the colour a new buffer
// starts with.
constexpr QRgb kWhitePixel = 0xFFFFFFFFu;

// One row of the expected table: the buffer number, its size, and whether it is transparent.
struct BufferSize {
    int n;
    int width;
    int height;
    bool transparent;
};

// Every buffer that the first click on the title screen makes.
constexpr BufferSize kTitleClickBuffers[] = {
    {3, 400, 400, false},   {4, 480, 150, false},  {5, 200, 1050, false}, {6, 480, 480, false},
    {7, 720, 240, false},   {8, 72, 120, false},   {9, 72, 120, false},   {10, 72, 120, false},
    {11, 240, 72, false},   {12, 220, 230, false}, {13, 240, 450, false}, {14, 130, 260, false},
    {15, 270, 30, false},   {16, 480, 50, false},  {17, 240, 240, false}, {18, 240, 120, false},
    {19, 240, 120, false},  {20, 240, 24, false},  {21, 480, 1752, false}, {22, 480, 1536, false},
    {23, 480, 72, false},   {24, 400, 400, false}, {25, 200, 60, false},  {26, 265, 375, false},
    {28, 24, 24, true},     {29, 12, 12, true},    {30, 8, 8, true},      {31, 6, 6, true},
    {32, 24, 12, true},     {33, 12, 6, true},     {34, 8, 4, true},      {35, 6, 3, true},
    {36, 4, 4, true},       {39, 480, 120, true},  {40, 72, 72, true},
};

// Checks every pixel against opaque white. A picture with no pixels counts as all white.
bool allWhite(const Picture& p)
{
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.pixel(x, y) != kWhitePixel)
                return false;
    return true;
}

} // namespace

TEST(RenderBuffers, NewBufferIsWhiteWithItsSizeTransparencyAndBlack)
{
    TestWorld w;
    MAIN& m = *w.m;
    // The fourth argument of kngazou chooses the kind of buffer: 0 gives an opaque buffer here,
    // and 2 gives a transparent one below.
    kngazou(m, 30, 20, 5, 1);
    m.offg(5).setColor(9, 9, 9);
    m.offg(5).fillRect(0, 0, 30, 20);
    // Making buffer 5 again at 12 × 7 drops the earlier grey fill and pen. The new picture is
    // white with a black pen, and offg(5) targets the new picture.
    kngazou(m, 12, 7, 5, 0);
    EXPECT_EQ(m.offp(5).width(), 12);
    EXPECT_EQ(m.offp(5).height(), 7);
    EXPECT_FALSE(m.offp(5).transparent());
    EXPECT_TRUE(allWhite(m.offp(5)));
    EXPECT_EQ(m.offg(5).color().rgb(), 0xFF000000u);
    EXPECT_EQ(m.offg(5).target(), &m.offp(5));

    // Drawn over another buffer, a transparent one shows that buffer where it is white.
    kngazou(m, 12, 7, 6, 0);
    m.offg(6).setColor(1, 2, 3);
    m.offg(6).fillRect(0, 0, 12, 7);
    // Buffer 7 is transparent, with its left half red and its right half left white. Drawn over
    // buffer 6, pixel (2, 3) takes the red, while (8, 3) keeps buffer 6's colour (1, 2, 3).
    kngazou(m, 12, 7, 7, 2);
    m.offg(7).setColor(200, 0, 0);
    m.offg(7).fillRect(0, 0, 6, 7);
    m.offg(6).drawPicture(m.offp(7), 0, 0);
    EXPECT_EQ(m.offp(6).pixel(2, 3), qRgb(200, 0, 0));
    EXPECT_EQ(m.offp(6).pixel(8, 3), qRgb(1, 2, 3));
}

TEST(RenderBuffers, TheFirstTitleClickMakesEveryBufferOfTheTable)
{
    TestWorld w;
    MAIN& m = *w.m;
    // Buffer 27 is neither in the table nor checked for null here.
    Event_Open(m);
    for (int n = 3; n <= 40; ++n)
        if (n != 27)
            EXPECT_TRUE(m.offp(n).isNull()) << "buffer " << n << " before the click";
    MAP_MouseDown(m, 5, 5, false);

    for (const BufferSize& b : kTitleClickBuffers) {
        EXPECT_EQ(m.offp(b.n).width(), b.width) << "buffer " << b.n;
        EXPECT_EQ(m.offp(b.n).height(), b.height) << "buffer " << b.n;
        EXPECT_EQ(m.offp(b.n).transparent(), b.transparent) << "buffer " << b.n;
    }
    // The click leaves buffers 37 and 38 unmade.
    EXPECT_TRUE(m.offp(37).isNull());
    EXPECT_TRUE(m.offp(38).isNull());
    EXPECT_EQ(m.offp(ScreenBuffer).width(), 880);
    EXPECT_EQ(m.offp(OverlayBuffer).width(), 480);
}

TEST(RenderBuffers, SheetBuffersHoldTheirSheets)
{
    TestWorld w;
    MAIN& m = *w.m;
    loadSheetBuffers(m);
    // The getters are listed in buffer order, so getters[n - 3] is the sheet for buffer n. Buffer
    // 3 is gfEVENT and buffer 26 is TmonS.
    const Picture* (*const getters[])() = {
        gfEVENT,    GFEVM,  GFevnai, GFfd,  gffd2,   gffd3, gffd4,  gffd5,    GFiroiro, GFitemA, GFitemP, GFkaisou,
        GFmainbaa,  GFmapS, GFmovd,  GFmovE, GFmvc,  GFnorimono, GFNPCd, GFOBJ, GFOBJ2, gfWitem, ipg,     TmonS,
    };
    for (int n = 3; n <= 26; ++n) {
        const Picture* sheet = getters[n - 3]();
        ASSERT_NE(sheet, nullptr) << "buffer " << n;
        EXPECT_FALSE(sheet->transparent()) << "buffer " << n;
        // The artwork has exactly the size of its buffer and is copied whole.
        EXPECT_EQ(sheet->image().size(), m.offp(n).image().size()) << "buffer " << n;
        EXPECT_TRUE(sheet->image() == m.offp(n).image()) << "buffer " << n;
    }
}

// No TestWorld is made here: the getters hold their pictures by themselves. Getting the same
// pointer on a second call shows the decoded picture is kept and reused.
TEST(RenderBuffers, GettersDecodeOnceAndOnlyTheTitleIsSeeThrough)
{
    const Picture* first = GFfd();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GFfd(), first);
    const Picture* title = titleG();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(titleG(), title);
    EXPECT_TRUE(title->transparent());
    EXPECT_EQ(title->width(), 128);
    EXPECT_EQ(title->height(), 124);
}

TEST(RenderBuffers, ASheetBufferKeepsItsTableSizeWhateverThePicture)
{
    TestWorld w;
    MAIN& m = *w.m;
    // A sheet that cannot be loaded: the buffer is there, and white.
    copySheetIntoBuffer(m, 6, 480, 480, nullptr);
    EXPECT_EQ(m.offp(6).width(), 480);
    EXPECT_EQ(m.offp(6).height(), 480);
    EXPECT_TRUE(allWhite(m.offp(6)));

    // Too large: clipped; too small: the rest stays white.
    Picture big;
    big.create(500, 30, false);
    big.image().fill(qRgb(5, 6, 7));
    // The 500 × 30 picture is cut to 240 × 24. Its colour reaching the last pixel (239, 23) shows
    // the copy fills the buffer right to its far corner.
    copySheetIntoBuffer(m, 20, 240, 24, &big);
    EXPECT_EQ(m.offp(20).width(), 240);
    EXPECT_EQ(m.offp(20).height(), 24);
    EXPECT_EQ(m.offp(20).pixel(239, 23), qRgb(5, 6, 7));

    Picture small;
    small.create(10, 10, false);
    small.image().fill(qRgb(5, 6, 7));
    // The 10 × 10 picture covers only pixels 0 to 9 in each direction. Pixel (10, 9) and
    // everything else up to (199, 59) stays white.
    copySheetIntoBuffer(m, 25, 200, 60, &small);
    EXPECT_EQ(m.offp(25).pixel(9, 9), qRgb(5, 6, 7));
    EXPECT_EQ(m.offp(25).pixel(10, 9), kWhitePixel);
    EXPECT_EQ(m.offp(25).pixel(199, 59), kWhitePixel);
    EXPECT_FALSE(m.offp(25).transparent());
}
