// The page flags of a map event packed into the one mask the files keep.

#include "state/main_state.h"
#include "state/page_flags.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(PageFlags, PackWithPageZeroHighest)
{
    TestWorld w;
    MAIN& m = *w.m;
    struct Case {
        std::vector<int> pages;
        int mask;
    };
    // Page p sets bit 15 − p. Page 0 gives 32768, page 15 gives 1, and pages 0 and 2 give 32768 +
    // 8192 = 40960.
    const Case cases[] = {{{}, 0}, {{0}, 32768}, {{15}, 1}, {{0, 2}, 40960}};
    for (const Case& c : cases) {
        for (int p = 0; p < 16; ++p)
            m.mids(1, 2, 3, p) = std::find(c.pages.begin(), c.pages.end(), p) != c.pages.end();
        EXPECT_EQ(pageMask(m, 1, 2, 3), c.mask);
        // Unpacking the mask into event (0,0,0) must give back the same 16 flags, so packing and
        // unpacking are tested as a round trip.
        setPageFlags(m, 0, 0, 0, c.mask);
        for (int p = 0; p < 16; ++p)
            EXPECT_EQ(m.mids(0, 0, 0, p), m.mids(1, 2, 3, p));
    }
    // With all 16 bits set, every page is on and the mask comes back whole.
    setPageFlags(m, 0, 0, 0, 65535);
    EXPECT_EQ(pageMask(m, 0, 0, 0), 65535);
}

} // namespace
