// Arbitrary bytes as a scenario file: the reader must never crash, and a file
// it accepts must put a world that saves, reads back and saves to the same bytes.

#include "fuzz_world.h"

#include "files/scenario_format.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto read = std::make_unique<ScenarioData>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!readScenarioFile(bytes, *read).ok())
        return 0;
    MAIN& m = fuzzWorld();
    putScenario(m, std::move(*read));
    const std::string saved = scenarioFileBytes(m);
    if (!readScenarioFile(saved, *read).ok())
        fuzzFailure("a saved world does not read back");
    putScenario(m, std::move(*read));
    if (scenarioFileBytes(m) != saved)
        fuzzFailure("a world read back saves to other bytes");
    return 0;
}
