#pragma once

// Shift-JIS (codepage CP932) in both directions, through iconv. Stored text
// is Mac Japanese text: the six characters that it reads in their JIS form
// where CP932 has a form of its own (0x8160 〜, 0x8161 ‖, 0x817C −, 0x8191 ¢,
// 0x8192 £, 0x81CA ¬) are shown in the JIS form, and either form stores as
// the same bytes.

#include <QString>

#include <string>
#include <string_view>

// Converts UTF-8 text to CP932 bytes; both forms of the six characters above
// are taken. Characters that CP932 cannot hold become "?"; `ok`, when given,
// says whether every character converted.
std::string utf8ToCp932(std::string_view utf8, bool* ok = nullptr);

// Converts a QString (typed text, file names) to CP932 bytes, like utf8ToCp932.
std::string qstringToCp932(const QString& text, bool* ok = nullptr);

// Converts CP932 bytes to a QString for showing: drawn text, dialog fields
// and labels, file names. The six characters above come out in their JIS
// form. A byte that does not begin a valid character shows as U+FFFD and the
// conversion goes on after it.
QString cp932ToQString(std::string_view bytes);
