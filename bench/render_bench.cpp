// Drawing a full map view of composite terrain at the smallest zoom (80 × 80
// cells of 6 pixels) against its physical floor, copying an 880 × 650 frame.

#include "bench_support.h"

#include "app/input.h"
#include "render/terrain_renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kZoom = 4;
constexpr int kCellSize = 24 / kZoom;
constexpr int kCellsAcross = 480 / kCellSize;

// A composite code for every cell, the four families in turn, with bases and
// pieces spread over their whole ranges.
std::vector<int> compositeCells()
{
    std::vector<int> codes;
    for (int row = 0; row < kCellsAcross; ++row)
        for (int col = 0; col < kCellsAcross; ++col) {
            const int i = row * kCellsAcross + col;
            const int piece = i % 30, base = (i / 4) % 100;
            switch ((row + col) % 4) {
            case 0: codes.push_back(kTongariCodes + piece + 30 * base); break;
            case 1: codes.push_back(kTesuriCodes + piece + 30 * base); break;
            case 2: codes.push_back(kNanameCodes + i % 150 + 150 * (base % 145) + 22500 * (i % 2)); break;
            default: codes.push_back(kKabegiwaCodes + piece + 30 * base); break;
            }
        }
    return codes;
}

void BM_CompositeMapViewAtSmallestZoom(benchmark::State& state)
{
    BenchWorld w;
    const std::vector<int> codes = compositeCells();
    for (auto _ : state) {
        for (int row = 0; row < kCellsAcross; ++row)
            for (int col = 0; col < kCellsAcross; ++col)
                fnpatu2(*w.m, col * kCellSize, row * kCellSize, codes[std::size_t(row * kCellsAcross + col)],
                        ScreenBuffer, kZoom);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CompositeMapViewAtSmallestZoom);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv,
                         {{"the 80 x 80 composite view", {"BM_CompositeMapViewAtSmallestZoom"}, {"BM_CopyFrame"}, 5}});
}
