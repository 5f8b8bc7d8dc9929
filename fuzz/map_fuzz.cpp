// Arbitrary bytes as a single-map file: the reader must never crash, and a
// map it accepts must export, import and export to the same bytes.

#include "fuzz_world.h"

#include "files/map_blocks.h"
#include "files/map_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto read = std::make_unique<MapBlocks>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!readMapFile(bytes, *read).ok())
        return 0;
    MAIN& m = fuzzWorld();
    putMapBlocks(m, 0, *read, false);
    const std::string exported = mapFileBytes(m, 0);
    if (!readMapFile(exported, *read).ok())
        fuzzFailure("an exported map does not read back");
    putMapBlocks(m, 1, *read, false);
    if (mapFileBytes(m, 1) != exported)
        fuzzFailure("an imported map exports to other bytes");
    return 0;
}
