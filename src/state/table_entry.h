#pragma once

// Looking up a built-in table of names by number, with a bounds check.

#include "state/byte_text.h"

#include <cstddef>
#include <string>
#include <string_view>

// The byte text of entry i of a table of UTF-8 names; the byte text of
// `fallback` (the empty text unless given) for a number outside the table.
template <std::size_t N>
std::string tableEntry(const std::u8string_view (&table)[N], int i, std::u8string_view fallback = u8"")
{
    if (i < 0 || std::size_t(i) >= N)
        return kntext(fallback);
    return kntext(table[std::size_t(i)]);
}
