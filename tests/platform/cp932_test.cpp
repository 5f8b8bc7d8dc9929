// Shift-JIS conversion both ways.

#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932, ConvertsBothWays)
{
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"あ", "\x82\xa0"},
        {"＊＊", "\x81\x96\x81\x96"},
        {"ｱ", "\xb1"},
        {"〜", "\x81\x60"},
        {"～", "\x81\x60"},
        {"名無し", "\x96\xbc\x96\xb3\x82\xb5"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(utf8ToCp932(c.utf8, &ok), c.bytes) << c.utf8;
        EXPECT_TRUE(ok) << c.utf8;
    }
    EXPECT_EQ(cp932ToQString("\x82\xa0\x82\xa2"), QStringLiteral("あい"));
    EXPECT_EQ(cp932ToQString("\x81\x60"), QString::fromUtf8("～"));
}

TEST(Cp932, UnconvertibleTextIsMarkedAndReplaced)
{
    bool ok = true;
    EXPECT_EQ(utf8ToCp932("a😀b", &ok), "a?b");
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(qstringToCp932(QStringLiteral("é"), &ok), "?");
    EXPECT_FALSE(ok);
}

TEST(Cp932, BrokenBytesDecodeWithoutLosingTheRest)
{
    // A lone lead byte at the end, and an invalid byte in the middle.
    EXPECT_EQ(cp932ToQString("ab\x82"), QString::fromUtf8("ab\xEF\xBF\xBD"));
    const QString mixed = cp932ToQString("a\xff" "b");
    EXPECT_TRUE(mixed.startsWith(QLatin1Char('a')));
    EXPECT_TRUE(mixed.endsWith(QLatin1Char('b')));
}

} // namespace
