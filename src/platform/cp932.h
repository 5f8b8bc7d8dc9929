#pragma once

// Shift-JIS (codepage CP932) in both directions, through iconv.

#include <QString>

#include <string>
#include <string_view>

// Converts UTF-8 text to CP932 bytes. Characters that CP932 cannot hold
// become "?"; `ok`, when given, says whether every character converted.
std::string utf8ToCp932(std::string_view utf8, bool* ok = nullptr);

// Converts a QString (typed text, file names) to CP932 bytes, like utf8ToCp932.
std::string qstringToCp932(const QString& text, bool* ok = nullptr);

// Converts CP932 bytes to a QString. A byte that does not begin a valid
// character shows as U+FFFD and the conversion goes on after it.
QString cp932ToQString(std::string_view bytes);
