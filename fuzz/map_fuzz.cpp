// Arbitrary bytes as a single-map file: the reader must never crash, and a
// map it accepts must export, import and export to the same bytes. Inputs may
// be as long as the largest map file the editor writes.

#include "fuzz_world.h"

#include "files/map_blocks.h"
#include "files/map_file.h"
#include "files/value_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sets -max_len to the size of the file of a map of the largest size class,
// as the writer makes it. libFuzzer reads its flags after this, and a later
// -max_len on the command line still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    MAIN& m = fuzzWorld();
    const int sizeClass = m.wlg(0);
    m.wlg(0) = kLargestSizeClass;
    static const std::string maxLen = "-max_len=" + std::to_string(mapFileBytes(m, 0).size());
    m.wlg(0) = sizeClass;
    static std::vector<char*> args(*argv, *argv + *argc);
    args.insert(args.begin() + 1, const_cast<char*>(maxLen.c_str()));
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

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
