// The page of ten script lines in the main panel (target 0) and in a pop-up's
// preview (target 1): where numbers, icons, banners, search markers, the
// lines' pieces and the capacity line land. The icon, banner, marker and
// vehicle sheets are filled with a pattern of our own, so every copied pixel
// tells where it came from.

#include "eventlist/event_list_page.h"

#include "files/file_fixtures.h"
#include "render/buffers.h"
#include "render/render_fixture.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/popup_kinds.h"

namespace {

constexpr int kExpected = 38; // a spare buffer for expected pictures
constexpr QRgb kBlackPixel = 0xFF000000u;

class EventListPage : public RenderTest {
protected:
    EventListPage()
    {
        for (int slot = 0; slot < 4; ++slot) {
            const int n = kPagedSheets[slot];
            QImage& img = m.offp(n).image();
            m.offg(n).flush();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    img.setPixel(x, y, sheetPixel(n, x, y));
        }
        fill(PopupLayerBuffer, kWhitePixel);
        m.offg(ScreenBuffer).setFont(QStringLiteral("Osaka"));
        m.offg(PopupLayerBuffer).setFont(QStringLiteral("Osaka"));
        kngazou(m, 880, 650, kExpected, 0);
        m.offg(kExpected).setFont(QStringLiteral("Osaka"));
    }

    // The patterned colour of pixel (x, y) of GFEVM, GFevnai, GFmvc or
    // GFnorimono; the last two have see-through white where RenderTest's
    // sheets have it.
    QRgb sheetPixel(int sheet, int x, int y) const
    {
        const int slot = sheet == GFEVMBuffer ? 10 : sheet == GFevnaiBuffer ? 11 : sheet == GFmvcBuffer ? 12 : 13;
        if ((sheet == GFmvcBuffer || sheet == GFnorimonoBuffer) && patternIsWhite(x, y))
            return kWhitePixel;
        return 0xFF000000u | QRgb(slot * (1 << 20) + y * m.offp(sheet).width() + x + 1);
    }

    // Whether the w × h pixels at (x, y) of buffer n are the sheet's region (sx, sy).
    bool showsSheet(int n, int x, int y, int w, int h, int sheet, int sx, int sy) const
    {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (at(n, x + dx, y + dy) != sheetPixel(sheet, sx + dx, sy + dy))
                    return false;
        return true;
    }

    // Whether the text drawn at (x, y) of buffer n looks exactly like the
    // same byte text drawn alone on the background colour `ground` (compared
    // from 11 pixels above the baseline to 2 below, the height of a line's
    // text that the neighbouring texts leave free).
    bool showsText(int n, const std::string& text, int x, int y, QRgb ground)
    {
        fill(kExpected, ground);
        m.offg(kExpected).drawString(text, x, y);
        m.offg(kExpected).flush();
        m.offg(n).flush();
        const int w = m.offg(kExpected).stringWidth(text);
        for (int py = y - 11; py <= y + 2; ++py)
            for (int px = x - 1; px <= x + w + 1; ++px)
                if (at(n, px, py) != at(kExpected, px, py))
                    return false;
        return true;
    }

    // A script of the given lines (two bytes each).
    static std::string script(const std::vector<std::pair<int, int>>& lines)
    {
        std::string s = oneByte(int(lines.size()));
        for (auto [b1, b2] : lines)
            s += oneByte(b1) + oneByte(b2);
        return s;
    }

    // Puts a record into the pool and answers the script line that names it.
    std::pair<int, int> element(int slot, const std::string& record)
    {
        m.evea(slot) = record;
        return {slot / 255, slot % 255};
    }

    static constexpr int kPagedSheets[4] = {GFEVMBuffer, GFevnaiBuffer, GFmvcBuffer, GFnorimonoBuffer};
};

// Twelve lines on page 1 of the main panel: lines 10 and 11 in full, 12..19
// their numbers alone; under the page the capacity line counts the free
// records of the world (one is in use).
TEST_F(EventListPage, MainPanelPage)
{
    std::vector<std::pair<int, int>> lines(10, {101, 0});
    lines.push_back(element(300, bytes({31, 1, 2, 3, 4, 5}) + std::string(18, '\0') + bytes({0}))); // line 10
    lines.push_back({111, 7});                                                                      // line 11
    m.evea(10100) = bytes({9, 0, 1, 0}); // a clipboard record: not part of the capacity
    m.pal(5) = 1;
    fnomainev(m, script(lines), 0);

    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE("row " + std::to_string(j));
        const int y = 50 + 30 * j;
        EXPECT_TRUE(showsText(ScreenBuffer, std::to_string(10 + j), 632, y + 25, kMarker));
        if (j >= 2) {
            EXPECT_TRUE(allOf(ScreenBuffer, QRect(650, y + 10, 230, 30), kMarker)) << "a row past the end";
        }
    }
    // Line 10: the icon of type 31 (cell 63: column 15, row 3), the banner
    // of type 31 (its upper rows are clear of the texts) and the targets.
    EXPECT_TRUE(showsSheet(ScreenBuffer, 650, 60, 30, 30, GFEVMBuffer, 450, 90));
    EXPECT_TRUE(showsSheet(ScreenBuffer, 680, 60, 200, 12, GFevnaiBuffer, 0, 930));
    // Line 11: the icon of the item gain command (cell 11), its box and caption.
    EXPECT_TRUE(showsSheet(ScreenBuffer, 650, 90, 30, 30, GFEVMBuffer, 330, 0));
    EXPECT_EQ(at(ScreenBuffer, 830, 90), kBlackPixel) << "the list button's corner";
    EXPECT_EQ(at(ScreenBuffer, 879, 104), kBlackPixel) << "the list button's far corner";
    EXPECT_TRUE(showsText(ScreenBuffer, kntext(u8"7番は empty"), 685, 102, kMarker));
    EXPECT_TRUE(showsText(ScreenBuffer, kntext(u8"残り容量9999"), 760, 380, kMarker));
}

// The preview of a pop-up draws page td(7) at (350, 40) into the pop-up layer,
// without a capacity line.
TEST_F(EventListPage, PopUpPreview)
{
    const auto chip = element(10100, bytes({1, 0, 3, 4, 120, 12}));
    m.td(7) = 0;
    m.pal(5) = 5; // the main panel's page does not matter here
    fnomainev(m, script({{100, 3}, chip}), 1);

    EXPECT_TRUE(allOf(ScreenBuffer, QRect(0, 0, 880, 650), kMarker)) << "nothing lands on the screen";
    for (int j = 0; j < 10; ++j)
        EXPECT_TRUE(showsText(PopupLayerBuffer, std::to_string(j), 502, 65 + 30 * j, kWhitePixel)) << j;
    // Line 0: the screen transition command's icon (cell 0) and caption.
    EXPECT_TRUE(showsSheet(PopupLayerBuffer, 520, 50, 30, 30, GFEVMBuffer, 0, 0));
    EXPECT_TRUE(showsText(PopupLayerBuffer, kntext(u8"3番　四角くしぼんで開く"), 555, 77, kWhitePixel));
    // Line 1, a chip change from the clipboard slots: icon of type 1 (cell
    // 33), the banner's top row, the terrain chip and the location.
    EXPECT_TRUE(showsSheet(PopupLayerBuffer, 520, 80, 30, 30, GFEVMBuffer, 30, 60));
    EXPECT_TRUE(showsSheet(PopupLayerBuffer, 550, 80, 200, 1, GFevnaiBuffer, 0, 30));
    kngazou(m, 24, 24, 37, 0);
    fnpatu2(m, 0, 0, 30612, 37, 1);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(at(PopupLayerBuffer, 585 + x, 83 + y), at(37, x, y)) << x << "," << y;
    // No capacity line, no icon on the rows past the end.
    EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(620, 355, 260, 40), kWhitePixel));
    EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(520, 110, 30, 240), kWhitePixel));
}

// A search marker stands right of the banner exactly on the lines that the
// open search finds, and shows the marker cell with white see-through.
TEST_F(EventListPage, SearchMarkers)
{
    m.td(1) = int(PopupKind::ChipSearchPopup);
    m.pal(0) = 32 + 8; // the item removal element
    const std::vector<std::pair<int, int>> lines = {
        element(1, bytes({8, 0, 5})), element(2, bytes({0, 0, 0, 0, 0, 0})), {108, 0}, element(3, bytes({8, 1, 9}))};
    fnomainev(m, script(lines), 1);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE("row " + std::to_string(j));
        const bool found = j == 0 || j == 3; // the two item removal lines
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const QRgb cell = sheetPixel(GFmvcBuffer, 174 + x, 6 + y);
                const QRgb expected = found && cell != kWhitePixel ? cell : kWhitePixel;
                ASSERT_EQ(at(PopupLayerBuffer, 750 + x, 58 + 30 * j + y), expected) << x << "," << y;
            }
    }
}

// A damaged script draws what it holds: a line count beyond the text, a
// reference to a free record and one past the pool leave bare numbers, and
// never show another line's record.
TEST_F(EventListPage, DamagedScriptsShowWhatTheyHold)
{
    m.evea(0) = bytes({0, 1, 2, 3, 4, 5}); // what a missing line would wrongly name
    std::string s = bytes({200, 102, 0, 0, 5, 40, 0, 39, 255});
    fnomainev(m, s, 0);
    EXPECT_TRUE(showsSheet(ScreenBuffer, 650, 60, 30, 30, GFEVMBuffer, 60, 0)) << "line 0 is drawn";
    for (int j = 1; j < 10; ++j) {
        SCOPED_TRACE("row " + std::to_string(j));
        EXPECT_TRUE(showsText(ScreenBuffer, std::to_string(j), 632, 75 + 30 * j, kMarker));
        EXPECT_TRUE(allOf(ScreenBuffer, QRect(650, 60 + 30 * j, 230, 30), kMarker));
    }
}

// An empty script (the empty text or the one-byte script 0) shows the ten
// numbers of its page and nothing else.
TEST_F(EventListPage, EmptyScriptsShowNumbersOnly)
{
    for (const std::string& empty : {std::string(), bytes({0})}) {
        fill(ScreenBuffer, kMarker);
        m.pal(5) = 9;
        fnomainev(m, empty, 0);
        for (int j = 0; j < 10; ++j)
            EXPECT_TRUE(showsText(ScreenBuffer, std::to_string(90 + j), 632, 75 + 30 * j, kMarker)) << j;
        EXPECT_TRUE(allOf(ScreenBuffer, QRect(650, 60, 230, 300), kMarker));
    }
}

// Icons of codes and types the editor never makes: code 122 shows cell 22
// (column 6 of row 1) and no caption; code 200 lies below the sheet and shows
// no icon; type 35 shows cell 67 (column 3 of row 4) and no banner; types 45
// and 47 get no banner from the frame either.
TEST_F(EventListPage, IconsAndBannersOfUnusualLines)
{
    m.wname(2).clear(); // no encyclopedia: the type 45 line shows its note only
    const auto t35 = element(4, bytes({35, 1, 2, 3}));
    const auto t45 = element(5, bytes({45, 0, 0, 0}));
    fnomainev(m, script({{122, 0}, {200, 0}, t35, t45}), 0);
    EXPECT_TRUE(showsSheet(ScreenBuffer, 650, 60, 30, 30, GFEVMBuffer, 180, 30));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(680, 60, 200, 30), kMarker)) << "no caption";
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(650, 90, 230, 30), kMarker)) << "code 200: nothing";
    EXPECT_TRUE(showsSheet(ScreenBuffer, 650, 120, 30, 30, GFEVMBuffer, 90, 120));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(680, 120, 200, 30), kMarker)) << "type 35: no banner";
    EXPECT_TRUE(showsSheet(ScreenBuffer, 650, 150, 30, 30, GFEVMBuffer, 390, 120));
    EXPECT_TRUE(showsText(ScreenBuffer, kntext(u8"事典データ未設定"), 685, 170, kMarker));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(680, 150, 200, 6), kMarker)) << "type 45: no banner";
}

// Strokes and boxes of the compare condition and the version branch land on
// their line positions.
TEST_F(EventListPage, StrokesAndBoxes)
{
    const auto compare = element(6, bytes({43, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto version = element(7, bytes({46, 0, 0}));
    fnomainev(m, script({compare, version}), 0);
    // Compare condition on row 0: the left 60 pixels of type 25's banner,
    // then its four strokes.
    EXPECT_TRUE(showsSheet(ScreenBuffer, 680, 60, 60, 8, GFevnaiBuffer, 0, 750));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(740, 60, 1, 31), kBlackPixel));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(849, 60, 2, 31), kBlackPixel));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(740, 75, 110, 1), kBlackPixel));
    // Version branch on row 1: two bars of 2 × 30, outlined.
    for (int x : {739, 740, 799, 800}) {
        EXPECT_EQ(at(ScreenBuffer, x, 90), kBlackPixel) << x;
        EXPECT_EQ(at(ScreenBuffer, x, 119), kBlackPixel) << x;
    }
}

// A vehicle location line shows the cell of GFnorimono its picture byte
// names over the banner of type 2, white see-through: cells 8 and 9 as well
// as 0..6. Byte 10 lies past the sheet's ten cells and leaves the banner bare.
TEST_F(EventListPage, VehiclePictures)
{
    struct Case {
        int picture;
        bool drawn;
    };
    for (const Case c : {Case{0, true}, {6, true}, {8, true}, {9, true}, {10, false}}) {
        SCOPED_TRACE("picture " + std::to_string(c.picture));
        fill(ScreenBuffer, kMarker);
        fnomainev(m, script({element(8, bytes({2, 0, 0, 0, c.picture}))}), 0);
        // Row 0 of the main panel's page: the line position (235, 13) is (715, 63).
        int sheetPixels = 0;
        for (int dy = 0; dy < 24; ++dy)
            for (int dx = 0; dx < 24; ++dx) {
                const QRgb cell = sheetPixel(GFnorimonoBuffer, 24 * c.picture + dx, dy);
                const bool fromSheet = c.drawn && cell != kWhitePixel;
                sheetPixels += fromSheet ? 1 : 0;
                const QRgb expected = fromSheet ? cell : sheetPixel(GFevnaiBuffer, 35 + dx, 60 + 3 + dy);
                ASSERT_EQ(at(ScreenBuffer, 715 + dx, 63 + dy), expected) << dx << ", " << dy;
            }
        EXPECT_EQ(sheetPixels > 0, c.drawn);
    }
}

} // namespace
