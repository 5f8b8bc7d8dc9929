#include "popups/list_mapping.h"

#include <iterator>

namespace {

// A run of slots that shows consecutive entries: slot + offset.
struct SlotRun {
    int lastSlot;
    int offset;
};

// The movement list of MoveForScriptPopup: 118 of the 143 movement numbers.
constexpr SlotRun kScriptMovements[] = {
    {58, 0}, {63, 4}, {68, 8}, {73, 12}, {81, 16}, {85, 17}, {93, 22}, {101, 23}, {109, 24}, {117, 25},
};
// The compact movement codes of MoveForElementPopup: 81 of the 90 codes.
constexpr SlotRun kElementMovements[] = {
    {44, 0}, {48, 1}, {56, 6}, {64, 7}, {72, 8}, {80, 9},
};
// The values of the lasting CP effect command, ten a row as the list shows them.
constexpr int kLastingCpValues[] = {
    0,   1,   2,   6,   11,  21,  26,  27,  31,  32,  //
    36,  37,  41,  42,  51,  52,  56,  57,  61,  66,  //
    81,  86,  91,  96,  101, 116, 121, 122, 126, 127, //
    131, 132, 136, 137, 141, 142, 146, 151, 156, 157, //
    166, 167, 176, 181, 186, 196, 201, 211, 212, 221, //
    222, 223, 224, 225,
};

template <std::size_t N>
int throughRuns(const SlotRun (&runs)[N], int slot)
{
    for (const SlotRun& run : runs)
        if (slot <= run.lastSlot)
            return slot + run.offset;
    return -1;
}

} // namespace

// The runs are walked upwards, so a negative slot falls into the first one.
int kncheck(int list, int slot)
{
    switch (list) {
    case kMovementsForScript:
        return throughRuns(kScriptMovements, slot);
    case kMovementsForElement:
        return throughRuns(kElementMovements, slot);
    case kLastingCpList:
        if (slot < 0 || slot >= int(std::size(kLastingCpValues)))
            return -1;
        return kLastingCpValues[slot];
    default:
        return slot;
    }
}
