/*
 * Ties each of the 41 graphics contexts to its same-numbered picture.
 */
#include "state/main_state.h"

MAIN::MAIN(Desktop& d) : desktop(d)
{
    for (int n = 0; n < 41; ++n)
        offg(n).attach(&offp(n));
}
