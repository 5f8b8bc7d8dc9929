#pragma once

// Byte streams over whole files held in memory: bytes and big-endian 16-bit
// integers. A reader never reads past the end of its bytes: a read that would
// gives 0 (or the bytes that are there) and marks the stream as short.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // One byte 0..255; 0 past the end.
    int readByte();
    // A signed big-endian 16-bit integer; 0 past the end.
    int readInt16();
    // An unsigned big-endian 16-bit integer 0..65535; 0 past the end.
    int readUInt16();
    // n bytes as a byte text; fewer when the stream ends first, none for n <= 0.
    std::string readBytes(int n);
    // The same bytes seen where they lie, without a copy: valid while the
    // bytes the reader reads are.
    std::string_view readView(int n);
    void skip(int n);

    // True once a read asked for more bytes than were left.
    bool isShort() const { return short_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool short_ = false;
};

class ByteWriter {
public:
    // Writes the low 8 bits of v as one byte.
    void writeByte(int v) { bytes_ += char(static_cast<unsigned char>(v & 0xFF)); }
    // Writes the low 16 bits of v, high byte first.
    void writeInt16(int v)
    {
        writeByte(v >> 8);
        writeByte(v);
    }
    void writeBytes(std::string_view b) { bytes_.append(b); }
    // Appends n zero bytes and gives where they start, so a block can be
    // filled in place in whatever order suits it.
    char* extend(std::size_t n)
    {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + n);
        return bytes_.data() + at;
    }
    // Makes room for n bytes in all, so a large file is built without copying.
    void reserve(std::size_t n) { bytes_.reserve(n); }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};
