// Composing a frame against its physical floor, copying an 880 × 650 frame.

#include "bench_support.h"

#include "app/frame.h"
#include "app/input.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ComposeTerrainFrame(benchmark::State& state)
{
    BenchWorld w;
    for (auto _ : state) {
        fnrver(*w.m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeTerrainFrame);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, {{"the default terrain frame", {"BM_ComposeTerrainFrame"}, {"BM_CopyFrame"}, 2}});
}
