/*
 * Lists the event library a page at a time and moves events through the two clipboard slots.
 * fnevsavset fills the page rows and stores the file names as cp932 bytes. importChosenEvent finds
 * the chosen row's file again from those bytes and hands a sound file to putIntoSlot1.
 * copyCurrentEvent fills slot 2 from the world. pasteSlot1 writes slot 1 into the current event,
 * using free records of the world's element pool.
 */
#include "files/event_library.h"

#include "state/byte_text.h"
#include "state/element_pool.h"
#include "state/main_state.h"
#include "state/script_view.h"
#include "state/selected_event.h"
#include "files/event_file.h"
#include "files/file_encodings.h"
#include "files/value_checks.h"
#include "platform/cp932.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

// The folder of the event library.
QString libraryFolder(const MAIN& m) { return besideApplication(m, QLatin1String(kEventLibraryFolder)); }

} // namespace

// Fills the rows of the shown page and counts every event file of the folder.
void fnevsavset(MAIN& m)
{
    // Rows past the last file of the page must show empty, so every row's names are cleared first.
    for (int r = 0; r < kEventFilesPerPage; ++r) {
        m.efname(r, 0).clear();
        m.efname(r, 1).clear();
    }
    m.td(2) = 0;
    const QString folder = libraryFolder(m);
    int filled = 0;
    for (const QString& fileName : filesInFolder(folder)) {
        const QString path = QDir(folder).filePath(fileName);
        std::string tag;
        // Only files tagged as event files count, so other files neither take a row nor add to
        // td(2).
        if (!readFileBytes(path, kTagBytes, tag).ok() || tag != kEventFileTag)
            continue;
        // A file is listed only when its place among the event files reaches page td(3): with
        // td(3) = 1 the ninth to sixteenth event files fill rows 0..7. Counting still goes on to
        // the end, so td(2) ends as the total.
        if (filled < kEventFilesPerPage && m.td(2) >= kEventFilesPerPage * m.td(3)) {
            std::string eventName;
            int graphic = 0;
            // A file whose head cannot be read is still listed, by file name, with an empty event
            // name and graphic 0.
            if (std::string head; readFileBytes(path, kEventFileHeadBytes, head).ok())
                readEventFileHead(head, eventName, graphic);
            m.efname(filled, 0) = qstringToCp932(fileName);
            m.efname(filled, 1) = eventName;
            m.efga(filled) = graphic;
            ++filled;
        }
        ++m.td(2);
    }
}

// Reads the chosen library file whole and, when it is sound, makes it slot 1.
std::optional<FileResult> importChosenEvent(MAIN& m)
{
    const int row = m.td(4);
    // A negative td(4) means no row is chosen, and an empty name means the row holds no file.
    if (row < 0 || row >= kEventFilesPerPage || m.efname(row, 0).empty())
        return std::nullopt;
    const QString folder = libraryFolder(m);
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    // The row keeps the cp932 bytes of the name, and storedFilePath turns them back into the file
    // on disk.
    const QString path = storedFilePath(folder, m.efname(row, 0));
    if (!QFileInfo(path).isFile())
        return FileResult(FileFailure::CannotOpen, path);
    EventFile file;
    const auto read = [&](std::string_view bytes) { return readEventFile(bytes, file); };
    // The kind accepts only the event tag and refuses any file larger than the largest event file.
    const FileKind eventFile{[](std::string_view tag) { return hasTag(tag, kEventFileTag); }, kLargestEventFile};
    FileResult loaded = loadFile(path, eventFile, read);
    // Slot 1 changes only on a complete read, so a failed import leaves the clipboard as it was.
    if (loaded.ok())
        putIntoSlot1(m, file);
    return loaded;
}

// Slot 1 takes the file's event; element line i gets record 10000 + i.
void putIntoSlot1(MAIN& m, const EventFile& f)
{
    // A slot's script starts with one byte holding its line count.
    std::string script = oneByte(int(f.lines.size()));
    int records = 0;
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const EventFile::Line& line = f.lines[i];
        const int k = kSlot1Records + int(i);
        if (elementReference(line.b1, line.b2) < 0) {
            script += oneByte(line.b1) + oneByte(line.b2);
            // A command line clears record 10000 + i, so no record from an earlier import lingers
            // there.
            m.evea(k).clear();
        } else {
            script += pair255(k);
            m.evea(k) = line.record;
            // Only element lines whose record is not empty are counted into copyevd(2).
            records += line.record.empty() ? 0 : 1;
        }
    }
    // copyev(0..1) and copyevd(0..2) form slot 1; slot 2 uses copyev(2..3) and copyevd(3..5).
    m.copyev(0) = script;
    m.copyev(1) = f.name;
    m.copyevd(0) = f.pageMask;
    m.copyevd(1) = f.graphic;
    m.copyevd(2) = records;
}

// Slot 2 takes the current event; element line i gets a copy of its record in 10100 + i.
void copyCurrentEvent(MAIN& m)
{
    const std::optional<CurrentEvent> ev = currentEvent(m);
    if (!ev)
        return;
    const ScriptView lines(ev->script);
    std::string script = oneByte(lines.size());
    int records = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const ScriptLine line = lines[i];
        if (line.isCommand()) {
            script += oneByte(line.b1) + oneByte(line.b2);
            continue;
        }
        const int k = kSlot2Records + i;
        script += pair255(k);
        // A reference beyond the pool copies an empty record.
        m.evea(k) = elementRecord(m, line.element());
        // Unlike slot 1, every element line counts here, even when its record is empty.
        ++records;
    }
    m.copyev(2) = script;
    m.copyev(3) = ev->name;
    m.copyevd(3) = ev->pageMask;
    // The graphic is joined again in base 255: high 2, low 90 gives 600.
    m.copyevd(4) = ev->graphicHigh * 255 + ev->graphicLow;
    m.copyevd(5) = records;
}

// Finds a record and a free pool record for every element line before
// anything is written, so a paste either completes or changes nothing.
bool pasteSlot1(MAIN& m)
{
    const std::string& source = m.copyev(0);
    const ScriptView lines(source);
    std::vector<int> records;
    for (int i = 0; i < lines.size(); ++i) {
        const int ref = lines[i].element();
        if (ref < 0)
            continue;
        // An element line with an empty record, or one beyond the pool, has nothing to copy, so
        // the paste fails before anything is written.
        if (elementRecord(m, ref).empty())
            return false;
        records.push_back(ref);
    }
    std::vector<int> freeSlots;
    // The scan stops once there is a free record for each element line. Free records come only
    // from the world's own records, below kWorldElements.
    for (int k = 0; k < kWorldElements && freeSlots.size() < records.size(); ++k)
        if (m.evea(k).empty())
            freeSlots.push_back(k);
    if (freeSlots.size() < records.size())
        return false;

    std::string script = oneByte(lines.size());
    std::size_t next = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const ScriptLine line = lines[i];
        if (line.isCommand()) {
            script += oneByte(line.b1) + oneByte(line.b2);
        } else {
            const int k = freeSlots[next];
            // Each source record was non-empty and each free record empty when found, so no write
            // here overwrites a record still to be copied.
            m.evea(k) = m.evea(records[next]);
            script += pair255(k);
            ++next;
        }
    }
    // The stored graphic passes checkedGraphicCode before it reaches the event.
    putIntoCurrentEvent(m, script, m.copyev(1), m.copyevd(0), checkedGraphicCode(m.copyevd(1)));
    return true;
}
