#include "eventlist/line_words.h"

#include "items/item_kinds.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/table_entry.h"
#include "state/world_sizes.h"

#include <string_view>

namespace {

constexpr std::u8string_view kComparisons[3] = {u8"以上", u8"以下", u8"同じ"};

constexpr int kEncyclopediaField = 2;
constexpr int kEncyclopediaUnset = 5;

} // namespace

// The test a comparison code stands for.
std::string comparisonText(int code) { return tableEntry(kComparisons, code); }

// The mode of an amount, world item, HP/MP or encyclopedia change.
std::string giveTakeSetText(int mode)
{
    if (mode == 0)
        return kntext(u8"授与");
    if (mode == 1)
        return kntext(u8"剥奪");
    return kntext(u8"固定");
}

// Line targets stored as line + 1 keep 0 for "no line".
std::string offsetTargetText(int v) { return v == 0 ? kntext(u8"なし") : std::to_string(v - 1); }

// A slot outside the scenario item list reads as empty.
const std::string* scenarioItem(const MAIN& m, int i)
{
    if (i < 0 || i >= m.mitem.extent(0) || m.mitem(i).empty())
        return nullptr;
    return &m.mitem(i);
}

// The name that follows the item record's head.
std::string itemName(const std::string& record)
{
    return piece(record, kRecordNameByte + 1, byteAt(record, kRecordNameByte));
}

// World item names live in ein(i, 0); scripts may hold larger numbers.
std::string worldItemName(const MAIN& m, int i)
{
    if (i < 0 || i >= m.ein.extent(0))
        return {};
    return m.ein(i, 0);
}

// A scenario without encyclopedia keeps only a few bytes in wname(2).
bool encyclopediaSet(const MAIN& m) { return byteLength(m.wname(2)) > kEncyclopediaUnset; }

// Entry e is the two bytes at 2e + 1 of the encyclopedia's data field: its
// first byte is a scenario item number.
std::string encyclopediaEntryName(const MAIN& m, int e)
{
    const std::string data = knmojid(m.wname(2), kEncyclopediaField);
    const int entries = byteLength(data) / 2;
    if (e < 0 || e >= entries)
        return kntext(u8"データなし");
    const std::string* item = scenarioItem(m, byteAt(data, 2 * e + 1));
    return item ? itemName(*item) : kntext(u8"empty");
}

// An item's kind above its name; an empty slot only says so.
void showItem(EventLine& line, const MAIN& m, int i, LineAt kind, LineAt name)
{
    if (const std::string* item = scenarioItem(m, i)) {
        line.text(kind.dx, kind.dy, knitem(byteAt(*item, 1)));
        line.text(name.dx, name.dy, itemName(*item));
    } else {
        line.text(name.dx, name.dy, kntext(u8"empty"));
    }
}

// The upper and the lower text line of a message or a notice.
void showTwoLines(EventLine& line, std::string_view record, int from, int dx)
{
    const std::string lines = piece(record, from, kPackedWindow);
    line.text(dx, 22, knmojid(lines, 0));
    line.text(dx, 37, knmojid(lines, 1));
}

// Position q of the texts (counted from `from`) is record byte q + from − 1.
int faceCode(std::string_view record, int from, int window)
{
    const int q = knmoji2(piece(record, from, window)) + from - 1;
    return pairAt255(record, q);
}

// A face of code 0 is no face.
void showFace(EventLine& line, int code, LineAt picture, LineAt none)
{
    if (code == 0)
        line.text(none.dx, none.dy, kntext(u8"なし"));
    else
        line.sprite(picture.dx, picture.dy, code);
}
