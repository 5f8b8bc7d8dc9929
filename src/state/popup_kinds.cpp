#include "state/popup_kinds.h"

#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/shell.h"

PopupKind popupKind(const MAIN& m) { return static_cast<PopupKind>(m.td(1)); }

bool popupOpen(const MAIN& m, PopupKind kind) { return m.td(1) == static_cast<int>(kind); }

// With no pop-up open, or a number that nothing opens, the lookup answers an
// entry of the sheet pickers' group: the map view stays where the screen has it.
bool mapViewInPopup(const MAIN& m) { return popupEntry(m.td(1)).group != PopupGroup::SheetPicker; }

bool popupPicksMapCell(const MAIN& m) { return popupEntry(m.td(1)).group == PopupGroup::LocationPicker; }

void openPopup(MAIN& m, PopupKind kind, int x, int y, int tail)
{
    const PopupEntry& entry = popupEntry(kind);
    m.td(1) = static_cast<int>(kind);
    daiawn(m, x, y, entry.width, entry.height, tail);
}
