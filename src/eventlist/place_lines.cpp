// Lines of the location, message and picture elements (types 0..8).

#include "eventlist/element_line_builders.h"

#include "eventlist/line_words.h"
#include "state/main_state.h"
#include "state/table_entry.h"
#include "tables/value_references.h"

#include <string_view>

namespace {

constexpr int kKeepVehicle = 7;   // vehicle byte 7: the vehicle keeps its picture
constexpr int kVehicleCells = 10; // the cells of GFnorimono, pictures 0..9 but 7
constexpr int kObjectCells = 20 * 64; // the cells of the object sheet
constexpr int kThisEvent = 0, kTheHero = 6;
constexpr int kFromStart = 0, kErased = 11;

constexpr std::u8string_view kRemovalModes[2] = {u8"失", u8"削"};

// The map location of bytes 2..4 on the lower text line: map, x, y.
void location(EventLine& line, const ElementSource& e)
{
    line.number(285, 37, e.byte(2));
    line.number(315, 37, e.byte(3));
    line.number(355, 37, e.byte(4));
}

} // namespace

// Warp: transition and sound effect above (each stored + 1, 0 = none), the
// destination below.
EventLine warpLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    for (int k = 0; k < 2; ++k) {
        const int v = e.byte(5 + k);
        line.text(240 + 100 * k, 22, v == 0 ? kntext(u8"-") : std::to_string(v - 1));
    }
    location(line, e);
    return line;
}

// Chip change: the new terrain chip, then the cell it goes to.
EventLine chipChangeLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    line.terrain(235, 13, e.byte(5) * 255 + e.byte(6));
    location(line, e);
    return line;
}

// Vehicle location: the vehicle's picture or "不変", then where it stands.
EventLine vehicleLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    const int picture = e.byte(5);
    if (picture == kKeepVehicle)
        line.text(235, 37, kntext(u8"不変"));
    else if (picture < kVehicleCells)
        line.vehicle(235, 13, picture);
    location(line, e);
    return line;
}

// Message: the first two of its five lines and the face picture.
EventLine messageLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    showTwoLines(line, e.record, 2, 260);
    showFace(line, faceCode(e.record, 2, kPackedWindow), {214, 13}, {215, 30});
    return line;
}

// Picture change: the new picture and whose it is.
EventLine pictureChangeLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    line.sprite(220, 13, e.byte(2) * 255 + e.byte(3));
    const int whose = e.byte(4);
    if (whose == kThisEvent) {
        line.text(270, 36, kntext(u8"このイベント"));
    } else if (whose == kTheHero) {
        line.text(270, 36, kntext(u8"主人公画像(透明はなし)"));
    } else {
        // A map event on map byte 4 − 1 (only records read from files).
        line.number(270, 21, whose - 1);
        line.number(300, 21, e.byte(5));
        line.number(325, 21, e.byte(6));
        line.text(270, 36, datamido(m, whose - 1, e.byte(5), e.byte(6)));
    }
    return line;
}

// Local warp: the destination on the same map only.
EventLine localWarpLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    location(line, e);
    return line;
}

// Event call: the called map event, where it is entered, and its name.
EventLine eventCallLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    line.number(255, 21, e.byte(2));
    line.number(285, 21, e.byte(3));
    line.number(310, 21, e.byte(4));
    const int entry = e.byte(5);
    if (entry == kFromStart)
        line.text(350, 21, kntext(u8"始"));
    else if (entry == kErased)
        line.text(350, 21, kntext(u8"消"));
    else
        line.text(350, 21, kntext(u8"S") + std::to_string(entry - 1));
    line.text(270, 36, datamido(m, e.byte(2), e.byte(3), e.byte(4)));
    return line;
}

// Object change: the new object (stored as sheet cell + 1) or "無し", then the cell.
EventLine objectChangeLine(MAIN&, const ElementSource& e)
{
    EventLine line;
    const int code = e.byte(5) * 255 + e.byte(6);
    if (code == 0)
        line.text(235, 37, kntext(u8"無し"));
    else if (code - 1 < kObjectCells)
        line.object(235, 13, code - 1);
    location(line, e);
    return line;
}

// Item removal: the item's number, kind and name, and whether it is lost or taken.
EventLine itemRemovalLine(MAIN& m, const ElementSource& e)
{
    EventLine line;
    const int i = e.byte(3);
    line.text(290, 21, std::to_string(i) + kntext(u8"番"));
    showItem(line, m, i, {340, 21}, {290, 36});
    line.text(265, 30, tableEntry(kRemovalModes, e.byte(2)));
    return line;
}
