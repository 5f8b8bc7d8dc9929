#include "popups/pick_targets.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/screen_modes.h"

namespace {

constexpr int kEventsPerListPage = 10;
constexpr int kCatalogueRowsPerPage = 25;

} // namespace

// The map event of the map-events screen, else the special event.
std::string* editedScript(MAIN& m)
{
    if (inScreenMode(m, ScreenMode::MapEventsMode)) {
        const int map = m.mxy(0), area = m.pal(3), number = m.pal(4) + kEventsPerListPage * m.pal(1);
        if (!within(map, 0, 4) || !within(area, 0, 7) || !within(number, 0, 199))
            return nullptr;
        return &m.midc(map, area, number);
    }
    const int slot = m.pal(3) * 10 + m.pal(2);
    if (!within(slot, 0, 29))
        return nullptr;
    return &m.tev(slot);
}

// Only an existing byte is replaced: a pick never lengthens a script.
void setEditedScriptByte(MAIN& m, int position, int value)
{
    std::string* script = editedScript(m);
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
    const int kind = m.pal(0), item = m.pal(1) * kCatalogueRowsPerPage + m.pal(2);
    if (!within(kind, 0, 6) || !within(item, 0, 199) || !within(field, 0, 12))
        return;
    m.itemD(kind, item, field) = value;
}
