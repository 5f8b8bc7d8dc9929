// Saving and loading a full world against their physical floor: writing and
// reading the same number of bytes in one block.

#include "bench_support.h"

#include "state/byte_text.h"
#include "files/file_encodings.h"
#include "files/scenario_format.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Five 150 × 150 maps, every map event placed with a name and a script of
// ten lines, all 10,000 element records, every special event, item and movie.
struct FullWorld {
    BenchDesktop desktop;
    std::unique_ptr<MAIN> m = std::make_unique<MAIN>(desktop);
    // Both files sit in the desktop's temporary folder, so each FullWorld writes into its own
    // directory.
    QString path = QDir(desktop.applicationFolder()).filePath(QStringLiteral("world.txt"));
    // Kept apart from path so that the block-writing benchmarks overwrite a different file from
    // the saved world that BM_ReadBlock and BM_LoadWorld read.
    QString blockPath = QDir(desktop.applicationFolder()).filePath(QStringLiteral("block.txt"));
    // The world's encoded bytes, built once; every benchmark reports this size as bytes processed,
    // so save, load and block runs compare per byte.
    std::string bytes;

    FullWorld()
    {
        MAIN& w = *m;
        w.wname(0) = kntext(u8"大きな世界");
        w.wname(1) = packFields({kntext(u8"説明"), "", "", "", "big"});
        for (int map = 0; map < 5; ++map) {
            w.wlg(map) = 4;
            // Each cell gets values that depend on its position; for example, cell (2, 3) gets 83,
            // 5 and 0 in the three layers.
            for (int x = 0; x < kMapCells; ++x) {
                for (int y = 0; y < kMapCells; ++y) {
                    w.mapd(map, x, y) = (x * 31 + y * 7) % 1000;
                    w.mapd5(map, x, y) = (x + y) % 50;
                    w.mapd4(map, x, y) = (x / 15) % 10;
                }
            }
            for (int layer = 0; layer < 10; ++layer)
                w.mapd3(map, layer, 0) = layer * 10;
        }
        // Counts element references across all 5,000 events (5 maps × 5 areas × 200), so their
        // 25,000 element lines cycle through the records.
        int element = 0;
        for (int map = 0; map < 5; ++map) {
            for (int area = 0; area < 5; ++area) {
                for (int k = 0; k < 200; ++k) {
                    w.mida(map, area, k, 0) = 2000 + k;
                    w.mida(map, area, k, 1) = k % 150;
                    w.mida(map, area, k, 2) = area * 20;
                    w.mido(map, area, k) = kntext(u8"村人") + std::to_string(k);
                    w.mids(map, area, k, 0) = true;
                    std::string script = oneByte(10);
                    for (int line = 0; line < 10; ++line)
                        script += line % 2 ? oneByte(107) + oneByte(line) : pair255(element++ % kWorldElements);
                    w.midc(map, area, k) = script;
                }
            }
        }
        for (int i = 0; i < kWorldElements; ++i)
            w.evea(i) = oneByte(3) + packFields({kntext(u8"こんにちは、旅の人。"), "", "", "", ""}) + pair255(i);
        for (int i = 0; i < 30; ++i)
            w.tev(i) = oneByte(1) + oneByte(110) + oneByte(i);
        for (int i = 0; i < 200; ++i)
            w.mitem(i) = packFields({std::string(14, '\1'), kntext(u8"鋼の剣")});
        for (int movie = 0; movie < 40; ++movie) {
            w.moms(movie) = kntext(u8"映画");
            for (int s = 0; s < 100; ++s)
                w.mov(movie, s) = oneByte(5) + packFields({kntext(u8"台詞"), "", "", "", ""}) + pair255(6000);
        }
        // Encoded here once, so the block benchmarks write exactly this many bytes and the load
        // benchmarks read a file saved from them.
        bytes = scenarioFileBytes(w);
        // A save that failed here makes the load benchmark stop with its error.
        static_cast<void>(saveWholeFile(path, bytes));
    }
};

// The world is built once, on the first call, and shared by every benchmark; each benchmark calls
// this before its timed loop, so the building is never timed.
FullWorld& world()
{
    static FullWorld w;
    return w;
}

void BM_WriteBlock(benchmark::State& state)
{
    FullWorld& w = world();
    for (auto _ : state) {
        // A plain open, write and close per iteration is the floor that main sets against
        // BM_SaveBlockSafely.
        QFile f(w.blockPath);
        f.open(QIODevice::WriteOnly);
        f.write(w.bytes.data(), qint64(w.bytes.size()));
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_WriteBlock);

void BM_SaveBlockSafely(benchmark::State& state)
{
    FullWorld& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(saveWholeFile(w.blockPath, w.bytes));
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_SaveBlockSafely);

void BM_SaveWorld(benchmark::State& state)
{
    FullWorld& w = world();
    // Times both building the bytes and saving them, which is the work side of main's ratio.
    for (auto _ : state)
        benchmark::DoNotOptimize(saveWholeFile(w.path, scenarioFileBytes(*w.m)));
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_SaveWorld);

void BM_ReadBlock(benchmark::State& state)
{
    FullWorld& w = world();
    for (auto _ : state) {
        // Reads the saved world rather than blockPath, so the read floor covers the same bytes
        // that BM_LoadWorld loads.
        QFile f(w.path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_ReadBlock);

void BM_LoadWorld(benchmark::State& state)
{
    FullWorld& w = world();
    // Allocated once outside the loop and refilled on every iteration.
    auto data = std::make_unique<ScenarioData>();
    for (auto _ : state) {
        // Puts the data into the world only when it reads without error, and returns the result,
        // so loadFile's ok() reflects a failure of either kind.
        const auto read = [&](std::string_view bytes) {
            FileResult result = readScenarioFile(bytes, *data);
            if (result.ok())
                putScenario(*w.m, *data);
            return result;
        };
        // Stops at the first failed load, for example when the save in FullWorld failed, instead
        // of timing reads that fail.
        if (!loadFile(w.path, {isScenarioTag, kLargestScenarioFile}, read).ok()) {
            state.SkipWithError("the saved world does not read back");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_LoadWorld);

// The two halves of saving and loading that are not the file's: building the
// bytes of the world, and reading bytes held in memory into the world.
void BM_WorldBytes(benchmark::State& state)
{
    FullWorld& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(scenarioFileBytes(*w.m));
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_WorldBytes);

void BM_ReadWorldBytes(benchmark::State& state)
{
    FullWorld& w = world();
    auto data = std::make_unique<ScenarioData>();
    for (auto _ : state) {
        // Reads the bytes held in memory directly, so no file work is timed.
        if (!readScenarioFile(w.bytes, *data).ok()) {
            state.SkipWithError("the world's bytes do not read back");
            break;
        }
        putScenario(*w.m, *data);
    }
    state.SetBytesProcessed(state.iterations() * qint64(w.bytes.size()));
}
BENCHMARK(BM_ReadWorldBytes);

} // namespace

int main(int argc, char** argv)
{
    // One ratio is printed: (BM_SaveWorld + BM_LoadWorld) over (BM_SaveBlockSafely +
    // BM_ReadBlock), marked within at 3 or below; for example, 9 + 6 ms over 3 + 2 ms gives 3.00,
    // which is within.
    return runBenchmarks(argc, argv,
                         {{"save + load of the full world", {"BM_SaveWorld", "BM_LoadWorld"},
                           {"BM_SaveBlockSafely", "BM_ReadBlock"}, 3}});
}
