#include "palette/event_search.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "palette/event_chips.h"
#include "palette/palette_strip.h"
#include "palette/search_buttons.h"
#include "state/byte_text.h"
#include "state/element_pool.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "state/script_view.h"
#include "state/selected_event.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Special-event slots that hold no script: 4 is unused, 5..9 are the
// encounter groups.
constexpr int kFirstNonScriptSlot = kSpecialEventRows[WorldEvents];
constexpr int kLastNonScriptSlot = specialEventSlot(Companions, 0) - 1;

// Element types the searches look into.
constexpr int kMessageElement = 3;
constexpr int kEventCallElement = 6;
constexpr int kItemRemovalElement = 8;
constexpr int kChoiceMessageElement = 16;
constexpr int kItemConditionElement = 17;
constexpr int kItemOfferElement = 29;
constexpr int kItemChoiceElement = 31;
constexpr int kNoticeElement = 47;
// The item gain command, whose parameter is the scenario item.
constexpr int kItemGainCommand = 111;
// The longest search text, in characters.
constexpr int kSearchTextLimit = 20;

// Where the result pop-ups open, and where the item list opens.
constexpr int kResultX = 220, kResultY = 5;
constexpr int kItemListX = 350, kItemListY = 60;

// The script of event id `id`; nothing for the ids without a script.
std::string_view scriptOf(const MAIN& m, int id)
{
    if (id < kFirstSpecialEventId) {
        const MapEventOfId e = mapEventOfId(id);
        return m.midc(e.map, e.area, e.number);
    }
    const int slot = id - kFirstSpecialEventId;
    if (slot >= kFirstNonScriptSlot && slot <= kLastNonScriptSlot)
        return {};
    return m.tev(slot);
}

// Whether byte p (1-based) of a record exists and holds v. A byte past the
// record's end matches nothing, so a short record never passes for item 0
// or map event (0, 0, 0).
bool byteIs(std::string_view r, int p, int v) { return p >= 1 && std::size_t(p) <= r.size() && byteAt(r, p) == v; }

// Whether one of the first `fields` fields of the packed text that starts at
// byte `start` of a record contains `needle`. The packed text is the record
// from that byte on, at most 255 bytes; a field whose length byte promises
// more than there is ends with the text.
bool packedFieldsContain(std::string_view record, int start, int fields, std::string_view needle)
{
    if (start < 1 || std::size_t(start) > record.size())
        return false;
    std::string_view text = record.substr(std::size_t(start) - 1, 255);
    std::size_t pos = 0;
    for (int f = 0; f < fields && pos < text.size(); ++f) {
        const std::size_t len = static_cast<unsigned char>(text[pos]);
        const std::string_view field = text.substr(pos + 1, len);
        if (field.find(needle) != std::string_view::npos)
            return true;
        pos += 1 + len;
    }
    return false;
}

// The active search, read once from the editor state, answering one line
// at a time.
class Search {
public:
    explicit Search(const MAIN& m)
        : kind_(popupKind(m)), chip_(m.pal(0)), map_(m.mxy(0)), area_(m.pal(3)), number_(m.pal(4) + kMapEventsPerListPage * m.pal(1)),
          text_(m.aken), item_(m.akend), elements_(m.evea)
    {
    }

    // Whether the script line (b1, b2) matches.
    bool matches(int b1, int b2) const
    {
        const bool command = b1 >= kFirstControlCommand;
        switch (kind_) {
        case PopupKind::ChipSearchPopup:
            if (chip_ < kFirstElementChip)
                return chip_ != kDeleteToolChip && b1 == kFirstControlCommand + chip_;
            return !command && elementType(b1, b2) + kFirstElementChip == chip_;
        case PopupKind::LinkSearchPopup: return !command && linksToEvent(element(b1, b2));
        case PopupKind::TextSearchPopup: return !command && !text_.empty() && containsText(element(b1, b2));
        case PopupKind::ItemSearchPopup:
            return command ? b1 == kItemGainCommand && b2 == item_ : usesItem(element(b1, b2));
        default: return false;
        }
    }

private:
    // The element record that an element line refers to; empty for a
    // reference past the pool's last record.
    std::string_view element(int b1, int b2) const
    {
        const int e = elementReference(b1, b2);
        if (e < 0 || e >= elements_.extent(0))
            return {};
        return elements_(e);
    }
    // The type of the referenced element; -1 for an empty or missing record,
    // which matches no chip.
    int elementType(int b1, int b2) const
    {
        const std::string_view r = element(b1, b2);
        return r.empty() ? -1 : byteAt(r, 1);
    }

    bool linksToEvent(std::string_view r) const
    {
        const int type = byteAt(r, 1);
        return !r.empty() && (type == kEventCallElement || type == kEventControlElement) && byteIs(r, 2, map_) &&
               byteIs(r, 3, area_) && byteIs(r, 4, number_);
    }

    bool containsText(std::string_view r) const
    {
        if (r.empty())
            return false;
        switch (byteAt(r, 1)) {
        case kMessageElement: return packedFieldsContain(r, 2, 5, text_);
        case kChoiceMessageElement: return packedFieldsContain(r, 6, 5, text_);
        case kNoticeElement: return packedFieldsContain(r, 2, 2, text_);
        default: return false;
        }
    }

    bool usesItem(std::string_view r) const
    {
        if (r.empty())
            return false;
        switch (byteAt(r, 1)) {
        case kItemRemovalElement: return byteIs(r, 3, item_);
        case kShopElement:
            // The goods, byte 2 being their count; only goods that exist count.
            for (int p = 2 + byteAt(r, 2); p >= 3; --p)
                if (byteIs(r, p, item_))
                    return true;
            return false;
        case kItemConditionElement: return byteIs(r, 4, item_);
        case kItemOfferElement: return byteIs(r, 5, item_);
        case kItemChoiceElement:
            // Six conditions of three bytes; kind 1 names one specific item.
            for (int i = 0; i < 6; ++i)
                if (byteIs(r, 7 + 3 * i, 1) && byteIs(r, 8 + 3 * i, item_))
                    return true;
            return false;
        default: return false;
        }
    }

    PopupKind kind_;
    int chip_;
    int map_;
    int area_;
    int number_;
    std::string_view text_;
    int item_;
    const decltype(MAIN::evea)& elements_;
};

// The number of lines of a script that match: at most the first 100, never
// past the script's last byte, whatever byte 1 claims.
int matchingLines(const Search& search, std::string_view script)
{
    const ScriptView lines(script);
    int t = 0;
    for (int k = 0; k < lines.size(); ++k)
        if (search.matches(lines[k].b1, lines[k].b2))
            ++t;
    return t;
}

// Opens a result pop-up on its first page: counts, then collects.
void openResults(MAIN& m, PopupKind kind, int tail)
{
    m.td(2) = 0;
    openPopup(m, kind, kResultX, kResultY, tail);
    fnmauspalken(m, 0);
    fnmauspalken(m, 1);
}

// Asks for the search text, showing the current one or a prompt.
void askSearchText(MAIN& m)
{
    W2set(m, DialogMode::SearchTextEntry, 0, kSearchTextLimit);
    showEntryField(m, 0, m.aken.empty() ? kntext(u8"検索する文章を代入") : m.aken);
}

// Opens the list of scenario items on its first page, at the current choice.
void chooseItem(MAIN& m)
{
    m.td(2) = 0;
    m.td(3) = m.akend;
    openPopup(m, PopupKind::ItemForSearchPopup, kItemListX, kItemListY, 1470);
}

} // namespace

// Walks every event id from td(2) on in ascending order.
void fnmauspalken(MAIN& m, int mode)
{
    const Search search(m);
    m.gomi.clear();
    int events = 0, lines = 0;
    for (int id = std::max(m.td(2), 0); id <= kLastEventId; ++id) {
        const int t = matchingLines(search, scriptOf(m, id));
        if (t == 0)
            continue;
        ++events;
        lines += t;
        if (mode == 1) {
            m.gomi += oneByte(id / 256);
            m.gomi += oneByte(id % 256);
            m.gomi += oneByte(t);
            if (events == kSearchHitsPerPage) {
                m.td(2) = id + 1;
                return;
            }
        }
    }
    if (mode == 0) {
        m.td(3) = events;
        m.td(4) = lines;
        m.td(5) = 0;
        m.td(6) = -1;
    }
}

// One line against the search of the open pop-up.
bool fnmauspalken2(const MAIN& m, int b1, int b2) { return Search(m).matches(b1, b2); }

// The button under the press, if any, does its part.
void pressSearchButton(MAIN& m, int x, int y)
{
    for (const SearchButtonFace& b : kSearchButtons) {
        if (x < b.x || x > b.x + b.w - 1 || y + kStripTop < b.y || y + kStripTop > b.y + b.h - 1)
            continue;
        switch (b.button) {
        case SearchButton::CommandSearch: openResults(m, PopupKind::ChipSearchPopup, 1350); break;
        case SearchButton::LinkSearch: openResults(m, PopupKind::LinkSearchPopup, 1470); break;
        case SearchButton::SetSearchText: askSearchText(m); break;
        case SearchButton::TextSearch: openResults(m, PopupKind::TextSearchPopup, 1560); break;
        case SearchButton::ChooseItem: chooseItem(m); break;
        case SearchButton::ItemSearch: openResults(m, PopupKind::ItemSearchPopup, 0); break;
        }
        return;
    }
}
