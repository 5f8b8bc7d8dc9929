#include "popups/popup_frame.h"

#include "popups/popup_bodies.h"
#include "render/buffers.h"
#include "render/primitives.h"
#include "state/main_state.h"
#include "state/shell.h"

namespace {

// One edge's tail: the codes it takes, the piece of GFiroiro, and where the
// piece stands against the box.
struct TailEdge {
    int firstCode;
    int lastCode;
    int sheetX;
    int sheetY;
    int width;
    int height;
};

// Every piece sticks out 13 pixels beyond its edge and covers the box's
// border by 3, so the border opens where the pointer joins it.
constexpr int kTailReach = 13;
constexpr int kTailOverlap = 3;

constexpr TailEdge kLeftTail{3001, 10000, 0, 48, 16, 19};
constexpr TailEdge kTopTail{2001, 3000, 51, 50, 19, 16};
constexpr TailEdge kBottomTail{1001, 2000, 32, 50, 19, 16};
constexpr TailEdge kRightTail{1, 1000, 16, 48, 16, 19};

// The piece of an edge, standing at canvas (x, y).
PointerTail piece(const TailEdge& e, int x, int y)
{
    return {true, x, y, e.sheetX, e.sheetY, e.width, e.height};
}

} // namespace

// The edges are tried from the highest codes down; the limits belong to the
// lower range each time.
PointerTail pointerTail(int x, int y, int w, int h, int tail)
{
    if (tail >= kLeftTail.firstCode && tail <= kLeftTail.lastCode)
        return piece(kLeftTail, x - kTailReach, y + tail - 3000);
    if (tail >= kTopTail.firstCode && tail <= kTopTail.lastCode)
        return piece(kTopTail, x + tail - 2000, y - kTailReach);
    if (tail >= kBottomTail.firstCode && tail <= kBottomTail.lastCode)
        return piece(kBottomTail, x + tail - 1000, y + h - kTailOverlap);
    if (tail >= kRightTail.firstCode && tail <= kRightTail.lastCode)
        return piece(kRightTail, x + w - kTailOverlap, y + tail);
    return {};
}

// Box, tail and body go into the pop-up layer, which fnrver has just cleared
// to see-through white; the layer then covers the frozen screen only where
// something was drawn.
void fnover(MAIN& m)
{
    fnwaku(m, m.awn(0), m.awn(1), m.awn(2), m.awn(3), PopupLayerBuffer);
    const PointerTail tail = pointerTail(m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6));
    if (tail.present)
        m.offg(PopupLayerBuffer)
            .drawPicture(m.offp(GFiroiroBuffer), tail.x, tail.y, tail.width, tail.height, tail.sheetX, tail.sheetY,
                         tail.width, tail.height);

    const PopupEntry& entry = popupEntry(m.td(1));
    if (entry.group != PopupGroup::ListPopup)
        fnover1(m);
    else if (entry.draw)
        entry.draw(m);

    m.offg(ScreenBuffer).drawPicture(m.offp(PopupLayerBuffer), 0, 0, kCanvasWidth, kCanvasHeight, 0, 0, kCanvasWidth,
                                     kCanvasHeight);
}
