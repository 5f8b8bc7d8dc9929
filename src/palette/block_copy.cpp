#include "palette/block_copy.h"

#include "files/map_blocks.h"
#include "palette/palette_strip.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/sound.h"
#include "tables/value_stepper.h"

#include <algorithm>
#include <string>

namespace {

// The clipboard planes, which belong to no map.
constexpr int kTerrainClipboard = kClipboardPlane; // mapd
constexpr int kObjectClipboard = kClipboardPlane;  // mapd5
constexpr int kLayerClipboard = kLayerClipboardPlane;

// The sound of a paste.
constexpr int kPastedSound = 26;

// The largest block side minus one, as the size steppers wrap.
constexpr int kLargestSide = kMapCells - 1;

// The number of cells a side of the current map.
int mapSide(const MAIN& m) { return std::clamp(mapCellsASide(m.wlg(m.mxy(0))), 0, kMapCells); }

// The mark of a yes/no flag: "×" for 0, "○" for 1.
std::string flagMark(int f) { return piece(kntext(u8"×○"), 2 * f + 1, 2); }

// A one-pixel box in strip coordinates.
void box(Graphics& g, int x, int y, int w, int h) { g.drawRect(x, kStripTop + y, w, h); }

// A text whose baseline is given in strip coordinates.
void text(Graphics& g, const std::string& t, int x, int y) { g.drawString(t, x, kStripTop + y); }

// Flips a yes/no flag.
void toggle(int& flag) { flag = flag == 1 ? 0 : 1; }

} // namespace

// The mode boxes and the anchor line always; the size, the command and the
// kinds of the block to copy in copy mode, of the clipboard in paste mode.
void drawBlockPanel(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    box(g, 0, 0, 24, 24);
    text(g, kntext(u8"C"), 10, 16);
    box(g, 24, 0, 24, 24);
    text(g, kntext(u8"P"), 34, 16);
    if (m.cvd(6) == -1) {
        g.drawLine(24, kStripTop + 0, 47, kStripTop + 23);
        g.drawLine(47, kStripTop + 0, 24, kStripTop + 23);
    }
    text(g,
         kntext(u8"チェック位置　X=") + std::to_string(m.cvd(0)) + kntext(u8"／y=") + std::to_string(m.cvd(1)),
         60, 20);

    const bool copying = m.pal(0) == CopyBlockMode;
    if (copying) {
        box(g, 0, 30, 50, 24);
        box(g, 50, 30, 50, 24);
        box(g, 0, 90, 24, 24);
        box(g, 24, 90, 24, 24);
    }
    box(g, 0, 60, 50, 24);
    text(g, kntext(u8"幅") + std::to_string((copying ? m.cvd(2) : m.cvd(6)) + 1), 10, 45);
    text(g, kntext(u8"高") + std::to_string((copying ? m.cvd(3) : m.cvd(7)) + 1), 60, 45);
    if (copying)
        text(g, kntext(u8"コピー"), 10, 75);
    else
        text(g, kntext(u8"ペースト"), 2, 75);
    text(g, kntext(u8"OBJ"), 1, 101);
    text(g, flagMark(copying ? m.cvd(4) : m.cvd(8)), 7, 113);
    text(g, kntext(u8"階層"), 25, 101);
    text(g, flagMark(copying ? m.cvd(5) : m.cvd(9)), 31, 113);
}

// The mode boxes first; then paste, or the steppers, copy and the two kinds.
void pressBlockPanel(MAIN& m, int x, int y)
{
    if (x <= 23 && y <= 23) {
        m.pal(0) = CopyBlockMode;
        return;
    }
    if (x >= 24 && x <= 47 && y <= 23) {
        if (m.cvd(6) >= 0)
            m.pal(0) = PasteBlockMode;
        return;
    }
    const bool onCommand = x >= 0 && x <= 49 && y >= 60 && y <= 83;
    if (m.pal(0) == PasteBlockMode) {
        if (onCommand)
            pasteBlock(m);
        return;
    }
    if (x <= 99 && y >= 30 && y <= 53) {
        int& size = x <= 49 ? m.cvd(2) : m.cvd(3);
        size = kntas(m, size, kLargestSide, 0);
    } else if (onCommand) {
        copyBlock(m);
    } else if (x <= 47 && y >= 90 && y <= 113) {
        toggle(x <= 23 ? m.cvd(4) : m.cvd(5));
    }
}

// Takes terrain always, objects and layer numbers as chosen.
bool copyBlock(MAIN& m)
{
    const int map = m.mxy(0), side = mapSide(m);
    const int ax = m.cvd(0), ay = m.cvd(1), w = m.cvd(2), h = m.cvd(3);
    if (ax < 0 || ay < 0 || w < 0 || h < 0 || ax + w >= side || ay + h >= side)
        return false;
    m.cvd(6) = w;
    m.cvd(7) = h;
    m.cvd(8) = m.cvd(4);
    m.cvd(9) = m.cvd(5);
    for (int i = 0; i <= h; ++i)
        for (int j = 0; j <= w; ++j) {
            m.mapd(kTerrainClipboard, j, i) = m.mapd(map, ax + j, ay + i);
            if (m.cvd(8) == 1)
                m.mapd5(kObjectClipboard, j, i) = m.mapd5(map, ax + j, ay + i);
            if (m.cvd(9) == 1)
                m.mapd4(kLayerClipboard, j, i) = m.mapd4(map, ax + j, ay + i);
        }
    fnkoukaon(m, SoundEffect::TemporaryCopy);
    m.pal(0) = PasteBlockMode;
    return true;
}

// Cells that fall outside the current map are skipped.
int pasteBlock(MAIN& m)
{
    if (m.cvd(6) < 0)
        return 0;
    const int map = m.mxy(0), side = mapSide(m);
    const int w = std::min(m.cvd(6), kLargestSide), h = std::clamp(m.cvd(7), 0, kLargestSide);
    int written = 0;
    for (int i = 0; i <= h; ++i)
        for (int j = 0; j <= w; ++j) {
            const int tx = m.cvd(0) + j, ty = m.cvd(1) + i;
            if (tx < 0 || tx >= side || ty < 0 || ty >= side)
                continue;
            m.mapd(map, tx, ty) = m.mapd(kTerrainClipboard, j, i);
            if (m.cvd(8) == 1)
                m.mapd5(map, tx, ty) = m.mapd5(kObjectClipboard, j, i);
            if (m.cvd(9) == 1)
                m.mapd4(map, tx, ty) = m.mapd4(kLayerClipboard, j, i);
            ++written;
        }
    if (written > 0)
        fnkoukaon(m, kPastedSound);
    return written;
}
