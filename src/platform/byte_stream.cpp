#include "platform/byte_stream.h"

int ByteReader::readByte()
{
    if (pos_ >= bytes_.size()) {
        short_ = true;
        return 0;
    }
    return static_cast<unsigned char>(bytes_[pos_++]);
}

int ByteReader::readUInt16()
{
    if (remaining() < 2) {
        pos_ = bytes_.size();
        short_ = true;
        return 0;
    }
    const int hi = readByte();
    const int lo = readByte();
    return (hi << 8) | lo;
}

int ByteReader::readInt16()
{
    const int v = readUInt16();
    return v >= 0x8000 ? v - 0x10000 : v;
}

std::string ByteReader::readBytes(int n) { return std::string(readView(n)); }

std::string_view ByteReader::readView(int n)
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

void ByteReader::skip(int n)
{
    if (n <= 0)
        return;
    if (std::size_t(n) > remaining()) {
        pos_ = bytes_.size();
        short_ = true;
        return;
    }
    pos_ += std::size_t(n);
}
