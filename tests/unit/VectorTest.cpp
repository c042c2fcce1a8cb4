#include <gtest/gtest.h>

#include "game/Vector3.h"

namespace {

// The simulation decides which velocity component to flip by comparing a face
// normal against the axes with this distance; it must add magnitudes, not
// signed differences.
TEST(VectorTest, ManhattanDistanceAddsMagnitudes) {
    struct Case {
        Vector3 a;
        Vector3 b;
        float distance;
    };
    const Case cases[] = {
        {unitX, unitX, 0.0f},
        {unitX, -unitX, 2.0f},
        {unitX, unitY, 2.0f},
        {Vector3(1, -2, 3), Vector3(-1, 2, -3), 12.0f},
        {Vector3(0.5f, -0.25f, 0), Vector3(0.25f, 0.25f, 0), 0.75f},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(manhattanDistance(c.a, c.b), c.distance);
        EXPECT_EQ(manhattanDistance(c.b, c.a), c.distance);
    }
    const Vector3 nearlyX(1.0f, 0.004f, -0.003f);
    EXPECT_LT(manhattanDistance(nearlyX, unitX), kSameVectorTolerance);
    EXPECT_GE(manhattanDistance(Vector3(1.0f, 0.004f, -0.004f), unitX), kSameVectorTolerance);
}

TEST(VectorTest, LengthAndAbsolute) {
    EXPECT_EQ(Vector3(3, -4, 12).length(), 13.0f);
    EXPECT_EQ(Vector3().length(), 0.0f);
    EXPECT_EQ(Vector3(-1.5f, 2, -0.0f).absolute(), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3(1, 2, 3) * Vector3(2, -1, 0.5f), Vector3(2, -2, 1.5f));
    EXPECT_EQ(Vector3(1, 2, 3) / Vector3(2, -1, 0.5f), Vector3(0.5f, -2, 6));
}

}  // namespace
