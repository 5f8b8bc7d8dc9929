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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Only the first 250 bytes of the comment record are searched for the base file name.
constexpr int kBaseNameSearchBytes = 250;

} // namespace

// A reader that ran out of bytes somewhere read a short file.
FileResult readResult(const ByteReader& r) { return r.isShort() ? FileResult{FileFailure::Short} : FileResult{}; }

// Compares the first six bytes with the tag.
bool hasTag(std::string_view bytes, std::string_view tag)
{
    return tag.size() >= std::size_t(kTagBytes) && bytes.substr(0, kTagBytes) == tag.substr(0, kTagBytes);
}

// Checks the tag and steps over it.
std::optional<ByteReader> readerAfterTag(std::string_view bytes, std::string_view tag)
{
    if (!hasTag(bytes, tag))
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

// A regular file opened for reading, or nothing. Opening a named pipe waits
// until another program writes into it, and a device can give bytes without
// end, so the kind of the path is told by stat before anything is opened. The
// file is then opened without waiting and its kind checked once more on what
// was opened, in case the path was replaced in between.
class RegularFile {
public:
    explicit RegularFile(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat info {};
        if (name.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            return;
        fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)))
            close();
        if (fd_ >= 0)
            size_ = qint64(info.st_size);
    }
    ~RegularFile() { close(); }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The size the file had when it was opened.
    qint64 size() const { return size_; }

    // Reads on until `bytes` hold `total` bytes or the file ends: what the
    // file's size promises in one piece, then whatever more it gives in small
    // pieces, so a large total never asks for that much memory up front.
    // False when the system would not read the file.
    template <typename Bytes>
    bool readUpTo(qint64 total, Bytes& bytes)
    {
        constexpr qint64 kChunk = qint64(1) << 16;
        qint64 want = std::clamp<qint64>(size_ - qint64(bytes.size()), 0, total - qint64(bytes.size()));
        if (want == 0)
            want = std::min(kChunk, total - qint64(bytes.size()));
        while (want > 0) {
            const auto had = bytes.size();
            bytes.resize(had + want);
            const qint64 got = readSome(bytes.data() + had, want);
            bytes.resize(had + std::max<qint64>(got, 0));
            if (got < 0)
                return false;
            if (got == 0)
                break;
            want = std::min(kChunk, total - qint64(bytes.size()));
        }
        return true;
    }

private:
    // One read, tried again when a signal interrupts it; -1 on an error.
    qint64 readSome(char* to, qint64 n)
    {
        for (;;) {
            const ssize_t got = ::read(fd_, to, std::size_t(n));
            if (got >= 0 || errno != EINTR)
                return qint64(got);
        }
    }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    qint64 size_ = 0;
};

} // namespace

// Reads the start of a regular file into a byte text.
FileResult readFileBytes(const QString& path, qint64 limit, std::string& bytes)
{
    bytes.clear();
    RegularFile file(path);
    if (!file.isOpen() || !file.readUpTo(limit, bytes))
        return {FileFailure::CannotOpen, path};
    return {};
}

// Reads the tag, then, for a file of the kind, the rest and one byte more,
// which only a file longer than any of its kind has.
FileResult readFileOfKind(const QString& path, const FileKind& kind, QByteArray& bytes)
{
    bytes.clear();
    const FileResult unreadable(FileFailure::CannotOpen, path);
    RegularFile file(path);
    if (!file.isOpen() || !file.readUpTo(kTagBytes, bytes))
        return unreadable;
    if (!kind.acceptsTag(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return {FileFailure::WrongTag, path};
    if (file.size() > kind.largest || !file.readUpTo(kind.largest + 1, bytes) || bytes.size() > kind.largest)
        return unreadable;
    return {};
}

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
