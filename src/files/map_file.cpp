#include "files/map_file.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "files/map_blocks.h"
#include "platform/byte_stream.h"
#include "state/world_sizes.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kLongestName = 25; // before ".txt"
// The largest single-map file: the tag and the blocks of a map of the largest size class.
constexpr qint64 kLargestMapFile = kTagBytes + kLargestMapBlocks;

// The current map, held to the five maps.
int currentMap(const MAIN& m) { return std::clamp(m.mxy(0), 0, kMaps - 1); }

} // namespace

// Writes the tag and the four blocks of one map.
std::string mapFileBytes(const MAIN& m, int map)
{
    ByteWriter w;
    w.writeBytes(kMapFileTag);
    writeMapHeader(w, m, map);
    writeTerrainGrid(w, m, map);
    writeObjectLayerGrid(w, m, map);
    writeLayerTable(w, m, map);
    return w.take();
}

// Reads the tag and the four blocks; a size class outside 0..4 refuses the file.
FileResult readMapFile(std::string_view bytes, MapBlocks& out)
{
    std::optional<ByteReader> tagged = readerAfterTag(bytes, kMapFileTag);
    if (!tagged)
        return {FileFailure::WrongTag};
    ByteReader& r = *tagged;
    if (FileResult header = readMapHeader(r, out); !header.ok())
        return header;
    readTerrainGrid(r, out);
    readObjectLayerGrid(r, out);
    readLayerTable(r, out);
    return readResult(r);
}

// Proposes "<base>-M<n>.txt", or "-Map<n>.txt" for a long base file name.
QString mapSuggestedName(const MAIN& m)
{
    const std::string number = std::to_string(currentMap(m));
    std::string name = baseFileName(m) + "-M" + number;
    if (byteLength(name) > kLongestName)
        name = "-Map" + number;
    return dialogFileName(name + ".txt");
}

// Exports the current map.
FileResult saveCurrentMap(const MAIN& m, const QString& path)
{
    return saveWholeFile(path, mapFileBytes(m, currentMap(m)));
}

// Imports a single-map file into the current map.
FileResult loadIntoCurrentMap(MAIN& m, const QString& path)
{
    auto map = std::make_unique<MapBlocks>();
    // The map takes what was read while the file's bytes are at hand.
    const auto read = [&](std::string_view bytes) {
        FileResult result = readMapFile(bytes, *map);
        if (result.ok())
            putMapBlocks(m, currentMap(m), *map, false);
        return result;
    };
    const FileKind mapFile{[](std::string_view tag) { return hasTag(tag, kMapFileTag); }, kLargestMapFile};
    return loadFile(path, mapFile, read);
}
