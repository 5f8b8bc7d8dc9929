#pragma once

// The one world every fuzz target reads into, on a desktop that does nothing.

#include "bench_support.h"

#include <memory>

inline MAIN& fuzzWorld()
{
    static BenchDesktop desktop;
    static std::unique_ptr<MAIN> world = std::make_unique<MAIN>(desktop);
    return *world;
}

// Stops the run: a reader broke a promise that the fuzzer checks.
[[noreturn]] inline void fuzzFailure(const char* what)
{
    __builtin_printf("fuzz check failed: %s\n", what);
    __builtin_trap();
}
