#include "events/element_frame.h"

#include "dialog/entry_modes.h"
#include "events/element_types.h"
#include "palette/event_chips.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/world_sizes.h"
#include "tables/value_stepper.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The number dialogs take at most five digits.
constexpr int kNumberDigits = 5;

using TypeTable = std::array<ElementType, kLastElementType + 1>;

// The table indexed by element type, made once from the rows of the groups.
const TypeTable& typeTable()
{
    static const TypeTable table = [] {
        TypeTable t{};
        for (auto rows : {locationElements(), amountElements(), conditionElements(), controlElements(),
                          compositionElements()})
            for (const ElementRow& row : rows)
                t[std::size_t(row.type)] = row.entry;
        return t;
    }();
    return table;
}

// Whether a slot lies in the world's element pool.
bool inWorldPool(int slot) { return slot >= 0 && slot < kWorldElements; }

} // namespace

// Types outside the table have neither defaults nor an editor.
const ElementType& elementType(int t)
{
    static const ElementType none{};
    if (t < 0 || t > kLastElementType)
        return none;
    return typeTable()[std::size_t(t)];
}

// The type byte, then the type's own default bytes.
void FNeve0(MAIN& m, int slot)
{
    if (!inWorldPool(slot))
        return;
    const int t = m.pal(0) - kFirstElementChip;
    std::string record = oneByte(t);
    if (const auto defaults = elementType(t).defaults)
        record += defaults();
    m.evea(slot) = record;
}

// Finds the row and half of the click and hands it to the type's editor. A
// line whose reference leaves the world's pool, or names a free slot, takes
// no click: editing it would write outside the pool or claim a free record.
void FNevda(MAIN& m, int element, int x, int y)
{
    if (!inWorldPool(element) || m.evea(element).empty())
        return;
    const ElementClick click{element, x, y / kScriptLineHeight, y % kScriptLineHeight < kScriptLineUpperHalf};
    if (const auto edit = elementType(recordByte(m, element, 1)).click)
        edit(m, click);
}

// Steps one byte in place; the wrap goes to the far end of the range, not by
// the remainder.
void fneplus2(MAIN& m, int element, int position, int maximum)
{
    if (element < 0 || element >= int(decltype(m.evea)::size))
        return;
    const int step = fnakey(m, 0) ? 10 : 1;
    int v = recordByte(m, element, position);
    v += fnakey(m, 1) ? -step : step;
    if (v < 0)
        v = maximum;
    else if (v > maximum)
        v = 0;
    setRecordByte(m, element, position, v);
}

std::string byteList(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

std::string zeroBytes(int n) { return std::string(std::size_t(std::max(n, 0)), '\0'); }

int recordByte(const MAIN& m, int slot, int p) { return byteAt(m.evea(slot), p); }

int recordPair255(const MAIN& m, int slot, int p) { return pairAt255(m.evea(slot), p); }

std::string recordHead(std::string_view record, int n)
{
    std::string head = piece(record, 1, n);
    head += zeroBytes(n - byteLength(head));
    return head;
}

void setRecordBytes(MAIN& m, int slot, int p, std::string_view bytes)
{
    std::string& record = m.evea(slot);
    if (byteLength(record) < p - 1)
        record = recordHead(record, p - 1);
    record = knmid(record, p, bytes);
}

void setRecordByte(MAIN& m, int slot, int p, int v) { setRecordBytes(m, slot, p, oneByte(v)); }

void stepTargetColumn(MAIN& m, const ElementClick& c)
{
    constexpr int kColumn = 30;
    fneplus2(m, c.slot, 2 + c.x / kColumn, kNoLine);
}

bool stepColumns(MAIN& m, const ElementClick& c, std::initializer_list<ByteColumn> columns)
{
    for (const ByteColumn& column : columns) {
        if (c.x <= column.lastX) {
            fneplus2(m, c.slot, column.position, column.max);
            return true;
        }
    }
    return false;
}

void stepRecordByteFiltered(MAIN& m, int slot, int p, int maximum, int filter)
{
    setRecordByte(m, slot, p, kntas(m, recordByte(m, slot, p), maximum, filter));
}

// Each field is shown as the stored bytes, not converted.
void openElementTextDialog(MAIN& m, DialogMode mode, int slot, int limit, int from, int window, int count)
{
    const std::string texts = piece(m.evea(slot), from, window);
    W2set(m, static_cast<int>(mode), slot, limit);
    for (int i = 0; i < count; ++i)
        showEntryField(m, i, knmojid(texts, i));
}

void openElementNumberDialog(MAIN& m, DialogMode mode, int slot, int number)
{
    W2set(m, static_cast<int>(mode), slot, kNumberDigits);
    showEntryField(m, 0, std::to_string(number));
}

void openItemList(MAIN& m, const ElementClick& c, int left, int position)
{
    m.td(2) = 0;
    m.td(3) = c.slot;
    m.td(4) = position;
    openPopup(m, PopupKind::ItemForElementPopup, left, 40, 30 + kScriptLineHeight * c.row);
}

void openLocationPicker(MAIN& m, const ElementClick& c, PopupKind kind, int left, int map, int x, int y)
{
    // The stored cell stands in the tenth column and row of the view.
    constexpr int kViewMargin = 9;
    if (map >= kMaps || x >= kMapCells || y >= kMapCells)
        return;
    m.td(2) = c.slot;
    openPopup(m, kind, left, 50, 20 + kScriptLineHeight * c.row);
    if (map >= 0)
        m.mxy(0) = map;
    m.td(3) = x;
    m.td(4) = y;
    m.mxy(1) = x - kViewMargin;
    m.mxy(2) = y - kViewMargin;
}

bool isMapEvent(int map, int area, int number)
{
    return map >= 0 && map < kMaps && area >= 0 && area < kStoredEventAreas && number >= 0 && number < kEventsPerArea;
}
