/*
 * Drives the box's visual effects with hand-built balls, bricks and events and checks what comes
 * out. The usual path is to queue an event, pass it to hear together with the balls and bricks of
 * that moment, step time with advance, then read the shard, spark, impact and trail state or the
 * shake and time scale. The pool, shake spring, easing curves, struck-surface helpers and frame
 * timer are also tested on their own. Each test builds its own objects, so no test depends on
 * another having run.
 */
#include "game/BoxEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/EffectEasing.h"
#include "game/Field.h"
#include "game/FixedPool.h"
#include "game/FrameClock.h"
#include "game/FrameTimer.h"
#include "game/GameSession.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The default of -1 differs from every mark the pool test assigns, so a slot that was counted but
// never written would show up in the sorted list.
struct Marked {
    int mark = -1;
};

// The size is given as half-extents: a brick at z 20 has its near face at z 19. Strength 0 stands
// for steel in the tests below.
Brick standingBrick(const Vector3 &at, int strength = 1) {
    Brick brick(at, Vector3(2.0f, 1.0f, 1.0f), Red, strength);
    brick.advance(0.0f);
    return brick;
}

Ball flying(const Vector3 &at, const Vector3 &velocity) {
    Ball ball;
    ball.position = at;
    ball.velocity = velocity;
    return ball;
}

// Steps until the summed time reaches the requested seconds, so one frame's worth gives exactly
// one step and a span that is not a multiple of the step overshoots by part of one. Both time
// arguments get the same step, which means a running slow beat does not slow these tests. The
// balls are passed as they are and never moved here.
void run(BoxEffects &effects, float seconds, const std::vector<Ball> &balls = {}, float step = kFrame) {
    for (float t = 0.0f; t < seconds; t += step) {
        effects.advance(step, step, balls);
    }
}

GameEventQueue oneEvent(GameEventKind kind, const Vector3 &at, float strength = 1.0f) {
    GameEventQueue events;
    events.push(kind, at, strength);
    return events;
}

}  // namespace

TEST(FixedPool, FillsToCapacityThenRecyclesTheOldest) {
    FixedPool<Marked, 4> pool;
    for (int i = 0; i < 4; ++i) {
        pool.spawn().mark = i;
    }
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.recycledCount(), 0u);

    pool.spawn().mark = 4;  // full: mark 0 was spawned first and goes
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.recycledCount(), 1u);
    std::vector<int> marks;
    pool.forEach([&](const Marked &m) { marks.push_back(m.mark); });
    // Sorted because the test is about which marks survive, not about the order in which forEach
    // visits the slots.
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 4}));

    // A released slot is taken before anything is cut short.
    pool.update([](Marked &m) { return m.mark != 2; });
    // Returning false from the update callback releases the slot, so marks 1, 3 and 4 remain.
    EXPECT_EQ(pool.size(), 3u);
    pool.spawn().mark = 5;
    // Still 1 from the earlier overflow: mark 5 went into the slot that mark 2 gave up.
    EXPECT_EQ(pool.recycledCount(), 1u);
    EXPECT_EQ(pool.size(), 4u);
}

TEST(BoxEffects, ABreakBurstsIntoShardsThatFlyTheBallsWayAndAreGoneInASecondAndAHalf) {
    const struct {
        float ballX;
        float sign;
    } ways[] = {{10.0f, 1.0f}, {-10.0f, -1.0f}};
    for (const auto &way : ways) {
        BoxEffects effects;
        const std::vector<Brick> bricks = {standingBrick(Vector3(0.0f, 0.0f, 20.0f))};
        // The ball sits half a unit in front of the brick's near face at z 19, and only the sign
        // of its sideways speed differs between the two rounds.
        const std::vector<Ball> balls = {flying(Vector3(0.0f, 0.0f, 18.5f), Vector3(way.ballX, 0.0f, 4.0f))};
        effects.hear(oneEvent(GameEventKind::BrickBroken, bricks[0].position), balls, bricks, true);
        ASSERT_EQ(effects.shards().size(), static_cast<size_t>(BoxEffects::kShardsPerBreak));

        // Their mean motion is the ball's way, whatever each piece's own scatter.
        float meanSpeedX = 0.0f;
        effects.shards().forEach([&](const BoxEffects::Shard &s) { meanSpeedX += s.velocity.x; });
        // Multiplying by the sign folds both directions into one bound: a mean of -3 for the ball
        // going left becomes 3 and passes, while shards flying the wrong way give a negative value
        // and fail.
        EXPECT_GT(meanSpeedX * way.sign / BoxEffects::kShardsPerBreak, 2.0f) << way.ballX;

        run(effects, 0.2f);
        run(effects, 0.9f);
        EXPECT_GT(effects.shards().size(), 0u) << "still falling at 1.1 s";
        // The three runs add up to about 1.55 s, just past the limit, without clearing anything in
        // between.
        run(effects, 0.45f);
        EXPECT_EQ(effects.shards().size(), 0u) << "all gone by 1.5 s";
    }
}

TEST(BoxEffects, ShardsFallToTheFloorBounceOnceAndStayInTheBox) {
    BoxEffects effects;
    // High in a corner and fast toward the wall, so they meet floor and wall.
    const std::vector<Brick> bricks = {standingBrick(Vector3(13.0f, 8.0f, 28.0f))};
    const std::vector<Ball> balls = {flying(Vector3(12.0f, 8.0f, 26.5f), Vector3(20.0f, 0.0f, 20.0f))};
    effects.hear(oneEvent(GameEventKind::BrickBroken, bricks[0].position), balls, bricks, true);
    // Slot by slot: how often a falling shard was turned upward.
    const auto &shards = effects.shards();
    // Starting at zero keeps a slot's first frame from counting as a bounce, since a bounce needs
    // a negative speed on the frame before. Tracking by slot works because there is a single
    // break, so no slot is handed to a second shard.
    std::vector<float> lastRise(BoxEffects::kShardCapacity, 0.0f);
    std::vector<int> bounces(BoxEffects::kShardCapacity, 0);
    // 80 frames are about 1.33 s, inside the shards' lifetime of at most a second and a half.
    for (int frame = 0; frame < 80; ++frame) {
        run(effects, kFrame);
        for (size_t i = 0; i < BoxEffects::kShardCapacity; ++i) {
            if (!shards.isLive(i)) {
                continue;
            }
            const BoxEffects::Shard &s = shards[i];
            // The size is taken into account so that the edge of the piece, not just its centre,
            // stays inside; the small slack absorbs float rounding.
            EXPECT_GE(s.position.y - s.size, -field::kHalfHeight - 1e-3f);
            EXPECT_LE(std::fabs(s.position.x) + s.size, field::kHalfWidth + 1e-3f);
            EXPECT_LE(s.position.z + s.size, field::kFarWall + 1e-3f);
            if (lastRise[i] < 0.0f && s.velocity.y > 0.0f) {
                ++bounces[i];
            }
            lastRise[i] = s.velocity.y;
        }
    }
    EXPECT_GT(*std::max_element(bounces.begin(), bounces.end()), 0) << "some reach the floor";
    EXPECT_LE(*std::max_element(bounces.begin(), bounces.end()), 1) << "and bounce once";
}

TEST(BoxEffects, EveryContactFlashesOnItsSurfaceAndSteelSparks) {
    const struct {
        GameEventKind kind;
        Vector3 at;
        size_t sparks;
    } contacts[] = {
        {GameEventKind::WallBounce, Vector3(15.7f, 0.0f, 10.0f), 0},
        {GameEventKind::PaddleBounce, Vector3(0.0f, 0.0f, 0.9f), 0},
        {GameEventKind::BrickHit, Vector3(0.0f, 0.0f, 18.8f), 0},
        {GameEventKind::SteelHit, Vector3(0.0f, 0.0f, 18.8f), BoxEffects::kSparksPerSteelHit},
    };
    for (const auto &c : contacts) {
        BoxEffects effects;
        const std::vector<Brick> bricks = {standingBrick(Vector3(0.0f, 0.0f, 20.0f))};
        // No balls are passed, so a flash and its sparks must come from the event and the bricks
        // alone.
        effects.hear(oneEvent(c.kind, c.at, 0.8f), {}, bricks, true);
        EXPECT_EQ(effects.impacts().size(), 1u) << static_cast<int>(c.kind);
        EXPECT_EQ(effects.sparks().size(), c.sparks) << static_cast<int>(c.kind);
        EXPECT_EQ(effects.shards().size(), 0u);
        run(effects, BoxEffects::kImpactLife + kFrame);
        EXPECT_EQ(effects.impacts().size(), 0u);
        // This comes on top of the impact lifetime already run, so the total exceeds the spark
        // lifetime whichever of the two is longer.
        run(effects, BoxEffects::kSparkLife);
        EXPECT_EQ(effects.sparks().size(), 0u);
    }
}

TEST(StruckSurface, TheFlashLiesOnTheFaceThatWasStruck) {
    const struct {
        Vector3 at;
        Vector3 point;
        Vector3 normal;
    } walls[] = {
        {Vector3(15.7f, 1.0f, 10.0f), Vector3(16.0f, 1.0f, 10.0f), Vector3(-1.0f, 0.0f, 0.0f)},
        {Vector3(-15.7f, 1.0f, 10.0f), Vector3(-16.0f, 1.0f, 10.0f), Vector3(1.0f, 0.0f, 0.0f)},
        {Vector3(2.0f, -11.7f, 10.0f), Vector3(2.0f, -12.0f, 10.0f), Vector3(0.0f, 1.0f, 0.0f)},
        {Vector3(2.0f, 3.0f, 31.7f), Vector3(2.0f, 3.0f, 32.0f), Vector3(0.0f, 0.0f, -1.0f)},
    };
    for (const auto &w : walls) {
        const StruckSurface s = wallStruckAt(w.at);
        // Exact comparison holds because only the coordinate across the struck wall is replaced,
        // here 15.7 by 16, while the other two pass through unchanged. The normal points back into
        // the box.
        EXPECT_EQ(s.point, w.point);
        EXPECT_EQ(s.normal, w.normal);
    }
    const Brick brick = standingBrick(Vector3(0.0f, 0.0f, 20.0f));  // half-extents 2, 1, 1
    const struct {
        Vector3 at;
        Vector3 point;
        Vector3 normal;
    } faces[] = {
        {Vector3(0.5f, 0.2f, 18.8f), Vector3(0.5f, 0.2f, 19.0f), Vector3(0.0f, 0.0f, -1.0f)},
        {Vector3(2.2f, 0.2f, 20.0f), Vector3(2.0f, 0.2f, 20.0f), Vector3(1.0f, 0.0f, 0.0f)},
        {Vector3(0.5f, -1.2f, 20.3f), Vector3(0.5f, -1.0f, 20.3f), Vector3(0.0f, -1.0f, 0.0f)},
    };
    for (const auto &f : faces) {
        const StruckSurface s = brickStruckAt(brick, f.at);
        EXPECT_EQ(s.point, f.point);
        EXPECT_EQ(s.normal, f.normal);
    }
}

TEST(BoxEffects, AStormOfBreaksStaysWithinThePools) {
    BoxEffects effects;
    const std::vector<Brick> bricks = {standingBrick(Vector3(0.0f, 0.0f, 20.0f), 0)};
    const std::vector<Ball> balls = {flying(Vector3(0.0f, 0.0f, 18.5f), Vector3(0.0f, 0.0f, 20.0f))};
    // There is no advance between rounds, so nothing ages out and the pools can only overflow. The
    // equalities below also need 100 rounds to be enough to fill every pool, so a much larger
    // capacity would call for more rounds.
    for (int i = 0; i < 100; ++i) {
        GameEventQueue events;
        events.push(GameEventKind::BrickBroken, bricks[0].position);
        events.push(GameEventKind::SteelHit, Vector3(0.0f, 0.0f, 18.8f));
        effects.hear(events, balls, bricks, true);
    }
    EXPECT_EQ(effects.shards().size(), BoxEffects::kShardCapacity);
    EXPECT_EQ(effects.sparks().size(), BoxEffects::kSparkCapacity);
    EXPECT_EQ(effects.impacts().size(), BoxEffects::kImpactCapacity);
}

TEST(ShakeSpring, AKickSwingsBackPastRestAndSettlesWhateverTheFrameRate) {
    // The last step is a deliberate stall of a quarter second, to show that the spring stays
    // bounded and settles even then.
    const float steps[] = {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 240.0f, 0.25f};
    float peakAt60 = 0.0f;
    for (const float step : steps) {
        ShakeSpring spring;
        spring.kick(Vector3(0.0f, 5.0f, 0.0f));
        float peak = 0.0f;
        float lowest = 0.0f;
        for (float t = 0.0f; t < 1.0f; t += step) {
            spring.advance(step);
            peak = std::max(peak, spring.offset().y);
            lowest = std::min(lowest, spring.offset().y);
        }
        // At 0.25 s per step there are only four samples, too few to be sure of seeing the swing,
        // so its shape is checked at the finer steps only.
        if (step < 0.1f) {
            EXPECT_GT(peak, 0.05f) << step;
            EXPECT_LT(lowest, -0.005f) << "swings back past rest " << step;
        }
        EXPECT_LE(peak, ShakeSpring::kMostOffset) << step;
        EXPECT_TRUE(spring.atRest()) << step;
        // An exact zero is required, so the spring has to snap to rest rather than keep a tiny
        // leftover offset.
        EXPECT_EQ(spring.offset(), Vector3()) << step;
        if (step == 1.0f / 60.0f) {
            peakAt60 = peak;
        }
    }
    // The same swing sampled at 240 fps.
    ShakeSpring fine;
    fine.kick(Vector3(0.0f, 5.0f, 0.0f));
    float finePeak = 0.0f;
    for (int i = 0; i < 240; ++i) {
        fine.advance(1.0f / 240.0f);
        finePeak = std::max(finePeak, fine.offset().y);
    }
    // The tolerance is a fifth of the peak because samples at 60 fps can fall on either side of
    // the true top of the swing.
    EXPECT_NEAR(peakAt60, finePeak, 0.2f * finePeak);
}

TEST(BoxEffects, ABreakAndALostBallKickTheViewAndTheLastBrickSlowsTimeForABeat) {
    const Vector3 at(0.0f, 0.0f, 20.0f);
    const std::vector<Ball> balls = {flying(Vector3(0.0f, 0.0f, 18.5f), Vector3(5.0f, 5.0f, 10.0f))};
    Brick broken = standingBrick(at, Brick::kFullHealth);
    broken.hit();  // one hit breaks it
    ASSERT_EQ(broken.state, Breaking);
    const Brick other = standingBrick(Vector3(6.0f, 0.0f, 20.0f));
    const Brick steel = standingBrick(Vector3(-6.0f, 0.0f, 20.0f), 0);

    const struct {
        const char *name;
        std::vector<Brick> bricks;
        bool inPlay;
        // The beat needs both conditions: no breakable brick left standing, where steel does not
        // count, and the game in play. The third case has no other brick at all and still gets no
        // beat. The view is shaken in all three.
        bool beat;
    } cases[] = {
        {"a brick still stands", {broken, other}, true, false},
        {"the last breakable brick", {broken, steel}, true, true},
        {"outside play", {broken}, false, false},
    };
    for (const auto &c : cases) {
        BoxEffects effects;
        effects.hear(oneEvent(GameEventKind::BrickBroken, at), balls, c.bricks, c.inPlay);
        // The kick has to be stepped before it shows as an offset, and two frames are early enough
        // that the time scale is still below half.
        run(effects, kFrame * 2, balls);
        EXPECT_NE(effects.shakeOffset(), Vector3()) << c.name;
        EXPECT_EQ(effects.slowBeatRunning(), c.beat) << c.name;
        if (c.beat) {
            EXPECT_LT(effects.timeScale(), 0.5f) << c.name;
            EXPECT_GT(effects.timeScale(), 0.0f) << c.name;
            // Together with the two frames already run this passes the end of the beat, so the
            // scale must be back at exactly normal speed.
            run(effects, kLevelEndBeatSeconds, balls);
            EXPECT_FLOAT_EQ(effects.timeScale(), 1.0f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(effects.timeScale(), 1.0f) << c.name;
        }
    }

    BoxEffects lost;
    lost.hear(oneEvent(GameEventKind::BallLost, Vector3(0.0f, 0.0f, -16.0f)), {}, {}, true);
    run(lost, kFrame * 2);
    EXPECT_LT(lost.shakeOffset().y, 0.0f) << "knocked down";
    run(lost, 1.0f);
    EXPECT_EQ(lost.shakeOffset(), Vector3()) << "and settled";
}

TEST(BoxEffects, EveryFlyingBallLeavesATrailLongerWhenFaster) {
    float lengths[2] = {0.0f, 0.0f};
    const float speeds[2] = {10.0f, 30.0f};
    for (int s = 0; s < 2; ++s) {
        BoxEffects effects;
        std::vector<Ball> balls = {flying(Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, speeds[s])),
                                   flying(Vector3(3.0f, 0.0f, 5.0f), Vector3())};
        balls[1].held = true;
        for (int frame = 0; frame < 30; ++frame) {
            // The ball is moved before advance, which records trail points from the positions it
            // is given.
            balls[0].position += balls[0].velocity * splat(kFrame);
            effects.advance(kFrame, kFrame, balls);
        }
        const BoxEffects::Trail &trail = effects.trails()[0];
        ASSERT_GT(trail.count, 2u);
        for (size_t i = 0; i < trail.count; ++i) {
            EXPECT_LE(trail.ages[i], BoxEffects::kTrailSeconds);
        }
        // The first point is the oldest, so this is the distance from the trail's tail to the
        // ball.
        lengths[s] = balls[0].position.z - trail.points[0].z;
        EXPECT_EQ(effects.trails()[1].count, 0u) << "a held ball draws none";

        // A ball replaced in the list far away starts a new trail.
        balls[0].position = Vector3(-10.0f, 5.0f, 25.0f);
        effects.advance(kFrame, kFrame, balls);
        EXPECT_EQ(effects.trails()[0].count, 1u);
    }
    // Points are kept by age, so length should grow with speed, about threefold here; 2.5 leaves
    // room for whole-frame sampling.
    EXPECT_GT(lengths[1], 2.5f * lengths[0]);
}

TEST(EffectEasing, BricksGrowFromTheFarWallTowardThePlayerAndAreWholeBeforeGo) {
    EXPECT_FLOAT_EQ(brickEaseIn(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(brickEaseIn(0.0f, 1.0f), 0.0f);
    // Depth runs from 0 at the player's end to 1 at the far wall, so at the same moment the far
    // brick must be ahead.
    EXPECT_GT(brickEaseIn(0.4f, 1.0f), brickEaseIn(0.4f, 0.0f));
    for (const float depth : {0.0f, 0.3f, 1.0f}) {
        float last = 0.0f;
        for (float t = 0.0f; t <= kEaseInSeconds + 0.01f; t += 0.01f) {
            const float grown = brickEaseIn(t, depth);
            EXPECT_GE(grown, last) << depth << " at " << t;
            EXPECT_LE(grown, 1.0f);
            last = grown;
        }
        // Checked separately because the summed loop time may not land exactly on the end.
        EXPECT_FLOAT_EQ(brickEaseIn(kEaseInSeconds, depth), 1.0f) << depth;
    }
}

TEST(BoxEffects, CountdownBricksFadeInAsTheyGrowAndJoinTheSceneWhole) {
    // A brick near the paddle, one in the middle, one at the far wall, and a gone one.
    std::vector<Brick> bricks;
    for (const float z : {3.0f, 16.0f, 30.0f, 20.0f}) {
        Brick brick(Vector3(0.0f, 0.0f, z), Vector3(2.0f, 1.0f, 1.0f), 0, 1);
        brick.advance(0.0f);
        bricks.push_back(brick);
    }
    bricks[3].state = Gone;

    BoxEffects effects;
    for (float t = 0.0f; t <= kEaseInSeconds + 0.05f; t += 0.05f) {
        // The time is the total since the ease-in began, not a step, and each call replaces both
        // lists.
        effects.easeIn(bricks, t);
        ASSERT_EQ(effects.fadingBricks.size(), effects.fadingOpacity.size());
        // The gone brick stays in the scene's list, where it draws nothing.
        ASSERT_LE(effects.easedBricks.size() + effects.fadingBricks.size(), bricks.size()) << t;
        for (const Brick &shown : effects.easedBricks) {
            const bool gone = shown.state == Gone;
            EXPECT_TRUE(gone || brickEaseIn(t, shown.position.z / field::kFarWall) >= 1.0f) << t;
            EXPECT_EQ(shown.displaySize, Vector3(2.0f, 1.0f, 1.0f)) << "whole in the scene, at " << t;
        }
        for (size_t i = 0; i < effects.fadingBricks.size(); ++i) {
            const Brick &shown = effects.fadingBricks[i];
            const float grown = brickEaseIn(t, shown.position.z / field::kFarWall);
            EXPECT_GT(effects.fadingOpacity[i], 0.0f);
            EXPECT_LT(effects.fadingOpacity[i], 1.0f);
            // One growth value drives both opacity and size: at 0.5 a brick is half see-through
            // and its half-width is 1 instead of 2.
            EXPECT_FLOAT_EQ(effects.fadingOpacity[i], grown);
            EXPECT_FLOAT_EQ(shown.displaySize.x, 2.0f * grown) << t;
        }
    }

    // Early on only the far brick has begun, and it is still see-through.
    effects.easeIn(bricks, 0.4f);
    ASSERT_EQ(effects.fadingBricks.size(), 1u);
    EXPECT_EQ(effects.fadingBricks[0].position.z, 30.0f);
    ASSERT_EQ(effects.easedBricks.size(), 1u);
    EXPECT_EQ(effects.easedBricks[0].state, Gone);

    // By the end of the ease-in every standing brick is whole in the scene.
    effects.easeIn(bricks, kEaseInSeconds);
    EXPECT_TRUE(effects.fadingBricks.empty());
    EXPECT_EQ(effects.easedBricks.size(), bricks.size());
}

// The chips of the menu scene's last break must not fly on in a new game's
// countdown, nor a game's in the menu scene after it.
TEST(BoxEffects, StartingOrEndingAGameLeavesTheOtherScenesPiecesBehind) {
    GameSession session;
    BoxEffects effects;
    const auto breakOne = [&effects] {
        effects.burst(standingBrick(Vector3(0.0f, 0.0f, 16.0f)), unitZ);
        effects.strike(Vector3(0.0f, 0.0f, 32.0f), Vector3(0.0f, 0.0f, -1.0f), 1.0f, false);
    };
    for (const auto &change : {std::pair{PhaseAttract, PhaseCountdown}, std::pair{PhasePlay, PhaseAttract}}) {
        session.phase = change.first;
        // Following the starting phase first matters: the effects must know which scene the pieces
        // belong to before the change can be noticed.
        effects.follow(session);
        breakOne();
        effects.follow(session);
        ASSERT_GT(effects.shards().size(), 0u) << "kept within one scene";
        session.phase = change.second;
        effects.follow(session);
        EXPECT_EQ(effects.shards().size(), 0u) << change.first << " to " << change.second;
        EXPECT_EQ(effects.impacts().size(), 0u) << change.first << " to " << change.second;
    }
    // Between the phases of one game they stay.
    session.phase = PhaseCountdown;
    effects.follow(session);
    breakOne();
    session.phase = PhasePlay;
    effects.follow(session);
    EXPECT_GT(effects.shards().size(), 0u);
}

TEST(EffectEasing, TheSlowBeatEasesTimeBackWithoutStoppingIt) {
    EXPECT_FLOAT_EQ(levelEndTimeScale(0.0f), kLevelEndSlowest);
    float last = 0.0f;
    for (float t = 0.0f; t <= kLevelEndBeatSeconds; t += 0.01f) {
        const float rate = levelEndTimeScale(t);
        EXPECT_GE(rate, last);
        EXPECT_GE(rate, kLevelEndSlowest);
        last = rate;
    }
    EXPECT_FLOAT_EQ(levelEndTimeScale(kLevelEndBeatSeconds), 1.0f);
}

namespace {
// A clock that moves only when the test changes now, which makes the measured step exact and
// repeatable.
class StillClock : public FrameClock {
public:
    bool slowMotionKeyDown(int) const override { return false; }
    unsigned milliseconds() const override { return now; }
    unsigned now = 1000;
};
}  // namespace

TEST(FrameTimer, TheTimeScaleSlowsTheStep) {
    StillClock clock;
    FrameTimer timer(clock);
    // The first tick sets the reference time, so the next one measures just the 20 ms added below:
    // 0.020 s times 0.25 gives 0.005 s.
    timer.tick();
    clock.now += 20;
    timer.timeScale = 0.25f;
    timer.tick();
    EXPECT_FLOAT_EQ(timer.step, 0.005f);
}
