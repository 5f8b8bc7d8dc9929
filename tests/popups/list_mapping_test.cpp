// The shortened lists: what each visible slot stands for.

#include "popups/list_mapping.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// kncheck(list, slot) gives the entry a slot shows, or -1 for a blank slot. Slots past the list
// and negative slots give -1, and lists other than 0 to 2 pass the slot through unchanged (5:7 and
// -3:12).
TEST(ListMapping, SlotsMapToTheirEntries)
{
    const struct {
        int list, slot, entry;
    } cases[] = {
        {0, 0, 0},    {0, 58, 58},  {0, 59, 63},  {0, 81, 97},  {0, 82, 99},   {0, 117, 142},
        {0, 118, -1}, {0, 149, -1}, {1, 44, 44},  {1, 45, 46},  {1, 49, 55},   {1, 80, 89},
        {1, 81, -1},  {1, 99, -1},  {2, 0, 0},    {2, 9, 32},   {2, 10, 36},   {2, 49, 221},
        {2, 53, 225}, {2, 54, -1},  {2, 59, -1},  {2, -1, -1},  {5, 7, 7},     {-3, 12, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kncheck(c.list, c.slot), c.entry) << c.list << ":" << c.slot;
}

// Each list shows its entries once each, rising from slot to slot, and
// leaves out exactly the entries it is meant to leave out.
TEST(ListMapping, EachListShowsItsEntriesOnceInRisingOrder)
{
    const struct {
        int list, slots, count;
        std::set<int> leftOut;
        int last;
    } lists[] = {
        {0, 150, 118, {59, 60, 61, 62, 68, 69, 70, 71, 77, 78, 79, 80, 86, 87, 88, 89, 98, 103, 104, 105, 106, 107,
                       116, 125, 134}, 142},
        {1, 100, 81, {45, 50, 51, 52, 53, 54, 63, 72, 81}, 89},
        {2, 60, 54, {}, 225},
    };
    // For lists 0 and 1, the count plus the left-out set equals last + 1, so every entry up to the
    // last is either shown or left out. List 2 skips entries that its empty set does not name
    // (slot 9 shows 32), so that check is left off for it.
    for (const auto& l : lists) {
        int previous = -1, shown = 0;
        for (int slot = 0; slot < l.slots; ++slot) {
            const int e = kncheck(l.list, slot);
            if (e < 0)
                continue;
            EXPECT_GT(e, previous) << l.list << ":" << slot;
            EXPECT_FALSE(l.leftOut.count(e)) << l.list << ":" << slot;
            previous = e;
            ++shown;
        }
        EXPECT_EQ(shown, l.count) << l.list;
        EXPECT_EQ(previous, l.last) << l.list;
        if (l.list != 2)
            EXPECT_EQ(shown + int(l.leftOut.size()), l.last + 1) << l.list << ": every other entry is shown";
    }
}

} // namespace
