// Element types 0..8: warps, chip and object changes, the vehicle location,
// the message, the picture change, the event call and the item removal.

#include "events/element_types.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/screen_modes.h"
#include "state/selected_event.h"
#include "state/sound.h"
#include "state/world_sizes.h"

#include <string>

namespace {

using K = PopupKind;

// Opens a location picker on bytes 2..4 of the record: any map (kind 24,
// opened on the record's map) or the map shown (kind 21).
void pickLocation(MAIN& m, const ElementClick& c, PopupKind kind, int left)
{
    const int map = kind == K::MapLocationPopup ? recordByte(m, c.slot, 2) : -1;
    openLocationPicker(m, c, kind, left, map, recordByte(m, c.slot, 3), recordByte(m, c.slot, 4));
}

// Warp: destination, transition and sound.
std::string warpDefaults() { return zeroBytes(5); }
void warpClick(MAIN& m, const ElementClick& c)
{
    if (!c.upper) {
        if (c.x >= 60)
            pickLocation(m, c, K::MapLocationPopup, 240);
        return;
    }
    if (c.x >= 30 && c.x <= 69) {
        fneplus2(m, c.slot, 5, 38);
    } else if (c.x >= 70 && c.x <= 99) {
        m.td(3) = c.slot;
        m.td(4) = 5;
        openPopup(m, K::TransitionForElementPopup, 370, 50, 10 + kScriptLineHeight * c.row);
    } else if (c.x >= 130 && c.x <= 169) {
        fneplus2(m, c.slot, 6, 172);
    } else if (c.x >= 170) {
        m.td(2) = 0;
        m.td(3) = c.slot;
        m.td(4) = 6;
        openPopup(m, K::SoundForElementPopup, 310, 40, 20 + kScriptLineHeight * c.row);
    }
}

// The terrain palette opens on the family and parts of the stored terrain code.
void openTerrainPalette(MAIN& m, const ElementClick& c)
{
    struct Family {
        int from;
        int family;
        int base;
        int width;
    };
    // First matching row from the top: plain chips, then the composite families.
    constexpr Family kFamilies[] = {
        {53000, 4, 53000, 30}, {30500, 1, 30500, 150}, {8000, 1, 8000, 150},
        {5000, 2, 5000, 30},   {1000, 3, 1000, 30},
    };
    const int code = recordPair255(m, c.slot, 5);
    m.td(2) = c.slot;
    m.td(3) = 0;
    m.td(6) = 0;
    m.td(4) = code;
    m.td(5) = code / 100;
    for (const Family& f : kFamilies) {
        if (code >= f.from) {
            m.td(6) = f.family;
            m.td(4) = (code - f.base) % f.width;
            m.td(5) = (code - f.base) / f.width;
            break;
        }
    }
    openPopup(m, K::TerrainPalettePopup, 60, 40 + kScriptLineHeight * c.row, 30);
}

// Chip change: the cell and its new terrain.
std::string chipChangeDefaults() { return zeroBytes(5); }
void chipChangeClick(MAIN& m, const ElementClick& c)
{
    if (c.x >= 60)
        pickLocation(m, c, K::MapLocationPopup, 240);
    else
        openTerrainPalette(m, c);
}

// Vehicle location: the cell and the vehicle picture (7 keeps it).
std::string vehicleDefaults() { return zeroBytes(4); }
void vehicleClick(MAIN& m, const ElementClick& c)
{
    if (c.x >= 60)
        pickLocation(m, c, K::MapLocationPopup, 240);
    else
        fneplus2(m, c.slot, 5, 7);
}

// Message: five lines and a face picture.
std::string messageDefaults() { return oneByte(8) + kntext(u8"※なし※") + zeroBytes(4) + zeroBytes(2); }
void messageClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 39) {
        m.td(2) = c.slot;
        openPopup(m, K::MessageGraphicPopup, 195, 40 + kScriptLineHeight * c.row, 30);
    } else {
        openElementTextDialog(m, DialogMode::ElementTextEntry, c.slot, 20, 2, 250, 5);
    }
}

// Picture change: the new picture, on this event or on the hero.
std::string pictureChangeDefaults() { return zeroBytes(5); }
void pictureChangeClick(MAIN& m, const ElementClick& c)
{
    constexpr int kHero = 6;
    if (c.x <= 49) {
        m.td(2) = c.slot;
        openPopup(m, K::ElementGraphicPopup, 205, 40 + kScriptLineHeight * c.row, 30);
    } else {
        setRecordByte(m, c.slot, 4, recordByte(m, c.slot, 4) == 0 ? kHero : 0);
    }
}

// Local warp: a cell of the map shown.
std::string localWarpDefaults() { return zeroBytes(3); }
void localWarpClick(MAIN& m, const ElementClick& c)
{
    if (c.x >= 60)
        pickLocation(m, c, K::SameMapLocationPopup, 190);
}

// Shows the called map event in the map-events screen, keeping the palette's
// selection. A record naming no map event of the world goes nowhere.
void goToCalledEvent(MAIN& m, int slot)
{
    const int map = recordByte(m, slot, 2), area = recordByte(m, slot, 3), number = recordByte(m, slot, 4);
    if (!isMapEvent(map, area, number))
        return;
    const int selection = m.pal(0);
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    m.pal(0) = selection;
    m.mxy(0) = map;
    m.pal(3) = area;
    m.pal(1) = number / kMapEventsPerListPage;
    m.pal(4) = number % kMapEventsPerListPage;
    m.pal(5) = 0;
    fnkoukaon(m, SoundEffect::GoToEvent);
}

// Event call: the called map event and where it starts.
std::string eventCallDefaults() { return zeroBytes(4); }
void eventCallClick(MAIN& m, const ElementClick& c)
{
    if (c.x <= 34)
        return;
    if (!stepColumns(m, c,
                     {{64, 2, kMaps - 1}, {94, 3, kStoredEventAreas - 1}, {134, 4, kEventsPerArea - 1}, {184, 5, 10}}))
        goToCalledEvent(m, c.slot);
}

// Object change: the cell and its new object; Shift clears the object.
std::string objectChangeDefaults() { return zeroBytes(5); }
void objectChangeClick(MAIN& m, const ElementClick& c)
{
    if (c.x >= 60) {
        pickLocation(m, c, K::MapLocationPopup, 190);
    } else if (fnakey(m, 0)) {
        setRecordBytes(m, c.slot, 5, zeroBytes(2));
    } else {
        m.td(2) = c.slot;
        openPopup(m, K::ObjectSheetPopup, 220, 40 + kScriptLineHeight * c.row, 30);
    }
}

// Item removal: how the item goes and which one.
std::string itemRemovalDefaults() { return zeroBytes(2); }
void itemRemovalClick(MAIN& m, const ElementClick& c)
{
    if (c.upper && c.x >= 170) {
        openItemList(m, c, 240, 3);
    } else if (c.x >= 80) {
        fneplus2(m, c.slot, 3, kScenarioItems - 1);
    } else if (c.x >= 60) {
        fneplus2(m, c.slot, 2, 1);
    }
}

constexpr ElementRow kRows[] = {
    {0, {warpDefaults, warpClick}},
    {1, {chipChangeDefaults, chipChangeClick}},
    {2, {vehicleDefaults, vehicleClick}},
    {3, {messageDefaults, messageClick}},
    {4, {pictureChangeDefaults, pictureChangeClick}},
    {5, {localWarpDefaults, localWarpClick}},
    {6, {eventCallDefaults, eventCallClick}},
    {7, {objectChangeDefaults, objectChangeClick}},
    {8, {itemRemovalDefaults, itemRemovalClick}},
};

} // namespace

std::span<const ElementRow> locationElements() { return kRows; }
