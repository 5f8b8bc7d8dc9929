// Byte text and packed text helpers.

#include "state/byte_text.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

// Turns each integer into one char, so a test can spell out bytes above 127 as plain numbers.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(v);
    return out;
}

TEST(ByteText, KntextGivesShiftJisBytes)
{
    EXPECT_EQ(kntext(u8""), "");
    EXPECT_EQ(kntext(u8"abc"), "abc");
    EXPECT_EQ(kntext(u8"＊＊"), bytes({0x81, 0x96, 0x81, 0x96}));
    EXPECT_EQ(kntext(u8"あ"), bytes({0x82, 0xA0}));
    // The program's texts write the wave dash and the minus sign in their JIS
    // form; they store as the same bytes as CP932's forms.
    EXPECT_EQ(kntext(u8"1〜60000"), "1" + bytes({0x81, 0x60}) + "60000");
    EXPECT_EQ(kntext(u8"～"), bytes({0x81, 0x60}));
    EXPECT_EQ(kntext(u8"−"), bytes({0x81, 0x7C}));
    // A byte text comes back with the same bytes, also when they are not valid text.
    const std::string stored = bytes({0x82, 0xA0, 0xFF, 0x00, 0x41});
    EXPECT_EQ(kntext(stored), stored);
    // Cached: the same literal gives the same stored result.
    EXPECT_EQ(&kntext(u8"名無し"), &kntext(u8"名無し"));
}

TEST(ByteText, SingleBytesAndPiecesNeverReadPastTheEnd)
{
    const std::string t = "ABC";
    // Positions count from 1: position 1 is the first byte, and position 0 or past the end yields
    // 0 instead of reading outside the text.
    EXPECT_EQ(byteAt(t, 1), 'A');
    EXPECT_EQ(byteAt(t, 3), 'C');
    EXPECT_EQ(byteAt(t, 4), 0);
    EXPECT_EQ(byteAt(t, 0), 0);
    EXPECT_EQ(byteAt(bytes({0xFF}), 1), 255);
    // The length is clipped to what remains: from position 2 only "BC" is left. A start past the
    // end, or a length of 0, gives an empty text.
    EXPECT_EQ(piece(t, 2, 5), "BC");
    EXPECT_EQ(piece(t, 4, 1), "");
    EXPECT_EQ(piece(t, 1, 0), "");
    EXPECT_EQ(lastBytes(t, 2), "BC");
    EXPECT_EQ(lastBytes(t, 9), "ABC");
    EXPECT_EQ(oneByte(200), bytes({200}));
    // The zero byte is kept as a real byte, so the result has length 1 rather than being empty.
    EXPECT_EQ(oneByte(0).size(), 1u);
}

TEST(ByteText, Base255AndBase256Pairs)
{
    // 60000 = 235 * 255 + 75 = 234 * 256 + 96, written high byte first and read back from position
    // 1.
    EXPECT_EQ(pair255(60000), bytes({235, 75}));
    EXPECT_EQ(pairAt255(bytes({235, 75}), 1), 60000);
    EXPECT_EQ(pair256(60000), bytes({234, 96}));
    EXPECT_EQ(pairAt256(bytes({234, 96}), 1), 60000);
    // With one byte present, the missing second byte reads as 0, so the value is 'x' * 255.
    EXPECT_EQ(pairAt255("x", 1), 'x' * 255);
}

TEST(ByteText, KnmojidReadsFields)
{
    // Each field is a length byte followed by that many bytes. An index past the last field, or a
    // negative one, gives an empty text.
    const std::string packed = bytes({2, 'a', 'b', 3, 'x', 'y', 'z'});
    EXPECT_EQ(knmojid(packed, 0), "ab");
    EXPECT_EQ(knmojid(packed, 1), "xyz");
    EXPECT_EQ(knmojid(packed, 2), "");
    EXPECT_EQ(knmojid(packed, 9), "");
    EXPECT_EQ(knmojid(packed, -1), "");
    // A length byte larger than the bytes left yields only what is there.
    EXPECT_EQ(knmojid(bytes({10, 'a', 'b', 'c'}), 0), "abc");
    EXPECT_EQ(knmojid("", 0), "");
}

TEST(ByteText, Knmoji2FindsTheEndOfFiveFields)
{
    // Five empty fields are five zero length bytes, so the end is position 6. With lengths 1 to 5
    // there are 5 + 15 = 20 bytes, ending at 21.
    EXPECT_EQ(knmoji2(std::string(5, '\0')), 6);
    std::string five;
    for (int len = 1; len <= 5; ++len)
        five += oneByte(len) + std::string(std::size_t(len), 'x');
    EXPECT_EQ(knmoji2(five), 21);
}

TEST(ByteText, KnmidPatchesInPlaceOrAppends)
{
    EXPECT_EQ(knmid("ABCDE", 2, "xy"), "AxyDE");
    EXPECT_EQ(knmid("ABCDE", 5, "xy"), "ABCDxy");
    // A position past the end appends with no padding between.
    EXPECT_EQ(knmid("ABC", 10, "xy"), "ABCxy");
    EXPECT_EQ(knmid("ABC", 1, ""), "ABC");
    EXPECT_EQ(knmid("ABC", 1, "z"), "zBC");
    // Zero bytes around the patch are kept, and the text length stays 28.
    EXPECT_EQ(knmid(std::string(28, '\0'), 3, oneByte(1)), std::string(2, '\0') + oneByte(1) + std::string(25, '\0'));
}

TEST(ByteText, KnmhanCountsCharacters)
{
    struct Case {
        std::string text;
        bool placeholder;
        int count;
    };
    // The placeholder flag makes the two-star pair count 6 instead of 2, and a third star after it
    // adds 1. A lone lead byte at the end counts as one character. In the last case 0x82 takes
    // 0x81 as its second byte, so the stars are not aligned to a character start.
    const Case cases[] = {
        {"ab", false, 2},
        {kntext(u8"あい"), false, 2},
        {kntext(u8"＊＊"), true, 6},
        {kntext(u8"＊＊"), false, 2},
        {"a" + kntext(u8"＊＊"), true, 7},
        {kntext(u8"＊＊＊"), true, 7},
        {"a" + bytes({0x82}), false, 2},
        {kntext(u8"ｱｲ"), false, 2},
        {"", true, 0},
        // The placeholder is only recognised where a character begins.
        {bytes({0x82, 0x81, 0x96, 0x81, 0x96}), true, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(knmhan(c.text, c.placeholder), c.count) << c.text.size();
}

TEST(ByteText, KnpassMakesEightPrintableCharacters)
{
    TestWorld w;
    // Each scripted random maps to 33 + r * 94, truncated: 0.0 gives 33, 0.999999 gives 126, 0.5
    // gives 33 + 47. The other five characters are only checked to lie in 33 to 126.
    w.desktop.randoms = {0.0, 0.999999, 0.5};
    const std::string id = knpass(*w.m);
    ASSERT_EQ(id.size(), 8u);
    EXPECT_EQ(id[0], '!');
    EXPECT_EQ(id[1], '~');
    EXPECT_EQ(id[2], char(33 + 47));
    for (char c : id) {
        EXPECT_GE(static_cast<unsigned char>(c), 33);
        EXPECT_LE(static_cast<unsigned char>(c), 126);
    }
}

TEST(ByteText, PackFieldsBuildsLengthPrefixedFields)
{
    // An empty field still writes its zero length byte.
    EXPECT_EQ(packFields({"ab", "", "c"}), bytes({2, 'a', 'b', 0, 1, 'c'}));
    // A 300-byte field is cut to 255 bytes, plus its length byte: 256.
    EXPECT_EQ(packFields({std::string(300, 'x')}).size(), 256u);
}

} // namespace
