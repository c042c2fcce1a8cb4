/*
 * Checks a brick's life through its two mutators: hit() subtracts strength from health and starts
 * the break once health is no longer positive, while advance() moves time on, brings health back
 * into 0 to 7 and sets the displayed size. Each test builds its own brick, so they share no state.
 * Several results depend on whether advance() runs between hits, because hit() alone leaves health
 * outside that range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/Brick.h"

namespace {

TEST(BrickTest, ConstructedStandingWhole) {
    const Brick brick(Vector3(1.5f, -3.0f, 10.0f), Vector3(2.0f, 2.0f, 2.0f), Green, 3);
    EXPECT_EQ(brick.position, Vector3(1.5f, -3.0f, 10.0f));
    EXPECT_EQ(brick.size, Vector3(2.0f, 2.0f, 2.0f));
    // The displayed size stays zero until the first advance() copies the full size into it.
    EXPECT_EQ(brick.displaySize, Vector3());
    EXPECT_EQ(brick.state, Standing);
    EXPECT_EQ(brick.colour, Green);
    EXPECT_EQ(brick.strength, 3);
    EXPECT_EQ(brick.health, 7);
    EXPECT_EQ(brick.breakTime, 0.0f);
}

TEST(BrickTest, StrengthThreeGoesSevenFourOneBroken) {
    Brick brick(Vector3(), Vector3(1, 1, 1), Green, 3);
    // A stale non-zero time makes the final check prove that the breaking hit resets the clock; a
    // new brick already starts at 0.
    brick.breakTime = 5.0f;
    // No advance() runs here, so the last value is the raw 1 - 3 = -2, not 0.
    const int expected[] = {4, 1, -2};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(brick.state, Standing) << "before hit " << i + 1;
        brick.hit();
        EXPECT_EQ(brick.health, expected[i]);
    }
    EXPECT_EQ(brick.state, Breaking);
    EXPECT_EQ(brick.breakTime, 0.0f);
}

TEST(BrickTest, HitsToBreakFollowStrength) {
    struct Case {
        int strength;
        int hitsToBreak;  // 0: never breaks
    };
    // Strength 2 gives 7, 5, 3, 1, -1: four hits. Strength -1 raises health to 8, which advance()
    // cuts back to 7, so that brick never breaks.
    const Case cases[] = {{1, 7}, {2, 4}, {3, 3}, {4, 2}, {6, 2}, {7, 1}, {100, 1}, {0, 0}, {-1, 0}};
    for (const Case &c : cases) {
        Brick brick(Vector3(), Vector3(1, 1, 1), Red, c.strength);
        // The limit of 50 in the loop below ends the cases that never break.
        int hits = 0;
        // Each frame: one hit while standing, then the frame's advance.
        while (brick.state == Standing && hits < 50) {
            brick.hit();
            brick.advance(0.016f);
            ++hits;
        }
        if (c.hitsToBreak == 0) {
            EXPECT_EQ(brick.state, Standing) << "strength " << c.strength;
            EXPECT_EQ(brick.health, Brick::kFullHealth) << "strength " << c.strength;
        } else {
            EXPECT_EQ(hits, c.hitsToBreak) << "strength " << c.strength;
            EXPECT_EQ(brick.health, 0) << "strength " << c.strength;
        }
    }
}

TEST(BrickTest, ExtremeStrengthsSaturateHealth) {
    // A level file may give any int as strength; several hits in one frame
    // must not overflow the health.
    Brick healer(Vector3(), Vector3(1, 1, 1), Blue, INT_MIN);
    for (int i = 0; i < 3; ++i) {
        healer.hit();
    }
    EXPECT_EQ(healer.health, INT_MAX);
    EXPECT_EQ(healer.state, Standing);
    healer.advance(0.016f);
    EXPECT_EQ(healer.health, Brick::kFullHealth);

    Brick crusher(Vector3(), Vector3(1, 1, 1), Blue, INT_MAX);
    crusher.hit();
    // The first hit leaves 7 - INT_MAX, still above INT_MIN; only this second one reaches the
    // lower limit, on a brick already breaking.
    crusher.hit();
    EXPECT_EQ(crusher.health, INT_MIN);
    EXPECT_EQ(crusher.state, Breaking);
}

TEST(BrickTest, BreakShrinksOverTwoSecondsThenGone) {
    const Vector3 size(2.0f, 1.0f, 4.0f);
    Brick brick(Vector3(0, 0, 10), size, Steel, 7);
    // Time spent standing must not count towards the break: elapsed below starts at 0 after the
    // hit.
    brick.advance(0.5f);
    EXPECT_EQ(brick.displaySize, size);
    brick.hit();
    ASSERT_EQ(brick.state, Breaking);

    struct Frame {
        float step;
        int state;
        float scale;  // of size, for displaySize
    };
    // The scale is 1 - breakTime / 2, so 0.5 s gives 0.75. The first three steps are exact in
    // binary, so their sum lands on 2.0 precisely and the sizes can be compared for equality.
    const Frame frames[] = {
        {0.5f, Breaking, 0.75f}, {0.5f, Breaking, 0.5f},  // one second after the break: half size
        {1.0f, Breaking, 0.0f},                           // exactly 2.0: still breaking, at size 0
        {0.001f, Gone, 1.0f},                             // past 2.0: gone, display size back to size
        {1.0f, Gone, 1.0f},
    };
    float elapsed = 0.0f;
    for (const Frame &f : frames) {
        brick.advance(f.step);
        elapsed += f.step;
        EXPECT_EQ(brick.state, f.state) << "at " << elapsed;
        EXPECT_EQ(brick.displaySize, size * splat(f.scale)) << "at " << elapsed;
        EXPECT_FLOAT_EQ(brick.breakTime, elapsed);
    }
}

TEST(BrickTest, AdvanceRepairsColourAndHealth) {
    struct Case {
        int colour;
        int health;
        int colourAfter;
        int healthAfter;
    };
    const Case cases[] = {
        {-1, 3, Blue, 3},    {7, 3, Blue, 3},        {Steel, -5, Steel, 0},
        {Cyan, 12, Cyan, 7}, {Yellow, 0, Yellow, 0}, {Blue, 7, Blue, 7},
    };
    for (const Case &c : cases) {
        Brick brick(Vector3(), Vector3(1, 1, 1), c.colour, 1);
        // Setting health directly bypasses hit(), the call that starts a break, so even 0 or -5
        // leaves the brick standing.
        brick.health = c.health;
        brick.advance(0.016f);
        EXPECT_EQ(brick.colour, c.colourAfter) << c.colour;
        EXPECT_EQ(brick.health, c.healthAfter) << c.health;
        // A standing brick does not break by advancing, whatever its health.
        EXPECT_EQ(brick.state, Standing);
    }
}

}  // namespace
