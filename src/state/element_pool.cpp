#include "state/element_pool.h"

#include "state/main_state.h"

// An empty record is a free one.
int freeWorldElements(const MAIN& m)
{
    int free = 0;
    for (int i = 0; i < kWorldElements; ++i)
        free += m.evea(i).empty();
    return free;
}

int firstFreeWorldElement(const MAIN& m)
{
    for (int i = 0; i < kWorldElements; ++i)
        if (m.evea(i).empty())
            return i;
    return -1;
}
