#include "files/value_checks.h"

#include "state/byte_text.h"
#include "state/main_state.h"

#include <algorithm>

// Holds an x cell to the map or to "not placed", whichever is nearer.
int checkedEventX(int x)
{
    const int lastCell = kMapCells - 1;
    if (x <= lastCell)
        return std::max(x, 0);
    return x - lastCell < kNotPlaced - x ? lastCell : kNotPlaced;
}

// Holds a y cell to the map.
int checkedEventY(int y) { return std::clamp(y, 0, kMapCells - 1); }

// Checks the line count, the length and every element reference of a script.
bool isSoundScript(std::string_view script)
{
    if (script.empty())
        return true;
    const int n = byteAt(script, 1);
    if (n > kMaxScriptLines || int(script.size()) < 1 + 2 * n)
        return false;
    const auto* const lines = reinterpret_cast<const unsigned char*>(script.data()) + 1; // all n lines are there
    for (int i = 0; i < n; ++i) {
        if (elementReference(lines[2 * i], lines[2 * i + 1]) >= kWorldElements)
            return false;
    }
    return true;
}

// Keeps a sound script, refuses any other.
std::string_view checkedScript(std::string_view script)
{
    if (isSoundScript(script))
        return script;
    return std::string_view("\0", 1);
}

// Counts the lines a script really holds.
int scriptLines(std::string_view script)
{
    const int complete = std::max(0, (int(script.size()) - 1) / 2);
    return std::min({byteAt(script, 1), kMaxScriptLines, complete});
}

// An element line's two bytes are a base-255 pair, high byte first.
int elementReference(int b1, int b2)
{
    if (b1 >= kFirstControlCommand)
        return -1;
    return b1 * 255 + b2;
}
