#pragma once

// Byte text: a text held as its Shift-JIS bytes in a std::string, one position
// per byte, positions 1-based. Literals are written as UTF-8 `u8"..."` and go
// through kntext; a std::string is always byte text already.
//
// Packed text: fields one after another, each a length byte and that many bytes.

#include <string>
#include <string_view>

struct MAIN;

// The byte text of a UTF-8 literal. Conversions are cached, so hot paths may
// call it freely; the reference stays valid for the whole run.
const std::string& kntext(std::u8string_view text);
// A byte text is already byte text: it comes back unchanged.
inline const std::string& kntext(const std::string& bytes) { return bytes; }

// The value 0..255 of the byte at 1-based position p; 0 before the start or
// past the end. Every read of a single byte of a byte text goes through this
// (inline: file readers call it for every byte of a map).
inline int byteAt(std::string_view t, int p)
{
    if (p < 1 || std::size_t(p) > t.size())
        return 0;
    return static_cast<unsigned char>(t[std::size_t(p) - 1]);
}
// The piece (p, n): at most n bytes from position p; cut at the end, empty
// when it starts past the end or n <= 0. Positions below 1 count from 1.
std::string piece(std::string_view t, int p, int n);
// The same piece seen where it lies in t, without a copy.
std::string_view pieceView(std::string_view t, int p, int n);
// The one-byte text of a value (its low 8 bits).
std::string oneByte(int v);
// The last n bytes (all of them when the text is shorter).
std::string lastBytes(std::string_view t, int n);
// The length in bytes.
inline int byteLength(std::string_view t) { return int(t.size()); }

// Base-255 pair: v as the bytes v div 255 and v mod 255, high byte first.
std::string pair255(int v);
// The value of the base-255 pair at positions p, p + 1 (high byte first).
int pairAt255(std::string_view t, int p);
// Base-256 pair, high byte first.
std::string pair256(int v);
int pairAt256(std::string_view t, int p);

// Field n (0-based) of a packed text; empty for a negative n or a field past
// the last one; cut at the end when its length byte promises too much.
std::string knmojid(std::string_view t, int n);
// The 1-based position just after the first five fields of a packed text.
int knmoji2(std::string_view t);
// The text with `patch` written over it from position p; a patch beyond the
// end is appended right after the last byte.
std::string knmid(std::string_view t, int p, std::string_view patch);
// The number of characters: a two-byte character counts one; with
// `countPlaceholder` the placeholder "＊＊" counts six.
int knmhan(std::string_view t, bool countPlaceholder);
// Eight random printable characters (33..126).
std::string knpass(MAIN& m);

// Builds a packed text from its fields (each cut to 255 bytes).
std::string packFields(std::initializer_list<std::string_view> fields);
