#include "panel/panel_frame.h"

#include "render/buffers.h"
#include "render/primitives.h"
#include "state/main_state.h"
#include "state/shell.h"

namespace {

constexpr int kTabBarWidth = kTabSize * kEditingScreenModes;
constexpr int kTabBarPanelLeft = kTabBarLeft - kPanelLeft;

// The tab under panel point (x, y), or -1 off the tab bar.
int tabAt(int x, int y)
{
    if (x < kTabBarPanelLeft || x > kTabBarPanelLeft + kTabBarWidth - 1 || y < 0 || y > kTabSize - 1)
        return -1;
    return (x - kTabBarPanelLeft) / kTabSize;
}

} // namespace

// The tab faces, the current tab framed in red, then the page of the mode.
void fnomain(MAIN& m)
{
    m.offg(ScreenBuffer).drawPicture(m.offp(GFmainbaaBuffer), kTabBarLeft, 0, kTabBarWidth, kTabSize, 0, 0,
                                     kTabBarWidth, kTabSize);
    knakawaku(m, kTabBarLeft + kTabSize * m.td(0), 0, kTabSize - 1, kTabSize - 1, ScreenBuffer);
    if (const auto draw = screenEntry(m.td(0)).drawPanel)
        draw(m);
}

// A tab switches the screen mode whatever modifiers are held; the page of
// the mode current after that test answers the same press.
void fnmausmain(MAIN& m, int x, int y)
{
    if (const int tab = tabAt(x, y); tab >= 0)
        fnmausmainsb(m, tab);
    if (const auto press = screenEntry(m.td(0)).pressPanel)
        press(m, x, y);
}
