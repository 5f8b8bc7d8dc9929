#include "popups/picture_composition.h"

#include "events/composition_record.h"
#include "map/map_view.h"
#include "popups/popup_widgets.h"
#include "render/chip_cell.h"
#include "render/primitives.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/value_stepper.h"

#include <algorithm>

namespace {

// Layer kinds: 0 none, 1 a map excerpt, 2..7 the erasing shapes 0..5,
// 8..85 the coloured shapes, 13 colours each.
constexpr int kFirstErasing = 2;
constexpr int kFirstColoured = 8;
constexpr int kColours = 13;
constexpr int kLastKind = 85;
// Shapes 0..3 (rectangles, ovals) take a box; 4 and 5 (triangle, points) three points.
constexpr int kFirstPointShape = 4;
constexpr int kShapes = 6;

// The map excerpt's values and their stepper limits (values 10..14 on the
// upper line, 15..18 on the lower).
constexpr int kMapValue = kFirstExcerptEntry, kSourceX = 11, kSourceY = 12, kLayerView = 13, kEventPage = 14;
constexpr int kTargetX = 15, kTargetY = 16, kWidth = 17, kHeight = 18;
// A layer view or event page value is 0 for none, else the layer or page + 1.
constexpr int kLayerViews = kMapLayers + 1;
constexpr int kUpperLimits[] = {kMaps - 1, kMapCells - 1, kMapCells - 1, kLayerViews, kEventPages};
constexpr int kLowerLimit = 12;
constexpr int kShapeLimit = 312;

// Geometry: the composition area, 13 × 13 cells of 24; "enter"; the rows.
constexpr PopupBox kArea{5, 5, 312, 312};
constexpr int kAreaCells = 13;
constexpr int kEnterX = 280;
constexpr int kEnterY = 530;
// The top of a layer's row in the table.
constexpr int rowTop(int layer) { return 321 + 40 * layer; }
// The box that shows and steps a layer's kind.
constexpr PopupBox kindBox(int layer) { return {10, rowTop(layer), 40, 40}; }
// Value cell j (0..5) of a row: a whole 50 × 40 box for a shape, or an upper
// or lower 50 × 20 box for a map excerpt.
constexpr PopupBox shapeCell(int layer, int j) { return {50 + 50 * j, rowTop(layer), 50, 40}; }
constexpr PopupBox excerptCell(int layer, int j, bool lower)
{
    return {50 + 50 * j, rowTop(layer) + (lower ? 20 : 0), 50, 20};
}
constexpr PopupBox kRows{10, 321, 340, 40 * kCompositionLayers};

// Whether kind k paints or erases a shape.
bool isShape(int k) { return k >= kFirstErasing && k <= kLastKind; }
// Whether kind k is one of the erasing shapes.
bool isErasing(int k) { return k >= kFirstErasing && k < kFirstColoured; }
// The shape 0..5 of a shape kind, and its colour (-1 for an erasing one).
int shapeOf(int k) { return isErasing(k) ? k - kFirstErasing : (k - kFirstColoured) / kColours; }
int colourOf(int k) { return isErasing(k) ? -1 : (k - kFirstColoured) % kColours; }
// How many values a shape's row shows.
int shapeValues(int k) { return shapeOf(k) < kFirstPointShape ? 4 : 6; }

// A piece of a literal of two-byte characters, by character.
std::string characters(std::u8string_view literal, int first, int count)
{
    return piece(kntext(literal), 2 * first + 1, 2 * count);
}

// The upper line of a map excerpt: map, source column and row, the layer
// view and the event page; the lower: target column and row, width, height.
void drawExcerptRow(MAIN& m, int layer, int T)
{
    auto v = [&](int n) { return m.td1(compositionEntry(layer, n)); };
    popupText(m, kntext(u8"MAP"), 15, T + 15);
    for (int j = 0; j < 5; ++j)
        popupOutline(m, excerptCell(layer, j, false));
    for (int j = 0; j < 4; ++j)
        popupOutline(m, excerptCell(layer, j, true));
    popupText(m, kntext(u8"z:") + std::to_string(v(kMapValue)), 55, T + 15);
    popupText(m, kntext(u8"x:") + std::to_string(v(kSourceX)), 105, T + 15);
    popupText(m, kntext(u8"y:") + std::to_string(v(kSourceY)), 155, T + 15);
    popupText(m, v(kLayerView) == 0 ? kntext(u8"MAP無") : kntext(u8"階層:") + std::to_string(v(kLayerView) - 1), 205,
              T + 15);
    popupText(m, v(kEventPage) == 0 ? kntext(u8"ev無") : kntext(u8"P:") + std::to_string(v(kEventPage) - 1), 255,
              T + 15);
    popupText(m, kntext(u8"x:") + std::to_string(v(kTargetX)), 55, T + 35);
    popupText(m, kntext(u8"y:") + std::to_string(v(kTargetY)), 105, T + 35);
    popupText(m, kntext(u8"幅:") + std::to_string(v(kWidth) + 1), 155, T + 35);
    popupText(m, kntext(u8"高:") + std::to_string(v(kHeight) + 1), 205, T + 35);
}

// A shape's row: its symbol and colour (or "削る"), and its four or six values.
void drawShapeRow(MAIN& m, int layer, int k, int T)
{
    const int shape = shapeOf(k);
    popupText(m, kntext(u8"形:") + characters(u8"□■○●▲点", shape, 1), 15, T + 15);
    popupText(m, isErasing(k) ? kntext(u8"削る") : characters(u8"白色黒色赤色青色緑色黄色橙色桃色紫色空色茶色藍色黄緑", 2 * colourOf(k), 2),
              15, T + 35);
    static constexpr const char8_t* kBoxLabels[] = {u8"x:", u8"y:", u8"幅:", u8"高:"};
    static constexpr const char8_t* kPointLabels[] = {u8"x1:", u8"y1:", u8"x2:", u8"y2:", u8"x3:", u8"y3:"};
    const int n = shapeValues(k);
    for (int j = 0; j < n; ++j) {
        popupOutline(m, shapeCell(layer, j));
        const char8_t* label = n == 4 ? kBoxLabels[j] : kPointLabels[j];
        popupText(m, kntext(label) + std::to_string(m.td1(compositionEntry(layer, 1 + j))), 55 + 50 * j, T + 15);
    }
}

// A map excerpt painted by the map view's own painters at 24-pixel cells,
// cut off at the composition area's right and bottom edges. A layer whose
// map or event page lies outside the tables (only a stored element holds
// such values) is left out and borrows nothing.
void previewExcerpt(MAIN& m, int layer)
{
    auto v = [&](int n) { return m.td1(compositionEntry(layer, n)); };
    const int map = v(kMapValue), view = v(kLayerView), page = v(kEventPage);
    if (map < 0 || map >= kMaps || page < 0 || page > kEventPages || view < 0)
        return;
    m.mxy(0) = map;
    m.mxy(1) = v(kSourceX);
    m.mxy(2) = v(kSourceY);
    m.mxy(6) = 0;
    const int tx = v(kTargetX), ty = v(kTargetY);
    const int columns = std::min(v(kWidth) + 1, kAreaCells - tx), rows = std::min(v(kHeight) + 1, kAreaCells - ty);
    if (tx < 0 || ty < 0 || columns <= 0 || rows <= 0)
        return;
    const int X = m.awn(0) + kArea.x + kChipCell * tx, Y = m.awn(1) + kArea.y + kChipCell * ty;
    if (view > 0) {
        m.mxy(4) = view % kLayerViews;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                fnpatu(m, i, j, X, Y, PopupLayerBuffer);
    }
    if (page > 0) {
        m.mxy(5) = page;
        fnpatuigf(m, 0, 0, columns - 1, rows - 1, X, Y, PopupLayerBuffer);
    }
}

// A shape drawn alone into the overlay in its colour (the erase grey for an
// erasing one), then laid over the pop-up from the area's corner.
void previewShape(MAIN& m, int layer, int k)
{
    auto v = [&](int n) { return m.td1(compositionEntry(layer, n)); };
    fnover4(m, isErasing(k) ? -1 : colourOf(k));
    Graphics& g = m.offg(OverlayBuffer);
    switch (shapeOf(k)) {
    case 0:
        g.drawRect(v(1), v(2), v(3), v(4));
        break;
    case 1:
        g.fillRect(v(1), v(2), v(3), v(4));
        break;
    case 2:
        g.drawOval(v(1) - v(3) / 2, v(2) - v(4) / 2, v(3), v(4));
        break;
    case 3:
        g.fillOval(v(1) - v(3) / 2, v(2) - v(4) / 2, v(3), v(4));
        break;
    case 4:
        knsankaku(m, v(1), v(2), v(3), v(4), v(5), v(6), 1, OverlayBuffer);
        break;
    default:
        g.setPixel(v(1), v(2));
        g.setPixel(v(3), v(4));
        g.setPixel(v(5), v(6));
        break;
    }
    m.offg(PopupLayerBuffer)
        .drawPicture(m.offp(OverlayBuffer), m.awn(0) + kArea.x, m.awn(1) + kArea.y, 480, 480, 0, 0, 480, 480);
}

// Layer 0 first, each over the ones before it.
void drawPreview(MAIN& m)
{
    for (int layer = 0; layer < kCompositionLayers; ++layer) {
        const int k = m.td1(compositionEntry(layer, 0));
        if (k == kMapExcerptLayer)
            previewExcerpt(m, layer);
        else if (isShape(k))
            previewShape(m, layer, k);
    }
    m.offg(OverlayBuffer).setColor(0, 0, 0);
}

// A press on value cell j of a layer's row steps the value the cell shows.
void stepValue(MAIN& m, int layer, int x, int y)
{
    const int k = m.td1(compositionEntry(layer, 0));
    for (int j = 0; j < kShapes; ++j) {
        if (k == kMapExcerptLayer) {
            if (j < 5 && excerptCell(layer, j, false).contains(x, y)) {
                int& value = m.td1(compositionEntry(layer, kMapValue + j));
                value = kntas(m, value, kUpperLimits[j], 0);
            } else if (j < 4 && excerptCell(layer, j, true).contains(x, y)) {
                int& value = m.td1(compositionEntry(layer, kTargetX + j));
                value = kntas(m, value, kLowerLimit, 0);
            }
        } else if (isShape(k) && j < shapeValues(k) && shapeCell(layer, j).contains(x, y)) {
            int& value = m.td1(compositionEntry(layer, 1 + j));
            value = kntas(m, value, kShapeLimit, 0);
        }
    }
}

// The whole 66-byte element from the layers: a map excerpt's nine values as
// single bytes and three zero bytes; any other kind's six shape values as
// base-256 pairs, high byte first.
void writeBack(MAIN& m)
{
    const int slot = m.td(2);
    if (slot < 0 || slot >= kWorldElements || m.evea(slot).empty())
        return;
    std::string record = oneByte(kCompositionElementType);
    for (int layer = 0; layer < kCompositionLayers; ++layer) {
        const int k = m.td1(compositionEntry(layer, 0));
        record += oneByte(k);
        if (k == kMapExcerptLayer) {
            for (int n = kMapValue; n <= kHeight; ++n)
                record += oneByte(m.td1(compositionEntry(layer, n)));
            record += std::string(3, '\0');
        } else {
            for (int n = 1; n <= kShapeValues; ++n)
                record += pair256(m.td1(compositionEntry(layer, n)));
        }
    }
    m.evea(slot) = record;
}

} // namespace

// The fixed part first, then the picture the layers compose.
void drawPictureComposition(MAIN& m)
{
    Graphics& g = m.offg(PopupLayerBuffer);
    g.setColor(128, 128, 128);
    popupFill(m, kArea);
    g.setColor(0, 0, 0);
    drawEnterButton(m, kEnterX, kEnterY);
    for (int layer = 0; layer < kCompositionLayers; ++layer) {
        const int T = rowTop(layer);
        const int k = m.td1(compositionEntry(layer, 0));
        popupOutline(m, kindBox(layer));
        if (k == 0)
            popupText(m, kntext(u8"なし"), 15, T + 15);
        else if (k == kMapExcerptLayer)
            drawExcerptRow(m, layer, T);
        else if (isShape(k))
            drawShapeRow(m, layer, k, T);
    }
    drawPreview(m);
}

// The picture itself takes no press; the kind boxes, the value cells and
// "enter" do.
bool pressPictureComposition(MAIN& m, int x, int y)
{
    if (x == kEnterPress || enterButton(kEnterX, kEnterY).contains(x, y)) {
        writeBack(m);
        m.td(1) = 0;
        return false;
    }
    if (!kRows.contains(x, y))
        return false;
    const int layer = (y - kRows.y) / 40;
    if (kindBox(layer).contains(x, y)) {
        int& kind = m.td1(compositionEntry(layer, 0));
        kind = kntas(m, kind, kLastKind, 0);
    } else {
        stepValue(m, layer, x, y);
    }
    return false;
}
