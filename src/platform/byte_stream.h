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
    int readByte()
    {
        if (pos_ >= bytes_.size()) {
            short_ = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[pos_++]);
    }
    // A signed big-endian 16-bit integer; 0 past the end.
    int readInt16()
    {
        const int v = readUInt16();
        return v >= 0x8000 ? v - 0x10000 : v;
    }
    // An unsigned big-endian 16-bit integer 0..65535; 0 past the end.
    int readUInt16()
    {
        if (remaining() < 2) {
            pos_ = bytes_.size();
            short_ = true;
            return 0;
        }
        const int hi = static_cast<unsigned char>(bytes_[pos_]);
        const int lo = static_cast<unsigned char>(bytes_[pos_ + 1]);
        pos_ += 2;
        return (hi << 8) | lo;
    }
    // n bytes as a byte text; fewer when the stream ends first, none for n <= 0.
    std::string readBytes(int n) { return std::string(readView(n)); }
    // The same bytes seen where they lie, without a copy: valid while the
    // bytes the reader reads are.
    std::string_view readView(int n)
    {
        if (n <= 0)
            return {};
        std::size_t want = std::size_t(n);
        if (want > remaining()) {
            want = remaining();
            short_ = true;
        }
        const std::string_view out = bytes_.substr(pos_, want);
        pos_ += want;
        return out;
    }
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
        const char pair[2] = {char(static_cast<unsigned char>((v >> 8) & 0xFF)), char(static_cast<unsigned char>(v & 0xFF))};
        bytes_.append(pair, 2);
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
