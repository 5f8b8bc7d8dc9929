#include "map/scrolling.h"

#include "state/popup_kinds.h"
#include "state/modifiers.h"
#include "state/main_state.h"
#include "map/map_view.h"
#include "map/overlays.h"
#include "platform/desktop.h"

#include <QRect>

namespace {

constexpr int kShiftStep = 10;

enum class Direction { Up, Right, Left, Down };

// Scrolls one step in a direction: moves the origin, shifts the picture,
// draws the uncovered strip and shows the view with its overlays.
void scroll(MAIN& m, Direction d)
{
    int vx = 0, vy = 0; // the view's corner in the screen buffer
    if (mapViewInPopup(m)) {
        vx = m.awn(0) + 5;
        vy = m.awn(1) + 5;
    }
    const bool vertical = d == Direction::Up || d == Direction::Down;
    const bool forward = d == Direction::Right || d == Direction::Down;
    int& origin = vertical ? m.mxy(2) : m.mxy(1);

    int k = fnakey(m, 0) ? kShiftStep : 1;
    if (forward) {
        const int highest = highestOrigin(m.mxy(6));
        if (origin + k > highest)
            k = highest - origin;
    } else if (origin - k < kLowestOrigin) {
        k = origin - kLowestOrigin;
    }

    if (k > 0) {
        origin += forward ? k : -k;
        const int n = viewCellsAcross(m);
        const int w = k * viewCellSize(m);
        const int kept = kViewSize - w;
        Graphics& g = m.offg(ScreenBuffer);
        const Picture& screen = m.offp(ScreenBuffer);
        // The part of the view that stays visible moves against the origin.
        switch (d) {
        case Direction::Up:
            g.drawPicture(screen, vx, vy + w, kViewSize, kept, vx, vy, kViewSize, kept);
            break;
        case Direction::Down:
            g.drawPicture(screen, vx, vy, kViewSize, kept, vx, vy + w, kViewSize, kept);
            break;
        case Direction::Left:
            g.drawPicture(screen, vx + w, vy, kept, kViewSize, vx, vy, kept, kViewSize);
            break;
        case Direction::Right:
            g.drawPicture(screen, vx, vy, kept, kViewSize, vx + w, vy, kept, kViewSize);
            break;
        }
        // The k rows or columns that came into view.
        drawViewStrip(m, forward ? n - k : 0, k, vertical, vx, vy, ScreenBuffer);
    }
    m.offg(ScreenBuffer).flush();
    m.desktop.refreshCanvas(QRect(vx, vy, kViewSize, kViewSize));
    fnover2(m, false);
}

} // namespace

// Scrolls the view up: the origin row falls by one, or ten with Shift.
void fnido8(MAIN& m) { scroll(m, Direction::Up); }
// Scrolls the view right: the origin column rises by one, or ten with Shift.
void fnido6(MAIN& m) { scroll(m, Direction::Right); }
// Scrolls the view left: the origin column falls by one, or ten with Shift.
void fnido4(MAIN& m) { scroll(m, Direction::Left); }
// Scrolls the view down: the origin row rises by one, or ten with Shift.
void fnido2(MAIN& m) { scroll(m, Direction::Down); }
