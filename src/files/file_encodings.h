#pragma once

// The pieces every file of the editor is built from: the six-byte tags,
// counted texts, the base-255 pairs of the cell blocks (low byte first), the
// page mask of a map event, the base file name that suggested file names
// start from, and the one way files are read, saved and listed.
//
// Readers work on the bytes of a whole file held in memory (ByteReader), so
// they can be driven from a buffer as well as from a file.

#include "state/app_folder.h"
#include "state/byte_text.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

class ByteReader;
class ByteWriter;
struct MAIN;

// What a reader made of a file.
enum class FileCheck {
    Read,     // every field was there and checked; the result may be used
    WrongTag, // not a file of this kind: ignored without a message
    Damaged,  // the right tag, but the file ends early or breaks its layout
};

inline constexpr int kTagBytes = 6;
inline constexpr std::string_view kMapFileTag = "mapmap";
inline constexpr std::string_view kEventFileTag = "vxqevd";

// Counted bytes: the length as a 16-bit integer, then the bytes.
void writeCounted(ByteWriter& w, std::string_view text);
// Reads counted bytes. A length below 1 reads nothing more and gives `empty`.
std::string readCounted(ByteReader& r, std::string_view empty = {});

// The base-255 pair of v with the low byte first, as the cell blocks and
// the catalogue records keep it.
void writePairLowFirst(ByteWriter& w, int v);
// The value of the low-first pair at 1-based position p of t.
inline int pairLowFirstAt(std::string_view t, int p) { return byteAt(t, p) + 255 * byteAt(t, p + 1); }

// The sixteen page flags of map event (map, area, k) as one mask, page 0 the
// highest bit.
int pageMask(const MAIN& m, int map, int area, int k);
void setPageFlags(MAIN& m, int map, int area, int k, int mask);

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

// At most `limit` bytes from the start of the file at `path`; nothing when
// it is not a file or cannot be opened.
std::optional<std::string> readFileBytes(const QString& path, qint64 limit);
// The largest file any reader takes in whole.
inline constexpr qint64 kWholeFile = qint64(1) << 31;

// Shows the error window's read-error message.
void reportUnreadableFile(MAIN& m);

// Loads the file at `path` (at most `limit` bytes) through `read`, which
// parses the bytes into a fresh object and answers a FileCheck, the way
// every load does: a file that cannot be opened or is damaged shows the
// error window ("シナリオ開きに失敗しました"); one of another kind is passed
// over quietly. Only Read lets the caller put what was read into the world.
template <typename Reader>
FileCheck loadFile(MAIN& m, const QString& path, qint64 limit, Reader read)
{
    const std::optional<std::string> bytes = readFileBytes(path, limit);
    const FileCheck check = bytes ? read(std::string_view(*bytes)) : FileCheck::Damaged;
    if (check == FileCheck::Damaged)
        reportUnreadableFile(m);
    return check;
}
// Saves `bytes` as the whole content of the file at `path`. They go into a
// temporary file beside it, which replaces the file only once everything is
// written, so a failed save leaves the previous file as it was. An existing
// file that may not be written is refused. Every failure shows the error
// window ("シナリオ保存に失敗しました"); the answer says whether the file
// now holds the bytes.
bool saveWholeFile(MAIN& m, const QString& path, std::string_view bytes);
