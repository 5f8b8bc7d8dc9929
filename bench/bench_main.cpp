// What every benchmark program shares: its main, and the floor it compares
// against, copying a whole 880 × 650 frame.

#include "bench_support.h"

#include <benchmark/benchmark.h>

int runBenchmarks(int argc, char** argv)
{
    initBenchPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

namespace {

// The floor every benchmark program compares against: copying a whole frame.
void BM_CopyFrame(benchmark::State& state)
{
    BenchWorld w;
    for (auto _ : state) {
        w.m->offg(UnderPopupBuffer).drawPicture(w.m->offp(ScreenBuffer), 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFrame);

} // namespace
