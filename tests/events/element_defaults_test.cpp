// The records that new element lines get, type by type, and the frame that
// hands a click on an element line to its type.

#include "events/events_fixture.h"

namespace {

// A run of n target bytes, each 100, as the default records put them before their other fields.
std::string targets(int n) { return std::string(std::size_t(n), char(100)); }
std::string zeros(int n) { return std::string(std::size_t(n), '\0'); }

struct Default {
    int type;
    std::string record;
};

using ElementDefaults = EventsTest;

TEST_F(ElementDefaults, EveryTypeGetsItsDefaultRecord)
{
    // Four double-byte characters, hence the length byte 8 before it in the records below; 無し and
    // 注意！ likewise follow their lengths 4 and 6.
    const std::string none = sjis(u8"※なし※");
    const Default defaults[] = {
        {0, bytesOf({0, 0, 0, 0, 0, 0})},
        {1, bytesOf({1, 0, 0, 0, 0, 0})},
        {2, bytesOf({2, 0, 0, 0, 0})},
        {3, bytesOf({3, 8}) + none + zeros(6)},
        {4, bytesOf({4, 0, 0, 0, 0, 0})},
        {5, bytesOf({5, 0, 0, 0})},
        {6, bytesOf({6, 0, 0, 0, 0})},
        {7, bytesOf({7, 0, 0, 0, 0, 0})},
        {8, bytesOf({8, 0, 0})},
        {9, bytesOf({9, 0, 1, 0})},
        {10, oneByte(10) + zeros(18)},
        {11, oneByte(11) + zeros(11)},
        {12, bytesOf({12, 0, 0, 1})},
        {13, bytesOf({13, 0, 0, 0})},
        {14, bytesOf({14, 0, 0, 0})},
        {15, oneByte(15) + targets(4) + zeros(1)},
        {16, oneByte(16) + targets(4) + oneByte(8) + none + zeros(6)},
        {17, oneByte(17) + targets(2) + zeros(1)},
        {18, oneByte(18) + targets(2) + zeros(2)},
        {19, oneByte(19) + targets(2) + zeros(2)},
        {20, oneByte(20) + targets(2) + bytesOf({0, 1, 0})},
        {21, oneByte(21) + targets(2) + zeros(3)},
        {22, oneByte(22) + targets(2) + zeros(2)},
        {23, oneByte(23) + targets(2) + zeros(3)},
        {24, oneByte(24) + targets(2) + zeros(7) + oneByte(4) + sjis(u8"無し") + bytesOf({0, 100})},
        {25, oneByte(25) + targets(2) + zeros(1)},
        {26, oneByte(26) + targets(5) + zeros(1)},
        {27, oneByte(27) + targets(2) + zeros(3)}, // with its comparison byte
        {28, oneByte(28) + targets(2) + zeros(2)},
        {29, oneByte(29) + targets(3) + zeros(3)},
        {30, oneByte(30) + zeros(9)},
        {31, oneByte(31) + targets(5) + zeros(18) + oneByte(8) + none},
        {40, oneByte(40) + targets(2) + oneByte(8) + sjis(u8"サンダヴ")},
        {41, oneByte(41) + targets(3)},
        {42, oneByte(42) + zeros(65)},
        {43, oneByte(43) + targets(2) + zeros(9)},
        {44, oneByte(44) + targets(2) + zeros(3)},
        {45, bytesOf({45, 0, 0, 0})},
        {46, bytesOf({46, 0, 0})},
        {47, bytesOf({47, 6}) + sjis(u8"注意！") + zeros(1)},
    };
    // Types 0..31 and 40..47 make 32 + 8 = 40 cases; 32..39 are left to the next test.
    ASSERT_EQ(std::size(defaults), 40u);
    for (const Default& d : defaults) {
        // An element's palette number is its type plus 32; FNeve0 writes that type's default into
        // pool slot 17.
        m.pal(0) = d.type + 32;
        FNeve0(m, 17);
        EXPECT_EQ(valuesOf(m.evea(17)), valuesOf(d.record)) << "type " << d.type;
    }
    // 1 + 2 + 7 + 1 + 4 + 2 = 17 for type 24, 1 + 5 + 18 + 1 + 8 = 33 for type 31, and 1 + 65 = 66
    // for type 42, the 35th case.
    EXPECT_EQ(byteLength(defaults[24].record), 17);
    EXPECT_EQ(byteLength(defaults[31].record), 33);
    EXPECT_EQ(byteLength(defaults[34].record), 66);
}

TEST_F(ElementDefaults, ANumberWithoutATypeGetsItsTypeByteAlone)
{
    // Types 32, 35, 39 and 48 have no default record, so slot 3 holds only their type byte.
    for (int type : {32, 35, 39, 48}) {
        m.pal(0) = type + 32;
        FNeve0(m, 3);
        EXPECT_EQ(m.evea(3), oneByte(type));
    }
}

TEST_F(ElementDefaults, InsertingFromThePaletteUsesTheFirstFreeSlot)
{
    m.evea(0) = bytesOf({8, 0, 0});
    // Palette 35 is type 3. Slot 0 is taken, so the record goes to slot 1, and the one-line script
    // names it with the byte pair 0, 1.
    m.pal(0) = 35;
    script() = "";
    pressIcon(0);
    EXPECT_EQ(script(), bytesOf({1, 0, 1}));
    EXPECT_EQ(byteAt(m.evea(1), 1), 3);
}

TEST_F(ElementDefaults, AClickOnARecordWithoutEditorChangesNothing)
{
    // Type 35 has no editor, so the click neither changes the record nor opens a pop-up.
    m.evea(2) = bytesOf({35, 7, 7});
    FNevda(m, 2, 100, 10);
    EXPECT_EQ(m.evea(2), bytesOf({35, 7, 7}));
    EXPECT_EQ(m.td(1), 0);
}

TEST_F(ElementDefaults, TheRowAndHalfOfAClickFollowTheThirtyPixelRows)
{
    // An item removal line: the upper half of x 170..199 opens the list, the
    // lower half steps the item.
    m.evea(2) = bytesOf({8, 0, 0});
    // y 45 is row 1 with 15 pixels left over, the lower half; y 44 leaves 14, the upper half.
    FNevda(m, 2, 180, 45);
    EXPECT_EQ(m.evea(2), bytesOf({8, 0, 1})) << "y 45: row 1, lower half";
    FNevda(m, 2, 180, 44);
    EXPECT_EQ(m.td(1), int(PopupKind::ItemForElementPopup)) << "y 44: row 1, upper half";
    EXPECT_EQ(m.awn(1) + m.awn(6), 100);
    m.td(1) = 0;
    FNevda(m, 2, 180, 270);
    EXPECT_EQ(m.awn(1) + m.awn(6), 340) << "row 9 points 270 pixels lower than row 0";
}

TEST_F(ElementDefaults, ByteSteppingWrapsToTheFarEnd)
{
    struct Case {
        int from, max;
        bool shift, contextual;
        int to;
    } cases[] = {
        {4, 4, false, false, 0}, {0, 4, false, true, 4},  {5, 10, true, false, 0},
        {5, 10, true, true, 10}, {8, 10, true, false, 0}, {3, 10, true, true, 10},
        {255, 255, false, false, 0}, {200, 10, false, true, 0},
    };
    for (const Case& c : cases) {
        // Byte 2 of record 4 is stepped within 0..max, and m.ddd(0) carries the contextual flag. A
        // step past either end lands on the other end; with Shift, a step from 5 or 8 reaches 0
        // and a contextual one from 3 or 5 reaches 10.
        m.evea(4) = bytesOf({11, c.from});
        w.desktop.shift = c.shift;
        m.ddd(0) = c.contextual;
        fneplus2(m, 4, 2, c.max);
        EXPECT_EQ(m.evea(4), bytesOf({11, c.to})) << c.from << " within 0.." << c.max;
    }
}

TEST_F(ElementDefaults, AByteBeyondAShortRecordLandsAtItsPlace)
{
    m.evea(4) = bytesOf({23, 100});
    // The two-byte record is padded with zeros up to byte 6, which then steps from 0 to 1 within
    // 0..2.
    fneplus2(m, 4, 6, 2);
    EXPECT_EQ(m.evea(4), bytesOf({23, 100, 0, 0, 0, 1}));
}

} // namespace
