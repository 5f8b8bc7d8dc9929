// Composing a frame with a pop-up open against its physical floor, copying
// an 880 × 650 frame: the largest list picker (the scenario item list, 510 ×
// 540 with fifty named items), the fullest one (the 95 CP operations), and
// the search results with a hit's preview.

#include "bench_support.h"

#include "app/frame.h"
#include "state/byte_text.h"
#include "state/popup_kinds.h"
#include "state/popup_life.h"

#include <benchmark/benchmark.h>

namespace {

// The map-events screen with every scenario item named, under a pop-up.
struct World : BenchWorld {
    World()
    {
        MAIN& w = *m;
        w.td(0) = int(ScreenMode::MapEventsMode);
        for (int i = 0; i < 200; ++i) {
            std::string record(14, '\0');
            record[0] = char(i % 7);
            const std::string name = kntext(u8"勇者の剣") + std::to_string(i);
            w.mitem(i) = record + char(name.size()) + name;
        }
        fnrver(w);
    }
};

// Composes frames with `kind` open at (x, y).
void composeWith(benchmark::State& state, PopupKind kind, int x, int y, int tail)
{
    World w;
    MAIN& m = *w.m;
    m.td(2) = 1;
    m.td(3) = 3;
    openPopup(m, kind, x, y, tail);
    for (auto _ : state) {
        fnrver(m);
        benchmark::ClobberMemory();
    }
}

// A box without a body: the frame itself.
void BM_FrameWithEmptyBox(benchmark::State& state)
{
    World w;
    MAIN& m = *w.m;
    m.td(1) = 168;
    daiawn(m, 160, 40, 510, 540, 30);
    for (auto _ : state) {
        fnrver(m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameWithEmptyBox);

// The scenario item list: 510 × 540, fifty named items.
void BM_FrameWithItemList(benchmark::State& state)
{
    composeWith(state, PopupKind::ItemForScriptPopup, 160, 40, 30);
}
BENCHMARK(BM_FrameWithItemList);

// The CP operations: 95 cells.
void BM_FrameWithCpOperationList(benchmark::State& state)
{
    composeWith(state, PopupKind::CpOperationForElementPopup, 180, 40, 30);
}
BENCHMARK(BM_FrameWithCpOperationList);

// Fifteen hits, one chosen, with its preview.
void BM_FrameWithSearchResults(benchmark::State& state)
{
    World w;
    MAIN& m = *w.m;
    for (int i = 0; i < 15; ++i) {
        const int id = 1000 + 13 * i;
        m.gomi += std::string{char(id / 256), char(id % 256), char(1 + i)};
    }
    m.td(3) = 40;
    m.td(4) = 100;
    m.td(5) = 0;
    m.td(6) = 3;
    openPopup(m, PopupKind::ChipSearchPopup, 220, 5, 1350);
    for (auto _ : state) {
        fnrver(m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameWithSearchResults);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
