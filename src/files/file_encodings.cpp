#include "files/file_encodings.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "platform/byte_stream.h"
#include "platform/cp932.h"
#include "state/world_sizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Only the first 250 bytes of the comment record are searched for the base file name.
constexpr int kBaseNameSearchBytes = 250;

} // namespace

// A reader that ran out of bytes somewhere read a short file.
FileResult readResult(const ByteReader& r) { return r.isShort() ? FileResult{FileFailure::Short} : FileResult{}; }

// Checks the tag and steps over it.
std::optional<ByteReader> readerAfterTag(std::string_view bytes, std::string_view tag)
{
    if (tag.size() < std::size_t(kTagBytes) || bytes.substr(0, kTagBytes) != tag.substr(0, kTagBytes))
        return std::nullopt;
    ByteReader r(bytes);
    r.skip(kTagBytes);
    return r;
}

// Appends a text with its 16-bit length in front.
void writeCounted(ByteWriter& w, std::string_view text)
{
    w.writeInt16(int(text.size()));
    w.writeBytes(text);
}

// Reads a text stored with its length in front; a length below 1 gives the field's default.
std::string readCounted(ByteReader& r, std::string_view empty) { return std::string(readCountedView(r, empty)); }

// Appends v as v mod 255, then v div 255.
void writePairLowFirst(ByteWriter& w, int v)
{
    w.writeByte(v % 255);
    w.writeByte(v / 255);
}

// The world's base file name, the stem of every suggested file name.
std::string baseFileName(const MAIN& m) { return knmojid(piece(m.wname(1), 1, kBaseNameSearchBytes), 4); }

// Decodes a suggested name for the dialog; a separator inside it would make
// the dialog propose another folder, so it becomes an underscore.
QString dialogFileName(std::string_view bytes)
{
    QString name = cp932ToQString(bytes);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

// Lists the files of a folder in a stable order, so pages of a listing do not shift.
QStringList filesInFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return names;
}

// Finds a listed file again from the bytes its name was stored as.
QString storedFilePath(const QString& folder, std::string_view bytes)
{
    const QDir dir(folder);
    const QString shown = cp932ToQString(bytes);
    if (QFileInfo(dir.filePath(shown)).isFile())
        return dir.filePath(shown);
    for (const QString& name : filesInFolder(folder)) {
        bool ok = false;
        if (qstringToCp932(name, &ok) == bytes && ok)
            return dir.filePath(name);
    }
    return dir.filePath(shown);
}

namespace {

// Reads the start of a file (all of it when it is shorter than the limit):
// what its size promises in one piece, then whatever more it gives in small
// pieces, so a huge limit never asks for that much memory up front.
template <typename Bytes>
FileResult readFileInto(const QString& path, qint64 limit, Bytes& bytes)
{
    bytes.clear();
    const FileResult unreadable(FileFailure::CannotOpen, path);
    if (QFileInfo(path).isDir())
        return unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable;
    constexpr qint64 kChunk = qint64(1) << 16;
    qint64 want = file.isSequential() ? std::min(kChunk, limit) : std::clamp<qint64>(file.size(), 0, limit);
    while (want > 0) {
        const auto had = bytes.size();
        bytes.resize(had + want);
        const qint64 got = file.read(bytes.data() + had, want);
        bytes.resize(had + std::max<qint64>(got, 0));
        if (got < 0)
            return unreadable;
        if (got == 0)
            break;
        want = std::min(kChunk, limit - qint64(bytes.size()));
    }
    return {};
}

} // namespace

// Reads the start of a file into a byte text.
FileResult readFileBytes(const QString& path, qint64 limit, std::string& bytes) { return readFileInto(path, limit, bytes); }

// Reads the start of a file into a buffer whose room is not cleared first.
FileResult readFileBytes(const QString& path, qint64 limit, QByteArray& bytes) { return readFileInto(path, limit, bytes); }

// The one way files are saved: a temporary file renamed over the target once complete.
FileResult saveWholeFile(const QString& path, std::string_view bytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir() || (info.exists() && !info.isWritable()))
        return {FileFailure::NotWritable, path};
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit();
    if (!saved)
        return {FileFailure::CannotWrite, path};
    return {};
}
