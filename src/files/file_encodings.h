#pragma once

// The pieces every file of the editor is built from: the six-byte tags,
// counted texts, the base-255 pairs of the cell blocks (low byte first), the
// base file name that suggested file names start from, and the one way files
// are read, saved and listed.
//
// Readers work on the bytes of a whole file held in memory (ByteReader), so
// they can be driven from a buffer as well as from a file.

#include "state/app_folder.h"
#include "state/byte_text.h"
#include "platform/byte_stream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ByteWriter;
struct MAIN;

// Why reading or saving a file did not give what was asked.
enum class FileFailure {
    CannotOpen,  // no file there, a folder, or the system would not open or read it
    WrongTag,    // not a file of this kind (also one too short for its tag)
    Short,       // the right tag, but the file ends before its last field
    Damaged,     // the right tag, but a field holds what no such file can, so the rest cannot be read
    NotWritable, // the place may not be written: no name, a folder, or a file that may not be written
    CannotWrite, // the new content could not be written or put in place of the old file
};

// What a file helper answers: success, or the reason it failed. The helpers
// show nothing; each caller decides what the user sees of a failure.
struct [[nodiscard]] FileResult {
    std::optional<FileFailure> failure; // nothing when it went through
    QString path;                       // the file that failed; empty for a reader of bytes

    // Success.
    FileResult() = default;
    // A failure, with the file it concerns where there is one.
    FileResult(FileFailure why, QString file = {}) : failure(why), path(std::move(file)) {}
    // Whether it went through.
    bool ok() const { return !failure; }
};

// What a reader answers once it has read its last field: success when every
// read found its bytes, else Short.
FileResult readResult(const ByteReader& r);

inline constexpr int kTagBytes = 6;
inline constexpr std::string_view kMapFileTag = "mapmap";
inline constexpr std::string_view kEventFileTag = "vxqevd";

// Whether `bytes` begin with the six bytes of `tag` (a tag shorter than six
// bytes matches no file).
bool hasTag(std::string_view bytes, std::string_view tag);
// A reader of `bytes` set past their tag, where every reader of a tagged
// file starts; nothing when they do not begin with `tag`, which the reader
// answers as WrongTag.
std::optional<ByteReader> readerAfterTag(std::string_view bytes, std::string_view tag);

// The most a counted field takes of a file: its length, a signed 16-bit
// integer, and at most 32,767 bytes.
inline constexpr qint64 kLargestCountedField = 2 + 32767;

// Counted bytes: the length as a 16-bit integer, then the bytes.
void writeCounted(ByteWriter& w, std::string_view text);
// Reads counted bytes. A length below 1 reads nothing more and gives `empty`.
std::string readCounted(ByteReader& r, std::string_view empty = {});
// The same bytes seen where they lie in the reader's bytes, without a copy.
inline std::string_view readCountedView(ByteReader& r, std::string_view empty = {})
{
    const int n = r.readInt16();
    if (n < 1)
        return empty;
    return r.readView(n);
}

// The base-255 pair of v with the low byte first, as the cell blocks and
// the catalogue records keep it.
void writePairLowFirst(ByteWriter& w, int v);
// The value of the low-first pair at 1-based position p of t.
inline int pairLowFirstAt(std::string_view t, int p) { return byteAt(t, p) + 255 * byteAt(t, p + 1); }

// The base file name: field 4 of the comment record wname(1), taken from
// its first 250 bytes.
std::string baseFileName(const MAIN& m);
// A file name built as byte text, as the file dialogs show it: decoded from
// Shift-JIS, with path separators replaced so it stays one name.
QString dialogFileName(std::string_view bytes);

// The files (not folders) directly in `folder`, sorted by name byte by byte;
// empty when `folder` is not a folder.
QStringList filesInFolder(const QString& folder);

// The path of the file in `folder` whose name was stored as `bytes` by a
// listing: the name as it is shown, or else the first listed file whose name
// stores as the same bytes (a wave dash and a full-width tilde store alike).
QString storedFilePath(const QString& folder, std::string_view bytes);

// Reads at most `limit` bytes from the start of the file at `path` into
// `bytes` (emptied first); fails with CannotOpen when it is not a regular
// file (a folder, a named pipe, a device, a socket) or cannot be read. The
// kind of the path is told before it is opened, so nothing here waits for
// another program.
FileResult readFileBytes(const QString& path, qint64 limit, std::string& bytes);

// What a load knows of a kind of file before it reads one: whether the first
// six bytes (fewer in a shorter file) make a file of the kind, and the most
// bytes such a file can hold.
struct FileKind {
    std::function<bool(std::string_view first)> acceptsTag;
    qint64 largest = 0;
};

// Reads the whole file at `path` into `bytes`, a buffer whose room is not
// cleared first: its tag first, WrongTag when the kind does not accept it,
// and only then the rest. Anything but a regular file, and a file longer than
// its kind can hold, is CannotOpen.
FileResult readFileOfKind(const QString& path, const FileKind& kind, QByteArray& bytes);

// Loads the file at `path`, a file of `kind`, through `read`, which parses
// the bytes into a fresh object and answers a FileResult, the way every load
// does. Only success lets the caller put what was read into the world; a
// failure names the file.
template <typename Reader>
FileResult loadFile(const QString& path, const FileKind& kind, Reader read)
{
    QByteArray bytes;
    FileResult result = readFileOfKind(path, kind, bytes);
    if (result.ok())
        result = read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!result.ok())
        result.path = path;
    return result;
}
// Saves `bytes` as the whole content of the file at `path`. They go into a
// temporary file beside it, which replaces the file only once everything is
// written, so a failed save leaves the previous file as it was. An existing
// file that may not be written is refused (NotWritable) before anything is
// touched; a file that cannot be created, written or put in place is
// CannotWrite.
FileResult saveWholeFile(const QString& path, std::string_view bytes);
