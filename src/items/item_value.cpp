#include "items/item_value.h"

#include "state/byte_text.h"
#include "items/ability_tables.h"
#include "tables/cp_effects.h"
#include "items/item_kinds.h"
#include "state/world_sizes.h"

#include <algorithm>
#include <cstdint>

namespace {

// Byte positions in an item record.
constexpr int kKindByte = 1;
constexpr int kPriceBytes = 2; // base-255 pair, high byte first
constexpr int kRankByte = 4;
constexpr int kFirstTypeByte = 5;
constexpr int kUsesByte = 9;
constexpr int kFirstValueByte = 10;
constexpr int kUpgradeByte = 14;

// A tool whose ability has this load cannot carry it: its load becomes 999.
constexpr int kUnbearableLoad = 250;

struct Cost {
    int first;
    int second;
};

// The cost pair of one ability. A byte that the table leaves out counts as
// neutral (0 for tools, 100 for the other kinds), so it neither costs nor
// gives anything.
Cost costOf(int kind, int type, int value)
{
    const std::string pair = dataitemc(kind, type, value);
    const int neutral = kind == kToolKind ? 0 : 100;
    return {byteLength(pair) >= 1 ? byteAt(pair, 1) : neutral, byteLength(pair) >= 2 ? byteAt(pair, 2) : neutral};
}

// The largest integer not above n / d (d > 0).
std::int64_t floorDiv(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// n / d to the nearest integer, a half going up, also below zero: -2.5 gives
// -2 and -0.7 gives -1.
int halfUp(std::int64_t n, std::int64_t d) { return int(floorDiv(2 * n + d, 2 * d)); }

// Half of a CP figure, a half going up: 5 gives 3, -3 gives -1.
int halfOf(int x) { return -int(floorDiv(-x, 2)); }

// The ability type and value of slot 0..3.
int typeOf(std::string_view record, int slot) { return byteAt(record, kFirstTypeByte + slot); }
int valueOf(std::string_view record, int slot) { return byteAt(record, kFirstValueByte + slot); }

// How the price compares with the standard price of the rank (0..5).
int priceGrade(std::string_view record)
{
    return dataitemG(0, byteAt(record, kRankByte), pairAt255(record, kPriceBytes));
}

// What remains of a tool's capacity once its abilities are loaded on it, for
// all its uses.
int toolCapacity(std::string_view record)
{
    int load = 0;
    int multiplier = 20;
    for (int s = 0; s < 4; ++s) {
        const int t = typeOf(record, s);
        if (t <= 0)
            continue;
        const Cost c = costOf(0, t, valueOf(record, s));
        load = c.first == kUnbearableLoad ? 999 : load + c.first;
        multiplier -= c.second;
    }
    // At least a quarter of the load always counts.
    multiplier = std::max(multiplier, 5);
    // The load counts (uses + 1) / 2 times: multiplier × load × (B9 / 2 + 1) / 20.
    const int cost = halfUp(std::int64_t(multiplier) * load * (byteAt(record, kUsesByte) + 2), 40);
    return fncost3(pairAt255(record, kPriceBytes)) - cost;
}

// A weapon's attack, an armour's defence or an accessory's capacity.
int equipmentValue(std::string_view record, int kind)
{
    int multiplier = 20;
    int points = 0;
    for (int s = 0; s < 4; ++s) {
        const int t = typeOf(record, s);
        if (t <= 0)
            continue;
        const Cost c = costOf(kind, t, valueOf(record, s));
        multiplier += 100 - c.second;
        points += 100 - c.first;
    }
    const int base = 7 * byteAt(record, kRankByte) + 2 * byteAt(record, kUpgradeByte) + priceGrade(record) +
                     (kind == kAccessoryKind ? 7 : 4);
    return halfUp(std::int64_t(multiplier) * base, 20) + points;
}

// A scroll's capacity. Its CP effects are priced from their records, and a
// scroll with several of them pays a penalty that grows with their number.
int scrollCapacity(std::string_view record)
{
    int multiplier = 20;
    int points = 0;
    int a = 2; // grows with the CP effects of types 12 and 13
    int c = 2; // grows with the CP effects of types 10 and 11
    for (int s = 0; s < 4; ++s) {
        const int t = typeOf(record, s);
        const int v = valueOf(record, s);
        if (t >= 1 && t <= 9) {
            const Cost cost = costOf(4, t, v);
            multiplier += 100 - cost.second;
            points += 100 - cost.first;
        } else if (t == 12) {
            points += fndatatama2(v, 0);
            a *= 3;
        } else if (t == 13) {
            points += halfOf(fndatatama2(v, 0));
            a *= 2;
        } else if (t == 10) {
            points += fndatatama2(v, 1);
            c *= 3;
        } else if (t == 11) {
            points += halfOf(fndatatama2(v, 1));
            c *= 2;
        }
    }
    const int penalty = std::max(a, c) + std::min(a, c) / 2 - 2;
    const int base = 7 * byteAt(record, kRankByte) + priceGrade(record) + 4;
    return halfUp(std::int64_t(multiplier) * base, 20) + points - (penalty >= 7 ? penalty : 0);
}

} // namespace

// The derived value of an item record, by its kind.
int fncost2(std::string_view record)
{
    const int kind = byteAt(record, kKindByte);
    switch (kind) {
    case 0:
        return toolCapacity(record);
    case 1:
    case 2:
    case 3:
        return equipmentValue(record, kind);
    case 4:
        return scrollCapacity(record);
    default:
        return 0;
    }
}
