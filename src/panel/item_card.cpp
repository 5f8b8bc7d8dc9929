#include "panel/item_card.h"

#include "items/ability_tables.h"
#include "items/item_value.h"
#include "items/scroll_cost.h"
#include "palette/ability_icons.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/name_tables.h"

#include <string>

namespace {


constexpr int kPackedTextBytes = 100;
constexpr int kAbilitySlots = 4;

// Whether the value of this ability is picked from a list on the card.
bool pickedFromList(int kind, int type)
{
    return abilityMaximum(kind, type) == kCpEffectMaximum || (kind == kAccessoryKind && type == kTechniqueType);
}

// The value that the card shows beside the price line.
int shownValue(const std::string& record, int kind, bool catalogue)
{
    if (catalogue)
        return fncost2(record);
    return kind == kToolKind ? 0 : byteAt(record, 9);
}

// The value text: weapons and armour always, the others only in the
// catalogue; red when the item is over its budget.
void drawValue(Graphics& g, const std::string& record, int kind, bool catalogue, int x, int y)
{
    const int v = shownValue(record, kind, catalogue);
    if (v < 0)
        g.setColor(255, 0, 0);
    if (kind == kToolKind && catalogue)
        g.drawString(std::to_string(v), x + 170, y + 50);
    else if (kind == kWeaponKind)
        g.drawString(kntext(u8"攻撃力") + std::to_string(v), x + 120, y + 50);
    else if (kind == kArmourKind)
        g.drawString(kntext(u8"防御力") + std::to_string(v), x + 120, y + 50);
    else if ((kind == kAccessoryKind || kind == kScrollKind) && catalogue)
        g.drawString(kntext(u8"許容量") + std::to_string(v), x + 120, y + 50);
    g.setColor(0, 0, 0);
}

// The rank row and the four ability rows with their icons and list buttons.
void drawAbilityRows(MAIN& m, Graphics& g, const std::string& record, int kind, bool catalogue, int x, int y)
{
    const int rank = kind == kToolKind ? byteAt(record, 9) : byteAt(record, 4);
    g.drawString(dataitemab(kind, 0, 100 + rank), x + 60, y + 50);
    for (int j = 1; j <= kAbilitySlots; ++j) {
        const int type = byteAt(record, 4 + j);
        if (type == 0)
            continue;
        g.drawPicture(m.offp(GFitemPBuffer), x + 20, y + 30 + 30 * j, kAbilityIconSize, kAbilityIconSize,
                      abilityIconX(type - 1), abilityIconY(kind, type - 1), kAbilityIconSize, kAbilityIconSize);
        g.drawString(dataitemab(kind, type, 100 + byteAt(record, 9 + j)), x + 60, y + 50 + 30 * j);
        if (catalogue && pickedFromList(kind, type)) {
            g.drawRect(x + 191, y + 31 + 30 * j, 28, 28);
            g.drawString(kntext(u8"一覧"), x + 193, y + 51 + 30 * j);
        }
    }
}

// Price, upgrade or sound, value and ability rows of kinds 0..4.
void drawItemFigures(MAIN& m, Graphics& g, const std::string& record, int x, int y)
{
    const int kind = byteAt(record, 1);
    const bool catalogue = inScreenMode(m, ScreenMode::ItemCatalogueMode);
    if (kind == kScrollKind) {
        g.drawString(kntext(u8"MP ") + std::to_string(fndataMP(piece(record, 5, 9))), x + 225, y + 26);
        const int sound = byteAt(record, 9) - 1;
        g.drawString(std::to_string(sound) + fnomainevname(0, sound), x + 225, y + 41);
    }
    g.drawString(std::to_string(pairAt255(record, 2)), x + 50, y + 26);
    if (kind == kScrollKind)
        g.drawString(kntext(u8"効果音：") + std::to_string(byteAt(record, 9) - 1), x + 110, y + 26);
    else if (kind != kToolKind)
        g.drawString(kntext(u8"強化：") + std::to_string(byteAt(record, 14)), x + 110, y + 26);
    drawValue(g, record, kind, catalogue, x, y);
    drawAbilityRows(m, g, record, kind, catalogue, x, y);
}

} // namespace

// The table gives the largest value as the code of a one-byte text.
int abilityMaximum(int kind, int type) { return byteAt(dataitemab(kind, type, 0), 1); }

// The card background, the name, the figures of kinds 0..4 and the comment
// with its character count. An empty record shows the bare card.
void fnomain2(MAIN& m, const std::string& record, int x, int y, int buffer)
{
    Graphics& g = m.offg(buffer);
    g.drawPicture(m.offp(GFitemABuffer), x, y);
    if (record.empty())
        return;
    const std::string text = piece(record, kRecordNameByte, kPackedTextBytes);
    g.drawString(knmojid(text, 0), x + 25, y + 11);
    const int kind = byteAt(record, 1);
    if (kind <= kScrollKind)
        drawItemFigures(m, g, record, x, y);
    const std::string line1 = knmojid(text, 1);
    g.drawString(line1, x + 5, y + 210);
    const std::string count1 = std::to_string(knmhan(line1, false));
    if (kind <= kScrollKind) {
        g.drawString(count1 + kntext(u8"文字"), x + 80, y + 195);
    } else {
        const std::string line2 = knmojid(text, 2);
        g.drawString(line2, x + 5, y + 225);
        g.drawString(count1 + kntext(u8"+") + std::to_string(knmhan(line2, false)) + kntext(u8"文字"), x + 80,
                     y + 195);
    }
}
