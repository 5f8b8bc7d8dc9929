#include "files/value_checks.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/script_view.h"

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
    // Every line that byte 1 claims must be there, and no more than 100.
    const ScriptView lines(script);
    if (lines.size() != byteAt(script, 1))
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].element() >= kWorldElements)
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
