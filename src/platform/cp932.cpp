#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// One open conversion descriptor per direction for the whole run.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// The conversion from UTF-8 to CP932.
Converter& toCp932()
{
    static Converter c("CP932", "UTF-8");
    return c;
}

// The conversion from CP932 to UTF-8.
Converter& fromCp932()
{
    static Converter c("UTF-8", "CP932");
    return c;
}

// Stored text is Mac Japanese text, which reads six characters in their JIS
// form where CP932 has a form of its own: (JIS form, CP932 form). Text is
// shown in the JIS form, and either form stores as the same two bytes.
constexpr std::pair<char32_t, char32_t> kJisForms[] = {
    {0x301C, 0xFF5E}, // 0x8160 wave dash
    {0x2016, 0x2225}, // 0x8161 double vertical line
    {0x2212, 0xFF0D}, // 0x817C minus sign
    {0x00A2, 0xFFE0}, // 0x8191 cent sign
    {0x00A3, 0xFFE1}, // 0x8192 pound sign
    {0x00AC, 0xFFE2}, // 0x81CA not sign (and the extension rows' copies of it)
};

// One more spelling that typed text may use: the em dash stores as the
// horizontal bar (0x815C).
constexpr std::pair<char32_t, char32_t> kEmDash = {0x2014, 0x2015};

// The CP932 form of a character that has one of its own; 0 for the rest.
char32_t cp932Form(char32_t c)
{
    for (auto [jis, cp932] : kJisForms)
        if (c == jis)
            return cp932;
    return c == kEmDash.first ? kEmDash.second : 0;
}

// The form in which a decoded character is shown: the JIS form of one that
// CP932 reads in a form of its own, the character itself for the rest.
char16_t shownForm(char16_t c)
{
    for (auto [jis, cp932] : kJisForms)
        if (c == cp932)
            return char16_t(jis);
    return c;
}

// Appends code point c to UTF-8 text.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Rewrites the characters that have a CP932 form of their own into it;
// leaves everything else, malformed sequences included, as it is.
std::string toCp932Forms(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        const unsigned char b = static_cast<unsigned char>(in[i]);
        if (b == 0xE2 || b == 0xE3 || b == 0xC2) {
            const std::size_t n = b == 0xC2 ? 2 : 3;
            if (i + n <= in.size()) {
                char32_t c = n == 2 ? ((b & 0x1F) << 6) | (in[i + 1] & 0x3F)
                                    : ((b & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F);
                if (const char32_t form = cp932Form(c)) {
                    appendUtf8(out, form);
                    i += n;
                    continue;
                }
            }
        }
        out += char(b);
        ++i;
    }
    return out;
}

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
std::size_t utf8Length(unsigned char b)
{
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

} // namespace

// UTF-8 text as CP932 bytes, unconvertible characters as "?".
std::string utf8ToCp932(std::string_view utf8In, bool* ok)
{
    if (ok)
        *ok = true;
    std::string out;
    if (utf8In.empty())
        return out;
    const std::string utf8 = toCp932Forms(utf8In);
    Converter& c = toCp932();
    if (!c.valid()) {
        if (ok)
            *ok = false;
        return out;
    }
    iconv(c.get(), nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(c.get(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, std::size_t(outPtr - buffer));
        if (r == std::size_t(-1) && errno != E2BIG) {
            // A character that CP932 cannot hold, or a broken sequence.
            if (ok)
                *ok = false;
            out += '?';
            const std::size_t skip = std::min(inLeft, utf8Length(static_cast<unsigned char>(*in)));
            in += skip;
            inLeft -= skip;
            iconv(c.get(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// Typed text or a file name as CP932 bytes.
std::string qstringToCp932(const QString& text, bool* ok)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp932(std::string_view(utf8.constData(), std::size_t(utf8.size())), ok);
}

// CP932 bytes as the text that is shown.
QString cp932ToQString(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    Converter& c = fromCp932();
    if (!c.valid())
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    iconv(c.get(), nullptr, nullptr, nullptr, nullptr);
    std::string utf8;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(c.get(), &in, &inLeft, &outPtr, &outLeft);
        utf8.append(buffer, std::size_t(outPtr - buffer));
        if (r == std::size_t(-1) && errno != E2BIG) {
            utf8 += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
            iconv(c.get(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (QChar& c : text)
        c = QChar(shownForm(c.unicode()));
    return text;
}
