#include "items/scroll_cost.h"

#include "state/byte_text.h"
#include "tables/cp_effects.h"

#include <algorithm>
#include <iterator>

namespace {

// The scroll ability types that add to the cost.
enum ScrollAbility : int {
    MpFactor = 2,
    Recovery = 4,
    Restore = 5,
    Attack = 6,
    Fire = 7,
    Ice = 8,
    Thunder = 9,
    CpEffectA = 10,
    CpEffectTwoThirdsA = 11,
    CpEffectB = 12,
    CpEffectTwoThirdsB = 13,
};

// The cost of a level 0..6 (recovery, attack and the elements); 0 above.
constexpr int kLevelCost[] = {1, 3, 5, 9, 12, 16, 20};
// The cost of restoring all HP (0) or removing CP effects (1); 0 above.
constexpr int kRestoreCost[] = {6, 2};
// The MP factor values 0..3 as fractions of 4 (8/4, 6/4, 3/4, 2/4); any other
// value leaves the factor as it is.
constexpr double kFactorMultiplier[] = {2.0, 1.5, 0.75, 0.5};

template <std::size_t N>
int entryOr0(const int (&table)[N], int v)
{
    return (v >= 0 && v < int(N)) ? table[v] : 0;
}

} // namespace

// The MP a scroll costs: recovery and CP effects add to the base, attack and
// element levels add to a level sum that grows with the number of level slots,
// and the MP factor slots scale the total.
int fndataMP(std::string_view slots)
{
    int factor = 100; // a percentage
    int base = 0;
    int levelSum = 0;
    int levelSlots = 0;
    for (int k = 1; k <= 4; ++k) {
        const int type = byteAt(slots, k);
        const int v = byteAt(slots, k + 5);
        switch (type) {
        case MpFactor:
            if (v >= 0 && v < int(std::size(kFactorMultiplier)))
                factor = int(factor * kFactorMultiplier[v]);
            break;
        case Recovery:
            base += 2 * entryOr0(kLevelCost, v);
            break;
        case Restore:
            base += 2 * entryOr0(kRestoreCost, v);
            break;
        case Attack:
        case Fire:
        case Ice:
        case Thunder:
            levelSum += 2 * entryOr0(kLevelCost, v);
            ++levelSlots;
            break;
        case CpEffectA:
        case CpEffectB:
            base += fndatatama2(v, 6);
            break;
        case CpEffectTwoThirdsA:
        case CpEffectTwoThirdsB:
            // Two thirds of the effect's MP weight, to the nearest integer.
            base = int(base + 2.0 * fndatatama2(v, 6) / 3.0 + 0.5);
            break;
        default:
            break;
        }
    }
    const int levels = int(levelSum * (1.25 * levelSlots - 0.25));
    const int mp = int(double((base + levels) * factor) / 200.0 + 0.5);
    return std::clamp(mp, 1, 200);
}
