#include "popups/search_results.h"

#include "files/value_checks.h"
#include "palette/event_search.h"
#include "popups/popup_widgets.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "state/byte_text.h"
#include "state/event_ids.h"
#include "state/main_state.h"
#include "state/screen_modes.h"
#include "state/selected_event.h"
#include "state/special_events.h"
#include "tables/value_references.h"

namespace {

constexpr int kRowHeight = 35;
// The box of hit row r.
constexpr PopupBox hitRow(int row) { return {10, 35 + kRowHeight * row, 250, 35}; }
constexpr PopupBox kGoButton{145, 570, 160, 20};
constexpr int kPageRow = 570;

// The special events' slots by group.
constexpr int kWorldEvents = kSpecialEventRows[WorldEvents];
constexpr int kFirstCompanionSlot = specialEventSlot(Companions, 0);
constexpr int kFirstWorldItemSlot = specialEventSlot(WorldItems, 0);
constexpr int kLastSlot = kLastEventId - kFirstSpecialEventId;


enum class HitKind { MapEvent, WorldEvent, Companion, WorldItem, None };

struct Hit {
    HitKind kind = HitKind::None;
    int id = 0;
    int map = 0, area = 0, number = 0; // a map event
    int index = 0;                     // a world event, companion or world item
};

// What an event id names: a map event, or a special event by its group.
Hit decode(int id)
{
    Hit h;
    h.id = id;
    const int slot = id - kFirstSpecialEventId;
    if (id >= 0 && id < kFirstSpecialEventId) {
        h.kind = HitKind::MapEvent;
        const MapEventOfId e = mapEventOfId(id);
        h.map = e.map;
        h.area = e.area;
        h.number = e.number;
    } else if (slot >= 0 && slot < kWorldEvents) {
        h.kind = HitKind::WorldEvent;
        h.index = slot;
    } else if (slot >= kFirstCompanionSlot && slot < kFirstWorldItemSlot) {
        h.kind = HitKind::Companion;
        h.index = slot - kFirstCompanionSlot;
    } else if (slot >= kFirstWorldItemSlot && slot <= kLastSlot) {
        h.kind = HitKind::WorldItem;
        h.index = slot - kFirstWorldItemSlot;
    }
    return h;
}

// Whether gomi holds the whole record of row r.
bool present(const MAIN& m, int row)
{
    return row >= 0 && row < kSearchHitsPerPage && byteLength(m.gomi) >= kSearchHitBytes * row + kSearchHitBytes;
}

// The event of hit row r, from its record in gomi.
Hit hitOf(const MAIN& m, int row)
{
    const int p = kSearchHitBytes * row + 1;
    return decode(256 * byteAt(m.gomi, p) + byteAt(m.gomi, p + 1));
}

// The script a hit stands for; empty for an id that names none.
std::string scriptOf(const MAIN& m, const Hit& h)
{
    switch (h.kind) {
    case HitKind::MapEvent:
        return m.midc(h.map, h.area, h.number);
    case HitKind::None:
        return {};
    default:
        return m.tev(h.id - kFirstSpecialEventId);
    }
}

// Whether a present hit is chosen.
bool chosen(const MAIN& m) { return present(m, m.td(6)); }

// One row: the event's picture, numbers and names on two lines, and its
// count of matching lines.
void drawRow(MAIN& m, int row)
{
    const Hit h = hitOf(m, row);
    const int dy = kRowHeight * row;
    const std::string used = kntext(u8"使用数") + std::to_string(byteAt(m.gomi, kSearchHitBytes * row + 3));
    auto graphic = [&](int code) { fngfnpc(m, m.awn(0) + 19, m.awn(1) + 40 + dy, code, kChipCell, PopupLayerBuffer); };
    switch (h.kind) {
    case HitKind::MapEvent: {
        popupOutline(m, {18, 39 + dy, 26, 26});
        graphic(m.mida(h.map, h.area, h.number, 0));
        popupText(m, kntext(u8"Ｚ軸") + std::to_string(h.map), 48, 47 + dy);
        popupText(m, kntext(u8"Ａ") + std::to_string(h.area), 88, 47 + dy);
        popupText(m, kntext(u8"番号") + std::to_string(h.number), 118, 47 + dy);
        popupText(m, used, 178, 47 + dy);
        const int x = m.mida(h.map, h.area, h.number, 1);
        if (x < kNotPlaced) {
            popupText(m, "x=" + std::to_string(x), 55, 62 + dy);
            popupText(m, " / y=" + std::to_string(m.mida(h.map, h.area, h.number, 2)), 90, 62 + dy);
        } else {
            popupText(m, kntext(u8"未配置"), 55, 62 + dy);
        }
        popupText(m, datamido(m, h.map, h.area, h.number), 155, 62 + dy);
        break;
    }
    case HitKind::WorldEvent:
        popupText(m, worldEventLabel(h.index) + kntext(u8"時イベント"),
                  48, 47 + dy);
        popupText(m, used, 178, 47 + dy);
        break;
    case HitKind::Companion:
        graphic(companionGraphic(m, h.index));
        popupText(m, kntext(u8"ＮＰＣ") + std::to_string(h.index) + kntext(u8"のイベント"), 48, 47 + dy);
        popupText(m, used, 178, 47 + dy);
        popupText(m, m.npcc(h.index, 0), 55, 62 + dy);
        break;
    case HitKind::WorldItem:
        popupText(m, "Witem" + std::to_string(h.index) + kntext(u8"のイベント"), 48, 47 + dy);
        popupText(m, used, 178, 47 + dy);
        popupText(m, m.ein(h.index, 0), 55, 62 + dy);
        break;
    case HitKind::None:
        break;
    }
}

// Opens the chosen event in its editing screen, on the first page of its
// script, keeping the palette's selection. The map of a map event goes into
// the view saved at opening, which the close gives back.
void goToHit(MAIN& m, const Hit& h)
{
    const int palette = m.pal(0);
    if (h.kind == HitKind::MapEvent) {
        fnmausmainsb(m, ScreenMode::MapEventsMode);
        m.pal(0) = palette;
        m.awn(10) = h.map;
        m.pal(3) = h.area;
        m.pal(1) = h.number / kMapEventsPerListPage;
        m.pal(4) = h.number % kMapEventsPerListPage;
    } else {
        fnmausmainsb(m, ScreenMode::SpecialEventsMode);
        m.pal(0) = palette;
        const int slot = h.id - kFirstSpecialEventId;
        m.pal(2) = slot % kSlotsPerSpecialEventGroup;
        m.pal(3) = slot / kSlotsPerSpecialEventGroup;
    }
    m.pal(5) = 0;
    m.td(1) = 0;
}

// Only forward: past the last page the listing starts again from the first.
void nextPage(MAIN& m)
{
    const int last = (m.td(3) - 1) / kSearchHitsPerPage;
    m.td(6) = -1;
    if (m.td(5) >= last) {
        m.td(5) = 0;
        m.td(2) = 0;
    } else {
        m.td(5) += 1;
    }
    fnmauspalken(m, 1);
}

} // namespace

// The counts, the rows, the chosen one with its preview, the page widget.
void drawSearchResults(MAIN& m)
{
    popupText(m, kntext(u8"総数") + std::to_string(m.td(3)) + kntext(u8"/実数") + std::to_string(m.td(4)), 25, 25);
    for (int row = 0; row < kSearchHitsPerPage; ++row) {
        if (present(m, row)) {
            popupOutline(m, hitRow(row));
            drawRow(m, row);
        } else if (row == 0) {
            popupText(m, kntext(u8"何も見つかりませんでした"), 15, 65);
        }
    }
    if (chosen(m)) {
        popupSelectionMark(m, hitRow(m.td(6)));
        drawPreviewLines(m, scriptOf(m, hitOf(m, m.td(6))));
        popupButton(m, kGoButton, kntext(u8"移動する"));
        drawPreviewArrows(m);
    }
    if (m.td(3) > kSearchHitsPerPage)
        drawOneArrowPageWidget(m, kPageRow, pageCounter(m.td(5), (m.td(3) - 1) / kSearchHitsPerPage + 1));
}

// The controls do not overlap; Return and Enter reach none of them.
bool pressSearchResults(MAIN& m, int x, int y)
{
    if (onlyNextPageArrow(kPageRow).contains(x, y)) {
        nextPage(m); // also where no arrow is drawn: the first page again
        return false;
    }
    for (int row = 0; row < kSearchHitsPerPage; ++row)
        if (hitRow(row).contains(x, y)) {
            if (present(m, row))
                m.td(6) = row;
            return false;
        }
    if (!chosen(m))
        return false;
    if (pressPreviewArrows(m, x, y))
        return false;
    if (kGoButton.contains(x, y)) {
        const Hit h = hitOf(m, m.td(6));
        if (h.kind != HitKind::None)
            goToHit(m, h);
    }
    return false;
}
