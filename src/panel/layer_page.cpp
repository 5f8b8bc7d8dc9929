// The layers and encounters page: the layer table of the current map (the
// layer the map brush paints, each layer's picture and encounter setting)
// and the five encounter groups of the scenario.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "files/value_checks.h"
#include "render/buffers.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/world_sizes.h"
#include "tables/monster_names.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

constexpr int kLayerRowHeight = 26;
constexpr int kGroups = 5;
constexpr int kGroupHeight = 75;
constexpr int kSlots = 5;          // four members and the boss
constexpr int kBossSlot = 4;
constexpr int kSlotHeight = 15;
constexpr int kFirstGroupRecord = 5; // tev(5)..tev(9)
constexpr int kGroupHead = 6;        // group number and five monsters
constexpr int kMemberTextBytes = 250;

constexpr int kLargestGroupNumber = 49;
constexpr int kLargestMonster = 248;
constexpr int kMemberFilter = 15;    // no boss monsters
constexpr int kBossFilter = 16;      // boss monsters only

// The text of an encounter setting.
std::string settingText(int v)
{
    if (v == 0)
        return kntext(u8"魔物なし");
    if (v > 26)
        return kntext(u8"特殊") + std::to_string(v - 27);
    return kntext(u8"強さ") + std::to_string(v - 1);
}

bool isBossName(const std::string& name)
{
    return byteLength(name) >= 2 && lastBytes(name, 2) == kntext(u8"Ｂ");
}

// The name drawn on a monster line: slots 0..3 refuse bosses, the boss
// slot everything else.
std::string monsterLineName(int slot, int monster)
{
    const std::string name = datamonname(monster + 1);
    if (slot == kBossSlot && !isBossName(name))
        return kntext(u8"ボスなし");
    if (slot != kBossSlot && isBossName(name))
        return kntext(u8"※不可(オーク)");
    return name;
}

// Member text j of a group record: field j of the packed text after byte 6.
std::string memberText(const std::string& record, int j)
{
    return knmojid(piece(record, kGroupHead + 1, kMemberTextBytes), j);
}

// A record from a file may be shorter than its head: its missing bytes
// become zeros before anything is written into it.
std::string& groupRecord(MAIN& m, int g)
{
    std::string& record = m.tev(kFirstGroupRecord + g);
    if (byteLength(record) < kGroupHead)
        record.resize(kGroupHead, '\0');
    return record;
}

void stepGroupByte(MAIN& m, int g, int position, int largest, int filter)
{
    std::string& record = groupRecord(m, g);
    record = knmid(record, position, oneByte(kntas(m, byteAt(record, position), largest, filter)));
}

void openMemberTexts(MAIN& m, int g)
{
    const std::string& record = groupRecord(m, g);
    W2set(m, int(DialogMode::MonsterGroupTextEntry), kFirstGroupRecord + g, 8);
    for (int i = 0; i < kSlots; ++i)
        showEntryField(m, i, memberText(record, i));
}

void drawLayerTable(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const int map = m.mxy(0);
    g.drawPicture(m.offp(GFkaisouBuffer), 480, 50);
    for (int n = 0; n < kMapLayers; ++n) {
        if (m.mapd3(map, n, 0) >= 0)
            fnpatu2(m, 506, 51 + kLayerRowHeight * n, m.mapd3(map, n, 0), ScreenBuffer, 1);
        g.drawString(settingText(m.mapd3(map, n, 1)), 560, 70 + kLayerRowHeight * n);
    }
    if (m.pal(6) >= 0)
        knakawaku(m, 480, 50 + kLayerRowHeight * m.pal(6), 25, 25, ScreenBuffer);
}

void drawGroupTable(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    g.drawPicture(m.offp(TmonSBuffer), 610, 50);
    for (int group = 0; group < kGroups; ++group) {
        const std::string& record = m.tev(kFirstGroupRecord + group);
        g.drawString(std::to_string(byteAt(record, 1) + 1), 614, 120 + kGroupHeight * group);
        for (int j = 0; j < kSlots; ++j) {
            const int y = 63 + kGroupHeight * group + kSlotHeight * j;
            const int monster = byteAt(record, j + 2);
            g.drawString(std::to_string(monster + 1), 637, y);
            g.drawString(monsterLineName(j, monster), 666, y);
            g.drawString(memberText(record, j), 771, y);
        }
    }
}

void pressLayerTable(MAIN& m, int x, int n)
{
    const int map = m.mxy(0);
    if (within(x, 1, 24)) {
        m.pal(6) = n;
        m.pal(1) = 0;
    } else if (within(x, 26, 49)) {
        m.mapd3(map, n, 0) = fnakey(m, 0) ? -1 : m.pal(0) + 100 * m.pal(2);
    } else if (within(x, 78, 129)) {
        m.mapd3(map, n, 1) = kntas(m, m.mapd3(map, n, 1), kLargestEncounterSetting, 0);
    }
}

void pressGroupTable(MAIN& m, int x, int y)
{
    const int g = (y - 50) / kGroupHeight;
    const int j = ((y - 50) % kGroupHeight) / kSlotHeight;
    if (within(x, 130, 154))
        stepGroupByte(m, g, 1, kLargestGroupNumber, 0);
    else if (within(x, 155, 289))
        stepGroupByte(m, g, j + 2, kLargestMonster, j == kBossSlot ? kBossFilter : kMemberFilter);
    else if (within(x, 290, 394))
        openMemberTexts(m, g);
}

} // namespace

void drawLayerPage(MAIN& m)
{
    drawLayerTable(m);
    drawGroupTable(m);
}

// The layer table's three columns, then the group table's three.
void pressLayerPage(MAIN& m, int x, int y)
{
    if (within(x, 1, 129) && within(y, 50, 50 + kMapLayers * kLayerRowHeight - 1))
        pressLayerTable(m, x, (y - 50) / kLayerRowHeight);
    else if (within(x, 130, 394) && within(y, 50, 50 + kGroups * kGroupHeight - 1))
        pressGroupTable(m, x, y);
}
