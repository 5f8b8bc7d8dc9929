// A script split into its lines: how many lines a script really holds,
// whatever its first byte claims, and what each line is.

#include "state/byte_text.h"
#include "state/script_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

// A script whose count byte claims `claimed` lines, followed by `stored`
// command lines 101, p with p the line's number.
std::string commands(int claimed, int stored)
{
    std::string s = oneByte(claimed);
    for (int k = 0; k < stored; ++k)
        s += bytes({101, k});
    return s;
}

TEST(ScriptView, CountsOnlyCompleteLinesUpTo100)
{
    struct Case {
        const char* what;
        std::string script;
        int lines;
    };
    const Case cases[] = {
        {"the empty text", "", 0},
        {"the empty script", bytes({0}), 0},
        {"as claimed", commands(3, 3), 3},
        {"fewer claimed than stored", commands(2, 5), 2},
        {"more claimed than stored", commands(9, 4), 4},
        {"a last line cut short", commands(3, 3).substr(0, 6), 2},
        {"only the count byte", bytes({5}), 0},
        {"more than 100 claimed and stored", commands(120, 120), 100},
        {"100 claimed, more stored", commands(100, 101), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptView lines(c.script);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.bytes(), c.script);
    }
}

TEST(ScriptView, LinesAreCommandsOrElementReferences)
{
    // An element line naming record 300 (1 × 255 + 45), a command, the
    // largest pair and the first command code.
    const std::string script = bytes({4, 1, 45, 107, 9, 99, 254, 100, 0});
    const ScriptView lines(script);
    ASSERT_EQ(lines.size(), 4);

    EXPECT_EQ(lines[0].b1, 1);
    EXPECT_EQ(lines[0].b2, 45);
    EXPECT_FALSE(lines[0].isCommand());
    EXPECT_EQ(lines[0].element(), 300);

    EXPECT_TRUE(lines[1].isCommand());
    EXPECT_EQ(lines[1].b1, 107);
    EXPECT_EQ(lines[1].b2, 9);
    EXPECT_EQ(lines[1].element(), -1);

    EXPECT_EQ(lines[2].element(), 99 * 255 + 254);
    EXPECT_TRUE(lines[3].isCommand());
    EXPECT_EQ(lines[3].element(), -1);
    EXPECT_EQ(elementReference(99, 254), lines[2].element());
}

TEST(ScriptView, NoLineIsReadPastTheCount)
{
    // Byte 1 claims one line; the bytes of a second one are there but are
    // not a line of the script.
    const std::string script = bytes({1, 107, 9, 108, 7});
    const ScriptView lines(script);
    ASSERT_EQ(lines.size(), 1);
    for (int k : {-1, 1, 2, 100}) {
        EXPECT_EQ(lines[k].b1, 0) << k;
        EXPECT_EQ(lines[k].b2, 0) << k;
    }
}

TEST(ScriptView, WholeLinesKeepOnlyTheCompleteLinesWithTheirCount)
{
    struct Case {
        const char* what;
        std::string script;
        std::string whole;
    };
    const Case cases[] = {
        {"a sound script stays", bytes({2, 101, 0, 1, 45}), bytes({2, 101, 0, 1, 45})},
        {"a count past the lines", bytes({5, 101, 0, 1, 45, 7}), bytes({2, 101, 0, 1, 45})},
        {"bytes past the count", bytes({1, 101, 0, 1, 45}), bytes({1, 101, 0})},
        {"the empty text", "", bytes({0})},
        {"more than 100 lines", commands(120, 120), commands(100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScriptView(c.script).wholeLines(), c.whole);
    }
}

} // namespace
