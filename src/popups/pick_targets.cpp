#include "popups/pick_targets.h"

#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/selected_event.h"
#include "state/world_sizes.h"

// Only an existing byte is replaced: a pick never lengthens a script.
void setEditedScriptByte(MAIN& m, int position, int value)
{
    std::string* script = currentEventScript(m);
    if (!script || !within(position, 1, byteLength(*script)))
        return;
    *script = knmid(*script, position, oneByte(value));
}

// Fills a short record up to the byte it writes, so the byte lands in its place.
void setElementByte(MAIN& m, int slot, int position, int value)
{
    if (!within(slot, 0, kWorldElements - 1) || position < 2)
        return;
    std::string& record = m.evea(slot);
    if (record.empty())
        return;
    if (byteLength(record) < position)
        record.resize(std::size_t(position), '\0');
    record = knmid(record, position, oneByte(value));
}

// The item card shows catalogue item pal(1) × 25 + pal(2) of kind pal(0).
void setCardItemField(MAIN& m, int field, int value)
{
    const int kind = m.pal(0), item = m.pal(1) * kItemsPerPage + m.pal(2);
    if (!within(kind, 0, kItemKinds - 1) || !within(item, 0, kCatalogueItems + kLibraryItems - 1) ||
        !within(field, 0, 12))
        return;
    m.itemD(kind, item, field) = value;
}
