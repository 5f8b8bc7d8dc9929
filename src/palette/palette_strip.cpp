#include "palette/palette_strip.h"

#include "palette/search_buttons.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/shell.h"

namespace {

using M = ScreenMode;

// One help line: drawn as `before`, then the Option key's name when `after`
// is given, then `after`; only while pal(3) = `whenPal3` when that is not -1.
struct HelpLine {
    M mode;
    int x;
    int y;
    const char8_t* before;
    const char8_t* after;
    int whenPal3;
};

constexpr HelpLine kHelpLines[] = {
    {M::TerrainMode, 550, 530, u8"MAP上で『control』か『右クリック』でスクロール", nullptr, -1},
    {M::TerrainMode, 550, 550, u8"マップ上で『", u8"』でマップチップをスポイト", -1},
    {M::TerrainMode, 550, 570, u8"マップ外チップの上で『shift』でループに戻す", nullptr, -1},
    {M::ObjectsMode, 550, 530, u8"MAP上で『control』か『右クリック』でスクロール", nullptr, -1},
    {M::ObjectsMode, 550, 550, u8"マップ上で『", u8"』でオブジェクトをスポイト", -1},
    {M::ObjectsMode, 550, 570, u8"MAP上で『shift』でオブジェクトを消す", nullptr, -1},
    {M::LayersMode, 550, 530, u8"MAP上で『control』か『右クリック』でスクロール", nullptr, -1},
    {M::LayersMode, 550, 550, u8"階層画像の上で『shift』で画像を消す", nullptr, -1},
    {M::MapEventsMode, 500, 470, u8"MAP上で『control』か『右クリック』でスクロール", nullptr, -1},
    {M::MapEventsMode, 500, 490, u8"MAP上で『", u8"』でイベント配置", -1},
    {M::MapEventsMode, 500, 510, u8"イベントを『shift』で未配置に", nullptr, -1},
    {M::MapEventsMode, 500, 530, u8"イベントを『", u8"』で説明をつける", -1},
    {M::MapEventsMode, 500, 550, u8"イベントを『control』か『右クリック』で配置位置へ", nullptr, -1},
    {M::MapEventsMode, 500, 570, u8"チップ削除／追加時に『control』か『右クリック』で番号修正", nullptr, -1},
    {M::MoviesMode, 550, 530, u8"『", u8"』でムービーに名前をつける", -1},
    {M::SpecialEventsMode, 550, 570, u8"向き変更でのイベント移動系や", nullptr, -1},
    {M::SpecialEventsMode, 550, 590, u8"画像変更、イベント移動はここでは無効です", nullptr, -1},
    {M::SpecialEventsMode, 550, 530, u8"『shift』でNPCの画像変更", nullptr, 1},
    {M::SpecialEventsMode, 550, 530, u8"『shift』でアイテム名変更", nullptr, 2},
    {M::SpecialEventsMode, 550, 550, u8"『control』か『右クリック』でヘルプ変更", nullptr, 2},
    {M::ScenarioItemsMode, 550, 530, u8"『shift』でアイテム消去", nullptr, -1},
    {M::ScenarioItemsMode, 550, 550, u8"『", u8"』で詳細（変更は出来ません）", -1},
    {M::ItemCatalogueMode, 550, 530, u8"『control』か『右クリック』でitemdbからコピー", nullptr, -1},
};

// The tab that stands on the right end of the map bar, above the strip.
constexpr int kTabSheetX = 70, kTabSheetY = 51, kTabWidth = 106, kTabHeight = 21;
constexpr int kTabX = 368, kTabY = 509;

// The names of the terrain screen's sub-tools 1..5 (pal(3)).
constexpr const char8_t* kSubToolLabels[] = {
    u8"【トンガリ】", u8"【ナナメ】", u8"【テスリ】", u8"【カベギワ】", u8"【コピペ】",
};

// Draws the help lines of the current screen mode.
void drawHelpLines(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    for (const HelpLine& line : kHelpLines) {
        if (!inScreenMode(m, line.mode) || (line.whenPal3 >= 0 && m.pal(3) != line.whenPal3))
            continue;
        std::string text = kntext(line.before);
        if (line.after)
            text += optionKeyName() + kntext(line.after);
        g.drawString(text, line.x, line.y);
    }
}

// Draws the outlined search buttons with their two-line labels.
void drawSearchButtons(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    for (const SearchButtonFace& b : kSearchButtons) {
        g.drawRect(b.x, b.y, b.w, b.h);
        g.drawString(kntext(b.firstLine), b.x + 5, b.y + 15);
        g.drawString(kntext(b.secondLine), b.x + 5, b.y + 35);
    }
}

// The label on the tab: which sheet the strip offers.
const char8_t* tabLabel(const MAIN& m)
{
    switch (screenMode(m)) {
    case M::TerrainMode:
    case M::LayersMode: return u8"マップチップ";
    case M::ObjectsMode: return u8"OBJチップ";
    case M::MapEventsMode:
    case M::SpecialEventsMode: return u8"イベントチップ";
    default: return nullptr;
    }
}

// Draws the tab with its label and, on the terrain and layers screens, the
// name of the active sub-tool.
void drawTab(MAIN& m)
{
    const char8_t* label = tabLabel(m);
    if (!label)
        return;
    Graphics& g = m.offg(ScreenBuffer);
    g.drawPicture(m.offp(GFiroiroBuffer), kTabX, kTabY, kTabWidth, kTabHeight, kTabSheetX, kTabSheetY, kTabWidth,
                  kTabHeight);
    g.drawString(kntext(label), 380, 523);
    if (!inScreenMode(m, M::TerrainMode) && !inScreenMode(m, M::LayersMode))
        return;
    const int tool = m.pal(3);
    if (tool >= 1 && tool <= int(std::size(kSubToolLabels)))
        g.drawString(kntext(kSubToolLabels[tool - 1]), 380, 538);
}

// Whether td(0) holds one of the editing screens, which have a strip.
bool editingScreen(const MAIN& m) { return m.td(0) >= 0 && m.td(0) < kEditingScreenModes; }

} // namespace

// The key name is one literal for every help text that names it.
const std::string& optionKeyName() { return kntext(u8"option"); }

// Help lines first, then the tab, then the mode's palette body.
void fnopal(MAIN& m)
{
    if (!editingScreen(m))
        return;
    drawHelpLines(m);
    if (inScreenMode(m, M::MapEventsMode))
        drawSearchButtons(m);
    drawTab(m);
    if (const auto draw = screenEntry(m.td(0)).drawPalette)
        draw(m);
}

// The mode's palette answers the press; a mode without one ignores it.
void fnmauspal(MAIN& m, int x, int y)
{
    if (!editingScreen(m))
        return;
    if (const auto press = screenEntry(m.td(0)).pressPalette)
        press(m, x, y);
}
