#include "dialog/one_line_entry.h"

#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "state/selected_event.h"
#include "dialog/entry_dialog.h"

namespace {

// One field of a packed text: its length byte, then its bytes.
std::string counted(const std::string& t) { return oneByte(byteLength(t)) + t; }

// The encyclopedia record with field `field` (0 the identifier, else the
// name) replaced; the record keeps exactly its three fields.
std::string encyclopediaWith(const std::string& old, int field, const std::string& t)
{
    const std::string id = field == 0 ? t : knmojid(old, 0);
    const std::string name = field == 0 ? knmojid(old, 1) : t;
    return counted(id) + counted(name) + counted(knmojid(old, 2));
}

// A battle element with its text replaced: the ten head bytes, the counted
// text, then whatever followed the old text (turn limit, its line, music).
std::string battleWithText(const std::string& old, const std::string& t)
{
    const int oldLength = byteAt(old, 11);
    return piece(old, 1, 10) + counted(t) + piece(old, oldLength + 12, byteLength(old));
}

// The world's comment record with its fifth field, the base file name, replaced.
std::string commentWithBaseName(const std::string& old, const std::string& t)
{
    std::string record;
    for (int k = 0; k < 4; ++k)
        record += counted(knmojid(old, k));
    return record + counted(t);
}

} // namespace

bool acceptTextLine(MAIN& m, const EntryInput& input)
{
    const auto& typed = input.typed(0);
    if (!typed || knmhan(*typed, false) > input.limit)
        return false;
    const std::string& t = *typed;

    const int index = input.index;
    switch (DialogMode(input.mode)) {
    case DialogMode::EncyclopediaTextEntry:
        m.wname(2) = encyclopediaWith(m.wname(2), index, t);
        break;
    case DialogMode::ElementShortTextEntry:
        m.evea(index) = battleWithText(m.evea(index), t);
        break;
    case DialogMode::WorldItemNameEntry:
        m.ein(index, 0) = t;
        break;
    case DialogMode::ItemNameEntry:
        m.iname(m.pal(0), selectedCatalogueItem(m)) = t;
        break;
    case DialogMode::ItemCommentEntry:
        m.icom(m.pal(0), selectedCatalogueItem(m)) = counted(t);
        break;
    case DialogMode::WorldNameEntry:
        m.wname(0) = t;
        break;
    case DialogMode::CompanionTextEntry:
        m.npcc(m.pal(2), index) = t;
        break;
    case DialogMode::MapEventNameEntry:
        // The event selected in the list, whatever index the opener passed.
        m.mido(m.mxy(0), m.pal(3), m.pal(4) + kMapEventsPerListPage * m.pal(1)) = t;
        break;
    case DialogMode::MovieNameEntry:
        m.moms(index) = t;
        break;
    case DialogMode::CompanionHeaderTextEntry:
        m.npcc(m.pal(2), index) = piece(m.npcc(m.pal(2), index), 1, 3) + t;
        break;
    case DialogMode::BranchTextEntry:
        m.evea(index) = piece(m.evea(index), 1, 24) + counted(t);
        break;
    case DialogMode::BaseFileNameEntry:
        m.wname(1) = commentWithBaseName(m.wname(1), t);
        break;
    case DialogMode::SearchTextEntry:
        m.aken = t;
        break;
    case DialogMode::ElementTinyTextEntry:
        m.evea(index) = piece(m.evea(index), 1, 3) + counted(t);
        break;
    default:
        break; // a mode of this group with nothing to write
    }
    return true;
}
