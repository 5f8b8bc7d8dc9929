#include "movies/movie_stage.h"

#include "files/map_blocks.h"
#include "movies/movie_replay.h"
#include "movies/movie_screen_layout.h"
#include "movies/step_record.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"
#include "tables/name_tables.h"

#include <QImage>

#include <array>
#include <iterator>
#include <string>

namespace {

// Cells of GFmovd, (column, row) of 24 pixels.
struct SheetCell {
    int column;
    int row;
};
constexpr SheetCell kChangeMark{0, 4};
constexpr SheetCell kObjectRemovalMark{2, 4};
constexpr SheetCell kSeveralActorsMark{0, 5};
constexpr SheetCell kPreviousStepButton{0, 6};
constexpr SheetCell kNextStepButton{1, 6};
constexpr int kActorNumbersRow = 7; // number a at (a mod 10, 7 + a div 10)
constexpr int kMoveIconsAcross = 9; // move code c at ((c − 1) mod 9, (c − 1) div 9) of GFmvc
constexpr int kViewScrollRow = 1;   // view scroll v at (v, 1) of GFmvc

// Lays a 24-pixel sheet cell on the screen at (x, y), white see-through.
void layCell(MAIN& m, int sheet, SheetCell cell, int x, int y)
{
    qzdraw(m, ScreenBuffer, CellScratchBuffer, sheet, x, y, kChipCell * cell.column, kChipCell * cell.row,
           kChipCell, kChipCell);
}

// Copies a 24-pixel sheet cell to the screen as it is, white included.
void copyCell(MAIN& m, int sheet, SheetCell cell, int x, int y)
{
    m.offg(ScreenBuffer)
        .drawPicture(m.offp(sheet), x, y, kChipCell, kChipCell, kChipCell * cell.column, kChipCell * cell.row,
                     kChipCell, kChipCell);
}

// The move icon of move code c (1 and up).
SheetCell moveIcon(int c) { return {(c - 1) % kMoveIconsAcross, (c - 1) / kMoveIconsAcross}; }

// The four colours of the colour scene, by number.
struct Rgb {
    int r;
    int g;
    int b;
};
constexpr Rgb kSceneColours[] = {{0, 0, 0}, {255, 0, 0}, {239, 239, 239}, {0, 255, 0}, {0, 0, 255}};

// ---------------------------------------------------------------- background

// 132 × 132 points of 2 × 2 pixels at (72, 48): a border of six points of the
// outside chip around map columns and rows 0..119 of the working copy. Each
// point is one of three swatches of GFiroiro by its terrain code.
void drawMinimap(MAIN& m, int map)
{
    constexpr int kPoints = 132, kBorder = 6, kLeft = 72, kTop = 48;
    constexpr int kSwatchY = 48, kSpecialSwatchX = 32, kLowSwatchX = 34, kHighSwatchX = 36;
    const Picture& sheet = m.offp(GFiroiroBuffer);
    auto swatch = [&sheet](int sx) {
        return std::array<QRgb, 4>{sheet.pixel(sx, kSwatchY), sheet.pixel(sx + 1, kSwatchY),
                                   sheet.pixel(sx, kSwatchY + 1), sheet.pixel(sx + 1, kSwatchY + 1)};
    };
    const std::array<QRgb, 4> special = swatch(kSpecialSwatchX), low = swatch(kLowSwatchX), high = swatch(kHighSwatchX);
    const int outside = m.mapd2(map) - 1;
    const int n = mapCellsASide(m.wlg(map));

    m.offg(ScreenBuffer).flush();
    QImage& img = m.offp(ScreenBuffer).image();
    for (int j = 0; j < kPoints; ++j)
        for (int i = 0; i < kPoints; ++i) {
            const int x = i - kBorder, y = j - kBorder;
            // Beyond the map's size the working plane holds nothing of the
            // map: those points show the outside chip too.
            const bool inMap = x >= 0 && x < n && y >= 0 && y < n;
            const int code = inMap ? m.mapd(map + kWorkingPlanes, x, y) : outside;
            const std::array<QRgb, 4>& s =
                code == 500 || code == 505 || code == 510 ? special : code < 500 ? low : high;
            const int px = kLeft + 2 * i, py = kTop + 2 * j;
            img.setPixel(px, py, s[0]);
            img.setPixel(px + 1, py, s[1]);
            img.setPixel(px, py + 1, s[2]);
            img.setPixel(px + 1, py + 1, s[3]);
        }
}

// What the stage shows under its cells, by scene kind.
void drawBackground(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const int kind = m.mdat(0);
    if (kind == 5) {
        const int c = m.mdat(1);
        if (c >= 0 && c < int(std::size(kSceneColours)))
            g.setColor(kSceneColours[c].r, kSceneColours[c].g, kSceneColours[c].b);
        g.fillRect(0, 0, kStageSide, kStageSide); // any other colour number fills black
        g.setColor(0, 0, 0);
    } else if (kind == 6 || kind == 7) {
        g.setColor(255, 255, 255);
        g.fillRect(0, 0, kStageSide, kStageSide);
        g.setColor(0, 0, 0);
    } else if (kind >= 8 && kind < 8 + kMaps) {
        drawMinimap(m, kind - 8);
    }
}

// ---------------------------------------------------------------- overlays

// The enlarged view-scroll icon of a moves step beside the stage.
void drawViewScroll(MAIN& m, int v)
{
    Qznuru(m, SheetPageBuffer);
    m.offg(SheetPageBuffer)
        .drawPicture(m.offp(GFmvcBuffer), 0, 0, 100, 100, kChipCell * v, kChipCell * kViewScrollRow, kChipCell,
                     kChipCell);
    m.offg(ScreenBuffer).drawPicture(m.offp(SheetPageBuffer), 380, 50);
}

// The speaker's portrait enlarged three times, then the window box with the
// five lines of the talk under edit.
void drawTalk(MAIN& m)
{
    const int q = knmoji2(m.mitim);
    const int portrait = pairAt255(m.mitim, q);
    if (portrait > 0) {
        Picture& cell = m.offp(CellScratchBuffer);
        Qznuru(m, CellScratchBuffer);
        fngfnpc(m, 0, 0, portrait, kChipCell, CellScratchBuffer);
        cell.setTransparent(false); // the enlargement replaces the previous portrait whole
        m.offg(PortraitBuffer).drawPicture(cell, 0, 0, 72, 72, 0, 0, kChipCell, kChipCell);
        cell.setTransparent(true);
        m.offg(ScreenBuffer).drawPicture(m.offp(PortraitBuffer), 78, 180, 72, 72, 0, 0, 72, 72);
    }
    fnwaku(m, 77, 246, 254, 92, ScreenBuffer);
    Graphics& g = m.offg(ScreenBuffer);
    for (int k = 0; k < 5; ++k)
        g.drawString(knmojid(m.mitim, k), 87, 268 + 15 * k);
}

// The name of the lighting in force, when it is one.
void drawLightingLabel(MAIN& m)
{
    const int v = m.mdat(5);
    std::string name;
    if (v >= 1 && v <= 5)
        name = fnomainevname(4, v);
    else if (v >= 7 && v <= 45)
        name = fnomainevname(3, v - 6);
    else
        return;
    m.offg(ScreenBuffer).drawString(kntext(u8"spot：") + name, 320, 430);
}

enum class Shape { Oval, Rectangle };

// The outline of a lighting value: the values it stands for (0 ends the
// list), its shape and its box, centred on the stage's centre cell.
struct LightingOutline {
    int values[9];
    Shape shape;
    int x, y, w, h;
};
constexpr LightingOutline kLightingOutlines[] = {
    {{1, 18}, Shape::Oval, 150, 150, 107, 107},
    {{2, 19}, Shape::Oval, 125, 125, 157, 157},
    {{3, 20}, Shape::Oval, 90, 90, 227, 227},
    {{4, 21}, Shape::Oval, 55, 55, 297, 297},
    {{5, 22}, Shape::Rectangle, 48, 48, 312, 312},
    {{7}, Shape::Oval, 148, 148, 111, 111},
    {{8}, Shape::Oval, 123, 123, 161, 161},
    {{9, 32, 34, 36, 38, 40}, Shape::Oval, 88, 88, 231, 231},
    {{10, 31, 33, 35, 37, 39, 41, 45}, Shape::Oval, 53, 53, 301, 301},
    {{11, 23, 42, 44}, Shape::Oval, 68, 68, 271, 271},
    {{12, 24}, Shape::Rectangle, 48, 144, 312, 120},
    {{13, 25}, Shape::Rectangle, 48, 120, 312, 168},
    {{14, 26}, Shape::Rectangle, 48, 96, 312, 216},
    {{15, 27}, Shape::Rectangle, 144, 48, 120, 312},
    {{16, 28}, Shape::Rectangle, 120, 48, 168, 312},
    {{17, 29}, Shape::Rectangle, 96, 48, 216, 312},
    {{43}, Shape::Oval, 48, 48, 311, 311},
};

// The outline of the lighting in force, in black.
void drawLightingOutline(MAIN& m)
{
    const int v = m.mdat(5);
    for (const LightingOutline& o : kLightingOutlines)
        for (int value : o.values) {
            if (value == 0)
                break;
            if (value != v)
                continue;
            Graphics& g = m.offg(ScreenBuffer);
            if (o.shape == Shape::Oval)
                g.drawOval(o.x, o.y, o.w, o.h);
            else
                g.drawRect(o.x, o.y, o.w, o.h);
            return;
        }
}

// The message boxes of the four box positions and the baselines of the five
// lines.
struct MessageLayout {
    int boxes;
    int box[2][4];
    int baselines[5];
};
constexpr MessageLayout kMessageLayouts[] = {
    {1, {{48, 48, 312, 120}}, {74, 94, 114, 134, 154}},
    {1, {{48, 144, 312, 120}}, {170, 190, 210, 230, 250}},
    {1, {{48, 240, 312, 120}}, {266, 286, 306, 326, 346}},
    {2, {{48, 48, 312, 72}, {48, 288, 312, 72}}, {80, 100, 310, 330, 350}},
};

// The message on the stage: outlined boxes and five lines, each after a "*".
void drawStageMessage(MAIN& m)
{
    const int p = byteAt(m.staffm, 1);
    if (m.staffm.empty() || p < 1 || p > kMessageBoxPositions)
        return;
    const MessageLayout& layout = kMessageLayouts[p - 1];
    Graphics& g = m.offg(ScreenBuffer);
    for (int b = 0; b < layout.boxes; ++b)
        g.drawRect(layout.box[b][0], layout.box[b][1], layout.box[b][2], layout.box[b][3]);
    const std::string lines = piece(m.staffm, 2, kMessageBytes);
    for (int k = 0; k < 5; ++k) {
        g.drawString(kntext(u8"*"), 68, layout.baselines[k]);
        g.drawString(knmojid(lines, k), 78, layout.baselines[k]);
    }
}

// The previous-step button, the type icons of the ten steps of the page and
// the next-step button. The sheet has an icon for each of the ten types of the
// type row, 9 included; a type byte past them shows as an empty step.
void drawStepStrip(MAIN& m)
{
    const int page = m.pal(2) / kStepsOnStrip;
    copyCell(m, GFmovdBuffer, kPreviousStepButton, 0, kStripTop);
    for (int i = 0; i < kStepsOnStrip; ++i) {
        const int t = stepType(m.mov(m.pal(1), kStepsOnStrip * page + i));
        copyCell(m, GFmovdBuffer, {t < kTypeCount ? t : 0, 0}, kFirstStripStepX + kChipCell * i, kStripTop);
    }
    copyCell(m, GFmovdBuffer, kNextStepButton, kNextStepX, kStripTop);
}

// Whether the actors and the stage message show with command type t: not
// while a scene, a change step or the delete/insert tool is under edit.
bool showsCast(int t)
{
    switch (StepType(t)) {
    case StepType::Empty:
    case StepType::Actors:
    case StepType::Moves:
    case StepType::Settings:
    case StepType::Talk:
    case StepType::Message: return true;
    default: return false;
    }
}

// The actors on one stage cell: one shows its sprite, its move under edit and
// its number; several show only the several-actors mark.
void drawActors(MAIN& m, int x, int y, int px, int py)
{
    int found = 0, slot = 0;
    for (int a = 0; a < kActorSlots; ++a)
        if (m.mchr(a, 0) >= 1 && m.mchr(a, 1) == x && m.mchr(a, 2) == y) {
            ++found;
            slot = a;
        }
    if (found >= 2) {
        layCell(m, GFmovdBuffer, kSeveralActorsMark, px, py);
        return;
    }
    if (found == 0)
        return;
    fngfnpc(m, px, py, m.mchr(slot, 0), kChipCell, ScreenBuffer);
    const int move = m.miti(slot, 0);
    if (m.pal(3) == int(StepType::Moves) && move > 0)
        layCell(m, GFmvcBuffer, moveIcon(move), px, py);
    layCell(m, GFmovdBuffer, {slot % 10, kActorNumbersRow + slot / 10}, px, py);
}

} // namespace

// The terrain of the stage comes from the working copies and the stored layer
// numbers; outside the map, the outside chip.
void fnMpatu(MAIN& m, int x, int y)
{
    const int px = kChipCell * x, py = kChipCell * y;
    const int map = m.mdat(0);
    if (isMapScene(map)) {
        const int mx = m.mdat(1) + x - kStageCentre, my = m.mdat(2) + y - kStageCentre;
        const int n = mapCellsASide(m.wlg(map));
        int terrain = m.mapd2(map) - 1, object = 0;
        if (mx >= 0 && mx < n && my >= 0 && my < n) {
            const int u = m.mapd4(map, mx, my);
            const int picture = u >= 0 && u < kMapLayers ? m.mapd3(map, u, 0) : -1;
            if (u != m.mdat(3) && picture >= 0 && m.mdat(3) != kNoLayer) {
                terrain = picture;
            } else {
                terrain = m.mapd(map + kWorkingPlanes, mx, my);
                object = m.mapd5(map + kWorkingPlanes, mx, my);
            }
        }
        fnpatu2(m, px, py, terrain, ScreenBuffer, 1);
        if (object > 0)
            qzdraw(m, ScreenBuffer, CellScratchBuffer, GFOBJBuffer, px, py, kChipCell * ((object - 1) % kSheetPageColumns),
                   kChipCell * ((object - 1) / kSheetPageColumns), kChipCell, kChipCell);
    }
    const int t = m.pal(3);
    if (showsCast(t)) {
        drawActors(m, x, y, px, py);
    } else if (t == int(StepType::TerrainChanges) || t == int(StepType::ObjectChanges)) {
        const int v = m.miti(x, y);
        if (t == int(StepType::ObjectChanges) && v == 1)
            layCell(m, GFmovdBuffer, kObjectRemovalMark, px, py);
        else if (v > 0)
            layCell(m, GFmovdBuffer, kChangeMark, px, py);
    }
}

// Everything is drawn from the scene state that this call's replay builds.
void fnomov(MAIN& m)
{
    fnMsusumi(m);
    drawBackground(m);
    for (int y = 0; y < kStageCells; ++y)
        for (int x = 0; x < kStageCells; ++x)
            fnMpatu(m, x, y);

    Graphics& g = m.offg(ScreenBuffer);
    // The part of the stage that the game shows for sure: columns and rows 2..14.
    g.setColor(255, 0, 0);
    g.drawRect(47, 47, 314, 314);
    g.setColor(0, 0, 0);

    if (m.pal(3) == int(StepType::Moves) && m.miti(kStepFieldsColumn, 0) > 0)
        drawViewScroll(m, m.miti(kStepFieldsColumn, 0));
    else if (m.pal(3) == int(StepType::Talk))
        drawTalk(m);
    if (m.mdat(4) == 1)
        g.drawString(kntext(u8"揺れ"), 420, 180);
    drawLightingLabel(m);
    drawLightingOutline(m);
    g.drawString(kntext(u8"階層") + std::to_string(m.mdat(3)), 420, 15);
    if (showsCast(m.pal(3)))
        drawStageMessage(m);

    drawStepStrip(m);
    g.drawPicture(m.offp(GFmovdBuffer), 0, kTypeRowTop, kChipCell * kTypeCount, kChipCell, 0, 0,
                  kChipCell * kTypeCount, kChipCell);
    knakawaku(m, kFirstStripStepX + kChipCell * (m.pal(2) % kStepsOnStrip), kStripTop, kChipCell - 1,
              kChipCell - 1, ScreenBuffer);
    if (m.pal(3) >= 0)
        knakawaku(m, kChipCell * m.pal(3), kTypeRowTop, kChipCell - 1, kChipCell - 1, ScreenBuffer);
    for (int i = 0; i < kStepsOnStrip; ++i)
        g.drawString(std::to_string(m.pal(2) / kStepsOnStrip * kStepsOnStrip + i), kFirstStripStepX + kChipCell * i,
                     kStripTop - 2);
    g.drawString(kntext(u8"アクションチップ選択"), 245, 460);
    g.drawPicture(m.offp(GFiroiroBuffer), kWriteButtonX, kWriteButtonTop, 50, 30, 200, 48, 40, 24);
}
