#include "state/element_pool.h"

#include "state/main_state.h"

// The record a script line refers to, or the empty text beyond the pool.
const std::string& elementRecord(const MAIN& m, int ref)
{
    static const std::string none;
    return ref >= 0 && ref < int(decltype(m.evea)::size) ? m.evea(ref) : none;
}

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
