// Byte streams never read past the end.

#include "platform/byte_stream.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteStream, ReadsBytesAndBigEndianIntegers)
{
    // 0xFFFF reads as −1 and 0x8000 as −32768, since two bytes are taken high byte first as
    // signed; 0x1234 is read unsigned.
    const std::string bytes("\x01\xFF\xFF\x80\x00\x12\x34" "abc", 10);
    ByteReader r(bytes);
    EXPECT_EQ(r.readByte(), 1);
    EXPECT_EQ(r.readInt16(), -1);
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readUInt16(), 0x1234);
    EXPECT_EQ(r.readBytes(3), "abc");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.isShort());
}

TEST(ByteStream, ShortReadsGiveZeroAndAreMarked)
{
    const std::string one("\x05", 1);
    ByteReader r(one);
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_TRUE(r.isShort());
    // Asking for more than remains returns what remains and marks the reader short, and reads
    // after that give 0; a negative count returns empty without marking.
    ByteReader r2("abc");
    EXPECT_EQ(r2.readBytes(10), "abc");
    EXPECT_TRUE(r2.isShort());
    EXPECT_EQ(r2.readByte(), 0);
    ByteReader r3("abc");
    EXPECT_EQ(r3.readBytes(-4), "");
    EXPECT_FALSE(r3.isShort());
    r3.skip(5);
    EXPECT_TRUE(r3.isShort());
    EXPECT_TRUE(r3.atEnd());
}

TEST(ByteStream, WritesBigEndian)
{
    ByteWriter w;
    // Only the low byte of 300 is kept (300 − 256 = 44, 0x2C), and −2 is written FF FE.
    w.writeByte(300);
    w.writeInt16(-2);
    w.writeInt16(0x1234);
    w.writeBytes("xy");
    EXPECT_EQ(w.bytes(), std::string("\x2C\xFF\xFE\x12\x34xy", 7));
}

} // namespace
