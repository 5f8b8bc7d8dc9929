#include "items/item_record.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "items/item_value.h"
#include "state/world_sizes.h"

#include <algorithm>

namespace {

// Catalogue fields of an entry (itemD's third index).
constexpr int kPriceField = 0;
constexpr int kSettingField = 1; // tool: below 0 no record; 1..3 upgrade; scroll sound effect
constexpr int kFirstTypeField = 2;
constexpr int kRankField = 6;    // tool: uses - 1
constexpr int kFirstValueField = 7;

constexpr int kDerivedValueByte = 9;

// A number as one head byte, held to 0..255.
std::string headByte(int v) { return oneByte(std::clamp(v, 0, 255)); }

// Bytes 2 and 3: the price as a base-255 pair, each byte held to 0..255 (a
// price above 65279 keeps the high byte 255).
std::string priceBytes(int price)
{
    return headByte(price / 255) + headByte(price % 255);
}

// The four ability types (bytes 5..8) or the four ability values (10..13).
std::string slotBytes(MAIN& m, int k, int i, int firstField)
{
    std::string out;
    for (int s = 0; s < 4; ++s)
        out += headByte(m.itemD(k, i, firstField + s));
    return out;
}

} // namespace

// Packs one catalogue entry into the record that the scenario item list,
// the item card and the item pop-ups use.
std::string fnitemN(MAIN& m, int i)
{
    const int k = m.pal(0);
    if (k < 0 || k >= kItemKinds)
        return {};
    if (k == 0 && m.itemD(0, i, kSettingField) < 0)
        return {};

    std::string head;
    if (k <= 4) {
        const int setting = m.itemD(k, i, kSettingField);
        head = headByte(k) + priceBytes(m.itemD(k, i, kPriceField));
        head += headByte(k == 0 ? 0 : m.itemD(k, i, kRankField));
        head += slotBytes(m, k, i, kFirstTypeField);
        // Byte 9: a tool's uses - 1, a scroll's sound effect; for the other
        // kinds a placeholder until the derived value is known.
        head += headByte(k == 0 ? m.itemD(k, i, kRankField) : k == 4 ? setting : 0);
        head += slotBytes(m, k, i, kFirstValueField);
        head += headByte(k == 0 || k == 4 ? 0 : setting);
    } else {
        head = headByte(k) + std::string(13, '\0');
    }

    // The name as the first field of the packed tail (a name longer than a
    // length byte can count is cut to 255 bytes), then the comment as stored.
    std::string record = head + packFields({m.iname(k, i)}) + m.icom(k, i);
    // The derived value does not read byte 9, so the placeholder does not
    // change it.
    if (k >= 1 && k <= 3)
        record = knmid(record, kDerivedValueByte, headByte(std::max(0, fncost2(record))));
    return record;
}
