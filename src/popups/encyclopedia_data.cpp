#include "popups/encyclopedia_data.h"

#include "panel/encyclopedia_box.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/value_stepper.h"

#include <algorithm>

namespace {

constexpr PopupBox kCountBox{5, 5, 100, 30};
constexpr int kTabs = 5;
// The box of tab P(tab + 1).
constexpr PopupBox tabBox(int tab) { return {155 + 30 * tab, 5, 30, 30}; }
constexpr PopupBox kTabRow{155, 5, 30 * kTabs, 30};
constexpr PopupBox kConfirmBox{5, 265, 100, 30};

// Entries: two columns of ten rows from (5, 55), each an item cell and a
// count cell; a column is 250 pixels wide, its item part the first 200.
constexpr int kEntriesPerTab = 20;
constexpr int kLastEntry = kMostEncyclopediaEntries - 1;
constexpr int kColumnWidth = 250;
constexpr int kItemPart = 200;
constexpr PopupBox kEntryArea{5, 55, 500, 200};
// An entry's item cell, 201 wide so its right edge is the count cell's left.
constexpr PopupBox itemCell(int column, int row) { return {5 + kColumnWidth * column, 55 + 20 * row, 201, 20}; }
// An entry's count cell.
constexpr PopupBox countCell(int column, int row) { return {205 + kColumnWidth * column, 55 + 20 * row, 50, 20}; }

constexpr int kLastCount = 99;

// The bytes of entry e in the working copy: its item number, then its count.
constexpr int itemByte(int e) { return 2 * e + 1; }
constexpr int countByte(int e) { return 2 * e + 2; }

// Whether entry e stands within the count and within the hundred entries.
bool shown(const MAIN& m, int e) { return e >= 0 && e <= kLastEntry && e <= m.td(2); }

// The item cell's text: the item number directly followed by its name, or
// by "empty" for an empty slot; nothing for a number that names no slot.
std::string itemText(const MAIN& m, int item)
{
    if (item >= kScenarioItems)
        return {};
    const std::string record = piece(m.mitem(item), kRecordNameByte, 255);
    return std::to_string(item) + (record.empty() ? kntext(u8"empty") : knmojid(record, 0));
}

// The working copy reaches byte n: the opener pads it, but a short copy is
// filled up with the zero bytes a missing entry reads as.
void reach(std::string& copy, int n)
{
    if (byteLength(copy) < n)
        copy.resize(std::size_t(n), '\0');
}

// Replaces byte p of the working copy.
void setByte(MAIN& m, int p, int value)
{
    reach(m.gomi, p);
    m.gomi = knmid(m.gomi, p, oneByte(value));
}

// "決定": the record keeps its identifier and name, and its data becomes the
// entries within the count, two bytes each, and nothing past them.
void writeBack(MAIN& m)
{
    const int count = std::clamp(m.td(2) + 1, 0, kLastEntry + 1);
    reach(m.gomi, 2 * count);
    const std::string& record = m.wname(2);
    m.wname(2) = packFields({knmojid(record, 0), knmojid(record, 1), piece(m.gomi, 1, 2 * count)});
}

} // namespace

// Entries fill each row left then right; an entry past the count is blank.
void drawEncyclopediaData(MAIN& m)
{
    popupOutline(m, kCountBox);
    popupText(m, kntext(u8"設定数") + std::to_string(m.td(2) + 1), 22, 20);
    for (int k = 0; k < kTabs; ++k) {
        popupOutline(m, tabBox(k));
        popupText(m, "P" + std::to_string(k + 1), 162 + 30 * k, 20);
    }
    for (int i = 0; i < kEntriesPerTab; ++i) {
        const int e = i + kEntriesPerTab * m.td(6);
        if (!shown(m, e))
            continue;
        const int c = i % 2, r = i / 2;
        popupOutline(m, itemCell(c, r));
        popupOutline(m, countCell(c, r));
        popupText(m, itemText(m, byteAt(m.gomi, itemByte(e))), 22 + kColumnWidth * c, 70 + 20 * r);
        const int count = byteAt(m.gomi, countByte(e));
        popupText(m, count == 0 ? std::string("-") : std::to_string(count), 222 + kColumnWidth * c, 70 + 20 * r);
    }
    popupOutline(m, kConfirmBox);
    popupText(m, kntext(u8"決定"), 22, 280);
    if (m.td(6) >= 0 && m.td(6) < kTabs)
        popupSelectionMark(m, tabBox(m.td(6)));
}

// The controls do not overlap; Return and Enter reach none of them.
bool pressEncyclopediaData(MAIN& m, int x, int y)
{
    if (kCountBox.contains(x, y)) {
        m.td(2) = kntas(m, m.td(2), kLastEntry, 0);
    } else if (kTabRow.contains(x, y)) {
        m.td(6) = (x - kTabRow.x) / 30;
    } else if (kEntryArea.contains(x, y)) {
        const int c = (x - kEntryArea.x) / kColumnWidth, r = (y - kEntryArea.y) / 20;
        const int e = c + 2 * r + kEntriesPerTab * m.td(6);
        if (!shown(m, e))
            return false;
        if ((x - kEntryArea.x) % kColumnWidth < kItemPart)
            setByte(m, itemByte(e), kntas(m, byteAt(m.gomi, itemByte(e)), kScenarioItems - 1, 0));
        else
            setByte(m, countByte(e), kntas(m, byteAt(m.gomi, countByte(e)), kLastCount, 0));
    } else if (kConfirmBox.contains(x, y)) {
        writeBack(m);
        m.td(1) = 0;
    }
    return false;
}
