// The event search against its physical floor: one pass over the same script
// and element bytes. The world has all 5,028 searchable scripts full (100
// lines each) and all 10,000 element records in use; each search kind walks
// it once, as opening its result pop-up does for the counts.

#include "bench_support.h"

#include "palette/event_search.h"
#include "state/byte_text.h"
#include "state/popup_kinds.h"
#include "state/script_view.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr int kSpecialScripts[] = {0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                   20, 21, 22, 23, 24, 25, 26, 27};

// Element record e: the searched types in turn, each with its bytes filled.
std::string elementRecord(int e)
{
    const std::string line = kntext(u8"旅の人よ、よく来たな。");
    switch (e % 6) {
    case 0: return oneByte(3) + packFields({line, line, line, line, line});
    case 1: return oneByte(16) + std::string(4, '\2') + packFields({line, line, line, line, line});
    case 2: return oneByte(6) + oneByte(3) + oneByte(1) + oneByte((e / 6) % 200); // calls on map 3, area 1
    case 3: return oneByte(10) + oneByte(12) + std::string(12, char(e % 200));
    case 4: return oneByte(31) + std::string(23, char(e % 3));
    default: return oneByte(47) + packFields({line, line});
    }
}

// A full script: every third line a control command, the others elements.
std::string fullScript(int id)
{
    std::string s = oneByte(kMaxScriptLines);
    for (int k = 0; k < kMaxScriptLines; ++k)
        s += k % 3 == 0 ? oneByte(100 + k % 22) + oneByte(k) : pair255((id * 67 + k * 13) % kWorldElements);
    return s;
}

struct SearchWorld : BenchWorld {
    SearchWorld()
    {
        MAIN& w = *m;
        for (int i = 0; i < kWorldElements; ++i)
            w.evea(i) = elementRecord(i);
        for (int id = 0; id < 5000; ++id)
            w.midc(id / 1000, (id / 200) % 5, id % 200) = fullScript(id);
        for (int slot : kSpecialScripts)
            w.tev(slot) = fullScript(5000 + slot);
        w.td(0) = int(ScreenMode::MapEventsMode);
        w.mxy(0) = 3; // the selected map event (3, 1, 3)
        w.pal(3) = 1;
        w.pal(4) = 3;
        w.pal(1) = 0;
        w.akend = 7;
        w.aken = kntext(u8"魔王"); // in no text: every field is read to its end
    }
};

SearchWorld& world()
{
    static SearchWorld w;
    return w;
}

// The script of event id `id`, as the search reads it.
const std::string& scriptOf(const MAIN& m, int id)
{
    static const std::string none;
    if (id < 5000)
        return m.midc(id / 1000, (id / 200) % 5, id % 200);
    const int slot = id - 5000;
    return slot >= 4 && slot <= 9 ? none : m.tev(slot);
}

// The floor: every line's two bytes and every byte of each referenced
// element record, read once.
void BM_OnePassOverScriptBytes(benchmark::State& state)
{
    const MAIN& m = *world().m;
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (int id = 0; id <= 5027; ++id) {
            const std::string& s = scriptOf(m, id);
            const int lines = std::min(byteAt(s, 1), kMaxScriptLines);
            for (int k = 0; k < lines; ++k) {
                const int b1 = byteAt(s, 2 * k + 2), b2 = byteAt(s, 2 * k + 3);
                sum += unsigned(b1 + b2);
                if (b1 < 100)
                    for (unsigned char c : m.evea(b1 * 255 + b2))
                        sum += c;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OnePassOverScriptBytes)->Unit(benchmark::kMillisecond);

// One counting walk of each search kind.
void BM_EventSearch(benchmark::State& state)
{
    MAIN& m = *world().m;
    m.td(1) = int(state.range(0));
    m.pal(0) = state.range(0) == int(PopupKind::ChipSearchPopup) ? 35 : 0; // element type 3
    for (auto _ : state) {
        m.td(2) = 0;
        fnmauspalken(m, 0);
        benchmark::DoNotOptimize(m.td(4));
    }
    state.counters["lines"] = m.td(4);
}
BENCHMARK(BM_EventSearch)
    ->Arg(int(PopupKind::ChipSearchPopup))
    ->Arg(int(PopupKind::LinkSearchPopup))
    ->Arg(int(PopupKind::TextSearchPopup))
    ->Arg(int(PopupKind::ItemSearchPopup))
    ->Unit(benchmark::kMillisecond);

// Opening a result pop-up: the count, then the first page.
void BM_OpenTextSearch(benchmark::State& state)
{
    MAIN& m = *world().m;
    m.td(1) = int(PopupKind::TextSearchPopup);
    for (auto _ : state) {
        m.td(2) = 0;
        fnmauspalken(m, 0);
        fnmauspalken(m, 1);
        benchmark::DoNotOptimize(m.gomi);
    }
}
BENCHMARK(BM_OpenTextSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
