// Composing a frame against its physical floor, copying an 880 × 650 frame.

#include "bench_support.h"

#include "app/frame.h"
#include "app/input.h"
#include "app/startup.h"

#include <benchmark/benchmark.h>

namespace {

struct World {
    BenchDesktop desktop;
    std::unique_ptr<MAIN> m = std::make_unique<MAIN>(desktop);
    World()
    {
        Event_Open(*m);
        MAP_MouseDown(*m, 10, 10, false); // leaves the title screen
    }
};

void BM_CopyFrame(benchmark::State& state)
{
    World w;
    for (auto _ : state) {
        w.m->offg(UnderPopupBuffer).drawPicture(w.m->offp(ScreenBuffer), 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFrame);

void BM_ComposeTerrainFrame(benchmark::State& state)
{
    World w;
    for (auto _ : state) {
        fnrver(*w.m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeTerrainFrame);

} // namespace

int main(int argc, char** argv)
{
    initBenchPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
