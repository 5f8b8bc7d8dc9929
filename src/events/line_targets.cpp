#include "events/line_targets.h"

#include "state/byte_text.h"
#include "state/element_pool.h"
#include "state/main_state.h"
#include "state/script_view.h"

namespace {

// The battle element: byte 11 is the length L of its text; the turn limit
// at 12 + L and, only while it is above 0, its line target at 13 + L.
// The event control element: bytes 6 and 7 are line targets in sub-kind 4 only.
constexpr int kCoordinateTest = 4;

LineTargets targets(std::initializer_list<int> positions, int offset = 0)
{
    LineTargets t;
    for (int p : positions)
        t.positions[std::size_t(t.count++)] = p;
    t.offset = offset;
    return t;
}

// The element record that an element line names, or nothing outside the
// world's pool.
std::string* lineRecord(MAIN& m, int r) { return r < kWorldElements ? &m.evea(r) : nullptr; }

} // namespace

// The holders and their bytes, type by type.
LineTargets recordLineTargets(std::string_view record)
{
    const int type = byteAt(record, 1);
    switch (type) {
    case 9:
        return targets({4}, 1);
    case kShopElement:
        return targets({kShopLineTargetByte}, 1);
    case 15:
    case 16:
        return targets({2, 3, 4, 5});
    case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 25: case 27: case 28:
    case 40: case 43: case 44:
        return targets({2, 3});
    case kBattleElement: {
        // The turn-limit target counts only when the record holds it.
        const int L = byteAt(record, kBattleTextLengthByte);
        if (byteLength(record) >= 13 + L && byteAt(record, 12 + L) > 0)
            return targets({2, 3, 13 + L});
        return targets({2, 3});
    }
    case 26:
    case 31:
        return targets({2, 3, 4, 5, 6});
    case 29:
        return targets({2, 3, 4});
    case kEventControlElement:
        if (byteAt(record, 5) == kCoordinateTest)
            return targets({6, 7});
        return {};
    case 46:
        return targets({2});
    default:
        return {};
    }
}

// The go-to and start-from commands name a line; after purchase names line p − 1.
LineTargets commandLineTargets(int code)
{
    switch (code) {
    case 103:
    case 109:
        return targets({2});
    case 119:
        return targets({2}, 1);
    default:
        return {};
    }
}

// Walks the holders in line order. A deletion test stops at the first line
// other than the tested one that names it, having changed nothing.
std::string fnevst3(MAIN& m, std::string script, int line, int delta)
{
    // A command line's targets are changed in place: the script keeps its
    // length, so its lines stay where the view sees them.
    const ScriptView lines(script);
    for (int j = 0; j < lines.size(); ++j) {
        const ScriptLine walked = lines[j];
        std::string* holder = nullptr;
        int base = 0; // where the holder's byte 1 lies in its text
        LineTargets t;
        if (!walked.isCommand()) {
            holder = lineRecord(m, walked.element());
            if (holder)
                t = recordLineTargets(*holder);
        } else {
            holder = &script;
            base = 2 * j + 1;
            t = commandLineTargets(walked.b1);
        }
        for (int i = 0; i < t.count; ++i) {
            // A target byte missing from a short record names no line.
            const int at = base + t.positions[std::size_t(i)];
            if (at > byteLength(*holder))
                continue;
            const int v = byteAt(*holder, at);
            // Only a script's line numbers name a line; the numbers past them name none.
            const int named = v - t.offset;
            if (named > line && named < kMaxScriptLines) {
                if (delta != 0)
                    (*holder)[std::size_t(at - 1)] = char(v + delta);
            } else if (named == line && delta == 0 && j != line) {
                return {};
            }
        }
    }
    return script;
}
