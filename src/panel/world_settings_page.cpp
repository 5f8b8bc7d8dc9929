// The world settings page: each map's outside chip and size, the world's
// name, four comment lines and base file name; the scenario encyclopedia
// box below them answers what these rows do not.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "files/map_blocks.h"
#include "files/value_checks.h"
#include "panel/encyclopedia_box.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/world_sizes.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

constexpr int kCommentLines = 4;
constexpr int kBaseNameField = 4;   // field 4 of wname(1)
constexpr int kCommentRecordBytes = 250;

// The comment record as the dialog and the page read it.
std::string commentRecord(const MAIN& m) { return piece(m.wname(1), 1, kCommentRecordBytes); }

void drawOutsideChips(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    for (int i = 0; i < kMaps; ++i) {
        g.drawRect(500 + 70 * i, 33, 71, 44);
        g.drawString(kntext(u8"No.") + std::to_string(i) + kntext(u8"の外"), 510 + 70 * i, 45);
        if (m.mapd2(i) != 0)
            fnpatu2(m, 520 + 70 * i, 50, m.mapd2(i) - 1, ScreenBuffer, 1);
        else
            g.drawString(kntext(u8"ループ"), 520 + 70 * i, 60);
    }
}

void drawWorldTexts(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    g.drawRect(500, 98, 350, 15);
    g.drawString(kntext(u8"世界名　"), 510, 110);
    g.drawString(m.wname(0), 560, 110);
    g.drawRect(500, 118, 350, 75);
    g.drawString(kntext(u8"コメント　"), 510, 130);
    for (int k = 0; k < kCommentLines; ++k)
        g.drawString(knmojid(m.wname(1), k), 560, 130 + 15 * k);
    g.drawRect(500, 198, 350, 15);
    g.drawString(kntext(u8"基本ファイル名　"), 510, 210);
    g.drawString(knmojid(m.wname(1), kBaseNameField), 600, 210);
}

void drawMapSizes(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    for (int i = 0; i < kMaps; ++i) {
        g.drawRect(500, 218, 100, 15 * (i + 1));
        g.drawString(kntext(u8"No") + std::to_string(i) + kntext(u8"　×") + std::to_string(mapCellsASide(m.wlg(i))),
                     510, 230 + 15 * i);
    }
}

// Shift makes the map loop; otherwise a plain chip chosen in the palette
// becomes its outside chip.
void pressOutsideChip(MAIN& m, int i)
{
    if (fnakey(m, 0))
        m.mapd2(i) = 0;
    else if (m.pal(3) <= 0)
        m.mapd2(i) = m.pal(0) + 100 * m.pal(2) + 1;
}

void openCommentEntry(MAIN& m)
{
    W2set(m, int(DialogMode::WorldCommentEntry), 0, 20);
    const std::string record = commentRecord(m);
    for (int k = 0; k < kCommentLines; ++k)
        showEntryField(m, k, knmojid(record, k));
}

} // namespace

// The outside chips, the world's texts, the map sizes, then the
// encyclopedia box.
void drawWorldSettingsPage(MAIN& m)
{
    drawOutsideChips(m);
    drawWorldTexts(m);
    drawMapSizes(m);
    drawEncyclopediaBox(m);
}

// The rows in their order; what none of them takes goes to the box.
void pressWorldSettingsPage(MAIN& m, int a, int b)
{
    if (within(a, 20, 369) && within(b, 33, 75)) {
        pressOutsideChip(m, (a - 20) / 70);
    } else if (within(a, 20, 369) && within(b, 98, 112)) {
        W2set(m, int(DialogMode::WorldNameEntry), 0, 8);
        showEntryField(m, 0, m.wname(0));
    } else if (within(a, 20, 369) && within(b, 118, 192)) {
        openCommentEntry(m);
    } else if (within(a, 20, 369) && within(b, 198, 212)) {
        W2set(m, int(DialogMode::BaseFileNameEntry), 0, 10);
        showEntryField(m, 0, knmojid(commentRecord(m), kBaseNameField));
    } else if (within(a, 20, 119) && within(b, 218, 292)) {
        const int r = (b - 218) / 15;
        m.wlg(r) = kntas(m, m.wlg(r), kLargestSizeClass, 0);
    } else {
        pressEncyclopediaBox(m, a, b);
    }
}
