#include "render/render_fixture.h"

#include "render/buffers.h"
#include "render/sheets.h"

#include <algorithm>
#include <iterator>

namespace {

// The sheets the renderers and primitives read. Sheet number i of this list
// owns the colours from i * 2^20 on (no sheet has 2^20 pixels): pixel (x, y)
// is i * 2^20 + y * width + x + 1, which is never white, grey or the marker.
constexpr int kPatternedSheets[] = {GFfdBuffer,     gffd2Buffer,  gffd3Buffer, gffd4Buffer, gffd5Buffer,
                                    GFiroiroBuffer, GFNPCdBuffer, GFOBJBuffer, GFOBJ2Buffer};
constexpr int kColoursPerSheet = 1 << 20;

QRgb patternColour(int slot, int width, int x, int y)
{
    return 0xFF000000u | QRgb(slot * kColoursPerSheet + y * width + x + 1);
}

} // namespace

RenderTest::RenderTest()
{
    kngazou(m, 880, 650, ScreenBuffer, 0);
    kngazou(m, 880, 650, PopupLayerBuffer, 1);
    kngazou(m, 880, 650, UnderPopupBuffer, 0);
    kngazou(m, 480, 480, OverlayBuffer, 1);
    loadSheetBuffers(m);
    for (int slot = 0; slot < int(std::size(kPatternedSheets)); ++slot) {
        const int n = kPatternedSheets[slot];
        QImage& img = m.offp(n).image();
        m.offg(n).flush();
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = patternIsWhite(x, y) ? kWhitePixel : patternColour(slot, img.width(), x, y);
        }
    }
    fill(ScreenBuffer, kMarker);
}

QRgb RenderTest::pattern(int sheet, int x, int y) const
{
    if (patternIsWhite(x, y))
        return kWhitePixel;
    const int slot = int(std::find(std::begin(kPatternedSheets), std::end(kPatternedSheets), sheet) -
                         std::begin(kPatternedSheets));
    return patternColour(slot, m.offp(sheet).width(), x, y);
}

void RenderTest::fill(int n, QRgb colour)
{
    m.offg(n).flush();
    m.offp(n).image().fill(colour);
}

bool RenderTest::allOf(int n, const QRect& area, QRgb colour) const
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(n, x, y) != colour)
                return false;
    return true;
}
