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

Converter& toCp932()
{
    static Converter c("CP932", "UTF-8");
    return c;
}

Converter& fromCp932()
{
    static Converter c("UTF-8", "CP932");
    return c;
}

// Code points that Japanese text writes in two ways; CP932 keeps only the
// second form, so the first is mapped onto it before converting (so that,
// for example, both U+301C and U+FF5E become 0x81 0x60).
constexpr std::pair<char32_t, char32_t> kVariants[] = {
    {0x301C, 0xFF5E}, {0x2016, 0x2225}, {0x2212, 0xFF0D}, {0x00A2, 0xFFE0},
    {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2}, {0x2014, 0x2015},
};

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

// Rewrites the variant code points of kVariants; leaves everything else,
// malformed sequences included, as it is.
std::string mapVariants(std::string_view in)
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
                bool mapped = false;
                for (auto [from, to] : kVariants) {
                    if (c == from) {
                        appendUtf8(out, to);
                        mapped = true;
                        break;
                    }
                }
                if (mapped) {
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

std::string utf8ToCp932(std::string_view utf8In, bool* ok)
{
    if (ok)
        *ok = true;
    std::string out;
    if (utf8In.empty())
        return out;
    const std::string utf8 = mapVariants(utf8In);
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

std::string qstringToCp932(const QString& text, bool* ok)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp932(std::string_view(utf8.constData(), std::size_t(utf8.size())), ok);
}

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
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
