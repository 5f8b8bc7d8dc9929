#include "tables/cp_labels.h"

#include "state/byte_text.h"
#include "tables/cp_effects.h"
#include "tables/cp_kinds.h"

#include <string_view>

namespace {

// Which strength suffixes a CP kind shows, by kind (kinds 0..43; from 44 up
// none): 0 none, 1 weak/strong, 2 weak/strong with level 3 weak, 3 shoes/sword.
constexpr std::string_view kSuffixDigits = "10000111101100000000"
                                           "000021111003010000000010";

// The suffix texts of each digit: the first for the levels marked "1" in
// `firstLevels`, the second for the others.
struct SuffixRow {
    std::string_view firstLevels;
    std::u8string_view first;
    std::u8string_view second;
};

constexpr SuffixRow kSuffixes[4] = {
    {"00000", u8"", u8""},
    {"10100", u8"(弱)", u8"(強)"},
    {"10010", u8"(弱)", u8"(強)"},
    {"10100", u8"(靴)", u8"(剣)"},
};

// The strength suffix of kind k at a level 0..4.
std::string strengthSuffix(int k, int level)
{
    const int digit = (k >= 0 && std::size_t(k) < kSuffixDigits.size()) ? kSuffixDigits[std::size_t(k)] - '0' : 0;
    const SuffixRow& row = kSuffixes[digit];
    if (level < 0 || level > 4)
        return {};
    return kntext(row.firstLevels[std::size_t(level)] == '1' ? row.first : row.second);
}

} // namespace

// The label of a CP effect for scripts, item abilities, battle settings and
// lists.
std::string datacp2(int n, int mode)
{
    if (mode != 0 && n == -1)
        return kntext(u8"永続を消す");
    if (mode != 0 && n >= 220 && n <= 224)
        return std::to_string(n) + kntext(u8"LVに-") + std::to_string(3 * (n - 219)) + kntext(u8"の修正に匹敵効果");

    // A negative number belongs to no kind: no name and no suffix.
    const int k = n >= 0 ? n / 5 : -1;
    std::string label = std::to_string(n) + datacp(k) + strengthSuffix(k, n % 5);
    if (mode == 0)
        label += kntext(u8"　Ｔ") + std::to_string(fndatatama2(n, 8));
    return label;
}
