#include "dialog/text_lines_entry.h"

#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "dialog/entry_dialog.h"

namespace {

// Element records are scanned for their old lines in a window of this many bytes.
constexpr int kLineWindow = 250;

// Keeps `head` bytes in front of the new lines and the two bytes that follow
// the five old lines behind them (a face or portrait picture); the old lines
// are found in the `window` bytes from byte head + 1. Anything after those two
// bytes is dropped.
std::string replaceLinesKeepingTail(const std::string& e, int head, int window, const std::string& lines)
{
    const int p = knmoji2(piece(e, head + 1, window));
    return piece(e, 1, head) + lines + piece(e, p + head, 2);
}

} // namespace

bool acceptTextLines(MAIN& m, const EntryInput& input)
{
    std::string lines;
    bool refused = false;
    for (int i = 0; i < kTextFields; ++i) {
        if (!input.shown(i))
            continue;
        const auto& t = input.typed(i);
        if (!t || knmhan(*t, true) > input.limit) {
            refused = true;
            continue;
        }
        lines += oneByte(byteLength(*t)) + *t;
    }
    if (refused)
        return false;

    const int index = input.index;
    switch (DialogMode(input.mode)) {
    case DialogMode::ElementTextEntry:
        m.evea(index) = replaceLinesKeepingTail(m.evea(index), 1, kLineWindow, lines);
        break;
    case DialogMode::HeaderElementTextEntry:
        m.evea(index) = replaceLinesKeepingTail(m.evea(index), 5, kLineWindow, lines);
        break;
    case DialogMode::MovieTalkEntry:
        m.mitim = replaceLinesKeepingTail(m.mitim, 0, byteLength(m.mitim), lines);
        break;
    case DialogMode::WorldCommentEntry: {
        const std::string baseName = knmojid(m.wname(1), 4);
        m.wname(1) = lines + oneByte(byteLength(baseName)) + baseName;
        break;
    }
    case DialogMode::ItemLongCommentEntry:
        m.icom(m.pal(0), selectedCatalogueItem(m)) = lines;
        break;
    case DialogMode::CompanionShortTextsEntry:
        m.npcc(m.pal(2), 1) = lines;
        break;
    case DialogMode::WorldItemDescriptionEntry:
        m.ein(index, 1) = lines;
        break;
    case DialogMode::MovieMessageEntry:
        m.mitim = piece(m.mitim, 1, 1) + lines;
        break;
    case DialogMode::MonsterGroupTextEntry:
        m.tev(index) = piece(m.tev(index), 1, 6) + lines;
        break;
    default:
        break; // a mode of this group with nothing to write
    }
    return true;
}
