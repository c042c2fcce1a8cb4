/*
 * Plays game events one by one to a streak and checks the pitch ratio it returns for each. The
 * streak keeps its place in the scale between calls: brick and steel hits move it up, walls leave
 * it, and the paddle, a launch or a lost life send it back to the start.
 */
#include "audio/synth/PitchStreak.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A doubled ratio is an octave: 12 * log2(2) = 12. A ratio of 1, the unchanged pitch, gives 0.
float semitones(float ratio) {
    return 12.0f * std::log2(ratio);
}

}  // namespace

// Each row: the kinds of one rally in order, and the semitones each brick
// sound is played at (other kinds at 0).
TEST(PitchStreak, BricksClimbTheScaleUntilThePaddleOrALaunch) {
    using K = GameEventKind;
    const struct {
        const char *name;
        std::vector<K> kinds;
        std::vector<float> expected;
    } rallies[] = {
        {"three bricks", {K::BrickHit, K::BrickHit, K::BrickBroken}, {0, 2, 4}},
        {"walls do not end it", {K::BrickHit, K::WallBounce, K::BrickHit, K::WallBounce}, {0, 0, 2, 0}},
        {"steel counts", {K::SteelHit, K::BrickHit}, {0, 2}},
        {"the paddle ends it", {K::BrickHit, K::BrickHit, K::PaddleBounce, K::BrickHit}, {0, 2, 0, 0}},
        {"a launch ends it", {K::BrickHit, K::Launch, K::BrickHit}, {0, 0, 0}},
        {"a lost life ends it", {K::BrickHit, K::BrickHit, K::LifeLost, K::BrickHit}, {0, 2, 0, 0}},
        {"an octave at most",
         {K::BrickHit, K::BrickHit, K::BrickHit, K::BrickHit, K::BrickHit, K::BrickHit, K::BrickHit,
          K::BrickHit, K::BrickHit, K::BrickHit},
         {0, 2, 4, 5, 7, 9, 11, 12, 12, 12}},
    };
    for (const auto &rally : rallies) {
        PitchStreak streak;
        // Stops here on a table row of unequal lengths, before the loop could read past the end of
        // the expected values.
        ASSERT_EQ(rally.kinds.size(), rally.expected.size()) << rally.name;
        for (size_t i = 0; i < rally.kinds.size(); ++i) {
            GameEvent event;
            event.kind = rally.kinds[i];
            EXPECT_NEAR(semitones(streak.hear(event)), rally.expected[i], 1e-3f) << rally.name << " #" << i;
        }
    }
}

TEST(PitchStreak, APauseStartsTheScaleAgain) {
    PitchStreak streak;
    GameEvent brick;
    brick.kind = GameEventKind::BrickHit;
    streak.hear(brick);
    streak.hear(brick);
    EXPECT_EQ(streak.steps(), 2);
    streak.reset();
    // Without the reset this third brick would sound 4 semitones up.
    EXPECT_FLOAT_EQ(streak.hear(brick), 1.0f);
}
