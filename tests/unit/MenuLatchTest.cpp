#include <gtest/gtest.h>

#include "menu/MenuLatches.h"

// The show/hide input, frame by frame: Escape and the right button share one
// latch, so whichever goes down first acts, and nothing more until both are up.
TEST(MenuLatch, ToggleActsOncePerPressOfEitherInput) {
    const struct {
        bool escape, right, toggles;
    } frames[] = {
        {false, false, false}, {true, false, true},  // Escape pressed
        {true, false, false},                        // still held
        {true, true, false},                         // right pressed while Escape is held
        {false, true, false},                        // Escape released, right still held
        {false, false, false},                       // both up
        {false, true, true},                         // right alone
        {false, false, false}, {true, true, true},   // both in the same frame act once
        {true, true, false},
    };
    bool latch = false;
    int frame = 0;
    for (const auto &f : frames) {
        EXPECT_EQ(latchedPress(f.escape || f.right, latch), f.toggles) << "frame " << frame;
        ++frame;
    }
}

TEST(MenuLatch, ReleaseClearsTheLatchAndHoldingKeepsIt) {
    bool latch = true;  // held from before: no action until released
    EXPECT_FALSE(latchedPress(true, latch));
    EXPECT_TRUE(latch);
    EXPECT_FALSE(latchedPress(false, latch));
    EXPECT_FALSE(latch);
    EXPECT_TRUE(latchedPress(true, latch));
    EXPECT_TRUE(latch);
}

TEST(MenuLatch, ProgramWideLatchesStartClear) {
    EXPECT_FALSE(toggleLatch);
    EXPECT_FALSE(clickLatch);
}
