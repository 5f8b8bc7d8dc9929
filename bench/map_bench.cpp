// The map view against its physical floor, copying an 880 × 650 frame:
// composing a whole terrain-screen frame at each zoom, painting one press
// with each brush, and scrolling one step at each zoom.

#include "bench_support.h"

#include "app/frame.h"
#include "map/map_clicks.h"
#include "map/scrolling.h"
#include "render/terrain_renderer.h"

#include <benchmark/benchmark.h>

namespace {

// The terrain screen over a full map.
struct World : BenchWorld {
    World()
    {
        MAIN& w = *m;
        // The largest map, every cell a composite code, a third with objects,
        // and a placed event on every page-0 slot.
        w.wlg(0) = 4;
        w.mapd2(0) = 1;
        for (int x = 0; x < kMapCells; ++x)
            for (int y = 0; y < kMapCells; ++y) {
                const int i = x * kMapCells + y;
                const int piece = i % 30, base = (i / 4) % 100;
                switch ((x + y) % 4) {
                case 0: w.mapd(0, x, y) = kTongariCodes + piece + 30 * base; break;
                case 1: w.mapd(0, x, y) = kTesuriCodes + piece + 30 * base; break;
                case 2: w.mapd(0, x, y) = kNanameCodes + i % 150 + 150 * (base % 145) + 22500 * (i % 2); break;
                default: w.mapd(0, x, y) = kKabegiwaCodes + piece + 30 * base; break;
                }
                w.mapd5(0, x, y) = i % 3 == 0 ? 1 + i % 1280 : 0;
            }
        for (int a = 0; a < 5; ++a)
            for (int n = 0; n < 200; ++n) {
                w.mida(0, a, n, 0) = 2000 + n;
                w.mida(0, a, n, 1) = (n * 7 + a) % 80;
                w.mida(0, a, n, 2) = (n * 13 + a) % 80;
            }
    }
};

void BM_TerrainFrameAtZoom(benchmark::State& state)
{
    World w;
    w.m->mxy(6) = int(state.range(0));
    for (auto _ : state) {
        fnrver(*w.m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TerrainFrameAtZoom)->DenseRange(0, 3);

void BM_PaintWithBrush(benchmark::State& state)
{
    World w;
    MAIN& m = *w.m;
    m.pal(0) = 5;
    m.pal(2) = 1;
    m.pal(1) = int(state.range(0));
    fnrver(m);
    // Presses walk along one row of cells inside the view.
    int step = 0;
    for (auto _ : state) {
        fnmausmap(m, 100 + 24 * step, 200);
        step = (step + 1) % 10;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintWithBrush)->DenseRange(0, 4);

// One scroll step at a zoom, round and round: right, down, left, up, so the
// view never reaches a bound.
void BM_ScrollStep(benchmark::State& state)
{
    World w;
    MAIN& m = *w.m;
    m.mxy(6) = int(state.range(0));
    m.mxy(1) = 30;
    m.mxy(2) = 30;
    fnrver(m);
    void (*const steps[])(MAIN&) = {fnido6, fnido2, fnido4, fnido8};
    int step = 0;
    for (auto _ : state) {
        steps[step](m);
        step = (step + 1) % 4;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScrollStep)->DenseRange(0, 3);

} // namespace

int main(int argc, char** argv)
{
    std::vector<BenchRatio> ratios;
    for (int zoom = 0; zoom < 4; ++zoom) {
        const std::string z = std::to_string(zoom);
        ratios.push_back({"the map view's full frame at zoom " + z, {"BM_TerrainFrameAtZoom/" + z}, {"BM_CopyFrame"}, 5});
    }
    for (int zoom = 0; zoom < 4; ++zoom) {
        const std::string z = std::to_string(zoom);
        ratios.push_back({"one scroll step at zoom " + z, {"BM_ScrollStep/" + z}, {"BM_CopyFrame"}, 2});
    }
    return runBenchmarks(argc, argv, ratios);
}
