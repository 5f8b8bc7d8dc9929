#include "state/popup_life.h"

#include "state/main_state.h"
#include "state/screen_modes.h"

namespace {

// The wait list and the transition list of a movie step replace each other
// inside one open pop-up and keep the screen frozen at the first opening.
constexpr int kWaitForMoviePopup = 151;
constexpr int kTransitionForMoviePopup = 152;

} // namespace

void daimap(MAIN& m, int mode)
{
    for (int i = 0; i <= 6; ++i) {
        if (mode == 0)
            m.awn(10 + i) = m.mxy(i);
        else
            m.mxy(i) = m.awn(10 + i);
    }
}

void daiawn(MAIN& m, int x, int y, int w, int h, int tail)
{
    daimap(m, 0);
    m.awn(0) = x;
    m.awn(1) = y;
    m.awn(2) = w;
    m.awn(3) = h;
    m.awn(4) = 0;
    m.awn(5) = 0;
    m.awn(6) = tail;
    if (m.td(1) != kWaitForMoviePopup && m.td(1) != kTransitionForMoviePopup)
        m.offg(UnderPopupBuffer).drawPicture(m.offp(ScreenBuffer), 0, 0, kCanvasWidth, kCanvasHeight, 0, 0,
                                             kCanvasWidth, kCanvasHeight);
}

void closePopup(MAIN& m)
{
    m.td(1) = 0;
    m.awn(0) = 0;
    m.awn(1) = 0;
    daimap(m, 1);
}

void fncls(MAIN& m)
{
    m.td(1) = 0;
    for (int i = 0; i <= 6; ++i)
        m.mxy(i) = 0;
    m.mxy(5) = 1;
    fnmausmainsb(m, m.td(0));
}
