/*
 * Drives kntas, the value stepper, through tables of cases. Each case sets Shift on the test
 * desktop and the contextual press in m.ddd(0), then calls kntas with a value, a maximum and a
 * filter, and compares the value it returns. A plain click moves by 1 and Shift by 10, or by 100
 * and 1000 for any filter from 1000 up. A result above the maximum becomes 0 and one below 0
 * becomes the maximum. With a filter, the stepper keeps moving past values the filter rejects.
 */
#include "tables/value_stepper.h"

#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

// A click on a number: `shift` held, `contextual` press or not.
struct Click {
    bool shift;
    bool contextual;
};
constexpr Click kPlain{false, false};
constexpr Click kShift{true, false};
constexpr Click kBack{false, true};
constexpr Click kShiftBack{true, true};

// One row of cases: the starting value, the maximum, the filter code, the click, the value kntas
// must return, and a label printed on failure.
struct StepCase {
    int value;
    int max;
    int filter;
    Click click;
    int expected;
    const char* what;
};

// Each TEST_F gets a fresh TestWorld, so desktop and MAIN state never carries over between tests.
struct StepperTest : ::testing::Test {
    TestWorld w;
    MAIN& m = *w.m;
    int step(const StepCase& c)
    {
        // kntas takes only the value, maximum and filter, so the click reaches it through these
        // two settings. They must be set before every call.
        w.desktop.shift = c.click.shift;
        m.ddd(0) = c.click.contextual ? 1 : 0;
        return kntas(m, c.value, c.max, c.filter);
    }
    void check(std::initializer_list<StepCase> cases)
    {
        for (const StepCase& c : cases)
            EXPECT_EQ(step(c), c.expected) << c.what << " (from " << c.value << ", max " << c.max << ", filter "
                                           << c.filter << ")";
    }
};

TEST_F(StepperTest, StepsAndWrapsWithoutAFilter)
{
    // Out-of-range starts follow the same wrap rule. From 50 with max 10, up gives 51 and down
    // gives 49, both over 10, so both become 0. From -5, either -4 or -6 is below 0, so both
    // become 10.
    check({
        {5, 10, 0, kPlain, 6, "a click counts up"},
        {5, 10, 0, kShift, 0, "15 is over 10: wraps to 0, not to 4"},
        {5, 10, 0, kBack, 4, "a contextual click counts down"},
        {5, 10, 0, kShiftBack, 10, "-5 wraps to the maximum"},
        {10, 10, 0, kPlain, 0, "up from the maximum"},
        {0, 10, 0, kBack, 10, "down from 0"},
        {0, 0, 0, kPlain, 0, "max 0"},
        {0, 0, 0, kBack, 0, "max 0, down"},
        {50, 10, 0, kPlain, 0, "from above the range, up"},
        {50, 10, 0, kBack, 0, "from above the range, down: 49 is still over"},
        {-5, 10, 0, kPlain, 10, "from below the range, up"},
        {-5, 10, 0, kBack, 10, "from below the range, down"},
        {5, 10, 20, kPlain, 6, "an unknown filter filters nothing"},
        {5, 10, -3, kPlain, 6, "a negative filter filters nothing"},
    });
}

// For 65500, a plain step gives 65600, which is over 65535 and wraps to 0. 65435 + 100 lands
// exactly on 65535 and stays. 50 - 100 is below 0 and becomes 65535.
TEST_F(StepperTest, CoarseStepsOfFilter1000AndAbove)
{
    check({
        {65500, 65535, 1000, kPlain, 0, "a step of 100 past the maximum"},
        {65435, 65535, 1000, kPlain, 65535, "a step landing on the maximum"},
        {2000, 65535, 1000, kShift, 3000, "Shift steps by 1000"},
        {50, 65535, 1000, kBack, 65535, "down past 0"},
        {2000, 65535, 1000, kShiftBack, 1000, "down by 1000"},
        {2000, 65535, 5000, kPlain, 2100, "any filter from 1000 steps coarsely"},
        {2000, 65535, 0, kPlain, 2001, "filter 0 steps by 1"},
    });
}

// The walk wraps at both ends while it skips. For filter 2 from 27, it passes 28..32, goes over 32
// to 0, and 0 is accepted. For filter 16, 217 is passed over even though its monster is a boss.
TEST_F(StepperTest, FiltersSkipWhatDoesNotFit)
{
    check({
        // 1: CP effects that last a turn or more.
        {13, 215, 1, kPlain, 15, "effect 14 has no record"},
        {215, 215, 1, kPlain, 0, "wraps to effect 0"},
        {0, 215, 1, kBack, 215, "down to the last effect of kind 43"},
        // 2: special actions.
        {5, 32, 2, kPlain, 9, "6..8 skipped"},
        {27, 32, 2, kPlain, 0, "28..32 skipped, then wraps"},
        {0, 32, 2, kBack, 27, "down from 0"},
        // 3: movements.
        {97, 142, 3, kPlain, 0, "nothing above 97"},
        {0, 142, 3, kBack, 97, "down from 0 over 98..142"},
        {58, 142, 3, kPlain, 63, "59..62 skipped"},
        {90, 142, 3, kBack, 85, "86..89 skipped"},
        // 4: not 0.
        {0, 5, 4, kPlain, 1, "up from 0"},
        {1, 5, 4, kBack, 5, "0 skipped, then wraps"},
        // 5: not 217.
        {216, 248, 5, kPlain, 218, "217 skipped"},
        {218, 248, 5, kBack, 216, "217 skipped going down"},
        // 6: 0, or effect v - 1 that lasts.
        {0, 216, 6, kPlain, 1, "effect 0 lasts"},
        {14, 216, 6, kPlain, 16, "effect 14 has no record"},
        {0, 216, 6, kBack, 216, "effect 215 lasts"},
        // 7: effects a tool can hold (tool value up to 24).
        {13, 224, 7, kPlain, 15, "effect 14 has tool value 25"},
        {3, 224, 7, kPlain, 5, "effect 4 has tool value 25"},
        // 8: the first stat field applies.
        {1, 224, 8, kPlain, 5, "effects 2..4 skipped"},
        // 9: field 0 is there.
        {3, 224, 9, kPlain, 5, "effect 4 is a short record"},
        // 10: the second table.
        {1, 224, 10, kPlain, 5, "effects 2..4 skipped"},
        {4, 224, 10, kPlain, 5, "effect 5"},
        // 11..13: one value each.
        {0, 9, 11, kPlain, 2, "1 skipped"},
        {1, 9, 12, kPlain, 3, "2 skipped"},
        {4, 9, 13, kBack, 2, "3 skipped"},
        // 14: effects a companion may give.
        {159, 215, 14, kPlain, 165, "160..164 skipped"},
        {13, 215, 14, kPlain, 15, "effect 14 has no record"},
        // 15: no bosses among the first four monsters.
        {2, 248, 15, kPlain, 4, "monster 4 is a boss"},
        {178, 248, 15, kPlain, 180, "monster 180, whose name begins with a digit, is a boss"},
        // 16: none, or a boss, never 217.
        {0, 248, 16, kPlain, 3, "monster 4 is the first boss"},
        {216, 248, 16, kPlain, 220, "217 skipped although its monster is a boss"},
        {3, 248, 16, kBack, 0, "0 stands for no boss"},
        {246, 248, 16, kPlain, 0, "monster 248 is no boss"},
        // 17: at most 50.
        {50, 200, 17, kPlain, 0, "nothing above 50"},
        {0, 200, 17, kBack, 50, "down to 50"},
        // 18: 0, or effect v - 1 that may last.
        {0, 225, 18, kPlain, 1, "effect 0"},
        {2, 225, 18, kPlain, 6, "effects 2..4 may not last"},
        {0, 225, 18, kBack, 225, "effect 224"},
        {220, 225, 18, kPlain, 221, "effect 220"},
        // 19: flags 0, 6 and 10.
        {0, 15, 19, kPlain, 6, "0 to 6"},
        {6, 15, 19, kPlain, 10, "6 to 10"},
        {10, 15, 19, kPlain, 0, "10 wraps to 0"},
        {0, 15, 19, kBack, 10, "down from 0"},
        {0, 15, 19, kShift, 10, "a Shift step still walks by one"},
    });
}

// When the maximum is negative, or no value in 0..max passes the filter, kntas returns the value
// it was given unchanged. This holds even for a value outside the range, such as 9 or -4 with max
// 0.
TEST_F(StepperTest, NeverLoopsForever)
{
    check({
        {3, -1, 0, kPlain, 3, "a negative maximum"},
        {3, -1, 4, kBack, 3, "a negative maximum with a filter"},
        // Filter 4 rejects 0, the only value of 0..0: the value comes back.
        {0, 0, 4, kPlain, 0, "the only value is rejected"},
        {0, 0, 4, kBack, 0, "the only value is rejected, down"},
        {9, 0, 4, kShift, 9, "from outside the range"},
        {-4, 0, 4, kShiftBack, -4, "from below the range"},
    });
}

} // namespace
