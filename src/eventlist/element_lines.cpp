/*
 * Picks an element's builder by its type, byte 1 of the record. The type indexes a table of 48
 * function pointers, and the builder reads the record and the line's number through an
 * ElementSource.
 */
#include "eventlist/element_lines.h"

#include "eventlist/element_line_builders.h"

#include <iterator>

namespace {

using ElementLineBuilder = EventLine (*)(MAIN&, const ElementSource&);

// One builder a type, 0..47; types 32..39 have none.
constexpr ElementLineBuilder kElementLines[] = {
    warpLine,                  //  0
    chipChangeLine,            //  1
    vehicleLine,               //  2
    messageLine,               //  3
    pictureChangeLine,         //  4
    localWarpLine,             //  5
    eventCallLine,             //  6
    objectChangeLine,          //  7
    itemRemovalLine,           //  8
    amountWithLineLine,        //  9
    shopLine,                  // 10
    codeListLine,              // 11
    amountChangeLine,          // 12
    worldItemChangeLine,       // 13
    hpMpChangeLine,            // 14
    cpBranchLine,              // 15
    choiceMessageLine,         // 16
    itemConditionLine,         // 17
    countConditionLine,        // 18
    ratioConditionLine,        // 19
    amountConditionLine,       // 20
    positionConditionLine,     // 21
    pageConditionLine,         // 22
    worldItemConditionLine,    // 23
    battleLine,                // 24
    facingConditionLine,       // 25
    fiveWayLine,               // 26
    hpMpConditionLine,         // 27
    flagConditionLine,         // 28
    itemOfferLine,             // 29
    eventControlLine,          // 30
    itemChoiceLine,            // 31
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 32..39
    wordConditionLine,         // 40
    threeWayLine,              // 41
    compositionLine,           // 42
    compareConditionLine,      // 43
    encyclopediaConditionLine, // 44
    encyclopediaChangeLine,    // 45
    versionBranchLine,         // 46
    noticeLine,                // 47
};
// A dropped or extra entry would shift every later type onto the wrong builder; this check catches
// that.
static_assert(std::size(kElementLines) == 48);

} // namespace

// Looks the record's type up in the table of builders.
EventLine elementLine(MAIN& m, std::string_view record, int line)
{
    const int type = byteAt(record, 1);
    // A type from 48 up, or a null slot, gives a line with no pieces; for example, type 35 finds
    // nullptr and returns {}.
    if (type >= int(std::size(kElementLines)) || !kElementLines[type])
        return {};
    // The line number goes along with the record, so a builder knows its own line in the script.
    return kElementLines[type](m, ElementSource{record, line});
}
