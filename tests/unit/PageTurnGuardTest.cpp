/*
 * Checks that a press less than 350 ms after the latest page turn is ignored, on a millisecond
 * clock that may wrap.
 */
#include <gtest/gtest.h>

#include "menu/PageTurnGuard.h"

TEST(PageTurnGuard, IgnoresOnlyPressesSoonAfterAPageTurn) {
    const struct {
        const char *what;
        bool turned;
        unsigned turnedAt, pressAt;
        bool ignored;
    } cases[] = {
        {"no page turned yet", false, 0, 10, false},
        {"the second press of a double-click, 0.2 s later", true, 1000, 1200, true},
        {"just inside the quiet time", true, 1000, 1349, true},
        {"a slower click acts", true, 1000, 1350, false},
        {"long after", true, 1000, 9000, false},
        {"across the clock's wrap-around", true, 0xFFFFFF00u, 0x00000010u, true},
        {"after the wrap-around, slower", true, 0xFFFFFF00u, 0x00000200u, false},
    };
    // Across the wrap the time passed is the unsigned difference: 0x10 - 0xFFFFFF00 = 0x110, or
    // 272 ms, still quiet; 0x200 gives 768 ms, which acts.
    for (const auto &c : cases) {
        PageTurnGuard guard;
        if (c.turned) {
            guard.pageTurned(c.turnedAt);
        }
        EXPECT_EQ(guard.ignores(c.pressAt), c.ignored) << c.what;
    }
}

TEST(PageTurnGuard, EachPageTurnStartsTheQuietTimeAgain) {
    PageTurnGuard guard;
    guard.pageTurned(1000);
    EXPECT_FALSE(guard.ignores(1400));
    guard.pageTurned(1400);
    EXPECT_TRUE(guard.ignores(1600));
    // 1750 is exactly 350 ms after the second turn, the first moment a press acts again.
    EXPECT_FALSE(guard.ignores(1750));
}
