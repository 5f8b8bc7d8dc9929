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
}

TEST(Cp932, SixCharactersShowInTheirJisForm)
{
    // Stored text is Mac Japanese text: these bytes show in the JIS form,
    // and typing either that form or CP932's own stores the same bytes.
    struct Case {
        std::string bytes;
        char16_t jis;
        char16_t cp932;
    };
    const Case cases[] = {
        {"\x81\x60", u'\u301C', u'\uFF5E'}, // wave dash
        {"\x81\x61", u'\u2016', u'\u2225'}, // double vertical line
        {"\x81\x7C", u'\u2212', u'\uFF0D'}, // minus sign
        {"\x81\x91", u'\u00A2', u'\uFFE0'}, // cent sign
        {"\x81\x92", u'\u00A3', u'\uFFE1'}, // pound sign
        {"\x81\xCA", u'\u00AC', u'\uFFE2'}, // not sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.jis));
        EXPECT_EQ(cp932ToQString(c.bytes), QString(QChar(c.jis)));
        EXPECT_EQ(cp932ToQString("1" + c.bytes + "2"), QString(QChar(u'1')) + QChar(c.jis) + QChar(u'2'));
        for (char16_t typed : {c.jis, c.cp932}) {
            bool ok = false;
            EXPECT_EQ(qstringToCp932(QString(QChar(typed)), &ok), c.bytes) << int(typed);
            EXPECT_TRUE(ok) << int(typed);
            const QByteArray utf8 = QString(QChar(typed)).toUtf8();
            EXPECT_EQ(utf8ToCp932(std::string_view(utf8.constData(), std::size_t(utf8.size()))), c.bytes) << int(typed);
        }
        // What is shown stores back as the same bytes.
        EXPECT_EQ(qstringToCp932(cp932ToQString(c.bytes)), c.bytes);
    }
    // Their neighbours keep CP932's reading.
    EXPECT_EQ(cp932ToQString("\x81\x5F\x81\x62\x81\x7B\x81\x90\x81\x93"), QString::fromUtf8("＼｜＋＄％"));
    // The em dash is taken for the horizontal bar.
    EXPECT_EQ(utf8ToCp932("\u2014"), "\x81\x5C");
    EXPECT_EQ(utf8ToCp932("\u2015"), "\x81\x5C");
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
