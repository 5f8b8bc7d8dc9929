#include "render/buffers.h"

#include "app/main_state.h"

void kngazou(MAIN& m, int w, int h, int n, int transparent)
{
    m.offg(n).flush();
    m.offp(n).create(w, h, transparent != 0);
    m.offg(n).attach(&m.offp(n));
}
