/*
 * Pushes five events more than the queue can hold and checks that the earliest ones stay, the
 * surplus is dropped but counted, and clearing resets both the contents and that count.
 */
#include "game/GameEvents.h"

#include <gtest/gtest.h>

TEST(GameEventQueue, HoldsItsCapacityThenCountsWhatItDrops) {
    GameEventQueue queue;
    for (std::size_t i = 0; i < GameEventQueue::kCapacity + 5; ++i) {
        queue.push(GameEventKind::WallBounce, Vector3(static_cast<float>(i), 0.0f, 0.0f), 0.5f);
    }
    EXPECT_EQ(queue.size(), GameEventQueue::kCapacity);
    EXPECT_EQ(queue.droppedCount(), 5u);
    EXPECT_EQ(queue[GameEventQueue::kCapacity - 1].position.x,
              static_cast<float>(GameEventQueue::kCapacity - 1));
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.droppedCount(), 0u);
    EXPECT_EQ(queue.begin(), queue.end());
}
