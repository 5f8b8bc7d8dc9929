#include "items/item_kinds.h"

#include "state/table_entry.h"

#include <iterator>
#include <string_view>

namespace {

constexpr std::u8string_view kItemKindNames[] = {
    u8"道具",   // 0 tool
    u8"武器",   // 1 weapon
    u8"防具",   // 2 armour
    u8"装飾",   // 3 accessory
    u8"巻物",   // 4 scroll
    u8"出来事", // 5
    u8"経歴",   // 6
};

// Standard price by rank 0..6 (shown to the user as ranks 1..7).
constexpr int kStandardPrices[] = {100, 300, 500, 1000, 2500, 5000, 8000};

// A tool's capacity: the first row whose highest price the price does not
// exceed; above the last row the capacity is 200.
struct CapacityRow {
    int highestPrice;
    int capacity;
};

constexpr CapacityRow kToolCapacity[] = {
    {5, 45}, {10, 80}, {20, 110}, {40, 135}, {80, 155}, {160, 170}, {320, 180}, {640, 190},
};
constexpr int kTopToolCapacity = 200;

int standardPrice(int rank)
{
    if (rank < 0 || rank >= int(std::size(kStandardPrices)))
        return 0;
    return kStandardPrices[rank];
}

} // namespace

// The name shown for an item kind on tabs, script lines and pop-ups.
std::string knitem(int kind)
{
    return tableEntry(kItemKindNames, kind);
}

// The standard price of a rank, or how a price compares with it: below a
// quarter, below half, below the standard, below twice, below four times, or
// four times and more. A price on a bound falls into the higher grade.
int dataitemG(int mode, int rank, int price)
{
    const int s = standardPrice(rank);
    if (mode != 0)
        return s;
    const int bounds[] = {s / 4, s / 2, s, 2 * s, 4 * s};
    int grade = 0;
    while (grade < 5 && price >= bounds[grade])
        ++grade;
    return grade;
}

// The capacity a tool of this price has before its abilities take their load.
int fncost3(int price)
{
    for (const CapacityRow& row : kToolCapacity)
        if (price <= row.highestPrice)
            return row.capacity;
    return kTopToolCapacity;
}
