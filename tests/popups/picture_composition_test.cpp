// The picture composition editor: the layer table, the composed preview, the
// map view settings it borrows, the steppers and the element written back.

#include "popups/popup_fixture.h"

#include "map/map_view.h"
#include "render/primitives.h"
#include "state/byte_text.h"

namespace {

// Element slot the editor works on. openOn writes the record here and passes the same number to
// the editor through td(2), and the written element is read back from here.
constexpr int kSlot = 120;
// Grey of the composing area where no layer draws. The area runs from offset 5 to 316, 312 pixels
// each way, as the first test's probes show.
constexpr QRgb kAreaGrey = 0xFF808080u;

// Each of the five layers owns 20 td1 registers. Index 0 holds the kind, 1 to 6 the shape values
// and 10 to 18 the nine map-excerpt values, so a layer keeps both groups when its kind changes.
class PictureComposition : public PopupTest {
protected:
    // Sets view settings that differ from what an excerpt sets, so the tests can see what
    // composing borrows and what the close gives back.
    PictureComposition()
    {
        m.td(0) = int(ScreenMode::MapEventsMode);
        for (int i = 0; i <= 6; ++i)
            m.mxy(i) = 0;
        m.mxy(5) = 1;
        m.mxy(6) = 2; // the editor's view is zoomed out
    }
    // Opens the editor on `record` as the element editor does.
    void openOn(const std::string& record)
    {
        m.evea(kSlot) = record;
        // Clears every layer register first, because only one value group of each layer is decoded
        // and the other must not keep a previous test's values.
        for (int i = 0; i < 200; ++i)
            m.td1(i) = 0;
        // Each layer takes 13 bytes after the leading byte: a kind byte, then either nine single
        // excerpt bytes or six 16-bit values, high byte first. In the enter test's record, bytes
        // [1], [2] and [3] give kind 21 and value 1 = 1 * 256 + 56 = 312, so byteAt positions
        // count from 1.
        for (int k = 0; k < 5; ++k) {
            const int p = 2 + 13 * k;
            m.td1(20 * k) = byteAt(record, p);
            if (m.td1(20 * k) == 1)
                for (int n = 0; n < 9; ++n)
                    m.td1(20 * k + 10 + n) = byteAt(record, p + 1 + n);
            else
                for (int v = 1; v <= 6; ++v)
                    m.td1(20 * k + v) = 256 * byteAt(record, 1 + 13 * k + 2 * v) + byteAt(record, 2 + 13 * k + 2 * v);
        }
        // Tells the editor which slot to write back into.
        m.td(2) = kSlot;
        open(PopupKind::PictureCompositionPopup, 300, 10, 55);
    }
    // Sets layer L's kind and values in td1 and draws again.
    void setLayer(int layer, int kind, std::initializer_list<std::pair<int, int>> values)
    {
        // Only the listed registers change; the layer's other values keep what they held.
        m.td1(20 * layer) = kind;
        for (auto [n, v] : values)
            m.td1(20 * layer + n) = v;
        fnrverNow();
    }
    void fnrverNow() { press(360, 540); } // a press on no control composes the frame
    // A 62-byte element whose kind bytes are all zero, so all five layers open empty.
    static std::string newElement() { return std::string(1, char(42)) + std::string(61, '\0'); }
};

TEST_F(PictureComposition, ANewElementShowsFiveEmptyLayersOverAPlainArea)
{
    // A pen colour left on the overlay before opening, so the last check shows that composing
    // leaves the pen black.
    m.offg(OverlayBuffer).setColor(9, 9, 9);
    openOn(newElement());
    for (int k = 0; k < 5; ++k) {
        // Row k's kind box is 40 pixels square at y 321 + 40k, which gives rows at 321, 361, 401,
        // 441 and 481.
        EXPECT_TRUE(outlineAt({10, 321 + 40 * k, 40, 40})) << k;
        EXPECT_TRUE(textAt(u8"なし", 15, 336 + 40 * k)) << k;
        EXPECT_TRUE(blankAt(51, 322 + 40 * k, 300, 38)) << k << ": no value boxes";
    }
    for (auto [x, y] : {std::pair{5, 5}, {316, 316}, {160, 160}})
        EXPECT_EQ(at(x, y), kAreaGrey);
    // The first column past the area.
    EXPECT_NE(at(317, 160), kAreaGrey);
    // The enter box. setLayer's press at (360, 540) lies right of it, on no control.
    EXPECT_TRUE(outlineAt({280, 530, 50, 20}));
    EXPECT_TRUE(textAt(u8"enter", 290, 545));
    EXPECT_EQ(m.mxy(6), 2) << "nothing borrowed";
    EXPECT_EQ(m.offg(OverlayBuffer).color(), QColor(0, 0, 0));
}

TEST_F(PictureComposition, EachShapeKindShowsItsSymbolAndColour)
{
    openOn(newElement());
    // For each kind, the symbol and word drawn in its kind box and the number of value boxes after
    // it.
    const struct {
        int kind;
        const char8_t* symbol;
        const char8_t* word;
        int boxes;
    } kinds[] = {
        {2, u8"形:□", u8"削る", 4},  {7, u8"形:点", u8"削る", 6},  {8, u8"形:□", u8"白色", 4},
        {20, u8"形:□", u8"黄緑", 4}, {21, u8"形:■", u8"白色", 4}, {59, u8"形:●", u8"黄緑", 4},
        {60, u8"形:▲", u8"白色", 6}, {73, u8"形:点", u8"白色", 6}, {85, u8"形:点", u8"黄緑", 6},
    };
    for (const auto& k : kinds) {
        // Layer 2's row is at y 401. Values 1 = 7, 3 = 0 and 6 = 312 give different texts for the
        // first, third and sixth boxes.
        setLayer(2, k.kind, {{1, 7}, {3, 0}, {6, 312}});
        EXPECT_TRUE(textAt(k.symbol, 15, 416)) << k.kind;
        EXPECT_TRUE(textAt(k.word, 15, 436)) << k.kind;
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(outlineAt({50 + 50 * j, 401, 50, 40}), j < k.boxes) << k.kind << " box " << j;
        EXPECT_TRUE(textAt(k.boxes == 4 ? u8"x:7" : u8"x1:7", 55, 416)) << k.kind;
        EXPECT_TRUE(textAt(k.boxes == 4 ? u8"幅:0" : u8"x2:0", 155, 416)) << k.kind << ": sizes as stored";
        // A four-box kind has no sixth box, so its case checks the first box's text again.
        EXPECT_TRUE(textAt(k.boxes == 4 ? u8"x:7" : u8"y3:312", k.boxes == 4 ? 55 : 305, 416)) << k.kind;
    }
    setLayer(2, 86, {});
    EXPECT_TRUE(outlineAt({10, 401, 40, 40}));
    EXPECT_TRUE(blankAt(11, 402, 38, 38)) << "a kind past 85 leaves the row empty";
    EXPECT_TRUE(blankAt(50, 401, 300, 40));
}

TEST_F(PictureComposition, AMapExcerptRowShowsItsNineValues)
{
    openOn(newElement());
    const struct {
        // The stored view and page print their own words at 0 and one less otherwise; width and
        // height print one more. Examples: view 11 gives 階層:10, page 16 gives P:15, width 12 gives
        // 幅:13, height 0 gives 高:1.
        int view, page, width, height;
        const char8_t* viewText;
        const char8_t* pageText;
        const char8_t* widthText;
        const char8_t* heightText;
    } cases[] = {
        {0, 0, 0, 12, u8"MAP無", u8"ev無", u8"幅:1", u8"高:13"},
        {1, 1, 4, 0, u8"階層:0", u8"P:0", u8"幅:5", u8"高:1"},
        {11, 16, 12, 3, u8"階層:10", u8"P:15", u8"幅:13", u8"高:4"},
    };
    for (const auto& c : cases) {
        // Layer 0's 40-pixel row splits into an upper line of five 50-by-20 boxes at y 321 and a
        // lower line of four at y 341.
        setLayer(0, 1,
                 {{10, 3}, {11, 140}, {12, 9}, {13, c.view}, {14, c.page}, {15, 12}, {16, 12}, {17, c.width},
                  {18, c.height}});
        EXPECT_TRUE(textAt(u8"MAP", 15, 336));
        EXPECT_TRUE(textAt(u8"z:3", 55, 336));
        EXPECT_TRUE(textAt(u8"x:140", 105, 336));
        EXPECT_TRUE(textAt(u8"y:9", 155, 336));
        EXPECT_TRUE(textAt(c.viewText, 205, 336)) << c.view;
        EXPECT_TRUE(textAt(c.pageText, 255, 336)) << c.page;
        EXPECT_TRUE(textAt(u8"x:12", 55, 356));
        EXPECT_TRUE(textAt(u8"y:12", 105, 356));
        EXPECT_TRUE(textAt(c.widthText, 155, 356));
        EXPECT_TRUE(textAt(c.heightText, 205, 356));
        for (int j = 0; j < 5; ++j)
            EXPECT_TRUE(outlineAt({50 + 50 * j, 321, 50, 20})) << j;
        for (int j = 0; j < 4; ++j)
            EXPECT_TRUE(outlineAt({50 + 50 * j, 341, 50, 20})) << j;
        EXPECT_FALSE(outlineAt({250, 341, 50, 20}));
    }
}

TEST_F(PictureComposition, ShapesArePaintedInTheirColourOverTheLayersBefore)
{
    openOn(newElement());
    // A red filled rectangle reaching past the area and past the box.
    setLayer(1, 23, {{1, 300}, {2, 300}, {3, 312}, {4, 312}});
    // Kind 23's colour.
    const QRgb red = qRgb(237, 26, 61);
    // Values are placed past the area's 5-pixel margin, so x = 300 lands at offset 305.
    EXPECT_EQ(at(5 + 300, 5 + 300), red);
    EXPECT_EQ(at(5 + 299, 5 + 300), kAreaGrey);
    EXPECT_EQ(at(5 + 479, 5 + 479), red) << "the overlay's edge is the shape's";
    EXPECT_NE(at(5 + 480, 5 + 479), red);
    EXPECT_EQ(at(5 + 420, 5 + 310), red) << "beyond the box's right edge, over the screen";
    // An erasing filled rectangle on layer 3 covers it in the erase grey.
    setLayer(3, 3, {{1, 310}, {2, 310}, {3, 5}, {4, 5}});
    // Layer 3 is composed after layer 1, so its 5-pixel square at 310 to 314 covers the red there.
    // The red at 320 lies outside it.
    EXPECT_EQ(at(5 + 312, 5 + 312), qRgb(192, 192, 192));
    EXPECT_EQ(at(5 + 320, 5 + 320), red);
    // Three erasing points; an oval outline centred on its values.
    setLayer(4, 7, {{1, 10}, {2, 11}, {3, 20}, {4, 21}, {5, 30}, {6, 31}});
    // Kind 7 reads its six values as three (x, y) points.
    for (auto [x, y] : {std::pair{10, 11}, {20, 21}, {30, 31}})
        EXPECT_EQ(at(5 + x, 5 + y), qRgb(192, 192, 192)) << x;
    // Each point is a single pixel: its neighbour keeps the area grey.
    EXPECT_EQ(at(5 + 11, 5 + 11), kAreaGrey);
    setLayer(4, 34 + 4, {{1, 100}, {2, 100}, {3, 51}, {4, 51}}); // an oval in green
    // Oval with centre 100 and width 51: 51 div 2 = 25, so its box starts at column 75. Column 74
    // must never be green, and column 75 must be green on some row.
    bool leftmost = false;
    for (int y = 90; y <= 110; ++y) {
        EXPECT_NE(at(5 + 74, 5 + y), qRgb(0, 128, 0));
        leftmost = leftmost || at(5 + 75, 5 + y) == qRgb(0, 128, 0);
    }
    EXPECT_TRUE(leftmost) << "the oval's box starts at 100 - 51 div 2";
    EXPECT_EQ(m.offg(OverlayBuffer).color(), QColor(0, 0, 0));
}

TEST_F(PictureComposition, MapExcerptsBorrowTheViewAndAreCutAtTheArea)
{
    m.wlg(2) = 0;
    // A pattern that varies by cell, so cells drawn from the wrong place would differ.
    for (int x = 0; x < 150; ++x)
        for (int y = 0; y < 150; ++y)
            m.mapd(2, x, y) = (x * 7 + y * 3) % 400;
    openOn(newElement());
    // Excerpt of map 2 from cell (4, 6), with view 11 and page 0, placed at target cell (5, 12),
    // 13 by 13 cells.
    setLayer(0, 1, {{10, 2}, {11, 4}, {12, 6}, {13, 11}, {14, 0}, {15, 5}, {16, 12}, {17, 12}, {18, 12}});
    // Composing copies the excerpt's map, x and y into mxy(0) to mxy(2).
    EXPECT_EQ(m.mxy(0), 2);
    EXPECT_EQ(m.mxy(1), 4);
    EXPECT_EQ(m.mxy(2), 6);
    EXPECT_EQ(m.mxy(4), 0) << "layer view 11 shows no layer";
    // What the map view's painter draws for excerpt cells (0, 0) and (7, 0),
    // at 24 pixels, placed at target cells (5, 12) and (12, 12).
    fnpatu(m, 0, 0, 0, 0, kExpectedScreen);
    fnpatu(m, 7, 0, 0, 0, kExpectedScreen);
    m.offg(kExpectedScreen).flush();
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i) {
            // Target cell (5, 12) at 24 pixels starts at offset 5 + 120 = 125 across and 5 + 288 =
            // 293 down.
            ASSERT_EQ(at(5 + 24 * 5 + i, 5 + 24 * 12 + j), m.offp(kExpectedScreen).pixel(i, j)) << i << "," << j;
            ASSERT_EQ(at(5 + 24 * 12 + i, 5 + 24 * 12 + j), m.offp(kExpectedScreen).pixel(24 * 7 + i, j));
        }
    // Target columns 5 to 17 are asked for, but column 13 starts at 5 + 24 * 13 = 317, the first
    // pixel past the area.
    EXPECT_EQ(at(5 + 24 * 13 + 2, 5 + 24 * 12 + 2), kGrey) << "columns past the area are drawn nowhere";

    // Two excerpts: the view holds the later one's values until the close.
    setLayer(3, 1, {{10, 1}, {11, 20}, {12, 30}, {13, 3}, {14, 5}, {15, 0}, {16, 0}, {17, 0}, {18, 0}});
    EXPECT_EQ(m.mxy(0), 1);
    EXPECT_EQ(m.mxy(1), 20);
    EXPECT_EQ(m.mxy(2), 30);
    EXPECT_EQ(m.mxy(4), 3);
    EXPECT_EQ(m.mxy(5), 5);
    // A press left of the corner is outside, so it closes the editor. The close restores the
    // settings from before the open, including mxy(5) and mxy(6), which the excerpt changed.
    press(-1, 100);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(5), 1);
    EXPECT_EQ(m.mxy(6), 2) << "the zoom borrowed for 24-pixel cells comes back";
}

// A map number past the fifth map or an event value past the last page,
// which only a stored element can hold, leaves the layer out and the view
// settings as they were.
TEST_F(PictureComposition, AnExcerptOfNoMapIsLeftOut)
{
    openOn(newElement());
    // A setting changed beforehand must survive the skipped layer.
    m.mxy(4) = 3;
    setLayer(0, 1, {{10, 7}, {11, 4}, {12, 6}, {13, 2}, {14, 1}});
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(1), 0);
    EXPECT_EQ(m.mxy(4), 3);
    EXPECT_EQ(at(10, 10), kAreaGrey);
    setLayer(0, 1, {{10, 2}, {13, 0}, {14, 40}});
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(5), 1);
    EXPECT_EQ(at(10, 10), kAreaGrey);
}

TEST_F(PictureComposition, KindAndValueBoxesStepTheirValues)
{
    openOn(newElement());
    // Layer 0's kind box. A contextual press steps back and a plain press steps forward, by 10
    // with shift, and passing either end of 0 to 85 gives the other end or 0.
    contextPress(20, 330);
    EXPECT_EQ(m.td1(0), 85) << "0 back is 85";
    press(20, 330);
    EXPECT_EQ(m.td1(0), 0);
    m.td1(0) = 80;
    w.desktop.shift = true;
    press(20, 330);
    w.desktop.shift = false;
    EXPECT_EQ(m.td1(0), 0) << "80 on by 10 is past 85: 0";

    // Layer 1's row is at y 361. Box 4 holds the height, and stepping on from 312 gives 0.
    setLayer(1, 21, {{4, 312}});
    press(220, 380); // height
    EXPECT_EQ(m.td1(24), 0);
    press(260, 380);
    press(340, 380);
    EXPECT_EQ(m.td1(25) + m.td1(26), 0) << "a rectangle's right cells do nothing";
    // Kind 60 has six boxes, so the same presses step values 5 and 6 from 0 to 1.
    setLayer(1, 60, {});
    press(260, 380);
    press(340, 380);
    EXPECT_EQ(m.td1(25), 1);
    EXPECT_EQ(m.td1(26), 1);

    // Layer 2 as an excerpt. Map 4 and event value 16 both step to 0, and the target column and
    // height step from 0 to 1. Presses where no box stands change nothing, and the shape registers
    // stay 0.
    setLayer(2, 1, {{10, 4}, {14, 16}});
    press(60, 405); // map
    press(260, 405); // event value
    press(60, 425); // target column
    press(210, 425); // height
    press(260, 425); // no fifth cell below
    press(310, 405); // no sixth cell above
    EXPECT_EQ(m.td1(50), 0);
    EXPECT_EQ(m.td1(54), 0);
    EXPECT_EQ(m.td1(55), 1);
    EXPECT_EQ(m.td1(58), 1);
    EXPECT_EQ(m.td1(41) + m.td1(42) + m.td1(43) + m.td1(44) + m.td1(45) + m.td1(46), 0);
    // A press on the composed picture is inside and keeps the editor open.
    press(150, 150); // the picture
    EXPECT_EQ(m.td(1), int(PopupKind::PictureCompositionPopup));
}

TEST_F(PictureComposition, EnterWritesTheWholeElement)
{
    openOn(newElement());
    // Return writes the element and closes the editor.
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), std::string(1, char(42)) + std::string(65, '\0')) << "66 bytes from a 62-byte one";

    // A shape switched to a map excerpt and back keeps its values; only the
    // group of the kind written goes into the element.
    std::string record = std::string(1, char(42)) + std::string(65, '\0');
    record[1] = char(21);
    record[2] = char(1);
    record[3] = char(56); // x = 312
    openOn(record);
    EXPECT_EQ(m.td1(1), 312);
    // Layer 0 becomes an excerpt while its shape value 312 stays in td1(1).
    setLayer(0, 1, {{10, 3}, {11, 140}});
    EXPECT_TRUE(textAt(u8"z:3", 55, 336));
    m.td1(20) = 1;
    m.td1(30) = 4;
    m.td1(38) = 12;
    press(-5, 5);
    EXPECT_EQ(m.evea(kSlot), record) << "a press outside writes nothing";

    openOn(record);
    m.td1(20) = 1;
    for (int n = 0; n < 9; ++n)
        m.td1(30 + n) = n + 1;
    m.td1(21) = 99; // a shape value of the excerpt layer stays out
    m.td1(40) = 73;
    m.td1(46) = 65535;
    // A press on the enter box writes the element.
    press(300, 540);
    // Layer 0 is kind 21 with 312 as bytes 1, 56, then ten zero bytes for its other values. Layer
    // 1 is kind 1 with its nine bytes and three zero pad bytes. Layer 2 is kind 73 with value 6 =
    // 65535 as 255, 255. Layers 3 and 4 are 26 zero bytes.
    std::string expected = std::string(1, char(42)) + char(21) + std::string{1, 56} + std::string(10, '\0');
    expected += char(1) + std::string{1, 2, 3, 4, 5, 6, 7, 8, 9} + std::string(3, '\0');
    expected += char(73) + std::string(10, '\0') + std::string{char(255), char(255)};
    expected += std::string(26, '\0');
    EXPECT_EQ(m.evea(kSlot), expected);
}

} // namespace
