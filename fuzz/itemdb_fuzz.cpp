// Arbitrary bytes as a file of the item library: the reader must never crash
// and only ever fill the library items 100..199.

#include "fuzz_world.h"

#include "files/catalogue_file.h"
#include "files/item_library.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto read = std::make_unique<CatalogueData>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!readItemLibraryFile(bytes, *read).ok())
        return 0;
    MAIN& m = fuzzWorld();
    putItemEntries(m, *read, 100);
    for (int k = 0; k < kItemKinds; ++k)
        if (!m.iname(k, 0).empty() || !m.icom(k, 0).empty())
            fuzzFailure("the library load touched the catalogue");
    return 0;
}
