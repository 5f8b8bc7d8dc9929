// The movie editor against its physical floor, copying an 880 × 650 frame:
// replaying a movie of 99 full steps and drawing the stage of its last step,
// as every frame of the movie screen does.

#include "bench_support.h"

#include "app/frame.h"
#include "movies/movie_replay.h"
#include "movies/movie_stage.h"
#include "movies/step_loading.h"
#include "render/terrain_renderer.h"
#include "state/byte_text.h"
#include "state/screen_modes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string lines(char c)
{
    std::string r;
    for (int k = 0; k < 5; ++k)
        r += oneByte(40) + std::string(40, c);
    return r;
}

// A full step of each type in turn: scenes on the five maps, casts of 30
// actors, 30 moves with a view scroll, every setting, talks and messages of
// five full lines, 30 terrain and 30 object changes.
std::string fullStep(int s)
{
    std::string r;
    switch (s % 8) {
    case 0: return oneByte(1) + oneByte(s % 5) + oneByte(60 + s % 20) + oneByte(70);
    case 1:
        r = oneByte(2);
        for (int a = 0; a < 30; ++a)
            r += pair255(2000 + 4 * a + s % 4) + oneByte(a % 17) + oneByte((a * 7 + s) % 17);
        return r;
    case 2:
        r = oneByte(3);
        for (int a = 0; a < 30; ++a)
            r += oneByte(1 + (a + s) % 45);
        return r + oneByte(1 + s % 4) + oneByte(1);
    case 3: return oneByte(4) + oneByte(5) + oneByte(3) + oneByte(7) + oneByte(2) + oneByte(1 + s % 11) + oneByte(0) +
                   oneByte(4) + oneByte(1 + s % 40);
    case 4: return oneByte(5) + lines('t') + pair255(6000 + s);
    case 5:
    case 6:
        r = oneByte(s % 8 == 5 ? 6 : 7) + oneByte(30);
        for (int e = 0; e < 30; ++e)
            r += oneByte(e % 17) + oneByte((e * 5) % 17) + pair255(1 + (s * 31 + e) % 1200);
        return r;
    default: return oneByte(8) + oneByte(1 + s % 4) + lines('m');
    }
}

// The movie screen over five maps of 150 cells, at step 99 of a movie whose
// steps 0..98 are all full; the step under edit is a full cast.
struct World : BenchWorld {
    World()
    {
        MAIN& w = *m;
        for (int map = 0; map < 5; ++map) {
            w.wlg(map) = 4;
            w.mapd2(map) = 1;
            for (int x = 0; x < kMapCells; ++x)
                for (int y = 0; y < kMapCells; ++y) {
                    const int i = x * kMapCells + y;
                    w.mapd(map, x, y) = (x + y) % 2 == 0 ? kTongariCodes + i % 30 + 30 * ((i / 4) % 100) : i % 400;
                    w.mapd5(map, x, y) = i % 3 == 0 ? 1 + i % 1280 : 0;
                }
        }
        fnmausmainsb(w, ScreenMode::MoviesMode);
        for (int s = 0; s < 99; ++s)
            w.mov(0, s) = fullStep(s);
        w.mov(0, 99) = fullStep(1);
        w.pal(2) = 99;
        fnMnyuu(w);
    }
};

void BM_ReplayMovie(benchmark::State& state)
{
    World w;
    for (auto _ : state) {
        fnMsusumi(*w.m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplayMovie);

void BM_ReplayAndDrawStage(benchmark::State& state)
{
    World w;
    for (auto _ : state) {
        fnomov(*w.m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplayAndDrawStage);

void BM_ComposeMovieFrame(benchmark::State& state)
{
    World w;
    for (auto _ : state) {
        fnrver(*w.m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeMovieFrame);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
