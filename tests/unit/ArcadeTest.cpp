// The Arcade rules: capsules, their effects, the speed creep; and the trap
// nudge, which both rules share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "game/Arcade.h"
#include "game/Capsule.h"
#include "game/Field.h"
#include "game/GameRandom.h"

namespace {

using sessiontest::cube;
using sessiontest::outOfTheWay;
using sessiontest::SessionFixture;

// Left at -2, detail matches every event of the kind; any other value has to equal the event's own
// detail.
int countEvents(const GameEventQueue &events, GameEventKind kind, int detail = -2) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const GameEvent &e) {
        return e.kind == kind && (detail == -2 || e.detail == detail);
    }));
}

TEST(CapsuleRelease, AboutOneBreakInSixAndEveryKindDrops) {
    // The seeds are fixed, so the counts are the same on every run and the limits below cannot
    // fail by chance. Zero is among them as the seed a generator might handle badly.
    for (std::uint64_t seed : {0ull, 1ull, 20261216ull}) {
        GameRandom random;
        random.seed(seed);
        int released = 0;
        int kinds[kCapsuleKindCount] = {};
        for (int brick = 0; brick < 6000; ++brick) {
            // Two separate draws: whether a capsule drops, and only then which kind. A brick that
            // drops nothing uses up no draw for the kind.
            if (rollCapsuleRelease(random)) {
                ++released;
                ++kinds[static_cast<int>(rollCapsuleKind(random))];
            }
        }
        // 1000 expected; the spread of 6000 one-in-six dice is about 29.
        EXPECT_GT(released, 900) << seed;
        EXPECT_LT(released, 1100) << seed;
        for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
            EXPECT_GT(kinds[kind], 10) << seed << " kind " << kind;
        }
        EXPECT_LT(kinds[static_cast<int>(CapsuleKind::ExtraLife)],
                  kinds[static_cast<int>(CapsuleKind::WidePaddle)])
            << "an extra life is the rare one";
    }
}

TEST(CapsuleKinds, GoodAndBadTimedWithinTenToTwentySecondsOppositesPaired) {
    int good = 0;
    int bad = 0;
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        const CapsuleKind kind = static_cast<CapsuleKind>(k);
        const CapsuleTraits &t = capsuleTraits(kind);
        (t.good ? good : bad) += 1;
        SCOPED_TRACE(t.name);
        // Zero seconds marks a kind that acts at once and has no timer, so the range applies to
        // the others only.
        if (t.seconds != 0.0f) {
            EXPECT_GE(t.seconds, 10.0f);
            EXPECT_LE(t.seconds, 20.0f);
        }
        // Count stands for "no opposite". Where there is one, the pairing must hold from both
        // sides, or cancelling would depend on which capsule was caught first, and one of the two
        // must be good and the other bad.
        if (t.opposite != CapsuleKind::Count) {
            EXPECT_EQ(capsuleTraits(t.opposite).opposite, kind);
            EXPECT_NE(capsuleTraits(t.opposite).good, t.good);
        }
    }
    EXPECT_GE(good + bad, 8);
    EXPECT_GE(bad, 3);
}

TEST(CapsuleContact, CaughtWithinThePaddlesEdgesMissedOncePastIt) {
    // The limits are sums of half sizes: 0.5 + 0.6 = 1.1 in depth and, for a normal paddle, 1 +
    // 0.6 = 1.6 across. Each is tried 0.01 to either side. A capsule beside the paddle is still
    // Falling until it is more than 1.1 behind.
    const struct {
        float halfWidth;  // the paddle's, x and y alike
        Vector3 offset;   // capsule centre from the paddle's
        CapsuleContact expected;
    } cases[] = {
        {1.0f, {0, 0, 3}, CapsuleContact::Falling},
        {1.0f, {0, 0, 1.09f}, CapsuleContact::Caught},  // front faces touch at 0.5 + 0.6
        {1.0f, {0, 0, 1.11f}, CapsuleContact::Falling},
        {1.0f, {1.59f, 0, 0}, CapsuleContact::Caught},  // edges touch at 1 + 0.6
        {1.0f, {-1.59f, 1.59f, 0}, CapsuleContact::Caught},
        {1.0f, {1.61f, 0, 0}, CapsuleContact::Falling},
        {1.0f, {0, -1.61f, 0}, CapsuleContact::Falling},
        {1.0f, {1.61f, 0, -1.09f}, CapsuleContact::Falling},  // beside it, still level with it
        {1.0f, {1.61f, 0, -1.11f}, CapsuleContact::Missed},
        {1.0f, {0, 0, -1.11f}, CapsuleContact::Missed},  // wholly behind: too late
        {1.5f, {2.09f, 0, 0}, CapsuleContact::Caught},   // a wide paddle reaches further
        {0.6f, {1.21f, 0, 0}, CapsuleContact::Falling},  // a narrow one less far
        {0.6f, {1.19f, 0, 0}, CapsuleContact::Caught},
    };
    for (const auto &c : cases) {
        Paddle paddle;
        // Off the origin on purpose: a check that used the capsule's own position instead of its
        // offset from the paddle would give wrong answers here.
        paddle.position.set(0.5f, -0.25f, 0.0f);
        paddle.halfSize.set(c.halfWidth, c.halfWidth, 0.5f);
        const Capsule capsule{CapsuleKind::WidePaddle, paddle.position + c.offset};
        EXPECT_EQ(capsuleContact(capsule, paddle), c.expected)
            << c.halfWidth << ": " << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    }
}

class ArcadeFixture : public SessionFixture {
protected:
    // The rules are chosen before play starts. The level is added twice so that another follows
    // the first, and the events of starting up are dropped so that tests count only their own.
    void startArcade(std::vector<Brick> bricks = {outOfTheWay()}) {
        session.rules = Rules::Arcade;
        addLevel(bricks);
        addLevel(bricks);
        startPlay();
        session.events.clear();
    }
};

TEST_F(ArcadeFixture, AFallingCapsuleIsCaughtOnThePaddleOrLostPastIt) {
    startArcade();
    session.paddle.position.set(3.0f, 2.0f, 0.0f);
    session.arcade.capsules.push_back(Capsule{CapsuleKind::LightsOut, Vector3(3.5f, 1.0f, 12.0f)});
    session.arcade.capsules.push_back(Capsule{CapsuleKind::WidePaddle, Vector3(-3.0f, 2.0f, 12.0f)});
    // Six units a second: the front faces touch 1.1 before the paddle plane,
    // and past the paddle is 1.1 behind it.
    frames(18);
    // A frame is 0.1 s, so 18 of them bring the capsules from 12 to 12 - 10.8 = 1.2, just short of
    // the 1.1 where the faces touch.
    EXPECT_EQ(session.arcade.capsules.size(), 2u) << "both still falling";
    // Now at 0.6, both are level with the paddle. The first is 0.5 and 1.0 off its centre, inside
    // 1.6; the second is 6 to the side and falls on.
    frames(1);
    EXPECT_EQ(session.arcade.capsules.size(), 1u) << "the one in front of the paddle is caught";
    EXPECT_TRUE(session.arcade.lightsOut());
    // After 23 frames in all it is at 12 - 13.8 = -1.8, past the -1.1 at which it counts as
    // missed.
    frames(4);
    EXPECT_TRUE(session.arcade.capsules.empty());
    EXPECT_EQ(
        countEvents(session.events, GameEventKind::CapsuleCaught, static_cast<int>(CapsuleKind::LightsOut)),
        1);
    EXPECT_EQ(
        countEvents(session.events, GameEventKind::CapsuleMissed, static_cast<int>(CapsuleKind::WidePaddle)),
        1);
    // Missing a capsule neither starts its own effect nor disturbs the one that is running.
    EXPECT_TRUE(session.arcade.lightsOut());
    EXPECT_FALSE(session.arcade.active(CapsuleKind::WidePaddle));
}

TEST_F(ArcadeFixture, EachTimedEffectActsWhileItRunsAndEndsOnTime) {
    // Each effect is read as one number, with yes and no as 1 and 0, so that a single loop can
    // check paddle size, ball speed and plain switches alike.
    struct Case {
        CapsuleKind kind;
        std::function<float(const GameSession &)> observe;
        float during;
        float after;
    };
    const auto paddleWidth = [](const GameSession &s) { return s.paddle.halfSize.x; };
    const auto ballSpeed = [](const GameSession &s) { return s.arcadeBallSpeed(); };
    const auto dark = [](const GameSession &s) { return s.arcade.lightsOut() ? 1.0f : 0.0f; };
    const auto catching = [](const GameSession &s) {
        return s.arcade.active(CapsuleKind::Catch) ? 1.0f : 0.0f;
    };
    const auto piercing = [](const GameSession &s) {
        return s.arcade.active(CapsuleKind::Pierce) ? 1.0f : 0.0f;
    };
    // With a base speed of 16, slow balls run at 0.7 of it, 11.2, and fast ones at 1.4 of it,
    // 22.4.
    const Case cases[] = {
        {CapsuleKind::WidePaddle, paddleWidth, 1.5f, 1.0f},
        {CapsuleKind::NarrowPaddle, paddleWidth, 0.6f, 1.0f},
        {CapsuleKind::SlowBalls, ballSpeed, 11.2f, 16.0f},
        {CapsuleKind::FastBalls, ballSpeed, 22.4f, 16.0f},
        {CapsuleKind::LightsOut, dark, 1.0f, 0.0f},
        {CapsuleKind::Catch, catching, 1.0f, 0.0f},
        {CapsuleKind::Pierce, piercing, 1.0f, 0.0f},
    };
    // All cases share one game, so each effect has to leave things as it found them; the first
    // check in the loop would catch one that did not.
    startArcade();
    for (const Case &c : cases) {
        const float seconds = capsuleTraits(c.kind).seconds;
        SCOPED_TRACE(capsuleTraits(c.kind).name);
        session.events.clear();
        EXPECT_FLOAT_EQ(c.observe(session), c.after);
        session.catchCapsule(c.kind);
        EXPECT_FLOAT_EQ(c.observe(session), c.during);
        EXPECT_EQ(session.arcade.secondsLeft(c.kind), seconds);
        // Stops 0.01 s short of the end, and the next step goes 0.01 s beyond it. Landing exactly
        // on the end would leave the answer to rounding.
        session.advanceArcade(seconds - 0.01f);
        EXPECT_FLOAT_EQ(c.observe(session), c.during);
        EXPECT_EQ(countEvents(session.events, GameEventKind::EffectEnded), 0);
        session.advanceArcade(0.02f);
        EXPECT_FLOAT_EQ(c.observe(session), c.after);
        EXPECT_EQ(countEvents(session.events, GameEventKind::EffectEnded, static_cast<int>(c.kind)), 1);
    }
}

TEST_F(ArcadeFixture, EffectsRunInPlayTimeAndNotBehindTheMenu) {
    startArcade();
    session.catchCapsule(CapsuleKind::WidePaddle);
    frames(50);
    // Fifty frames are 5 s off the 15. The tolerance is for the rounding that adds up over fifty
    // steps.
    EXPECT_NEAR(session.arcade.secondsLeft(CapsuleKind::WidePaddle), 10.0f, 0.01f);
    menu.visible = true;
    // Ten seconds of frames would use up the whole effect if its time ran on behind the menu.
    frames(100);
    EXPECT_NEAR(session.arcade.secondsLeft(CapsuleKind::WidePaddle), 10.0f, 0.01f);
}

TEST_F(ArcadeFixture, AnExtraLifeIsALifeAtOnce) {
    startArcade();
    const int lives = session.scoreBoard.lives;
    session.catchCapsule(CapsuleKind::ExtraLife);
    EXPECT_EQ(session.scoreBoard.lives, lives + 1);
    EXPECT_EQ(countEvents(session.events, GameEventKind::ExtraLife), 1);
    EXPECT_EQ(session.arcade.secondsLeft(CapsuleKind::ExtraLife), 0.0f) << "no timer";
}

// A caught capsule says what it was, one announcement at a time: the one
// caught last replaces the one before.
TEST_F(ArcadeFixture, ACaughtCapsuleAnnouncesItsName) {
    startArcade();
    // No frame passes between the catches, so no message can run out by itself: a single text in
    // the list means the newer one replaced the older.
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        const CapsuleKind kind = static_cast<CapsuleKind>(k);
        session.catchCapsule(kind);
        const std::string said = kind == CapsuleKind::ExtraLife ? "Extra Life!" : capsuleTraits(kind).name;
        ASSERT_EQ(messageTexts(), std::vector<std::string>{said}) << "kind " << k;
        EXPECT_GT(session.messages[0].duration, 1.0f);
    }
    // The loop compares the messages with the traits' own names, so one name is spelled out here
    // to tie them to real words.
    EXPECT_EQ(std::string(capsuleTraits(CapsuleKind::WidePaddle).name), "Wide Paddle");
}

TEST_F(ArcadeFixture, CaughtAgainAnEffectStartsOverAndOppositesCancel) {
    // Same kind twice restarts it, two opposites leave neither running, and two unrelated kinds
    // run side by side. When first and second are the same kind, both flags describe the one
    // effect.
    const struct {
        CapsuleKind first, second;
        bool firstAfter, secondAfter;
        float paddleWidth, ballSpeed;
    } cases[] = {
        {CapsuleKind::WidePaddle, CapsuleKind::WidePaddle, true, true, 1.5f, 16.0f},
        {CapsuleKind::WidePaddle, CapsuleKind::NarrowPaddle, false, false, 1.0f, 16.0f},
        {CapsuleKind::NarrowPaddle, CapsuleKind::WidePaddle, false, false, 1.0f, 16.0f},
        {CapsuleKind::SlowBalls, CapsuleKind::FastBalls, false, false, 1.0f, 16.0f},
        {CapsuleKind::FastBalls, CapsuleKind::SlowBalls, false, false, 1.0f, 16.0f},
        {CapsuleKind::WidePaddle, CapsuleKind::FastBalls, true, true, 1.5f, 22.4f},  // not opposites
        {CapsuleKind::LightsOut, CapsuleKind::LightsOut, true, true, 1.0f, 16.0f},
    };
    startArcade();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(capsuleTraits(c.first).name) + " then " + capsuleTraits(c.second).name);
        // The paddle's size belongs to the session and not to the arcade state, so it is set back
        // separately; otherwise a case could start with the paddle of the one before.
        session.arcade.reset();
        session.paddle.halfSize = field::kPaddleHalfSize;
        session.catchCapsule(c.first);
        // Some time has to pass, or a restarted timer would look like one that just ran on: a wide
        // paddle caught again must show 15 s and not the 10 left.
        session.advanceArcade(5.0f);
        session.catchCapsule(c.second);
        EXPECT_EQ(session.arcade.active(c.first), c.firstAfter);
        EXPECT_EQ(session.arcade.active(c.second), c.secondAfter);
        EXPECT_FLOAT_EQ(session.paddle.halfSize.x, c.paddleWidth);
        EXPECT_FLOAT_EQ(session.arcadeBallSpeed(), c.ballSpeed);
        if (c.secondAfter) {
            EXPECT_EQ(session.arcade.secondsLeft(c.second), capsuleTraits(c.second).seconds)
                << "full time again";
        }
    }
}

TEST_F(ArcadeFixture, SplitMakesEachFlyingBallThreeUpToTheLimit) {
    // Each flying ball becomes three and held ones stay single, up to 48 in all: 3 flying and 1
    // held give 9 + 1 = 10, 16 give exactly 48, and 20 would give 60 but stop at 48.
    const struct {
        int flying, held, expected;
    } cases[] = {{1, 0, 3}, {3, 1, 10}, {0, 1, 1}, {16, 0, 48}, {20, 0, 48}, {40, 0, 48}};
    startArcade();
    for (const auto &c : cases) {
        session.balls.clear();
        for (int i = 0; i < c.flying; ++i) {
            Ball ball;
            ball.position.set(0.1f * static_cast<float>(i), 0.0f, 10.0f);
            // Length 13, from 9 + 16 + 144 = 169, so the new balls' speed can be checked against a
            // round number.
            ball.velocity.set(3.0f, -4.0f, 12.0f);
            session.balls.push_back(ball);
        }
        for (int i = 0; i < c.held; ++i) {
            Ball ball;
            ball.held = true;
            session.balls.push_back(ball);
        }
        session.catchCapsule(CapsuleKind::Split);
        ASSERT_EQ(static_cast<int>(session.balls.size()), c.expected) << c.flying << " + " << c.held;
        const int heldAfter = static_cast<int>(
            std::count_if(session.balls.begin(), session.balls.end(), [](const Ball &b) { return b.held; }));
        EXPECT_EQ(heldAfter, c.held);
        for (const Ball &ball : session.balls) {
            if (!ball.held) {
                EXPECT_NEAR(ball.velocity.length(), 13.0f, 1e-4f) << "as fast as before";
            }
        }
    }
}

TEST(Split, TheTwoNewBallsLeaveTwentyDegreesEitherSide) {
    // Includes a flight straight along z and one straight along y: turning about a fixed axis
    // would leave a ball that moves along that axis unturned.
    const Vector3 velocities[] = {{0, 0, 16}, {3, -4, 12}, {0, 16, 0}, {-9, 0, -2}};
    for (const Vector3 &v : velocities) {
        const Vector3 left = turnedBy(v, arcade::kSplitDegrees);
        const Vector3 right = turnedBy(v, -arcade::kSplitDegrees);
        const float speed = v.length();
        EXPECT_NEAR(left.length(), speed, 1e-4f);
        // Both vectors have the same length, so the dot product over the speed squared is the
        // cosine of the angle between them.
        EXPECT_NEAR(dot(left, v) / (speed * speed), std::cos(20.0f * 3.14159265f / 180.0f), 1e-5f);
        EXPECT_NEAR(dot(right, v) / (speed * speed), std::cos(20.0f * 3.14159265f / 180.0f), 1e-5f);
        // Checking each ball against the old line does not tell the sides apart; 40 degrees
        // between the two does, as both on one side would give an angle of 0.
        EXPECT_NEAR(dot(left, right) / (speed * speed), std::cos(40.0f * 3.14159265f / 180.0f), 1e-5f)
            << "on opposite sides";
    }
}

TEST_F(ArcadeFixture, UnderCatchABallSticksToThePaddleUntilTheNextClick) {
    startArcade();
    session.catchCapsule(CapsuleKind::Catch);
    // Starts just in front of the paddle and moves towards it, half a unit off the centre.
    onlyBall(session.paddle.position + Vector3(0.5f, 0.0f, 0.3f), Vector3(0.0f, 0.0f, -16.0f));
    frames(3);
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_TRUE(session.balls[0].held);
    // The ball is set to the middle of the paddle's front; the half unit it came in off centre is
    // not kept.
    EXPECT_EQ(session.balls[0].position, session.paddle.position + unitZ * session.paddle.halfSize);
    session.launchHeldBalls();
    // The launch shows in the next frame, in which a ball at 16 a second covers about 1.6 units
    // and so is well clear of the paddle.
    frames(1);
    EXPECT_FALSE(session.balls[0].held);
    EXPECT_GT(session.balls[0].velocity.z, 0.0f);
    EXPECT_GT(session.balls[0].position.z, 1.0f);
}

// A row of bricks straight ahead, each taking seven hits as a rule.
std::vector<Brick> rowAhead() {
    std::vector<Brick> row;
    for (float z : {10.0f, 13.0f, 16.0f, 19.0f, 22.0f}) {
        // The last number is the health the brick starts with in these tests: 1 needs seven hits,
        // 7 breaks at the first, and 0 is steel.
        row.push_back(cube(0.0f, 0.0f, z, 1.0f, 1));
    }
    // Comes last, so the row keeps indices 0 to 4 for the caller's count, and one brick still
    // stands when the row is gone.
    row.push_back(outOfTheWay());
    return row;
}

TEST_F(ArcadeFixture, APiercingBallBreaksARowWithoutTurning) {
    const struct {
        bool pierce;
        int frames;
        int broken;
        bool turnedBack;
    } cases[] = {
        {true, 11, 5, false},  // about 18 units ahead: through all five
        {false, 4, 0, true},   // back from the first, not yet at the paddle
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pierce);
        // Cuts the list back to one entry, so the levels added by the case before are gone and
        // startArcade's two stand in the same places each time.
        session.levels.levels.resize(1);
        startArcade(rowAhead());
        if (c.pierce) {
            session.catchCapsule(CapsuleKind::Pierce);
        }
        // Placed at 6, the ball reaches about 6 + 11 * 1.6 = 23.6 when it pierces, beyond the near
        // face of the last brick at 21. Without the pierce it turns at the first brick, whose near
        // face is at 9.
        onlyBall(Vector3(0.0f, 0.0f, 6.0f), Vector3(0.0f, 0.0f, 16.0f));
        frames(c.frames);
        int broken = 0;
        for (size_t i = 0; i < 5; ++i) {
            broken += session.currentLevel.bricks[i].state != Standing ? 1 : 0;
        }
        EXPECT_EQ(broken, c.broken);
        EXPECT_EQ(session.balls[0].velocity.z < 0.0f, c.turnedBack);
        // Piercing breaks a seven-hit brick with one hit but pays for one hit only: five bricks
        // give 50, and the single bounce gives 10.
        EXPECT_EQ(session.scoreBoard.score, c.pierce ? 50 : 10) << "one counted hit each";
    }
}

TEST_F(ArcadeFixture, ThePierceStopsAtSteel) {
    startArcade({cube(0.0f, 0.0f, 12.0f, 1.0f, 0), outOfTheWay()});
    session.catchCapsule(CapsuleKind::Pierce);
    onlyBall(Vector3(0.0f, 0.0f, 6.0f), Vector3(0.0f, 0.0f, 16.0f));
    // Five frames are 8 units, enough to carry the ball from 6 past the steel's near face at 11 if
    // it did not turn.
    frames(5);
    EXPECT_LT(session.balls[0].velocity.z, 0.0f);
    EXPECT_EQ(session.currentLevel.bricks[0].state, Standing);
}

TEST_F(ArcadeFixture, TheBallsCreepFasterWithPaddleHitsUpToTheLevelsCap) {
    // Each paddle hit adds 0.2: ten make 16 + 2 = 18. Twenty reach the first level's cap of 4, so
    // sixty change nothing more. At counter 3 the base is 19 and the cap 7, giving 26; at 20 they
    // are 36 and 12, giving 48.
    const struct {
        int levelCounter, bounces;
        float speed;
    } cases[] = {
        {0, 1, 16.2f},    {0, 10, 18.0f}, {0, 20, 20.0f}, {0, 60, 20.0f},  // cap 4 on the first level
        {3, 60, 26.0f},                                                    // 16 + 3, cap 7
        {20, 100, 48.0f},                                                  // 16 + 20, cap 12 at most
    };
    startArcade();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.levelCounter) + " " + std::to_string(c.bounces));
        // The game is shared by all cases, so the creep starts again from zero. The counter is set
        // directly, which moves the base speed and the cap without playing through levels.
        session.arcade.creep = 0.0f;
        session.levelCounter = c.levelCounter;
        for (int i = 0; i < c.bounces; ++i) {
            // A new ball right in front of the paddle for each frame makes every frame exactly one
            // paddle hit, without waiting for a ball to come back.
            onlyBall(session.paddle.position + Vector3(0.0f, 0.0f, 0.3f), Vector3(0.0f, 0.0f, -16.0f));
            frames(1);
        }
        EXPECT_NEAR(session.arcadeBallSpeed(), c.speed, 1e-3f);
        EXPECT_NEAR(session.balls[0].velocity.length(), c.speed, 1e-3f) << "the ball runs at it";
    }
}

TEST_F(ArcadeFixture, BallsInFlightTakeTheSpeedOfTheEffectsAtOnce) {
    const struct {
        CapsuleKind kind;
        float speed;
    } cases[] = {{CapsuleKind::SlowBalls, 11.2f}, {CapsuleKind::FastBalls, 22.4f}};
    startArcade();
    for (const auto &c : cases) {
        SCOPED_TRACE(capsuleTraits(c.kind).name);
        onlyBall(Vector3(-2.0f, 1.0f, 12.0f), Vector3(3.0f, 0.0f, 4.0f));  // 5 a second, bound for no brick
        // A copy four units to the side: the new speed has to reach every ball in the list and not
        // just the first.
        Ball second = session.balls[0];
        second.position.x = 2.0f;
        session.balls.push_back(second);
        session.catchCapsule(c.kind);
        frames(1);
        for (const Ball &ball : session.balls) {
            EXPECT_NEAR(ball.velocity.length(), c.speed, 1e-3f);
            // 3 to 4 is 0.75. Only the length of the velocity may change, so the ratio must
            // survive the new speed.
            EXPECT_NEAR(ball.velocity.x / ball.velocity.z, 0.75f, 1e-5f) << "the same direction";
        }
        // One frame of the effect has already run, so its full length on top is sure to end it.
        session.advanceArcade(capsuleTraits(c.kind).seconds);
        frames(1);
        for (const Ball &ball : session.balls) {
            EXPECT_NEAR(ball.velocity.length(), 16.0f, 1e-3f);
        }
    }
}

TEST_F(ArcadeFixture, ALostBallStartsTheCreepAgain) {
    startArcade();
    session.arcade.creep = 3.0f;
    onlyBall(Vector3(0.0f, 0.0f, -15.0f), Vector3(0.0f, 0.0f, -16.0f));  // about to be lost
    // A second ball stays in play, so no life is lost and the creep's return to zero can come only
    // from losing a ball. It flies at 19, the base 16 plus the creep of 3, and has to slow down to
    // 16.
    Ball other;
    other.position.set(5.0f, 0.0f, 12.0f);
    other.velocity.set(0.0f, 0.0f, 19.0f);
    session.balls.push_back(other);
    frames(1);
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_EQ(session.arcade.creep, 0.0f);
    EXPECT_NEAR(session.balls[0].velocity.length(), 16.0f, 1e-4f);
}

TEST_F(ArcadeFixture, ALostLifeEndsTheEffectsAndANewLevelClearsTheCapsules) {
    startArcade();
    session.catchCapsule(CapsuleKind::NarrowPaddle);
    session.catchCapsule(CapsuleKind::LightsOut);
    // This time it is the only ball, so losing it costs a life, and that must end both effects and
    // give the paddle its normal size back.
    onlyBall(Vector3(0.0f, 0.0f, -15.0f), Vector3(0.0f, 0.0f, -16.0f));
    frames(1);
    EXPECT_FALSE(session.arcade.active(CapsuleKind::NarrowPaddle));
    EXPECT_FALSE(session.arcade.lightsOut());
    EXPECT_EQ(session.paddle.halfSize, field::kPaddleHalfSize);

    session.catchCapsule(CapsuleKind::WidePaddle);
    // At 20 and falling 0.6 a frame, it could not be caught or missed within the one frame that
    // follows; if it is gone, the new level removed it.
    session.arcade.capsules.push_back(Capsule{CapsuleKind::Split, Vector3(0.0f, 0.0f, 20.0f)});
    session.enterPhase(PhaseLevelComplete);
    frames(1);
    EXPECT_EQ(session.phase, PhaseCountdown);
    EXPECT_TRUE(session.arcade.capsules.empty());
    EXPECT_FALSE(session.arcade.active(CapsuleKind::WidePaddle));
    EXPECT_EQ(session.paddle.halfSize, field::kPaddleHalfSize);
}

// A ball flying straight between a steel brick and the end wall touches
// nothing useful: under either rules it is turned after 15 s and gets out.
TEST_F(SessionFixture, ABallTrappedBetweenSteelAndTheEndWallIsNudgedFree) {
    for (Rules rules : {Rules::Classic, Rules::Arcade}) {
        SCOPED_TRACE(rules == Rules::Arcade ? "Arcade" : "Classic");
        session.levels.levels.resize(1);
        session.rules = rules;
        // The steel reaches from 16 to 24 in depth. The ball starts behind it at 26 and flies
        // straight along z, so it can only bounce between the brick and the end wall.
        addLevel({cube(0.0f, 0.0f, 20.0f, 4.0f, 0), outOfTheWay()});
        startPlay();
        onlyBall(Vector3(0.0f, 0.0f, 26.0f), Vector3(0.0f, 0.0f, 16.0f));
        session.events.clear();
        // 14.9 s, the last frame before the nudge is due. With no push sideways so far, x and y
        // must still be exactly zero.
        frames(149);
        ASSERT_EQ(session.balls.size(), 1u);
        EXPECT_EQ(session.balls[0].velocity.x, 0.0f);
        EXPECT_EQ(session.balls[0].velocity.y, 0.0f);
        EXPECT_EQ(countEvents(session.events, GameEventKind::BallNudged), 0);
        EXPECT_GT(session.balls[0].position.z, 24.0f) << "trapped so far";
        session.events.clear();
        float nearest = 32.0f;
        // Up to 8 s to get out. The loop stops if the ball is held again, since resting on the
        // paddle says nothing about the way past the brick.
        for (int frame = 0; frame < 80 && !session.balls[0].held; ++frame) {
            frames(1);
            nearest = std::min(nearest, session.balls[0].position.z);
        }
        EXPECT_EQ(countEvents(session.events, GameEventKind::BallNudged), 1);
        // 16 is the steel's near face, so anything closer has left the gap behind it.
        EXPECT_LT(nearest, 16.0f) << "out past the brick, toward the paddle";
        session.events.clear();
    }
}

// A paddle that follows the ball keeps it in play, but paddle touches alone do
// not put the nudge off: without a brick in 40 s the ball is turned at 15 and
// at 30 s, and the paddle still loses it never.
TEST_F(SessionFixture, APaddleThatKeepsReturningTheBallDoesNotPutTheNudgeOff) {
    addLevel({outOfTheWay()});
    startPlay();
    session.events.clear();
    // Straight up and down the box: back on the paddle every 4 s or so.
    onlyBall(Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f, 0.0f, 16.0f));
    std::vector<int> nudgedAt;  // frames of 0.1 s
    int paddleBounces = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        // The paddle is put under the ball before every frame, so it cannot miss, even after a
        // nudge has made the path slant.
        session.paddle.position.x = session.balls[0].position.x;
        session.paddle.position.y = session.balls[0].position.y;
        frames(1);
        if (countEvents(session.events, GameEventKind::BallNudged) > 0) {
            nudgedAt.push_back(frame);
        }
        paddleBounces += countEvents(session.events, GameEventKind::PaddleBounce);
        // Cleared after every frame, so an event is counted once and a nudge is noted in the frame
        // it happened.
        session.events.clear();
    }
    // The trip there and back takes about 4 s, so 40 s hold around ten touches; eight leaves room
    // for the slanted paths after a nudge.
    EXPECT_GE(paddleBounces, 8);
    ASSERT_EQ(nudgedAt.size(), 2u);
    EXPECT_NEAR(nudgedAt[0], 150, 1);  // a frame either way: the ticks' sum of floats
    EXPECT_NEAR(nudgedAt[1], 300, 1);
    EXPECT_EQ(session.scoreBoard.lives, ScoreBoard::kStartLives);
    EXPECT_EQ(session.scoreBoard.score, 0) << "no brick was in the way";
}

// The nudge's turn: the same speed, kNudgeDegrees off the old line, and out of
// every plane of two axes the ball ran in, whichever axis it ran along.
TEST(TrapNudge, TurnsOutOfTheAxisPlanesAtTheSameSpeed) {
    const Vector3 lines[] = {
        Vector3(0.0f, 0.0f, 16.0f),  Vector3(0.0f, 0.0f, -21.0f), Vector3(16.0f, 0.0f, 0.0f),
        Vector3(0.0f, -16.0f, 0.0f), Vector3(9.6f, 12.8f, 12.0f),  // along the slant itself
    };
    for (const Vector3 &v : lines) {
        const Vector3 turned = turnedAskew(v, GameSession::kNudgeDegrees);
        const float speed = v.length();
        EXPECT_NEAR(turned.length(), speed, 1e-3f * speed);
        // Rounding can push the cosine slightly above 1, where acos has no answer; the min keeps
        // it in range.
        const float degrees =
            std::acos(std::min(1.0f, dot(turned, v) / (speed * speed))) * 180.0f / 3.14159265f;
        EXPECT_NEAR(degrees, GameSession::kNudgeDegrees, 0.05f) << v.x << " " << v.y << " " << v.z;
        // Every axis the ball did not move along now has a part of its own.
        for (int axis = 0; axis < 3; ++axis) {
            const float was = axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
            const float now = axis == 0 ? turned.x : (axis == 1 ? turned.y : turned.z);
            // Only parts that were exactly zero are checked, as the others may shrink in the turn.
            // At a speed of 16 the new part has to exceed 0.8, enough to carry the ball out of its
            // old plane.
            if (was == 0.0f) {
                EXPECT_GT(std::fabs(now), 0.05f * speed) << "axis " << axis;
            }
        }
    }
    // A ball at rest has no direction to turn, so it must come back as zero and not as the result
    // of dividing by its length.
    EXPECT_EQ(turnedAskew(Vector3(), 8.0f), Vector3());
}

TEST_F(SessionFixture, ClassicDrawsNoRandomNumberAndDropsNoCapsule) {
    std::vector<Brick> grid;
    for (int x = -2; x <= 2; ++x) {
        for (int y = -1; y <= 1; ++y) {
            // Fifteen bricks that break at the first hit, giving many breaks at which Arcade might
            // have dropped a capsule.
            grid.push_back(cube(3.0f * static_cast<float>(x), 3.0f * static_cast<float>(y), 16.0f, 1.0f, 7));
        }
    }
    addLevel(grid);
    startPlay();
    // Taken after play has started, so only draws made during the game count. Comparing the
    // generator's state finds even a draw whose result was thrown away.
    const std::uint64_t before = session.random.currentState();
    for (int frame = 0; frame < 300; ++frame) {
        session.launchHeldBalls();
        if (!session.balls.empty()) {
            // Follows the first ball to keep the game going, clamped to 15 across and 11 up and
            // down.
            session.paddle.position.x = std::clamp(session.balls[0].position.x, -15.0f, 15.0f);
            session.paddle.position.y = std::clamp(session.balls[0].position.y, -11.0f, 11.0f);
        }
        frames(1);
        EXPECT_EQ(countEvents(session.events, GameEventKind::CapsuleReleased), 0);
        session.events.clear();
    }
    // Bricks were hit, so the unchanged generator is not just the result of a game in which
    // nothing happened.
    EXPECT_GT(session.scoreBoard.score, 0);
    EXPECT_EQ(session.random.currentState(), before);
    EXPECT_TRUE(session.arcade.capsules.empty());
}

// One Arcade game of a minute on a level of one-hit bricks, the paddle chasing
// the first ball and every held ball launched at once: the inputs are a
// function of the game, so the seed alone decides it.
class ArcadeReplay : public SessionFixture {
public:
    // What two runs are compared by. The kinds are kept in the order they dropped, so a different
    // sequence shows even where the totals agree.
    struct Outcome {
        int score = 0;
        int lives = 0;
        std::vector<int> capsuleKinds;  // released, in order
        std::vector<Vector3> ballPositions;
    };

    // Plays at most 600 frames of 0.1 s, or until the game is over. The seed is set before
    // startPlay, and the paddle depends only on the first ball's position, so nothing from outside
    // enters the game.
    Outcome play(std::uint64_t seed) {
        std::vector<Brick> grid;
        for (int x = -3; x <= 3; ++x) {
            for (int y = -2; y <= 2; ++y) {
                grid.push_back(
                    cube(4.0f * static_cast<float>(x), 4.0f * static_cast<float>(y), 18.0f, 1.2f, 7));
            }
        }
        addLevel(grid);
        // A second level of the same kind, so that clearing the first does not use up the game.
        addLevel(grid);
        session.rules = Rules::Arcade;
        session.gameSeed = seed;
        startPlay();
        Outcome outcome;
        for (int frame = 0; frame < 600 && session.phase != PhaseGameOver; ++frame) {
            session.launchHeldBalls();
            // Off centre, so that the balls leave the paddle at an angle.
            if (!session.balls.empty()) {
                session.paddle.position.x = std::clamp(session.balls[0].position.x - 0.4f, -15.0f, 15.0f);
                session.paddle.position.y = std::clamp(session.balls[0].position.y + 0.3f, -11.0f, 11.0f);
            }
            frames(1);
            // The queue is emptied at the end of each frame, so the drops have to be collected
            // before that.
            for (const GameEvent &e : session.events) {
                if (e.kind == GameEventKind::CapsuleReleased) {
                    outcome.capsuleKinds.push_back(e.detail);
                }
            }
            session.events.clear();
        }
        outcome.score = session.scoreBoard.score;
        outcome.lives = session.scoreBoard.lives;
        for (const Ball &ball : session.balls) {
            outcome.ballPositions.push_back(ball.position);
        }
        return outcome;
    }

    // The framework's base class leaves this pure virtual. An empty body lets a test create the
    // fixture as an ordinary object, several at a time; for such objects the framework calls no
    // SetUp or TearDown.
    void TestBody() override {}
};

TEST(ArcadeDeterminism, TheSameSeedAndInputsGiveTheSameGame) {
    // Three separate sessions, so a second game cannot inherit anything from the first.
    ArcadeReplay first;
    ArcadeReplay second;
    ArcadeReplay otherSeed;
    const ArcadeReplay::Outcome a = first.play(42);
    const ArcadeReplay::Outcome b = second.play(42);
    const ArcadeReplay::Outcome c = otherSeed.play(43);
    // Two games in which nothing happened would also be equal; a score and at least two drops make
    // the comparisons below mean something.
    EXPECT_GT(a.score, 0);
    EXPECT_GE(a.capsuleKinds.size(), 2u) << "the game dropped capsules to replay";
    for (int kind : a.capsuleKinds) {
        EXPECT_TRUE(kind >= 0 && kind < kCapsuleKindCount) << "each drop names its kind";
    }
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.lives, b.lives);
    EXPECT_EQ(a.capsuleKinds, b.capsuleKinds);
    // Compared without a tolerance: the same inputs have to give the same floats, as a replay has
    // no way to correct a drift.
    EXPECT_EQ(a.ballPositions, b.ballPositions);
    EXPECT_NE(a.capsuleKinds, c.capsuleKinds) << "another seed, another game";
}

TEST_F(SessionFixture, EachRulesEntersAndAnnouncesItsOwnHighScores) {
    for (Rules rules : {Rules::Classic, Rules::Arcade}) {
        SCOPED_TRACE(rules == Rules::Arcade ? "Arcade" : "Classic");
        // Both tables are emptied on every pass, or the 700 from the Classic pass would still be
        // there when Arcade expects that table untouched.
        session.highScores.assign(GameSession::kHighScoreCount, 0);
        session.arcadeHighScores.assign(GameSession::kHighScoreCount, 0);
        session.rules = rules;
        session.scoreBoard.score = 700;
        session.enterPhase(PhaseGameOver);
        const std::vector<int> &kept = rules == Rules::Arcade ? session.arcadeHighScores : session.highScores;
        const std::vector<int> &untouched =
            rules == Rules::Arcade ? session.highScores : session.arcadeHighScores;
        EXPECT_EQ(kept.back(), 700);
        EXPECT_EQ(untouched, std::vector<int>(GameSession::kHighScoreCount, 0));
    }
    // The announcement reads the same table: at 10 points a Classic game
    // would have beaten the 5 of its own table; an Arcade one beats nothing of
    // its table until 20 points, where it enters at the bottom.
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1), outOfTheWay()});
    session.rules = Rules::Arcade;
    startPlay();
    session.highScores = {0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    session.arcadeHighScores = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // Just short of the brick, whose near face is at 9, so a single frame brings the hit. The
    // score of 10 only equals Arcade's lowest entry and must not be announced.
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    ASSERT_EQ(session.scoreBoard.score, 10);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{});
    // The health is raised to 7, so the next hit is the one that breaks the brick. The first ball
    // has turned back, so a new one is set in front of it.
    session.currentLevel.bricks[0].health = 7;
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    ASSERT_EQ(session.scoreBoard.score, 20);
    // 20 is above the 10 but only equal to the next entry, so it lands in the lowest of the ten
    // places.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"#10 High Score!"});
}

}  // namespace
