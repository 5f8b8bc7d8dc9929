// The line-target upkeep, one table of scripts: targets before, at and after
// the edited line, holders with offset 1, the empty targets 100 and 0, and
// the holders that count only in some records.

#include "events/events_fixture.h"
#include "events/line_targets.h"

#include <utility>

namespace {

using Records = std::vector<std::pair<int, std::string>>;

// One row of the table: a script, the records its element lines name, and the edit fnevst3 is
// asked about.
struct Case {
    const char* what;
    std::vector<std::string> lines;
    Records records;          // element records the lines name
    int line, delta;
    bool refused;             // the test answers the empty text
    std::vector<std::string> after = {}; // the returned script's lines (unless refused)
    Records recordsAfter = {};           // the records afterwards
};

// Eleven leading bytes, then the four bytes of the text, then the turn limit at index 15 and the
// target at index 16. substr(0, 16) therefore keeps the turn limit and drops the target.
std::string battle(int turnLimit, int target) // text "無し", L = 4
{
    return bytesOf({24, 100, 100, 0, 0, 0, 0, 0, 0, 0, 4}) + sjis(u8"無し") + bytesOf({turnLimit, target});
}

const std::string kGo5 = command(103, 5);

class LineTargets : public EventsTest, public ::testing::WithParamInterface<Case> {};

// Each case runs on a fresh EventsTest world, so records written for one case do not carry into
// the next.
TEST_P(LineTargets, MoveOrRefuseAsTheScriptSays)
{
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    // The records go into their world slots before the call, because fnevst3 reads and rewrites
    // element targets there rather than in the script.
    for (const auto& [slot, record] : c.records)
        m.evea(slot) = record;
    // fnevst3 returns the rewritten script, or the empty text when a target names the line.
    const std::string result = fnevst3(m, scriptOf(c.lines), c.line, c.delta);
    if (c.refused)
        EXPECT_EQ(result, "");
    else
        EXPECT_EQ(valuesOf(result), valuesOf(scriptOf(c.after)));
    // A refusal and a zero delta must leave every record as it was; the last case checks this for
    // a condition that comes before the refusing go-to.
    const Records& expected = c.refused || c.delta == 0 ? c.records : c.recordsAfter;
    for (const auto& [slot, record] : expected)
        EXPECT_EQ(valuesOf(m.evea(slot)), valuesOf(record)) << "record " << slot;
}

const Case kCases[] = {
    {"a go-to naming the tested line refuses", {command(101, 0), command(101, 0), kGo5}, {}, 5, 0, true},
    {"a go-to naming another line lets it go", {command(101, 0), command(101, 0), kGo5}, {}, 4, 0, false,
     {command(101, 0), command(101, 0), kGo5}},
    {"a line naming itself lets itself go", {command(101, 0), command(101, 0), command(103, 2)}, {}, 2, 0, false,
     {command(101, 0), command(101, 0), command(103, 2)}},
    {"deletion lowers targets above the line only", {command(103, 8), command(109, 3), command(103, 2)}, {}, 3, -1,
     false, {command(103, 7), command(109, 3), command(103, 2)}},
    {"insertion before line 0 raises every target 0..99",
     {command(103, 0), command(109, 99), command(103, 100), command(119, 0), command(119, 1)}, {}, -1, +1, false,
     {command(103, 1), command(109, 100), command(103, 100), command(119, 0), command(119, 2)}},
    {"after purchase: 0 names no line, 6 names line 5", {command(119, 0), command(119, 6)}, {}, 5, 0, true},
    {"after purchase moves like the others", {command(119, 0), command(119, 6)}, {}, 3, -1, false,
     {command(119, 0), command(119, 5)}},
    {"commands without targets never move", {command(101, 9), command(107, 9), command(112, 9)}, {}, 0, -1, false,
     {command(101, 9), command(107, 9), command(112, 9)}},
    {"amount with line: 0 names none, 6 names line 5", {element(1)}, {{1, bytesOf({9, 0, 1, 6})}}, 3, -1, false,
     {element(1)}, {{1, bytesOf({9, 0, 1, 5})}}},
    {"amount with line refuses its line", {element(1)}, {{1, bytesOf({9, 0, 1, 6})}}, 5, 0, true},
    {"amount with line holding 0 never moves", {element(1)}, {{1, bytesOf({9, 0, 1, 0})}}, -1, +1, false,
     {element(1)}, {{1, bytesOf({9, 0, 1, 0})}}},
    {"shop's byte 11 has offset 1", {element(2)},
     {{2, bytesOf({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0})}}, 2, +1, false, {element(2)},
     {{2, bytesOf({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0})}}},
    {"condition holding 100 and 100 never moves", {element(3)}, {{3, bytesOf({17, 100, 100, 7})}}, -1, +1, false,
     {element(3)}, {{3, bytesOf({17, 100, 100, 7})}}},
    {"condition targets before, at and after", {element(3), element(4)},
     {{3, bytesOf({18, 2, 9, 2, 2})}, {4, bytesOf({43, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}, 3, +1, false,
     {element(3), element(4)}, {{3, bytesOf({18, 2, 10, 2, 2})}, {4, bytesOf({43, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}},
    {"a target 99 becomes 100 and names no line", {element(5)}, {{5, bytesOf({15, 99, 50, 100, 0, 9})}}, 49, +1,
     false, {element(5)}, {{5, bytesOf({15, 100, 51, 100, 0, 9})}}},
    {"five-way, item choice and item offer", {element(6), element(7), element(8)},
     {{6, bytesOf({26, 1, 2, 3, 4, 5, 9})}, {7, bytesOf({31, 5, 4, 3, 2, 1, 9})}, {8, bytesOf({29, 1, 2, 3, 7, 0, 0})}},
     2, -1, false, {element(6), element(7), element(8)},
     {{6, bytesOf({26, 1, 2, 2, 3, 4, 9})}, {7, bytesOf({31, 4, 3, 2, 2, 1, 9})}, {8, bytesOf({29, 1, 2, 2, 7, 0, 0})}}},
    {"battle: the turn-limit target moves while a turn limit is set", {element(9), element(10)},
     {{9, battle(3, 7)}, {10, battle(0, 7)}}, 2, -1, false, {element(9), element(10)},
     {{9, battle(3, 6)}, {10, battle(0, 7)}}},
    {"battle: a record too short for its turn-limit target has none", {element(9)},
     {{9, battle(3, 7).substr(0, 16)}}, 2, +1, false, {element(9)}, {{9, battle(3, 7).substr(0, 16)}}},
    {"event control: bytes 6 and 7 only in the coordinate test", {element(11), element(12)},
     {{11, bytesOf({30, 0, 0, 0, 3, 5, 5, 0, 0, 0})}, {12, bytesOf({30, 0, 0, 0, 4, 5, 5, 0, 0, 0})}}, 0, -1, false,
     {element(11), element(12)},
     {{11, bytesOf({30, 0, 0, 0, 3, 5, 5, 0, 0, 0})}, {12, bytesOf({30, 0, 0, 0, 4, 4, 4, 0, 0, 0})}}},
    {"word condition, encyclopedia condition, version branch", {element(13), element(14), element(15)},
     {{13, bytesOf({40, 1, 2, 0})}, {14, bytesOf({44, 3, 4, 0, 0, 0})}, {15, bytesOf({46, 5, 0})}}, 0, -1, false,
     {element(13), element(14), element(15)},
     {{13, bytesOf({40, 0, 1, 0})}, {14, bytesOf({44, 2, 3, 0, 0, 0})}, {15, bytesOf({46, 4, 0})}}},
    {"a new version branch names line 0", {command(101, 0), element(15)}, {{15, bytesOf({46, 0, 0})}}, 0, 0, true},
    {"a new start-from names line 0", {command(101, 0), command(109, 0)}, {}, 0, 0, true},
    {"the three-way branch holds no line target", {element(16)}, {{16, bytesOf({41, 1, 2, 3})}}, 0, -1, false,
     {element(16)}, {{16, bytesOf({41, 1, 2, 3})}}},
    {"types without targets keep every byte", {element(17)}, {{17, bytesOf({12, 5, 5, 5})}}, 0, -1, false,
     {element(17)}, {{17, bytesOf({12, 5, 5, 5})}}},
    {"a target byte missing from a short record names no line", {element(19)}, {{19, bytesOf({17, 5})}}, -1, +1,
     false, {element(19)}, {{19, bytesOf({17, 6})}}},
    {"a refused test changes no record on its way", {element(18), command(103, 4)},
     {{18, bytesOf({17, 9, 100, 0})}}, 4, 0, true},
};

// Cases are named by index because gtest names allow only letters, digits and underscores, and the
// descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(Scripts, LineTargets, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
