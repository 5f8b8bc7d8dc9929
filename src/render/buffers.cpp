#include "render/buffers.h"

#include "state/main_state.h"

// Makes buffer n afresh: white, with black as its colour.
void kngazou(MAIN& m, int w, int h, int n, int transparent)
{
    m.offg(n).flush();
    m.offp(n).create(w, h, transparent != 0);
    m.offg(n).attach(&m.offp(n));
    m.offg(n).setColor(0, 0, 0);
}
