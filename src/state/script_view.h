#pragma once

// An event script as the editor keeps it: a count byte, then two bytes a
// line. A line whose first byte is 100 or more is a control command (the
// code, then its parameter); any other line is an element line, whose two
// bytes are a base-255 pair naming a record of the element pool.

#include "state/byte_text.h"

#include <algorithm>
#include <string>
#include <string_view>

inline constexpr int kMaxScriptLines = 100;
inline constexpr int kFirstControlCommand = 100; // a smaller first byte makes a line an element line

// The element record that script line bytes (b1, b2) refer to, as an index
// of the element pool; -1 for a control command line.
constexpr int elementReference(int b1, int b2) { return b1 >= kFirstControlCommand ? -1 : b1 * 255 + b2; }

// One line of a script: its two bytes as stored.
struct ScriptLine {
    int b1 = 0;
    int b2 = 0;

    // Whether the line is a control command (b1 the code, b2 its parameter).
    bool isCommand() const { return b1 >= kFirstControlCommand; }
    // The element pool index an element line names; -1 for a command line.
    int element() const { return elementReference(b1, b2); }
};

// A script split into its lines once: the number of complete lines it
// really holds, at most 100, whatever its first byte claims, and each of
// those lines. A view over the script's bytes: keep the script alive (and
// its length unchanged) while the view is used.
class ScriptView {
public:
    explicit ScriptView(std::string_view script) : bytes_(script), lines_(countLines(script)) {}

    // The number of lines: what copying, exporting, drawing and editing walk through.
    int size() const { return lines_; }
    // Line k, 0..size() − 1; a line outside the script reads as two zero bytes.
    ScriptLine operator[](int k) const
    {
        if (k < 0 || k >= lines_)
            return {};
        return {byteAt(bytes_, 2 * k + 2), byteAt(bytes_, 2 * k + 3)};
    }
    // The script's bytes as they were given.
    std::string_view bytes() const { return bytes_; }
    // The script as a sound text: a count byte and exactly two bytes a line.
    // A count that promises more lines than the text holds is cut down to
    // the complete lines, so no line is read past the end.
    std::string wholeLines() const { return oneByte(lines_) + piece(bytes_, 2, 2 * lines_); }

private:
    // The complete lines, no more than byte 1 claims and no more than 100.
    static int countLines(std::string_view script)
    {
        const int complete = std::max(0, (int(script.size()) - 1) / 2);
        return std::min({byteAt(script, 1), kMaxScriptLines, complete});
    }

    std::string_view bytes_;
    int lines_;
};
