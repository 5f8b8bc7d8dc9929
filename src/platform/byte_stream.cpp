/*
 * Skips bytes; a skip past the end stops there and marks the stream short.
 */
#include "platform/byte_stream.h"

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
