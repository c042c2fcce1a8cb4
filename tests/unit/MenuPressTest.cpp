#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuLatches.h"
#include "menu/PressedKeys.h"

TEST(MenuLatch, ClickLatchStartsClear) {
    EXPECT_FALSE(clickLatch);
}

// The presses of one frame come out in the order they were made, each with
// its text, and once read and emptied they are gone.
TEST(PressedKeys, KeepOrderAndTextUntilEmptied) {
    PressedKeys presses;
    presses.add(0xff1b, false, "");  // Escape
    presses.add(1, true, "");        // the right button
    presses.add(0x70, false, "P");   // Shift+p
    std::vector<std::string> seen;
    for (const PressedKey &press : presses) {
        seen.push_back(std::to_string(press.id) + (press.mouse ? " mouse " : " key ") + press.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"65307 key ", "1 mouse ", "112 key P"}));

    presses.clear();
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(presses.begin(), presses.end());
    presses.add(0xff0d, false, "\r");
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses.begin()->text, "\r") << "a reused entry holds the new text, not the old";
    EXPECT_FALSE(presses.begin()->mouse);
}

TEST(PressedKeys, PastCapacityTheNewestAreDropped) {
    PressedKeys presses;
    for (int i = 0; i < static_cast<int>(PressedKeys::kCapacity) + 5; ++i) {
        presses.add(i, false, "");
    }
    ASSERT_EQ(presses.size(), PressedKeys::kCapacity);
    EXPECT_EQ(presses.begin()->id, 0);
    EXPECT_EQ((presses.end() - 1)->id, static_cast<int>(PressedKeys::kCapacity) - 1);
}
