/*
 * Reads the whole number typed in the entry dialog's first field and writes it into the mode's
 * value. acceptNumber checks the typed bytes against the limit, parses them with readNumber,
 * checks the range (1..60000, or 0..60000 for mode 85), then picks by mode where the number goes.
 */
#include "dialog/number_entry.h"

#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "dialog/entry_dialog.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kHighestNumber = 60000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<int> readNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;

    long long whole = 0;
    while (!text.empty() && isDigit(text.front())) {
        // Capping at INT_MAX + 1 keeps long digit runs from overflowing: "99999999999" stops at
        // 2147483648, which clamps to INT_MAX, or negates to exactly INT_MIN.
        whole = std::min(whole * 10 + (text.front() - '0'), (long long)INT_MAX + 1);
        text.remove_prefix(1);
    }
    bool fraction = false;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        while (!text.empty() && isDigit(text.front())) {
            // Only a nonzero digit counts as a fraction, so "-3.00" reads -3 while "-3.01" reads
            // -4.
            fraction = fraction || text.front() != '0';
            text.remove_prefix(1);
        }
    }
    if (!text.empty())
        return std::nullopt;

    // A negative number with a fraction steps one lower: "-2.5" gives whole 2, then -2 - 1 = -3.
    const long long v = negative ? -whole - (fraction ? 1 : 0) : whole;
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

bool acceptNumber(MAIN& m, const EntryInput& input)
{
    const DialogMode mode = DialogMode(input.mode);
    const auto& typed = input.typed(0);
    // The length comes first: a text that is too long is not read at all.
    if (!typed || byteLength(*typed) > input.limit)
        return false;
    const auto v = readNumber(*typed);
    // Only mode 85 accepts 0.
    const int lowest = mode == DialogMode::ElementNumberAt6Entry ? 0 : 1;
    if (!v || *v < lowest || *v > kHighestNumber)
        return false;

    const int index = input.index;
    switch (mode) {
    case DialogMode::ElementNumberAt2Entry:
        m.evea(index) = knmid(m.evea(index), 2, pair255(*v));
        break;
    case DialogMode::ElementNumberAt4Entry:
        // Bytes 1..3 and everything from byte 6 on are kept, with the pair in between.
        m.evea(index) = piece(m.evea(index), 1, 3) + pair255(*v) + piece(m.evea(index), 6, byteLength(m.evea(index)));
        break;
    case DialogMode::ItemPriceEntry:
        // The price goes to the catalogue item selected under pal(0), not to input.index.
        m.itemD(m.pal(0), selectedCatalogueItem(m), 0) = *v;
        break;
    case DialogMode::ElementNumberAt3Entry:
        m.evea(index) = piece(m.evea(index), 1, 2) + pair255(*v);
        break;
    case DialogMode::ElementNumberAt6Entry:
        m.evea(index) = piece(m.evea(index), 1, 5) + pair255(*v);
        break;
    default:
        break; // a mode of this group with nothing to write
    }
    return true;
}
