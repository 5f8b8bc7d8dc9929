// Arbitrary bytes as the item catalogue file: the reader must never crash,
// and a catalogue it accepts must write, read back and write the same bytes.

#include "fuzz_world.h"

#include "files/catalogue_file.h"

#include <cstddef>
#include <cstdint>

namespace {

// Puts the chip memories and items 0..99 of a read catalogue into the world.
void put(MAIN& m, const CatalogueData& d)
{
    for (int n = 0; n < kChipMemories; ++n)
        m.qzmap(n) = d.chipMemories[std::size_t(n)];
    putItemEntries(m, d, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto read = std::make_unique<CatalogueData>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!readCatalogueFile(bytes, "item02", *read).ok())
        return 0;
    MAIN& m = fuzzWorld();
    put(m, *read);
    const std::string written = catalogueFileBytes(m);
    if (!readCatalogueFile(written, "item02", *read).ok())
        fuzzFailure("a written catalogue does not read back");
    put(m, *read);
    if (catalogueFileBytes(m) != written)
        fuzzFailure("a catalogue read back writes other bytes");
    return 0;
}
