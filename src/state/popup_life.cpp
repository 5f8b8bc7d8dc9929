#include "state/popup_life.h"

#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/screen_modes.h"

#include <algorithm>

namespace {

// The tail codes of the four edges (the frame draws them).
constexpr int kFirstBottomTail = 1001;
constexpr int kFirstTopTail = 2001;
constexpr int kFirstLeftTail = 3001;
constexpr int kLastTail = 10000;
// A top tail's tip stands 13 pixels above the box; a bottom tail's 12 below.
constexpr int kTopTipAbove = 13;
constexpr int kBottomTipBelow = 12;

struct Placement {
    int y;
    int tail;
};

// A box whose bottom would run past the canvas, where its last rows could be
// neither seen nor pressed, is moved up until it ends on the canvas's last
// row. A tail on a side edge keeps pointing at the same height. A box that
// hangs below what opened it (a top tail) goes above that point instead,
// pointing down at it with a bottom tail, when there is room above.
Placement fitOnCanvas(int y, int h, int tail)
{
    const int overflow = y + h - kCanvasHeight;
    if (overflow <= 0)
        return {y, tail};
    if (tail >= kFirstTopTail && tail < kFirstLeftTail) {
        const int above = y - kTopTipAbove - kBottomTipBelow - h;
        if (above >= 0)
            return {above, tail - (kFirstTopTail - kFirstBottomTail)};
    }
    const int moved = std::max(y - overflow, 0);
    const bool sideTail = (tail >= 1 && tail < kFirstBottomTail) || (tail >= kFirstLeftTail && tail <= kLastTail);
    return {moved, sideTail ? tail + (y - moved) : tail};
}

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
    const Placement fitted = fitOnCanvas(y, h, tail);
    m.awn(0) = x;
    m.awn(1) = fitted.y;
    m.awn(2) = w;
    m.awn(3) = h;
    m.awn(4) = 0;
    m.awn(5) = 0;
    m.awn(6) = fitted.tail;
    // The wait list and the transition list of a movie step replace each
    // other inside one open pop-up and keep the screen frozen at the first
    // opening.
    if (!popupOpen(m, PopupKind::WaitForMoviePopup) && !popupOpen(m, PopupKind::TransitionForMoviePopup))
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
