#include "files/event_file.h"

#include "state/byte_text.h"
#include "state/element_pool.h"
#include "state/script_view.h"
#include "files/value_checks.h"
#include "platform/byte_stream.h"

#include <algorithm>

// Writes the tag, the name, the flags, the graphic code and one record per script line.
std::string eventFileBytes(const MAIN& m, const CurrentEvent& ev)
{
    ByteWriter w;
    w.writeBytes(kEventFileTag);
    writeCounted(w, ev.name);
    w.writeByte(ev.pageMask / 256);
    w.writeByte(ev.pageMask % 256);
    w.writeByte(ev.graphicHigh);
    w.writeByte(ev.graphicLow);
    const ScriptView lines(ev.script);
    w.writeInt16(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const ScriptLine line = lines[i];
        if (line.isCommand()) {
            w.writeByte(line.b1);
            w.writeByte(line.b2);
            w.writeInt16(0);
        } else {
            w.writeBytes(pair255(kSlot1Records + i));
            writeCounted(w, elementRecord(m, line.element()));
        }
    }
    return w.take();
}

// Reads the whole file; every field must be there.
FileResult readEventFile(std::string_view bytes, EventFile& out)
{
    std::optional<ByteReader> tagged = readerAfterTag(bytes, kEventFileTag);
    if (!tagged)
        return {FileFailure::WrongTag};
    ByteReader& r = *tagged;
    out.name = readCounted(r);
    const std::string flags = r.readBytes(4);
    out.pageMask = pairAt256(flags, 1);
    out.graphic = checkedGraphicCode(pairAt255(flags, 3));
    const int n = std::clamp(r.readInt16(), 0, kMaxScriptLines);
    out.lines.assign(std::size_t(n), {});
    for (EventFile::Line& line : out.lines) {
        line.b1 = r.readByte();
        line.b2 = r.readByte();
        line.record = readCounted(r);
        if (r.isShort())
            return {FileFailure::Short};
    }
    return readResult(r);
}

// The listing needs only the name and the graphic code.
void readEventFileHead(std::string_view bytes, std::string& name, int& graphic)
{
    ByteReader r(bytes);
    r.skip(kTagBytes);
    name = readCounted(r);
    const std::string flags = r.readBytes(4);
    graphic = checkedGraphicCode(pairAt255(flags, 3));
}

// Proposes "<base>-evd.txt".
QString eventSuggestedName(const MAIN& m) { return dialogFileName(baseFileName(m) + "-evd.txt"); }
