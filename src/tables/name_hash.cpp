#include "tables/name_hash.h"

#include "state/byte_text.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr int kPrimes[50] = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  //  0..9
    31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  // 10..19
    73,  79,  83,  89,  97,  101, 103, 107, 109, 113, // 20..29
    127, 131, 137, 139, 149, 151, 157, 163, 167, 173, // 30..39
    179, 181, 191, 193, 197, 199, 211, 223, 227, 229, // 40..49
};

} // namespace

// The hash of an item's name (or of a key built from it). The sum is kept in
// 64 bits so that no text, however long, overflows it; an empty text adds no
// byte at the end, and a negative step count makes no step.
int knrndW(int n, std::string_view text)
{
    std::int64_t h = 0;
    for (unsigned char b : text)
        h += b;
    for (int step = 0; step < n; ++step)
        h = (h * 805 + 13) % 65536;
    const int length = byteLength(text);
    if (length > 0)
        h += byteAt(text, n % length + 1);
    return int(h);
}

// A prime by index, for the prime product of the item-job fit.
int datasosu(int n)
{
    if (n < 0 || n >= int(std::size(kPrimes)))
        return 0;
    return kPrimes[n];
}
