#include "popups/stored_events.h"

#include "events/script_editing.h"
#include "files/event_library.h"
#include "files/file_actions.h"
#include "popups/popup_widgets.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/graphic_renderer.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/world_sizes.h"

namespace {

// The box of file row r.
constexpr PopupBox fileRow(int row) { return {10, 35 + 35 * row, 250, 35}; }
constexpr PopupBox kCopyRow{10, 350, 250, 35};
constexpr int kCopyChoice = 99;
constexpr PopupBox kPasteButton{350, 480, 60, 30};
constexpr int kPageRow = 570;

// The flag panel and the capacity line stand at fixed canvas places, beside
// the preview's lines.
constexpr int kFlagPanelX = 540;
constexpr int kFlagPanelY = 385;
constexpr int kFlagPanelWidth = 180;
constexpr int kFlagPanelHeight = 60;
constexpr int kCapacityX = 540;
constexpr int kCapacityY = 470;

// Clipboard slot 1 is the paste source, slot 2 the temporary copy: script,
// name, and page flags, graphic code and number of element records.
constexpr int kSourceScript = 0, kSourceName = 1, kCopyScript = 2, kCopyName = 3;
constexpr int kSourceFlags = 0, kSourceRecords = 2, kCopyGraphic = 4;
constexpr int kSlotNumbers = 3;

// Whether a file row, the temporary copy, or either is chosen.
bool choseFile(const MAIN& m) { return m.td(4) >= 0 && m.td(4) < kEventFilesPerPage; }
bool choseCopy(const MAIN& m) { return m.td(4) == kCopyChoice; }
bool chosen(const MAIN& m) { return choseFile(m) || choseCopy(m); }

// A row's picture in its small frame, its two lines of text beside it.
void drawEntry(MAIN& m, PopupBox row, int graphic, const std::string& first, const std::string& second)
{
    popupOutline(m, {18, row.y + 4, 26, 26});
    fngfnpc(m, m.awn(0) + 19, m.awn(1) + row.y + 5, graphic, kChipCell, PopupLayerBuffer);
    popupText(m, first, 48, row.y + 13);
    popupText(m, second, 48, row.y + 28);
}

// The flags of slot 1: a "♪" on the panel cell of every page set, page p in
// bit 15 - p.
void drawPageFlags(MAIN& m)
{
    Graphics& g = m.offg(PopupLayerBuffer);
    g.drawPicture(m.offp(ipgBuffer), kFlagPanelX, kFlagPanelY, kFlagPanelWidth, kFlagPanelHeight, 0, 0,
                  kFlagPanelWidth, kFlagPanelHeight);
    for (int p = 0; p < kEventPages; ++p)
        if ((m.copyevd(kSourceFlags) >> (kEventPages - 1 - p)) & 1)
            g.drawString(kntext(u8"♪"), kFlagPanelX + 20 * (p % 8), 410 + 30 * (p / 8));
}

// What is left of the element pool against what the paste needs, in red
// when it does not fit.
void drawCapacity(MAIN& m, int free, int need)
{
    Graphics& g = m.offg(PopupLayerBuffer);
    if (free < need)
        g.setColor(255, 0, 0);
    g.drawString(kntext(u8"残り容量") + std::to_string(free) + kntext(u8"／消費容量") + std::to_string(need),
                 kCapacityX, kCapacityY);
    g.setColor(0, 0, 0);
}

// Slot 2 becomes the paste source; its element records stay in the
// temporary copy's part of the pool, from which the paste takes them.
void chooseTemporaryCopy(MAIN& m)
{
    m.copyev(kSourceScript) = m.copyev(kCopyScript);
    m.copyev(kSourceName) = m.copyev(kCopyName);
    for (int i = 0; i < kSlotNumbers; ++i)
        m.copyevd(i) = m.copyevd(kSlotNumbers + i);
    m.td(4) = kCopyChoice;
}

// Only forward: past the last page the listing starts again from the first.
void nextPage(MAIN& m)
{
    const int last = (m.td(2) - 1) / kEventFilesPerPage;
    m.td(3) = m.td(3) >= last ? 0 : m.td(3) + 1;
    m.td(4) = -1;
    fnevsavset(m);
}

} // namespace

// The rows, then the chosen source with its preview, flags and capacity.
void drawStoredEvents(MAIN& m)
{
    for (int row = 0; row < kEventFilesPerPage; ++row) {
        popupOutline(m, fileRow(row));
        if (!m.efname(row, 0).empty())
            drawEntry(m, fileRow(row), m.efga(row), m.efname(row, 0), m.efname(row, 1));
    }
    popupOutline(m, kCopyRow);
    if (!m.copyev(kCopyScript).empty())
        drawEntry(m, kCopyRow, m.copyevd(kCopyGraphic), kntext(u8"一時保存のデータ"), m.copyev(kCopyName));

    m.td(9) = 0;
    if (chosen(m)) {
        popupSelectionMark(m, choseCopy(m) ? kCopyRow : fileRow(m.td(4)));
        drawPreviewLines(m, m.copyev(kSourceScript));
        drawPageFlags(m);
        const int free = fnevst2(m, 1), need = m.copyevd(kSourceRecords);
        drawCapacity(m, free, need);
        if (need <= free) {
            m.td(9) = 1;
            popupOutline(m, kPasteButton);
            popupText(m, kntext(u8"貼付ける"), kPasteButton.x + 5, kPasteButton.y + 20);
        }
        drawPreviewArrows(m);
    }
    if (m.td(2) > kEventFilesPerPage)
        drawOneArrowPageWidget(m, kPageRow, pageCounter(m.td(3), (m.td(2) - 1) / kEventFilesPerPage + 1));
}

// The controls do not overlap; Return and Enter reach none of them.
bool pressStoredEvents(MAIN& m, int x, int y)
{
    for (int row = 0; row < kEventFilesPerPage; ++row)
        if (fileRow(row).contains(x, y)) {
            if (!m.efname(row, 0).empty()) {
                m.td(4) = row;
                fnevsav(m, 1); // a file that cannot be read clears the choice
            }
            return false;
        }
    if (kCopyRow.contains(x, y)) {
        if (!m.copyev(kCopyScript).empty())
            chooseTemporaryCopy(m);
        return false;
    }
    if (onlyNextPageArrow(kPageRow).contains(x, y)) {
        nextPage(m); // also where no arrow is drawn: the first page again
        return false;
    }
    if (!chosen(m))
        return false;
    if (pressPreviewArrows(m, x, y))
        return false;
    if (kPasteButton.contains(x, y) && m.td(9) == 1) {
        fnevspst(m);
        m.td(1) = 0;
    }
    return false;
}
