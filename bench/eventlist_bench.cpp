// Drawing a full page of the event list (ten lines of the heaviest element
// types: compare conditions naming map events, messages and choice messages
// with faces, event controls with sprites, composite terrain changes, item
// conditions) against its physical floor, copying an 880 × 650 frame.

#include "bench_support.h"

#include "eventlist/event_list_page.h"
#include "state/byte_text.h"

#include <benchmark/benchmark.h>

namespace {

std::string record(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

// A script of ten element lines whose records are the heaviest to draw.
std::string heaviestPage(MAIN& m)
{
    m.mido(1, 2, 3) = kntext(u8"村長の家の前");
    m.mitem(5) = record({1}) + std::string(13, '\0') + packFields({kntext(u8"銅の剣"), kntext(u8"説明")});
    const std::string lines = packFields({kntext(u8"ようこそ旅の方"), kntext(u8"ここは北の村です"), kntext(u8"三"),
                                          kntext(u8"四"), kntext(u8"五")});
    const std::string records[10] = {
        record({43, 1, 2, 1, 1, 2, 3, 3, 1, 2, 3, 2}),
        record({3}) + lines + pair255(6005),
        record({16, 1, 2, 3, 4}) + lines + pair255(2100),
        record({30, 1, 2, 3, 3, 8, 60, 0, 0, 0}),
        record({1, 0, 3, 4, 120, 12}),
        record({17, 4, 5, 5}),
        record({43, 7, 8, 2, 1, 2, 3, 1, 1, 2, 3, 1}),
        record({4, 23, 135, 2, 2, 3}),
        record({7, 0, 0, 0, 0, 21}),
        record({30, 1, 2, 3, 4, 5, 6, 1, 149, 2}),
    };
    std::string script = oneByte(10);
    for (int i = 0; i < 10; ++i) {
        m.evea(i) = records[i];
        script += pair255(i);
    }
    return script;
}

void BM_EventListPageOfHeaviestLines(benchmark::State& state)
{
    BenchWorld w;
    const std::string script = heaviestPage(*w.m);
    for (auto _ : state) {
        fnomainev(*w.m, script, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EventListPageOfHeaviestLines);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
