#include "map/scenario_item_list.h"

#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "render/buffers.h"
#include "state/world_sizes.h"

#include <string>

namespace {

constexpr int kRecordTextWindow = 100;
constexpr int kKindMarkBytes = 2;     // one full-width character a kind

// Copies one page arrow of GFiroiro at its own size.
void drawArrow(MAIN& m, SheetPiece piece, int y)
{
    constexpr int size = kItemPageArrowSize;
    m.offg(ScreenBuffer).drawPicture(m.offp(GFiroiroBuffer), kItemPageArrowLeft, y, size, size, piece.x, piece.y, size, size);
}

} // namespace

// Slot numbers always show; an empty slot shows "empty", a filled one its
// name, kind mark and first comment line.
void drawScenarioItemList(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    g.drawString(kntext(u8"名前"), 60, 15);
    g.drawString(kntext(u8"種"), 180, 15);
    const std::string& kindMarks = kntext(u8"道武防飾巻事歴");
    for (int i = 0; i < kItemRowsPerPage; ++i) {
        const int k = kItemRowsPerPage * m.pal(2) + i;
        const int y = 30 + kItemRowStep * i;
        g.drawRect(kItemRowLeft, kItemRowTop + kItemRowStep * i, kItemRowWidth, kItemRowStep + 1);
        if (k < 0 || k >= kScenarioItems)
            continue; // a page outside 0..7 has no slots to show
        g.drawString(std::to_string(k), 10, y);
        const std::string& record = m.mitem(k);
        if (record.empty()) {
            g.drawString(kntext(u8"empty"), 40, y);
            continue;
        }
        const std::string text = piece(record, kRecordNameByte, kRecordTextWindow);
        g.drawString(knmojid(text, 0), 40, y);
        g.drawString(knmojid(text, 1), 210, y);
        const int kind = byteAt(record, 1);
        if (kind < kItemKinds)
            g.drawString(piece(kindMarks, kind * kKindMarkBytes + 1, kKindMarkBytes), 180, y);
    }
    drawArrow(m, kUpArrowPiece, kItemPreviousPageTop);
    drawArrow(m, kDownArrowPiece, kItemNextPageTop);
}
