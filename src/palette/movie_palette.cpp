#include "palette/movie_palette.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "palette/palette_strip.h"
#include "palette/palettes.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "render/primitives.h"
#include "state/movie_steps.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/world_sizes.h"
#include "tables/name_tables.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

// The grid: cells of 30 pixels, 15 a row, three rows taking presses.
constexpr int kCell = 30;
constexpr int kColumns = 15;
constexpr int kPressWidth = kColumns * kCell, kPressHeight = 3 * kCell;
constexpr int kIconsPerRow = 8;

// In a moves step: cell 30 the view scroll (miti(30, 0)), cell 31 the last
// byte of the step (miti(30, 1)).
constexpr int kViewScrollCell = 30, kMoveFlagCell = 31;
// The scene kind whose colour the scene row steps, and its colours.
constexpr int kColouredScene = 5;
constexpr int kLastColour = 4;
// The message box positions 0..4.
constexpr int kLastBoxPosition = 4;

// The longest line of a talk step, in characters.
constexpr int kTalkLineLimit = 20;
constexpr int kTalkLines = 5;

// The corner of cell c on the canvas.
int cellX(int c) { return kCell * (c % kColumns); }
int cellY(int c) { return kStripTop + kCell * (c / kColumns); }

// The number at the two bytes of a cell list for cell index i.
int iconOf(std::string_view list, int i) { return (byteAt(list, 2 * i + 1) - '0') * 10 + byteAt(list, 2 * i + 2) - '0'; }

// Draws a 24 × 24 piece of a sheet through the cell scratch buffer, white see-through.
void drawPiece(MAIN& m, int sheet, int sx, int sy, int x, int y)
{
    qzdraw(m, ScreenBuffer, CellScratchBuffer, sheet, x, y, sx, sy, kChipCell, kChipCell);
}

// The name of scene colour c: 黒, 赤, 白, 緑, 青; nothing outside 0..4.
std::string colourName(int c)
{
    if (c < 0 || c > kLastColour)
        return {};
    return piece(kntext(u8"黒赤白緑青"), 2 * c + 1, 2);
}

// An icon cell: icon n of GFmovE, and the scene colour on the coloured scene.
void drawIconCell(MAIN& m, int c, int n)
{
    m.offg(ScreenBuffer)
        .drawPicture(m.offp(GFmovEBuffer), cellX(c), cellY(c), kCell, kCell, kCell * (n % kIconsPerRow),
                     kCell * (n / kIconsPerRow), kCell, kCell);
    if (m.pal(4) == kColouredScene && n == kColouredScene)
        m.offg(ScreenBuffer).drawString(colourName(m.miti(0, 0)), 160, 555);
}

// An actor cell: its outline, the actor's sprite, its move in a moves step,
// and its number tag.
void drawActorCell(MAIN& m, int c)
{
    const int x = cellX(c), y = cellY(c);
    m.offg(ScreenBuffer).drawRect(x, y, kCell, kCell);
    fngfnpc(m, x + 3, y + 3, m.mchr(c, 0), kChipCell, ScreenBuffer);
    const int move = m.miti(c, 0);
    if (m.pal(3) == int(StepType::Moves) && move > 0)
        drawPiece(m, GFmvcBuffer, kChipCell * ((move - 1) % 9), kChipCell * ((move - 1) / 9), x + 3, y + 3);
    drawPiece(m, GFmovdBuffer, kChipCell * (c % 10), 168 + kChipCell * (c / 10), x + 6, y);
}

// A number as the palette shows it.
void drawNumber(MAIN& m, int v, int x, int y) { m.offg(ScreenBuffer).drawString(std::to_string(v), x, y); }

void drawText(MAIN& m, std::u8string_view t, int x, int y) { m.offg(ScreenBuffer).drawString(kntext(t), x, y); }

// The settings row: each value under its icon ("-" for no change) and the
// names of the wait, the music, the sound and the second music.
void drawSettings(MAIN& m)
{
    fnopalsub1(m, kntext(u8"1819202324222627"), 0, 7);
    Graphics& g = m.offg(ScreenBuffer);
    for (int k = 0; k < 8; ++k) {
        const int v = m.miti(0, k);
        g.drawString(v == 0 ? kntext(u8"-") : std::to_string(v - 1), kCell * k + 5, 545);
    }
    g.drawString(kntext(u8"待ち：") + fnomainevname(2, m.miti(0, 0) - 1), 10, 580);
    g.drawString(kntext(u8"音楽：") + fnomainevname(1, m.miti(0, 1) - 1), 10, 595);
    g.drawString(kntext(u8"音　：") + fnomainevname(0, m.miti(0, 2) - 1), 10, 610);
    g.drawString(kntext(u8"音楽2：") + fnomainevname(1, m.miti(0, 6) - 1), 10, 625);
}

// The talk row: the lines' icon and the portrait after the five lines.
void drawTalk(MAIN& m)
{
    fnopalsub1(m, kntext(u8"15"), 0, 0);
    m.offg(ScreenBuffer).drawRect(30, 530, kCell, kCell);
    const int p = knmoji2(m.mitim);
    const int portrait = 255 * byteAt(m.mitim, p) + byteAt(m.mitim, p + 1);
    if (portrait == 0)
        drawText(m, u8"なし", 34, 550);
    else
        fngfnpc(m, 33, 533, portrait, kChipCell, ScreenBuffer);
    drawText(m, u8"立ち絵は透明が「なし」　移動不可透明は無効", 20, 620);
}

// A change step: how many stage cells it changes, of at most 30.
void drawChangeCount(MAIN& m, std::u8string_view help)
{
    m.offg(ScreenBuffer).drawString(std::to_string(markedChangeCells(m)) + "/" + std::to_string(kMostChanges), 30,
                                    550);
    drawText(m, help, 20, 620);
}

// Opens a picker of a moves step, or with Shift clears what it would pick.
void pressMove(MAIN& m, int p, int c, int r)
{
    const bool shift = fnakey(m, 0);
    if (p < kActorSlots) {
        if (shift) {
            m.miti(p, 0) = 0;
            return;
        }
        m.td(2) = p;
        openPopup(m, PopupKind::ActorMovePopup, 5 + 20 * c, 390 + kCell * r, 1005 + 10 * c);
    } else if (p == kViewScrollCell) {
        if (shift) {
            m.miti(kStepFieldsColumn, 0) = 0;
            return;
        }
        m.td(2) = kViewScrollCell;
        openPopup(m, PopupKind::ViewScrollPopup, 5, 546, 1005);
    } else if (p == kMoveFlagCell) {
        if (shift) {
            m.miti(kStepFieldsColumn, 1) = 0;
            return;
        }
        m.td(2) = kMoveFlagCell;
        openPopup(m, PopupKind::MoveFlagPopup, 20, 546, 1020);
    }
}

// A settings cell: a picker for the wait, the music, the sound, the second
// music and the spotlight; a stepped number for shake, layer and black spotlight.
void pressSetting(MAIN& m, int p)
{
    switch (p) {
    case 0:
        openPopup(m, PopupKind::WaitForMoviePopup, 0, 80, 1005);
        // The wait list keeps the screen that was frozen before it: take it now.
        m.offg(UnderPopupBuffer)
            .drawPicture(m.offp(ScreenBuffer), 0, 0, kCanvasWidth, kCanvasHeight, 0, 0, kCanvasWidth, kCanvasHeight);
        break;
    case 1: openPopup(m, PopupKind::MusicForMoviePopup, 0, 60, 1035); break;
    case 2:
        m.td(2) = 0;
        openPopup(m, PopupKind::SoundForMoviePopup, 0, 80, 1065);
        break;
    case 3: m.miti(0, 3) = kntas(m, m.miti(0, 3), 2, 0); break;
    case 4: m.miti(0, 4) = kntas(m, m.miti(0, 4), 11, 0); break;
    case 5:
        m.miti(0, 5) = kntas(m, m.miti(0, 5), 6, 0);
        m.miti(0, 7) = 0; // a black spotlight and a spotlight exclude each other
        break;
    case 6: openPopup(m, PopupKind::Music2ForMoviePopup, 0, 60, 1185); break;
    case 7: openPopup(m, PopupKind::SpotlightForMoviePopup, 0, 80, 1215); break;
    default: break;
    }
}

// The talk row: the five lines in the dialog, or the portrait picker.
void pressTalk(MAIN& m, int p)
{
    if (p == 0) {
        W2set(m, DialogMode::MovieTalkEntry, 0, kTalkLineLimit);
        for (int i = 0; i < kTalkLines; ++i)
            showEntryField(m, i, knmojid(m.mitim, i));
    } else if (p == 1) {
        m.td(2) = 1;
        openPopup(m, PopupKind::PortraitGraphicPopup, 0, 360, 1030);
    }
}

// Steps the message box position 0..4 in byte 1, keeping every byte after it.
void stepBoxPosition(MAIN& m)
{
    int b = byteAt(m.mitim, 1) + 1;
    if (b > kLastBoxPosition)
        b = 0;
    m.mitim = knmid(m.mitim, 1, oneByte(b));
}

} // namespace

// Icons from a list, or actors for an empty list; then the selection frame.
void fnopalsub1(MAIN& m, std::string_view list, int first, int last)
{
    for (int c = first; c <= last; ++c) {
        if (list.empty())
            drawActorCell(m, c);
        else
            drawIconCell(m, c, iconOf(list, c - first));
    }
    knakawaku(m, cellX(m.pal(4)), cellY(m.pal(4)), kCell - 1, kCell - 1, ScreenBuffer);
}

// The parameters of the step type pal(3).
void drawMoviePalette(MAIN& m)
{
    switch (static_cast<StepType>(m.pal(3))) {
    case StepType::Scene: fnopalsub1(m, kntext(u8"0001020304053107"), 0, 7); break;
    case StepType::Actors:
        fnopalsub1(m, {}, 0, kActorSlots - 1);
        m.offg(ScreenBuffer)
            .drawString(kntext(u8"『") + optionKeyName() + kntext(u8"』で配置人形の画像変更"), 20, 620);
        break;
    case StepType::Moves:
        m.pal(4) = kViewScrollCell;
        fnopalsub1(m, {}, 0, kActorSlots - 1);
        fnopalsub1(m, kntext(u8"1617"), kViewScrollCell, kMoveFlagCell);
        if (m.miti(kStepFieldsColumn, 0) > 0)
            drawPiece(m, GFmvcBuffer, kChipCell * m.miti(kStepFieldsColumn, 0), kChipCell, 3, 593);
        if (m.miti(kStepFieldsColumn, 1) > 0)
            drawPiece(m, GFmovdBuffer, kChipCell * m.miti(kStepFieldsColumn, 1) - kChipCell, kChipCell, 33, 593);
        break;
    case StepType::Settings: drawSettings(m); break;
    case StepType::Talk: drawTalk(m); break;
    case StepType::TerrainChanges: drawChangeCount(m, u8"『shift』で地形変更取り消し"); break;
    case StepType::ObjectChanges: drawChangeCount(m, u8"『shift』でOBJ変更取り消し"); break;
    case StepType::Message:
        fnopalsub1(m, kntext(u8"25"), 0, 0);
        drawNumber(m, byteAt(m.mitim, 1), 15, 548);
        break;
    case StepType::DeleteInsert: fnopalsub1(m, kntext(u8"2114"), 0, 1); break;
    default: break;
    }
}

// Only the three rows of cells 0..44 take presses; the step type decides.
void pressMoviePalette(MAIN& m, int x, int y)
{
    if (x < 0 || x >= kPressWidth || y < 0 || y >= kPressHeight)
        return;
    const int c = x / kCell, r = y / kCell, p = c + kColumns * r;
    switch (static_cast<StepType>(m.pal(3))) {
    case StepType::Scene:
        if ((p >= 0 && p <= 5) || p == 7) {
            m.pal(4) = p;
            if (p == kColouredScene)
                m.miti(0, 0) = m.miti(0, 0) >= kLastColour ? 0 : m.miti(0, 0) + 1;
        }
        break;
    case StepType::Actors:
        if (p < kActorSlots) {
            m.pal(4) = p;
            if (fnakey(m, 2)) {
                m.td(2) = p;
                openPopup(m, PopupKind::ActorGraphicPopup, 5 + 15 * c, 360 + kCell * r, 1005 + 15 * c);
            }
        }
        break;
    case StepType::Moves: pressMove(m, p, c, r); break;
    case StepType::Settings: pressSetting(m, p); break;
    case StepType::Talk: pressTalk(m, p); break;
    case StepType::Message:
        if (p == 0)
            stepBoxPosition(m);
        break;
    case StepType::DeleteInsert:
        if (p == 0 || p == 1)
            m.pal(4) = p;
        break;
    default: break;
    }
}
