// The script editor against its physical floor, copying the script's bytes:
// deleting and inserting a line with line-target upkeep in a full script of
// 100 lines, half of them element lines whose records hold line targets.

#include "bench_support.h"

#include "events/script_editing.h"
#include "state/byte_text.h"
#include "state/screen_modes.h"
#include "state/script_view.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEditedLine = 50;

// Map event 0 of map 0 with a full script: even lines name condition and
// branch records whose targets point all over the script, odd lines are
// go-to commands, and line 50 is a page change that nothing names.
struct FullScript {
    BenchDesktop desktop;
    std::unique_ptr<MAIN> m = std::make_unique<MAIN>(desktop);

    FullScript()
    {
        MAIN& w = *m;
        fnmausmainsb(w, ScreenMode::MapEventsMode);
        std::string script = oneByte(kMaxScriptLines);
        for (int k = 0; k < kMaxScriptLines; ++k) {
            const int target = (k * 37 + 11) % kMaxScriptLines == kEditedLine ? 99 : (k * 37 + 11) % kMaxScriptLines;
            if (k == kEditedLine) {
                script += oneByte(101) + oneByte(0);
            } else if (k % 2 == 0) {
                w.evea(k) = k % 4 == 0 ? oneByte(18) + oneByte(target) + oneByte(100) + oneByte(0) + oneByte(0)
                                       : oneByte(26) + oneByte(target) + oneByte(3) + oneByte(100) + oneByte(97) +
                                             oneByte(20) + oneByte(0);
                script += pair255(k);
            } else {
                script += oneByte(103) + oneByte(target);
            }
        }
        w.midc(0, 0, 0) = script;
        w.ddd(0) = 1; // contextual presses: the targets are looked after
    }
};

// One contextual deletion of line 50 and one contextual insertion there.
void BM_DeleteAndInsertWithUpkeep(benchmark::State& state)
{
    FullScript s;
    MAIN& m = *s.m;
    const std::string before = m.midc(0, 0, 0);
    const int rowY = 60 + 30 * (kEditedLine % 10) + 5;
    m.pal(5) = kEditedLine / 10;
    for (auto _ : state) {
        m.pal(0) = 31;
        fnevst(m, 185, rowY, m.midc(0, 0, 0));
        m.pal(0) = 1;
        fnevst(m, 185, rowY, m.midc(0, 0, 0));
        benchmark::DoNotOptimize(m.midc(0, 0, 0));
    }
    if (m.midc(0, 0, 0) != before)
        state.SkipWithError("the script did not come back to what it was");
}
BENCHMARK(BM_DeleteAndInsertWithUpkeep);

// The floor: copying the script's bytes into the event, twice (one store
// per edit).
void BM_CopyScriptBytes(benchmark::State& state)
{
    FullScript s;
    MAIN& m = *s.m;
    const std::string script = m.midc(0, 0, 0);
    for (auto _ : state) {
        m.midc(0, 0, 0) = std::string(script);
        benchmark::ClobberMemory();
        m.midc(0, 0, 0) = std::string(script);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyScriptBytes);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
