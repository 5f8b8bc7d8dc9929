#include "files/catalogue_file.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/new_world.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kChipMemoryOffset = 30000; // chip memories are stored 30000 lower
constexpr int kLongestName = 255;        // the name's length is one byte

// One entry's record: name length, name, two low-first pairs, nine bytes.
std::string catalogueRecord(const MAIN& m, int k, int i)
{
    const std::string name = piece(m.iname(k, i), 1, kLongestName);
    ByteWriter w;
    w.writeByte(int(name.size()));
    w.writeBytes(name);
    writePairLowFirst(w, m.itemD(k, i, 0));
    writePairLowFirst(w, m.itemD(k, i, 1));
    for (int f = 2; f < kStoredItemNumbers; ++f)
        w.writeByte(m.itemD(k, i, f));
    return w.take();
}

// Picks the fields of a record at their places counted from its name's
// length; bytes missing from a short record read as 0.
void readRecord(std::string_view record, CatalogueData::Entry& e)
{
    const int l = byteAt(record, 1);
    e.hasRecord = true;
    e.name = piece(record, 2, l);
    e.numbers[0] = checkedPairValue(pairLowFirstAt(record, l + 2));
    e.numbers[1] = checkedPairValue(pairLowFirstAt(record, l + 4));
    for (int f = 2; f < kStoredItemNumbers; ++f)
        e.numbers[std::size_t(f)] = byteAt(record, l + 4 + f);
}

} // namespace

// Reads the 700 entries, kind by kind.
void readItemEntries(ByteReader& r, CatalogueData& out)
{
    for (CatalogueData::Entry& e : out.entries) {
        e = {};
        const int recordLength = r.readInt16();
        if (recordLength > 0)
            readRecord(r.readBytes(recordLength), e);
        const int commentLength = r.readInt16();
        if (commentLength > 0) {
            e.hasComment = true;
            e.comment = r.readBytes(commentLength);
        }
        if (r.isShort())
            return;
    }
}

// Reads the header, the chip memories and the entries; a file that ends early is short.
FileResult readCatalogueFile(std::string_view bytes, std::string_view tag, CatalogueData& out)
{
    std::optional<ByteReader> tagged = readerAfterTag(bytes, tag);
    if (!tagged)
        return {FileFailure::WrongTag};
    ByteReader& r = *tagged;
    for (int& chip : out.chipMemories)
        chip = std::max(r.readInt16() + kChipMemoryOffset, -1);
    readItemEntries(r, out);
    return readResult(r);
}

// Item i of kind k in the file becomes item first + i of kind k.
void putItemEntries(MAIN& m, const CatalogueData& d, int first)
{
    for (int k = 0; k < kItemKinds; ++k) {
        for (int i = 0; i < kCatalogueItems; ++i) {
            const CatalogueData::Entry& e = d.entries[std::size_t(k * kCatalogueItems + i)];
            if (e.hasRecord) {
                m.iname(k, first + i) = e.name;
                for (int f = 0; f < kStoredItemNumbers; ++f)
                    m.itemD(k, first + i, f) = e.numbers[std::size_t(f)];
            }
            if (e.hasComment)
                m.icom(k, first + i) = e.comment;
        }
    }
}

// The header, the chip memories and all 700 entries, whatever they hold.
std::string catalogueFileBytes(const MAIN& m)
{
    ByteWriter w;
    w.writeBytes(kCatalogueFileName);
    for (int n = 0; n < kChipMemories; ++n)
        w.writeInt16(m.qzmap(n) - kChipMemoryOffset);
    for (int k = 0; k < kItemKinds; ++k) {
        for (int i = 0; i < kCatalogueItems; ++i) {
            writeCounted(w, catalogueRecord(m, k, i));
            writeCounted(w, m.icom(k, i));
        }
    }
    return w.take();
}

// The catalogue changes only when the whole file was read.
FileResult loadCatalogue(MAIN& m, const QString& path, std::string_view tag)
{
    auto data = std::make_unique<CatalogueData>();
    const auto read = [&](std::string_view bytes) { return readCatalogueFile(bytes, tag, *data); };
    const FileKind catalogueFile{[tag](std::string_view first) { return hasTag(first, tag); }, kLargestCatalogueFile};
    const FileResult loaded = loadFile(path, catalogueFile, read);
    if (!loaded.ok())
        return loaded;
    for (int n = 0; n < kChipMemories; ++n)
        m.qzmap(n) = data->chipMemories[std::size_t(n)];
    putItemEntries(m, *data, 0);
    return loaded;
}

// Writes "item02" beside the application.
FileResult saveCatalogue(const MAIN& m)
{
    const QString path = besideApplication(m, QString::fromLatin1(kCatalogueFileName));
    return saveWholeFile(path, catalogueFileBytes(m));
}
