// Arbitrary bytes as the steps of a movie, as a scenario file may hold them
// unchecked: loading the step under edit, replaying the movie and drawing its
// stage must never crash or touch the stored maps, and a step that the write
// button stores must load and write back to the same bytes.
//
// Input: the step under edit, the maps' size class, then records, each a
// length byte followed by that many bytes.

#include "bench_support.h"

#include "movies/movie_stage.h"
#include "movies/step_loading.h"
#include "movies/step_record.h"
#include "state/byte_text.h"
#include "state/screen_modes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

[[noreturn]] void fuzzFailure(const char* what)
{
    __builtin_printf("fuzz check failed: %s\n", what);
    __builtin_trap();
}

MAIN& world()
{
    static BenchWorld w;
    return *w.m;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initBenchPlatform(*argc, *argv);
    MAIN& m = world();
    for (int map = 0; map < 5; ++map)
        for (int x = 0; x < kMapCells; ++x)
            for (int y = 0; y < kMapCells; ++y) {
                m.mapd(map, x, y) = (x * 7 + y + map) % 600;
                m.mapd5(map, x, y) = (x + y) % 5;
                m.mapd4(map, x, y) = (x + y) % 10;
            }
    m.mapd3(0, 2, 0) = 5;
    fnmausmainsb(m, ScreenMode::MoviesMode);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    MAIN& m = world();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int map = 0; map < 5; ++map)
        m.wlg(map) = byteAt(bytes, 2) % 5;
    std::size_t p = 2;
    for (int s = 0; s < kStepsPerMovie; ++s) {
        std::string record;
        if (p < size) {
            const std::size_t n = std::min<std::size_t>(data[p], size - p - 1);
            record.assign(bytes.substr(p + 1, n));
            p += 1 + n;
        }
        m.mov(0, s) = record;
    }
    m.pal(1) = 0;
    m.pal(2) = byteAt(bytes, 1) % kStepsPerMovie;
    const int stored = m.mapd(0, 3, 3) + m.mapd5(4, 149, 149) + m.mapd(2, 29, 0);

    fnMnyuu(m);
    fnomov(m);
    if (m.mapd(0, 3, 3) + m.mapd5(4, 149, 149) + m.mapd(2, 29, 0) != stored)
        fuzzFailure("a replay wrote a stored map");

    writeStepUnderEdit(m);
    const std::string written = m.mov(0, m.pal(2));
    fnMnyuu(m);
    writeStepUnderEdit(m);
    if (m.mov(0, m.pal(2)) != written)
        fuzzFailure("a written step loads and writes back to other bytes");
    fnomov(m);
    return 0;
}
