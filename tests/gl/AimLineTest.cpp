// Where the aim lines end and how they look. Pure geometry, no frame drawn;
// it lives with the GL tests because it is part of the renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/CollisionBox.h"
#include "game/Field.h"
#include "render/AimLine.h"

namespace {

// The size counts from the centre to a face: a brick at x = 8 with size 1 stops a ray from x = 0
// at 7. The display size is set equal to it, so both sizes of the brick agree.
Brick standingBrick(const Vector3 &position, const Vector3 &size) {
    Brick brick(position, size, Blue, 1);
    brick.displaySize = size;
    return brick;
}

Ball flying(const Vector3 &position, const Vector3 &velocity) {
    Ball ball;
    ball.position = position;
    ball.velocity = velocity;
    return ball;
}

// The tolerance is absolute and applies to each axis; the name tells which table row failed.
void expectNear(const Vector3 &actual, const Vector3 &expected, const char *name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

}  // namespace

TEST(AimLine, EndsWhereThePathLeavesTheFieldOrMeetsAStandingBrick) {
    const Brick brickAhead = standingBrick({8.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
    // The breaking and gone bricks are copies of the one ahead, so only the state can explain why
    // the ray passes through to the wall at 16.
    Brick breaking = brickAhead;
    breaking.state = Breaking;
    Brick gone = brickAhead;
    gone.state = Gone;
    const Brick brickBehind = standingBrick({-8.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
    // Its near face is at x = 11. The case with two bricks lists it first, so taking the first hit
    // in the list instead of the nearest would end at 11, not 7.
    const Brick farBrick = standingBrick({12.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});

    // The field spans x from -16 to 16, y from -12 to 12 and z from 0 to 32. For the paddle plane,
    // z falls from 10 at 5 per second, so the ray takes 2 seconds and ends at x = 1 + 2 and y = 2
    // + 1. With slow axes the side wall is reached after 8 seconds, in which y drifts by 8/128 =
    // 0.0625.
    const struct {
        const char *name;
        Ball ball;
        std::vector<Brick> bricks;
        Vector3 end;
    } cases[] = {
        {"side wall", flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}), {}, {16.0f, 0.0f, 10.0f}},
        {"end wall", flying({1.0f, 2.0f, 10.0f}, {0.0f, 0.0f, 5.0f}), {}, {1.0f, 2.0f, 32.0f}},
        {"paddle plane", flying({1.0f, 2.0f, 10.0f}, {1.0f, 0.5f, -5.0f}), {}, {3.0f, 3.0f, 0.0f}},
        {"standing brick",
         flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}),
         {brickAhead},
         {7.0f, 0.0f, 10.0f}},
        {"the nearer of two bricks",
         flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}),
         {farBrick, brickAhead},
         {7.0f, 0.0f, 10.0f}},
        {"breaking brick passed",
         flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}),
         {breaking},
         {16.0f, 0.0f, 10.0f}},
        {"gone brick passed", flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}), {gone}, {16.0f, 0.0f, 10.0f}},
        {"brick behind the ball",
         flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}),
         {brickBehind},
         {16.0f, 0.0f, 10.0f}},
        // Components of at most 1/128 give no face of their own, but the point
        // still lies on the ray.
        {"slow axes give no face",
         flying({0.0f, 0.0f, 10.0f}, {2.0f, 0.0078125f, -0.0078125f}),
         {},
         {16.0f, 0.0625f, 9.9375f}},
    };
    for (const auto &c : cases) {
        Vector3 end;
        // A missing line stops the test here, before an end that was not found is compared.
        ASSERT_TRUE(findAimLineEnd(c.ball, c.bricks, end)) << c.name;
        expectNear(end, c.end, c.name);
    }
}

// 0.0078125 is exactly 1/128 in a float, so the second case sits right on the limit and pins it as
// still too slow. The third ball is already below z = 0 and moving further away.
TEST(AimLine, NoLineForABallAtRestOrOutsideTheField) {
    const struct {
        const char *name;
        Ball ball;
    } cases[] = {
        {"at rest", flying({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f})},
        {"every component at most 1/128", flying({0.0f, 0.0f, 10.0f}, {0.0078125f, -0.0078125f, 0.005f})},
        {"lost behind the paddle", flying({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -10.0f})},
    };
    for (const auto &c : cases) {
        Vector3 end(99.0f, 99.0f, 99.0f);
        EXPECT_FALSE(findAimLineEnd(c.ball, {}, end)) << c.name;
    }
}

TEST(AimLine, EveryBallInsideTheFieldFindsItsExit) {
    // The slab point of the face a ray leaves through can land a rounding step
    // outside that face; the cast must still take it. Plain castRay loses a
    // few percent of these exits.
    std::mt19937 random(7);
    // The seed is fixed, but the standard leaves this distribution's algorithm to the library, so
    // the exact rays may differ between platforms. The checks below therefore rely on no
    // particular ray.
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int castRayMisses = 0;
    const int kRays = 20000;
    for (int i = 0; i < kRays; ++i) {
        // Origins stay at least about 0.4 inside every face, so each ray starts within the field.
        const Vector3 origin(unit(random) * 15.6f, unit(random) * 11.6f, 16.0f + unit(random) * 15.6f);
        const Vector3 velocity(unit(random) * 20.0f, unit(random) * 20.0f, unit(random) * 20.0f);
        // A ball this slow on all three axes gets no line, as the test above requires, so it would
        // fail the assertion below.
        if (std::fabs(velocity.x) <= 0.0078125f && std::fabs(velocity.y) <= 0.0078125f &&
            std::fabs(velocity.z) <= 0.0078125f) {
            continue;
        }
        Vector3 end;
        ASSERT_TRUE(findAimLineEnd(flying(origin, velocity), {}, end)) << i;
        // Taking absolute offsets from the centre folds opposite faces together, so three
        // distances cover all six. An end at (3, 3, 0) gives (3, 3, 16), whose z term is 0 and
        // marks it as on a face.
        const Vector3 d = (end - field::kPlayBoxCentre).absolute();
        const float onFace =
            std::fmin(std::fmin(std::fabs(d.x - 16.0f), std::fabs(d.y - 12.0f)), std::fabs(d.z - 16.0f));
        EXPECT_LT(onFace, 1e-3f) << i;

        CollisionBox field(field::kPlayBoxCentre, field::kPlayBoxHalfExtents);
        Vector3 hit, normal;
        // The same ray goes through plain castRay, and each exit it fails to find is counted.
        castRayMisses += field.castRay(Ray{origin, velocity}, hit, normal) ? 0 : 1;
    }
    // The case the tolerance is there for does arise.
    EXPECT_GT(castRayMisses, 0);
}

// For an approaching ball below z = 16, green and blue equal z / 16: 0.5 at z = 8 and 0 at z = 0.
// These fractions are exact in floats, so the colours are compared without a tolerance.
TEST(AimLine, ColourReddensForAnApproachingBallInTheNearHalf) {
    const struct {
        float z;
        float velocityZ;
        Vector3 colour;
    } cases[] = {
        {24.0f, -3.0f, {1.0f, 1.0f, 1.0f}},  // far half
        {16.0f, -3.0f, {1.0f, 1.0f, 1.0f}},  // the boundary is still white
        {8.0f, 3.0f, {1.0f, 1.0f, 1.0f}},    // moving away
        {8.0f, 0.0f, {1.0f, 1.0f, 1.0f}},    // level flight
        {8.0f, -3.0f, {1.0f, 0.5f, 0.5f}},
        {0.0f, -0.001f, {1.0f, 0.0f, 0.0f}},  // on the paddle plane: full red
    };
    for (const auto &c : cases) {
        // The sideways speed is the same in each case and never zero, so the level flight case is
        // still a moving ball.
        const Vector3 colour = aimLineColour(flying({0.0f, 0.0f, c.z}, {1.0f, 0.0f, c.velocityZ}));
        EXPECT_EQ(colour, c.colour) << "z " << c.z << " vz " << c.velocityZ;
    }
}

// The first ball needs about 1.9 seconds to reach z = 0 and is then near x = 4.3, y = 0.4, well
// inside the side walls. The last one meets the brick's face at z = 9, short of the plane.
TEST(AimLine, MarkerOnlyWhereTheLineEndsOnThePaddlePlane) {
    const struct {
        const char *name;
        Ball ball;
        std::vector<Brick> bricks;
        bool marker;
    } cases[] = {
        {"straight at the paddle plane", flying({3.0f, 1.0f, 17.3f}, {0.7f, -0.3f, -9.1f}), {}, true},
        {"to the end wall", flying({3.0f, 1.0f, 17.3f}, {0.7f, -0.3f, 9.1f}), {}, false},
        {"stopped by a brick",
         flying({0.0f, 0.0f, 17.0f}, {0.0f, 0.0f, -9.0f}),
         {standingBrick({0.0f, 0.0f, 8.0f}, {1.0f, 1.0f, 1.0f})},
         false},
    };
    for (const auto &c : cases) {
        Vector3 end;
        ASSERT_TRUE(findAimLineEnd(c.ball, c.bricks, end)) << c.name;
        EXPECT_EQ(endsOnPaddlePlane(end), c.marker) << c.name;
    }

    // Approaching rays end within rounding of z = 0 and always get the marker.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 5000; ++i) {
        // These ranges keep every ray off the side walls. The longest flight is 15.9 / 5 = 3.18
        // seconds, a drift of at most 6.4, so x stays within 10.4 of the middle and y within 9.4.
        // Wider ranges could end a ray on a wall, where no marker is due.
        const Vector3 origin(unit(random) * 4.0f, unit(random) * 3.0f, 8.0f + unit(random) * 7.9f);
        const Vector3 velocity(unit(random) * 2.0f, unit(random) * 2.0f,
                               -5.0f - 10.0f * std::fabs(unit(random)));
        Vector3 end;
        ASSERT_TRUE(findAimLineEnd(flying(origin, velocity), {}, end));
        EXPECT_TRUE(endsOnPaddlePlane(end)) << end.z;
    }
}
