/*
 * Reports an out-of-range FixedArray index as name(i, j) on standard error, then aborts.
 */
#include "platform/fixed_array.h"

#include <cstdio>
#include <cstdlib>

void fixedArrayIndexFailure(const char* name, std::initializer_list<long> indices)
{
    std::fprintf(stderr, "index out of range: %s(", name);
    bool first = true;
    for (long i : indices) {
        std::fprintf(stderr, first ? "%ld" : ", %ld", i);
        first = false;
    }
    std::fprintf(stderr, ")\n");
    // Flushed first, since abort may end the program without flushing streams.
    std::fflush(stderr);
    std::abort();
}
