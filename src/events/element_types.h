#pragma once

// The element types, group by group: each group's file holds a short default
// and a short click editor per type, and lists them here as rows that the
// element frame puts into its table indexed by type.

#include "events/element_frame.h"

#include <span>

struct ElementRow {
    int type;
    ElementType entry;
};

// Types 0..8: warp, chip change, vehicle location, message, picture change,
// local warp, event call, object change, item removal.
std::span<const ElementRow> locationElements();
// Types 9..16, 26, 29: amounts, shop, code list, CP branch, choice message,
// five-way branch, item offer.
std::span<const ElementRow> amountElements();
// Types 17..25, 27, 28: the condition elements and the battle.
std::span<const ElementRow> conditionElements();
// Types 30, 31, 40, 41: event control, item choice, word condition, three-way branch.
std::span<const ElementRow> controlElements();
// Types 42..47: picture composition, compare condition, encyclopedia, version, notice.
std::span<const ElementRow> compositionElements();
