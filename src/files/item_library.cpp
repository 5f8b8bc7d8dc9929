#include "files/item_library.h"

#include "state/main_state.h"
#include "files/catalogue_file.h"
#include "platform/byte_stream.h"
#include "platform/cp932.h"
#include "state/world_sizes.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

constexpr std::string_view kItemFileMark = "item"; // the first four bytes of every item file

// The folder of the item library.
QString libraryFolder(const MAIN& m) { return besideApplication(m, QLatin1String(kItemLibraryFolder)); }

// The version written in header bytes 5 and 6 as two decimal digits; -1 when they are not digits.
int headerVersion(std::string_view bytes)
{
    if (bytes.size() < std::size_t(kTagBytes))
        return -1;
    const char tens = bytes[4], units = bytes[5];
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        return -1;
    return 10 * (tens - '0') + (units - '0');
}

// Versions 1 and 2 are read alike; others load nothing.
bool loadableVersion(int version) { return version == 1 || version == 2; }

} // namespace

// Fills the names of the shown page and counts every item file in the folder.
void ITset(MAIN& m)
{
    for (int r = 0; r < kItemFilesPerPage; ++r)
        m.ifname(r).clear();
    m.pal(5) = 0;
    const QString folder = libraryFolder(m);
    int stored = 0;
    for (const QString& fileName : filesInFolder(folder)) {
        std::string mark;
        if (!readFileBytes(QDir(folder).filePath(fileName), 4, mark).ok() || mark != kItemFileMark)
            continue;
        if (stored < kItemFilesPerPage && m.pal(5) >= kItemFilesPerPage * m.pal(6))
            m.ifname(stored++) = qstringToCp932(fileName);
        ++m.pal(5);
    }
}

// The chip memories of a loadable file are skipped.
FileResult readItemLibraryFile(std::string_view bytes, CatalogueData& out)
{
    if (!loadableVersion(headerVersion(bytes)))
        return {FileFailure::WrongTag};
    ByteReader r(bytes);
    r.skip(kTagBytes + 2 * kChipMemories);
    readItemEntries(r, out);
    return readResult(r);
}

// Loads the clicked file's items into the library items 100..199.
std::optional<FileResult> loadMarkedItemFile(MAIN& m)
{
    const int row = m.pal(4);
    if (row < 1 || row > kItemFilesPerPage || m.ifname(row - 1).empty())
        return std::nullopt;
    const QString folder = libraryFolder(m);
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    const QString path = storedFilePath(folder, m.ifname(row - 1));
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    auto data = std::make_unique<CatalogueData>();
    const auto read = [&](std::string_view bytes) { return readItemLibraryFile(bytes, *data); };
    const FileKind itemFile{[](std::string_view tag) { return loadableVersion(headerVersion(tag)); },
                            kLargestCatalogueFile};
    const FileResult loaded = loadFile(path, itemFile, read);
    if (loaded.ok())
        putItemEntries(m, *data, kFirstLibraryItem);
    return loaded;
}
