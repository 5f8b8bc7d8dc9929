// Arbitrary bytes as an event file: importing it into the clipboard and
// pasting it must never crash or leave a script line on a free element
// record, and a pasted event must export to a file that reads back.

#include "fuzz_world.h"

#include "state/byte_text.h"
#include "state/screen_modes.h"
#include "state/script_view.h"
#include "files/event_file.h"
#include "files/event_library.h"
#include "files/file_actions.h"
#include "files/value_checks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string name;
    int graphic = 0;
    if (bytes.substr(0, kTagBytes) == kEventFileTag)
        readEventFileHead(bytes, name, graphic);
    EventFile file;
    if (!readEventFile(bytes, file).ok())
        return 0;

    MAIN& m = fuzzWorld();
    for (int k = 0; k < kWorldElements; ++k)
        m.evea(k).clear();
    m.td(0) = int(ScreenMode::MapEventsMode);
    m.mxy(0) = 0;
    m.pal(1) = m.pal(3) = m.pal(4) = 0;
    m.midc(0, 0, 0) = std::string(1, '\0');
    putIntoSlot1(m, file);
    fnevspst(m);

    const std::string& script = m.midc(0, 0, 0);
    if (!isSoundScript(script))
        fuzzFailure("a pasted script is not sound");
    for (int i = 0; i < byteAt(script, 1); ++i) {
        const int ref = elementReference(byteAt(script, 2 * i + 2), byteAt(script, 2 * i + 3));
        if (ref >= 0 && m.evea(ref).empty())
            fuzzFailure("a pasted line refers to a free record");
    }
    EventFile again;
    if (!readEventFile(eventFileBytes(m, *currentEvent(m)), again).ok())
        fuzzFailure("an exported event does not read back");
    return 0;
}
