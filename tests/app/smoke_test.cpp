/*
 * Checks that a fresh TestWorld builds MAIN with td(0) at zero.
 */
#include "support/test_desktop.h"

#include <gtest/gtest.h>

TEST(Smoke, MainConstructs)
{
    TestWorld w;
    EXPECT_EQ(w.m->td(0), 0);
}
