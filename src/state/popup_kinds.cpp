#include "state/popup_kinds.h"

#include "state/main_state.h"
#include "state/popup_life.h"

PopupKind popupKind(const MAIN& m) { return static_cast<PopupKind>(m.td(1)); }

bool popupOpen(const MAIN& m, PopupKind kind) { return m.td(1) == static_cast<int>(kind); }

PopupKindSize popupKindSize(PopupKind kind)
{
    for (const PopupKindSize& k : kPopupKindSizes)
        if (k.kind == kind)
            return k;
    return {kind, 0, 0};
}

void openPopup(MAIN& m, PopupKind kind, int x, int y, int tail)
{
    const PopupKindSize size = popupKindSize(kind);
    m.td(1) = static_cast<int>(kind);
    daiawn(m, x, y, size.width, size.height, tail);
}
