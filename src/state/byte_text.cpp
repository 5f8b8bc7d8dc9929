/*
 * Byte-text helpers over Shift-JIS bytes: UTF-8 literals become cached CP932 text, pieces are cut
 * by clipped 1-based positions, numbers become two-byte pairs, and packed texts of length-prefixed
 * fields are read, skipped and built. The readers rely on byteAt answering 0 outside the text, so
 * a walk past the end stays in bounds instead of failing.
 */
#include "state/byte_text.h"

#include "state/main_state.h"
#include "platform/cp932.h"
#include "platform/desktop.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

// Lets the cache be searched with a view, without building a key string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u8string_view t) const { return std::hash<std::u8string_view>{}(t); }
};

} // namespace

const std::string& kntext(std::u8string_view text)
{
    // Entries are never erased, and unordered_map nodes keep their address through rehashing, so
    // each returned reference stays valid for the run.
    static std::unordered_map<std::u8string, std::string, TextHash, std::equal_to<>> cache;
    auto it = cache.find(text);
    if (it != cache.end())
        return it->second;
    std::string_view utf8(reinterpret_cast<const char*>(text.data()), text.size());
    return cache.emplace(std::u8string(text), utf8ToCp932(utf8)).first->second;
}

// Finds the bytes of a piece inside the text, held to the text's ends.
std::string_view pieceView(std::string_view t, int p, int n)
{
    if (n <= 0)
        return {};
    if (p < 1) {
        // Positions before 1 use up part of n: p = -1 with n = 5 drops positions -1 and 0 and
        // gives bytes 1..3.
        n -= 1 - p;
        p = 1;
        if (n <= 0)
            return {};
    }
    if (std::size_t(p) > t.size())
        return {};
    return t.substr(std::size_t(p) - 1, std::size_t(n));
}

// A copy of the piece, for a caller that keeps it.
std::string piece(std::string_view t, int p, int n) { return std::string(pieceView(t, p, n)); }

std::string oneByte(int v) { return std::string(1, char(static_cast<unsigned char>(v & 0xFF))); }

std::string lastBytes(std::string_view t, int n)
{
    if (n <= 0)
        return {};
    if (std::size_t(n) >= t.size())
        return std::string(t);
    return std::string(t.substr(t.size() - std::size_t(n)));
}

// For example, 600 becomes the bytes 2 and 90, and pairAt255 reads back 2 × 255 + 90 = 600.
std::string pair255(int v) { return oneByte(v / 255) + oneByte(v % 255); }

int pairAt255(std::string_view t, int p) { return byteAt(t, p) * 255 + byteAt(t, p + 1); }

std::string pair256(int v) { return oneByte(v / 256) + oneByte(v % 256); }

int pairAt256(std::string_view t, int p) { return byteAt(t, p) * 256 + byteAt(t, p + 1); }

std::string knmojid(std::string_view t, int n)
{
    if (n < 0)
        return {};
    int pos = 0, len = 0;
    // Each step skips the previous field's length byte and its bytes: in [2]ab[1]c, n = 1 lands on
    // pos 4 with len 1 and returns "c".
    for (int k = 0; k <= n; ++k) {
        pos = pos + len + 1;
        len = byteAt(t, pos);
        if (std::size_t(pos) > t.size())
            return {};
    }
    return piece(t, pos + 1, len);
}

int knmoji2(std::string_view t)
{
    int pos = 0, len = 0;
    for (int k = 0; k < 5; ++k) {
        pos = pos + len + 1;
        len = byteAt(t, pos);
    }
    // Past the end, byteAt gives 0, so each missing field adds one position.
    return pos + len + 1;
}

std::string knmid(std::string_view t, int p, std::string_view patch)
{
    const int L = int(t.size());
    const int m = int(patch.size());
    if (m == 0)
        return std::string(t);
    // With t = "abcdef", p = 3 and patch "XY", this builds "ab" + "XY" + piece(t, 5, 2), which
    // gives "abXYef".
    std::string out = p - 1 > 0 ? piece(t, 1, p - 1) : std::string();
    out.append(patch);
    out += piece(t, p + m, L - m - p + 1);
    return out;
}

int knmhan(std::string_view t, bool countPlaceholder)
{
    const std::string& placeholder = kntext(u8"＊＊");
    int count = 0;
    std::size_t g = 0;
    while (g < t.size()) {
        // The placeholder is two double-byte characters, or four bytes, and it is matched before
        // the lead-byte test so it is not counted as two characters.
        if (countPlaceholder && t.substr(g, 4) == placeholder) {
            count += 6;
            g += 4;
            continue;
        }
        const unsigned char b = static_cast<unsigned char>(t[g]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        count += 1;
        g += lead ? 2 : 1;
    }
    return count;
}

std::string knpass(MAIN& m)
{
    std::string out;
    for (int i = 0; i < 8; ++i) {
        const double r = m.desktop.random();
        out += oneByte(int(33 + r * 94));
    }
    return out;
}

std::string packFields(std::initializer_list<std::string_view> fields)
{
    std::string out;
    for (std::string_view f : fields) {
        // Each field is cut to 255 bytes so its length fits in one byte.
        const std::size_t n = std::min<std::size_t>(f.size(), 255);
        out += oneByte(int(n));
        out.append(f.substr(0, n));
    }
    return out;
}
