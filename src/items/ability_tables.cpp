#include "items/ability_tables.h"

#include "state/byte_text.h"
#include "items/ability_rows.h"
#include "tables/cp_effects.h"
#include "tables/cp_kinds.h"
#include "tables/cp_labels.h"
#include "tables/techniques_spells.h"
#include "state/world_sizes.h"

#include <algorithm>
#include <cstdint>

using namespace ability;

namespace {

// The rows of an item kind; none for kinds without abilities.
std::span<const AbilityRow> rowsOf(int kind)
{
    switch (kind) {
    case 0:
        return toolAbilities();
    case 1:
        return weaponAbilities();
    case 2:
        return armourAbilities();
    case 3:
        return accessoryAbilities();
    case 4:
        return scrollAbilities();
    default:
        return {};
    }
}

// The row of an ability type of a kind; none when the kind's table lacks it.
const AbilityRow* rowOf(int kind, int type)
{
    for (const AbilityRow& row : rowsOf(kind))
        if (row.type == type)
            return &row;
    return nullptr;
}

// Whether a span from..to holds the value v.
bool holds(int from, int to, int v) { return from <= v && v <= to; }

// Piece k of a list of pieces `width` bytes wide, counted from byte 1 of the
// list's byte text; empty when it starts past the end.
std::string pieceAt(std::u8string_view list, std::int64_t k, int width)
{
    const std::string& bytes = kntext(list);
    const std::int64_t start = 1 + std::int64_t(width) * k;
    if (k < 0 || start > std::int64_t(bytes.size()))
        return {};
    return piece(bytes, int(start), width);
}

// The number a piece of digits spells; an empty piece reads 0.
int digitsValue(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    return value;
}

// The text of value v by the rule of its span.
std::string valueText(const TextSpan& s, int v)
{
    switch (s.form) {
    case TextForm::Literal:
        return kntext(s.before);
    case TextForm::Number:
        return kntext(s.before) + std::to_string(std::int64_t(s.times) * v + s.plus) + kntext(s.after);
    case TextForm::Piece:
        return kntext(s.before) + pieceAt(s.list, v, s.width) + kntext(s.after);
    case TextForm::CpLabel:
        return datacp2(v, 0);
    case TextForm::CpKind:
        return datacp(v);
    case TextForm::Technique:
        return datawaza(v);
    case TextForm::Built:
        return s.build(v);
    }
    return {};
}

// A cost byte from a sum that may run far outside 0..255.
std::string wideCostByte(std::int64_t v) { return costByte(int(std::clamp<std::int64_t>(v, 0, 255))); }

// The cost pair of value v by the rule of its span.
std::string costPair(const CostSpan& s, int v)
{
    const std::int64_t k = std::int64_t(v) - s.origin; // the value counted from the list's first one
    switch (s.form) {
    case CostForm::Linear:
        return wideCostByte(s.first + s.firstStep * std::int64_t(v)) +
               wideCostByte(s.second + s.secondStep * std::int64_t(v));
    case CostForm::Pairs:
        if (k < 0 || 2 * k + 1 >= s.count)
            return {};
        return costByte(s.bytes[std::size_t(2 * k)]) + costByte(s.bytes[std::size_t(2 * k + 1)]);
    case CostForm::Entry: {
        const std::string& list = kntext(s.list);
        const std::int64_t start = 1 + std::int64_t(s.stride) * k;
        const int entry = (k < 0 || start > std::int64_t(list.size())) ? 0 : digitsValue(piece(list, int(start), s.width));
        return costByte(s.first + entry) + costByte(s.second);
    }
    case CostForm::Built:
        return s.build(v);
    }
    return {};
}

} // namespace

// One cost byte, held to 0..255.
std::string ability::costByte(int v) { return oneByte(std::clamp(v, 0, 255)); }

// What a CP effect costs an item, from two fields of its record.
std::string ability::cpFieldCosts(int v, int a, int b)
{
    return costByte(100 - fndatatama2(v, a)) + costByte(100 - fndatatama2(v, b));
}

// What an ability may hold and how its values read on the item card.
std::string dataitemab(int kind, int type, int query)
{
    const AbilityRow* row = rowOf(kind, type);
    if (row == nullptr)
        return {};
    if (query == 0)
        return row->max == kNoAnswer ? std::string() : oneByte(row->max);
    if (query == 1)
        return row->once == kNoAnswer ? std::string() : oneByte(row->once);
    if (query < 100)
        return {};
    const int v = query - 100;
    for (const TextSpan& s : row->texts)
        if (holds(s.from, s.to, v))
            return valueText(s, v);
    return {};
}

// What one value of an ability costs the item: its first and second cost byte.
std::string dataitemc(int kind, int type, int v)
{
    if (kind < 0)
        return {};
    const std::string start = kind == kToolKind ? std::string() : costByte(100) + costByte(100);
    const AbilityRow* row = rowOf(kind, type);
    if (row == nullptr)
        return start;
    for (const CostSpan& s : row->costs)
        if (holds(s.from, s.to, v))
            return costPair(s, v);
    return start;
}
