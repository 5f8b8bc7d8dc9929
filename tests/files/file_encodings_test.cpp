// The field encodings shared by every file: low-first base-255 pairs,
// counted bytes and 16-bit integers.

#include "files/file_fixtures.h"

#include "state/byte_text.h"
#include "files/file_encodings.h"
#include "platform/byte_stream.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(FilesEncodings, LowFirstPairsUseTheMultiplier255)
{
    struct Case {
        int v;
        int low;
        int high;
    };
    const Case cases[] = {{0, 0, 0}, {254, 254, 0}, {255, 0, 1}, {53000, 215, 207}, {65279, 254, 255}};
    for (const Case& c : cases) {
        ByteWriter w;
        writePairLowFirst(w, c.v);
        EXPECT_EQ(w.bytes(), bytes({c.low, c.high})) << c.v;
        EXPECT_EQ(pairLowFirstAt("x" + w.bytes(), 2), c.v);
    }
    EXPECT_EQ(pair255(255), bytes({1, 0})); // high byte first inside records
}

TEST(FilesEncodings, CountedBytesAndSignedIntegers)
{
    ByteWriter w;
    writeCounted(w, "");
    writeCounted(w, kntext(u8"あ"));
    w.writeInt16(-30001);
    EXPECT_EQ(w.bytes(), i16(0) + i16(2) + kntext(u8"あ") + bytes({0x8A, 0xCF}));
    const std::string stored = w.bytes() + i16(-2) + i16(5) + "abc";
    ByteReader r(stored);
    EXPECT_EQ(readCounted(r, "dflt"), "dflt");
    EXPECT_EQ(readCounted(r), kntext(u8"あ"));
    EXPECT_EQ(r.readInt16(), -30001);
    EXPECT_EQ(readCounted(r, "dflt"), "dflt"); // a negative length reads nothing more
    EXPECT_FALSE(r.isShort());
    EXPECT_EQ(readCounted(r), "abc");
    EXPECT_TRUE(r.isShort());
}

} // namespace
