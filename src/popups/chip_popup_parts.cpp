#include "popups/chip_popup_parts.h"

#include "popups/pick_targets.h"
#include "render/chip_cell.h"
#include "render/primitives.h"
#include "state/byte_text.h"
#include "state/main_state.h"

// Covers what the press would refuse with the window's own grey.
void popupGreyOut(MAIN& m, PopupBox r)
{
    m.offg(PopupLayerBuffer).setColor(239, 239, 239);
    popupFill(m, r);
    m.offg(PopupLayerBuffer).setColor(0, 0, 0);
}

// A straight line in the layer's colour.
void popupLine(MAIN& m, int x1, int y1, int x2, int y2)
{
    m.offg(PopupLayerBuffer).drawLine(m.awn(0) + x1, m.awn(1) + y1, m.awn(0) + x2, m.awn(1) + y2);
}

// Nothing of an earlier page or frame stays in the scratch buffer.
void clearSheetPage(MAIN& m) { Qznuru(m, SheetPageBuffer); }

// Unscaled; a source piece outside the sheet leaves the page white there.
void copyIntoSheetPage(MAIN& m, int sheet, int sx, int sy, int w, int h, int dx, int dy)
{
    m.offg(SheetPageBuffer).drawPicture(m.offp(sheet), dx, dy, w, h, sx, sy, w, h);
}

// The page's white lets the window's grey show through.
void showSheetPage(MAIN& m)
{
    m.offg(PopupLayerBuffer)
        .drawPicture(m.offp(SheetPageBuffer), m.awn(0) + kSheetPageBox.x, m.awn(1) + kSheetPageBox.y, kSheetPageWidth, kSheetPageHeight, 0,
                     0, kSheetPageWidth, kSheetPageHeight);
}

// Filled up to the byte before `position`, then written over.
std::string writtenOver(std::string_view record, int position, std::string_view bytes)
{
    std::string padded(record);
    if (position > 1 && int(padded.size()) < position - 1)
        padded.resize(std::size_t(position - 1), '\0');
    return knmid(padded, position, bytes);
}

// The clipboard records above 9999 belong to no editor.
bool editableElement(const MAIN& m, int index)
{
    return within(index, 0, kWorldElements - 1) && !m.evea(index).empty();
}

// Byte by byte: only a record that exists takes them.
void writeElementBytes(MAIN& m, int index, int position, std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        setElementByte(m, index, position + int(i), static_cast<unsigned char>(bytes[i]));
}

// Field 0 of the packed text that starts at byte 15.
std::string itemRecordName(std::string_view record)
{
    return knmojid(piece(record, kRecordNameByte, byteLength(record)), 0);
}
