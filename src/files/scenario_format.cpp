#include "files/scenario_format.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/page_flags.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"
#include "state/world_sizes.h"

#include <algorithm>

namespace {

constexpr std::string_view kWrittenTag = "macmap";
constexpr std::string_view kAcceptedTags[] = {"vxqwld", "winmap", "macmap"};

constexpr int kNameBytes = 250;          // a longer stored event name is cut
constexpr int kFirstCarrier = 28;        // tev(28) and tev(29) carry the six special items
constexpr int kCarrierMark = 128;        // first byte of a carrier that holds special items
constexpr int kCarrierSearchBytes = 999; // the packed items are taken from at most this many bytes
constexpr int kEventHeadBytes = 4;       // graphic code pair, x cell, y cell
constexpr int kNameHeadBytes = 2;        // the page flags

// Special events 0..3 (world events), 10..19 (companions) and 20..27 (world
// items) are event scripts; the others are records of their own.
bool holdsScript(int i) { return i <= 3 || (i >= 10 && i <= 27); }

// The carrier text of three special items: the mark, then the items as a packed text.
std::string specialItemCarrier(const MAIN& m, int first)
{
    return oneByte(kCarrierMark) + packFields({m.wpitem(first), m.wpitem(first + 1), m.wpitem(first + 2)});
}

// The two counted fields of a map event: head and script, then page flags and name.
void writeMapEvent(ByteWriter& w, const MAIN& m, int map, int area, int k)
{
    const std::string& script = m.midc(map, area, k);
    const int graphic = m.mida(map, area, k, 0);
    w.writeInt16(kEventHeadBytes + int(script.size()));
    w.writeByte(graphic / 255);
    w.writeByte(graphic % 255);
    w.writeByte(m.mida(map, area, k, 1));
    w.writeByte(m.mida(map, area, k, 2));
    w.writeBytes(script);
    const std::string& name = m.mido(map, area, k);
    w.writeInt16(kNameHeadBytes + int(name.size()));
    w.writeInt16(pageMask(m, map, area, k));
    w.writeBytes(name);
}

// The empty script a map event without one is given.
constexpr std::string_view kEmptyScript("\0", 1);

// Reads the two counted fields of a map event into slot (map, area, k) of `d`.
void readMapEvent(ByteReader& r, ScenarioData& d, int map, int area, int k)
{
    const int n = r.readInt16();
    if (n >= 1) {
        const std::string_view head = r.readView(n);
        d.mida(map, area, k, 0) = checkedGraphicCode(pairAt255(head, 1));
        d.mida(map, area, k, 1) = checkedEventX(byteAt(head, 3));
        d.mida(map, area, k, 2) = checkedEventY(byteAt(head, 4));
        d.midc(map, area, k) = checkedScript(pieceView(head, kEventHeadBytes + 1, n - kEventHeadBytes));
    } else {
        d.mida(map, area, k, 0) = 0;
        d.mida(map, area, k, 1) = kNotPlaced;
        d.mida(map, area, k, 2) = 0;
        d.midc(map, area, k) = kEmptyScript;
    }
    const std::string_view tail = r.readView(r.readInt16());
    d.pageMasks(map, area, k) = pairAt256(tail, 1);
    d.mido(map, area, k) = pieceView(tail, kNameHeadBytes + 1, kNameBytes);
}

// Reads special event i; the carriers also give back their three special items.
void readSpecialEvent(ByteReader& r, ScenarioData& d, int i)
{
    const std::string_view text = readCountedView(r, kEmptyScript);
    d.tev(i) = holdsScript(i) ? checkedScript(text) : text;
    if (i < kFirstCarrier)
        return;
    const int first = 3 * (i - kFirstCarrier);
    const bool carries = byteAt(d.tev(i), 1) == kCarrierMark;
    const std::string_view items = carries ? pieceView(d.tev(i), 2, kCarrierSearchBytes) : std::string_view();
    for (int f = 0; f < 3; ++f)
        d.wpitem(first + f) = knmojid(items, f);
}

// The exact length of the world's scenario file: the fixed part, the grids
// and every text.
std::size_t scenarioFileLength(const MAIN& m)
{
    constexpr std::size_t kFixedBytes = 78912; // tag, headers, layer tables, lengths, codes, flags
    std::size_t n = kFixedBytes;
    for (int map = 0; map < kMaps; ++map) {
        const std::size_t cells = std::size_t(mapCellsASide(m.wlg(map)));
        n += 4 * cells * cells;
    }
    const auto addTexts = [&n](const auto& texts) {
        for (const std::string& t : texts)
            n += t.size();
    };
    addTexts(m.wname);
    for (int map = 0; map < kMaps; ++map)
        for (int area = 0; area < kStoredEventAreas; ++area)
            for (int k = 0; k < kEventsPerArea; ++k)
                n += m.midc(map, area, k).size() + m.mido(map, area, k).size();
    for (int i = 0; i < kWorldElements; ++i)
        n += m.evea(i).size();
    addTexts(m.ein);
    addTexts(m.npcc);
    addTexts(m.tev);
    addTexts(m.mitem);
    addTexts(m.moms);
    addTexts(m.mov);
    return n;
}

} // namespace

// Compares the first six bytes with the three tags a scenario file may carry.
bool isScenarioTag(std::string_view bytes)
{
    const std::string_view tag = bytes.substr(0, kTagBytes);
    return std::find(std::begin(kAcceptedTags), std::end(kAcceptedTags), tag) != std::end(kAcceptedTags);
}

// Writes the whole world, block by block, in the file's order.
std::string scenarioFileBytes(MAIN& m)
{
    m.tev(kFirstCarrier) = specialItemCarrier(m, 0);
    m.tev(kFirstCarrier + 1) = specialItemCarrier(m, 3);

    ByteWriter w;
    w.reserve(scenarioFileLength(m));
    w.writeBytes(kWrittenTag);
    for (int i = 0; i < 3; ++i)
        writeCounted(w, m.wname(i));
    for (int map = 0; map < kMaps; ++map)
        writeMapHeader(w, m, map);
    for (int map = 0; map < kMaps; ++map)
        writeTerrainGrid(w, m, map);
    for (int map = 0; map < kMaps; ++map)
        writeObjectLayerGrid(w, m, map);
    for (int map = 0; map < kMaps; ++map)
        writeLayerTable(w, m, map);
    for (int map = 0; map < kMaps; ++map)
        for (int area = 0; area < kStoredEventAreas; ++area)
            for (int k = 0; k < kEventsPerArea; ++k)
                writeMapEvent(w, m, map, area, k);
    for (int i = 0; i < kWorldElements; ++i)
        writeCounted(w, m.evea(i));
    for (int i = 0; i < kWorldItemRows; ++i) {
        writeCounted(w, m.ein(i, 0));
        writeCounted(w, m.ein(i, 1));
    }
    for (int i = 0; i < kCompanions; ++i)
        for (int j = 0; j < kCompanionTexts; ++j)
            writeCounted(w, m.npcc(i, j));
    for (int i = 0; i < kSpecialEventSlots; ++i)
        writeCounted(w, m.tev(i));
    for (int i = 0; i < kScenarioItems; ++i)
        writeCounted(w, m.mitem(i));
    for (int movie = 0; movie < kMovies; ++movie) {
        writeCounted(w, m.moms(movie));
        for (int s = 0; s < kStepsPerMovie; ++s)
            writeCounted(w, m.mov(movie, s));
    }
    return w.take();
}

// Reads the blocks in the order they were written, giving up as soon as the
// bytes run out: a short file is not a world with holes.
FileResult readScenarioFile(std::string_view bytes, ScenarioData& d)
{
    if (!isScenarioTag(bytes))
        return {FileFailure::WrongTag};
    ByteReader r(bytes);
    r.skip(kTagBytes);

    for (int i = 0; i < 3; ++i)
        d.wname(i) = r.readView(r.readInt16());
    for (MapBlocks& map : d.maps) {
        if (FileResult header = readMapHeader(r, map); !header.ok())
            return header;
    }
    for (MapBlocks& map : d.maps)
        readTerrainGrid(r, map);
    for (MapBlocks& map : d.maps)
        readObjectLayerGrid(r, map);
    for (MapBlocks& map : d.maps)
        readLayerTable(r, map);
    if (r.isShort())
        return {FileFailure::Short};

    for (int map = 0; map < kMaps; ++map) {
        for (int area = 0; area < kStoredEventAreas; ++area) {
            for (int k = 0; k < kEventsPerArea; ++k) {
                readMapEvent(r, d, map, area, k);
                if (r.isShort())
                    return {FileFailure::Short};
            }
        }
    }
    for (int i = 0; i < kWorldElements; ++i)
        d.evea(i) = readCountedView(r);
    for (int i = 0; i < kWorldItemRows; ++i) {
        d.ein(i, 0) = readCountedView(r);
        d.ein(i, 1) = readCountedView(r);
    }
    for (int i = 0; i < kCompanions; ++i)
        for (int j = 0; j < kCompanionTexts; ++j)
            d.npcc(i, j) = readCountedView(r);
    for (int i = 0; i < kSpecialEventSlots; ++i)
        readSpecialEvent(r, d, i);
    for (int i = 0; i < kScenarioItems; ++i)
        d.mitem(i) = readCountedView(r);
    for (int movie = 0; movie < kMovies; ++movie) {
        d.moms(movie) = readCountedView(r);
        for (int s = 0; s < kStepsPerMovie; ++s)
            d.mov(movie, s) = readCountedView(r);
    }
    return readResult(r);
}

// Copies every kept property of a read scenario into the world, each text
// into the world's own string (whose room is reused where it suffices).
void putScenario(MAIN& m, const ScenarioData& d)
{
    for (int i = 0; i < 3; ++i)
        m.wname(i).assign(d.wname(i));
    for (int map = 0; map < kMaps; ++map)
        putMapBlocks(m, map, d.maps[std::size_t(map)], true);
    for (int map = 0; map < kMaps; ++map) {
        for (int area = 0; area < kStoredEventAreas; ++area) {
            for (int k = 0; k < kEventsPerArea; ++k) {
                for (int f = 0; f < 3; ++f)
                    m.mida(map, area, k, f) = d.mida(map, area, k, f);
                m.midc(map, area, k).assign(d.midc(map, area, k));
                m.mido(map, area, k).assign(d.mido(map, area, k));
                setPageFlags(m, map, area, k, d.pageMasks(map, area, k));
            }
        }
    }
    for (int i = 0; i < kWorldElements; ++i)
        m.evea(i).assign(d.evea(i));
    for (int i = 0; i < kWorldItemRows; ++i)
        for (int j = 0; j < kWorldItemTexts; ++j)
            m.ein(i, j).assign(d.ein(i, j));
    for (int i = 0; i < kCompanions; ++i)
        for (int j = 0; j < kCompanionTexts; ++j)
            m.npcc(i, j).assign(d.npcc(i, j));
    for (int i = 0; i < kSpecialEventSlots; ++i)
        m.tev(i).assign(d.tev(i));
    for (int i = 0; i < kSpecialItems; ++i)
        m.wpitem(i) = d.wpitem(i);
    for (int i = 0; i < kScenarioItems; ++i)
        m.mitem(i).assign(d.mitem(i));
    for (int movie = 0; movie < kMovies; ++movie) {
        m.moms(movie).assign(d.moms(movie));
        for (int s = 0; s < kStepsPerMovie; ++s)
            m.mov(movie, s).assign(d.mov(movie, s));
    }
}
