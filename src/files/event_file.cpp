/*
 * Moves one event between the world and an event file. The current event is taken either from the
 * map-event list or from the special-event lists, depending on the screen mode. currentEvent reads
 * it, and putIntoCurrentEvent and currentEventScript write it back. Both of those first call
 * currentEvent, so its range checks guard every index they use. eventFileBytes writes the event's
 * element records into the file and renumbers its element lines to 10000 + i. readEventFile reads
 * the whole file back; readEventFileHead reads only as far as the library listing needs.
 */
#include "files/event_file.h"

#include "state/byte_text.h"
#include "state/error_report.h"
#include "state/main_state.h"
#include "state/special_events.h"
#include "files/event_library.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"
#include "platform/desktop.h"
#include "state/world_sizes.h"

#include <algorithm>

namespace {

// pal(1) picks a page of ten map events and pal(4) a row in it: page 2, row 3 is event 23.
constexpr int kEventsPerPage = 10;

} // namespace

// The record a script line refers to, or the empty text beyond the pool.
const std::string& elementRecord(const MAIN& m, int ref)
{
    // Being static, the empty text outlives the call, so the reference returned for a negative or
    // too large ref stays valid.
    static const std::string none;
    return ref >= 0 && ref < int(decltype(m.evea)::size) ? m.evea(ref) : none;
}

// The selected event exists in its list.
std::string* currentEventScript(MAIN& m)
{
    // currentEvent checks map, area, index, list and row, so the indexing below stays in range.
    if (!currentEvent(m))
        return nullptr;
    if (inScreenMode(m, ScreenMode::MapEventsMode))
        return &m.midc(m.mxy(0), m.pal(3), m.pal(4) + kEventsPerPage * m.pal(1));
    return &m.tev(10 * m.pal(3) + m.pal(2));
}

// Looks up the selected event of the map-event list or of the special-event lists.
std::optional<CurrentEvent> currentEvent(const MAIN& m)
{
    CurrentEvent ev;
    if (inScreenMode(m, ScreenMode::MapEventsMode)) {
        const int map = m.mxy(0), area = m.pal(3), k = m.pal(4) + kEventsPerPage * m.pal(1);
        if (map < 0 || map >= kMaps || area < 0 || area >= kStoredEventAreas || k < 0 || k >= kEventsPerArea)
            return std::nullopt;
        const int graphic = m.mida(map, area, k, 0);
        ev.name = m.mido(map, area, k);
        ev.pageMask = pageMask(m, map, area, k);
        // The graphic code is split in base 255: 600 gives high 2, low 90.
        ev.graphicHigh = graphic / 255;
        ev.graphicLow = graphic % 255;
        ev.script = m.midc(map, area, k);
        return ev;
    }
    if (!inScreenMode(m, ScreenMode::SpecialEventsMode))
        return std::nullopt;
    const int list = m.pal(3), row = m.pal(2);
    // Each special list has its own row count; list 1, row 4 is script tev(14).
    if (list < WorldEvents || list > WorldItems || row < 0 || row >= kSpecialEventRows[list])
        return std::nullopt;
    ev.script = m.tev(10 * list + row);
    // Only companions get a graphic here, and no special event gets a page mask.
    if (list == WorldEvents) {
        ev.name = worldEventLabel(row);
    } else if (list == Companions) {
        ev.name = m.npcc(row, 0);
        ev.graphicHigh = byteAt(m.npcc(row, 9), kCompanionGraphicByte);
        ev.graphicLow = byteAt(m.npcc(row, 9), kCompanionGraphicByte + 1);
    } else {
        ev.name = m.ein(row, 0);
    }
    return ev;
}

// Replaces the current event's script and what else its kind keeps.
void putIntoCurrentEvent(MAIN& m, const std::string& script, const std::string& name, int pageMask,
                         int graphic)
{
    // The guard keeps every index below in range, since currentEvent has checked them.
    if (!currentEvent(m))
        return;
    if (inScreenMode(m, ScreenMode::MapEventsMode)) {
        const int map = m.mxy(0), area = m.pal(3), k = m.pal(4) + kEventsPerPage * m.pal(1);
        m.midc(map, area, k) = script;
        m.mido(map, area, k) = name;
        setPageFlags(m, map, area, k, pageMask);
        m.mida(map, area, k, 0) = graphic;
        return;
    }
    const int list = m.pal(3), row = m.pal(2);
    // World events keep only the script. Name, mask and graphic are dropped for them, and
    // companions and world items ignore the mask.
    m.tev(10 * list + row) = script;
    if (list == Companions) {
        m.npcc(row, 0) = name;
        m.npcc(row, 9) = knmid(m.npcc(row, 9), kCompanionGraphicByte, oneByte(graphic / 255) + oneByte(graphic % 255));
    } else if (list == WorldItems) {
        m.ein(row, 0) = name;
    }
}

// Writes the tag, the name, the flags, the graphic code and one record per script line.
std::string eventFileBytes(const MAIN& m, const CurrentEvent& ev)
{
    ByteWriter w;
    w.writeBytes(kEventFileTag);
    writeCounted(w, ev.name);
    // The page mask goes high byte first in base 256: 300 is written as 1, 44.
    w.writeByte(ev.pageMask / 256);
    w.writeByte(ev.pageMask % 256);
    w.writeByte(ev.graphicHigh);
    w.writeByte(ev.graphicLow);
    const int n = scriptLines(ev.script);
    w.writeInt16(n);
    for (int i = 0; i < n; ++i) {
        const int b1 = byteAt(ev.script, 2 * i + 2), b2 = byteAt(ev.script, 2 * i + 3);
        const int ref = elementReference(b1, b2);
        if (ref < 0) {
            w.writeByte(b1);
            w.writeByte(b2);
            // A command line carries a zero-length record, so every line has the same layout.
            w.writeInt16(0);
        } else {
            // Whatever record the line referred to in the world, the file's line i names 10000 +
            // i, and its record follows.
            w.writeBytes(pair255(kSlot1Records + i));
            writeCounted(w, elementRecord(m, ref));
        }
    }
    return w.take();
}

// Reads the whole file; every field must be there.
FileResult readEventFile(std::string_view bytes, EventFile& out)
{
    if (bytes.substr(0, kTagBytes) != kEventFileTag)
        return {FileFailure::WrongTag};
    ByteReader r(bytes);
    r.skip(kTagBytes);
    out.name = readCounted(r);
    const std::string flags = r.readBytes(4);
    out.pageMask = pairAt256(flags, 1);
    out.graphic = checkedGraphicCode(pairAt255(flags, 3));
    // A negative count reads no lines; a count above the limit reads only the first
    // kMaxScriptLines lines.
    const int n = std::clamp(r.readInt16(), 0, kMaxScriptLines);
    out.lines.assign(std::size_t(n), {});
    for (EventFile::Line& line : out.lines) {
        line.b1 = r.readByte();
        line.b2 = r.readByte();
        line.record = readCounted(r);
        // Stopping at the first line that runs short keeps a truncated file from reading on
        // through the rest of a large count.
        if (r.isShort())
            return {FileFailure::Short};
    }
    // This catches a file that ends within the header when it has no lines.
    return readResult(r);
}

// The listing needs only the name and the graphic code.
void readEventFileHead(std::string_view bytes, std::string& name, int& graphic)
{
    // Neither tag nor length is checked here, so a short head leaves whatever the reader gives for
    // the missing fields.
    ByteReader r(bytes);
    r.skip(kTagBytes);
    name = readCounted(r);
    const std::string flags = r.readBytes(4);
    graphic = checkedGraphicCode(pairAt255(flags, 3));
}

// Proposes "<base>-evd.txt".
QString eventSuggestedName(const MAIN& m) { return dialogFileName(baseFileName(m) + "-evd.txt"); }

namespace {

// Exports the current event into a file of the user's choosing; a failed
// save shows the error window.
void exportCurrentEvent(MAIN& m)
{
    const std::optional<CurrentEvent> ev = currentEvent(m);
    if (!ev)
        return;
    const QString path = m.desktop.chooseFileToSave(eventSuggestedName(m));
    // A cancelled dialog gives an empty path and nothing is written.
    if (!path.isEmpty() && !saveWholeFile(path, eventFileBytes(m, *ev)).ok())
        knerr(m, kSaveFailedMessage);
}

} // namespace

// Dispatches the three event-file commands.
void fnevsav(MAIN& m, int t)
{
    switch (t) {
    case 0:
        exportCurrentEvent(m);
        break;
    case 1:
        importStoredEvent(m);
        break;
    case 2:
        copyCurrentEvent(m);
        break;
    default:
        break;
    }
}
