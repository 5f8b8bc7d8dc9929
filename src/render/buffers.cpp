#include "render/buffers.h"

#include "app/main_state.h"

void kngazou(MAIN& m, int w, int h, int n, int transparent)
{
    // A replaced buffer starts afresh: white, with black as its colour.
    m.offg(n).flush();
    m.offp(n).create(w, h, transparent != 0);
    m.offg(n).attach(&m.offp(n));
    m.offg(n).setColor(0, 0, 0);
}
