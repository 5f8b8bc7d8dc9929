#include "tables/value_stepper.h"

#include "state/byte_text.h"
#include "state/modifiers.h"
#include "tables/cp_effects.h"
#include "tables/monster_names.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr int kCoarseFilter = 1000;

// The special action numbers that filter 2 skips.
constexpr int kUnusedSpecialActions[] = {6, 7, 8, 13, 14, 15, 18, 23, 24, 25, 26, 28, 29, 30, 31, 32};
// Filter 3 keeps the movements 0..97 except these (the hero's rotating moves).
constexpr int kLastPlainMovement = 97;
constexpr int kUnusedMovements[] = {59, 60, 61, 62, 68, 69, 70, 71, 77, 78, 79, 80, 86, 87, 88, 89};
// Flag numbers that filter 19 keeps.
constexpr int kConditionFlags[] = {0, 6, 10};
// The one monster value that no encounter may use.
constexpr int kForbiddenMonster = 217;

template <std::size_t N>
bool listed(const int (&list)[N], int v)
{
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

// Whether the name of monster v + 1 carries the boss mark "Ｂ".
bool bossMonster(int v)
{
    const std::string name = datamonname(v + 1);
    return byteLength(name) >= 2 && lastBytes(name, 2) == kntext(u8"Ｂ");
}

// Whether filter `filter` lets the stepper stop on v.
bool accepts(int filter, int v)
{
    switch (filter) {
    case 1: // CP effects that last at least one turn
        return fndatatama2(v, 8) >= 1;
    case 2:
        return !listed(kUnusedSpecialActions, v);
    case 3:
        return v <= kLastPlainMovement && !listed(kUnusedMovements, v);
    case 4:
        return v != 0;
    case 5:
        return v != kForbiddenMonster;
    case 6: // 0 for none, else CP effect v - 1 that lasts
        return v == 0 || fndatatama2(v - 1, 8) > 0;
    case 7: // CP effects that a tool can hold
        return fndatatama2(v, 7) <= 24;
    case 8:
        return fndatatama2(v, 2) > kCpNotApplicable;
    case 9:
        return fndatatama2(v, 0) > kCpNotApplicable;
    case 10:
        return fndatatama2(v, 9) > kCpNotApplicable;
    case 11:
        return v != 1;
    case 12:
        return v != 2;
    case 13:
        return v != 3;
    case 14: // CP effects a companion may give, 160..164 excepted
        return fndatatama2(v, 0) > kCpNotApplicable && (v < 160 || v > 164);
    case 15: // monsters 1..4 of an encounter group: no bosses
        return !bossMonster(v);
    case 16: // monster 5 of an encounter group: none or a boss
        return v != kForbiddenMonster && (v == 0 || bossMonster(v));
    case 17:
        return v <= 50;
    case 18: // 0 for removing, else a CP effect v - 1 that may last
        return v == 0 || fndatatama5(v - 1);
    case 19:
        return listed(kConditionFlags, v);
    default:
        return true;
    }
}

} // namespace

// The new value of a clicked number. Values are walked one at a time past
// those the filter rejects; each value of 0..max is tested at most once, so a
// filter that accepts none gives the value back unchanged.
int kntas(MAIN& m, int value, int max, int filter)
{
    if (max < 0)
        return value;
    const bool shift = fnakey(m, 0);
    const bool coarse = filter >= kCoarseFilter;
    const int step = coarse ? (shift ? 1000 : 100) : (shift ? 10 : 1);
    const int d = fnakey(m, 1) ? -1 : 1;

    std::int64_t v = std::int64_t(value) + std::int64_t(step) * d;
    for (std::int64_t tests = 0; tests <= max;) {
        if (v > max) {
            v = 0;
        } else if (v < 0) {
            v = max;
        } else {
            if (coarse || accepts(filter, int(v)))
                return int(v);
            ++tests;
            v += d;
        }
    }
    return value;
}
