// The same game time gives the same game at every frame rate: each case is
// played for a fixed stretch of game time at 15 to 1000 frames a second and
// in slow motion, and must end where the 60-frame run and the rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "SessionTestSupport.h"
#include "menu/MenuGlow.h"

namespace {

using sessiontest::cube;
using sessiontest::ManualClock;
using sessiontest::outOfTheWay;
using sessiontest::setOnlyBall;

struct Rate {
    const char *name;
    int fps;
    bool slowMotion;  // F10 held: the game runs at a quarter of the frame rate's speed
};

const Rate kRates[] = {
    {"15 fps", 15, false},          {"30 fps", 30, false},   {"60 fps", 60, false},
    {"144 fps", 144, false},        {"240 fps", 240, false}, {"1000 fps", 1000, false},
    {"60 fps, F10 held", 60, true},
};

// A session whose clock runs at one rate, played by game seconds. The clock
// counts whole milliseconds, so at most rates the frames are a millisecond
// apart in length, as they are in the game.
class RateRun {
public:
    explicit RateRun(const Rate &rate) : fps(rate.fps), slowMotion(rate.slowMotion ? 4.0f : 1.0f) {
        clock.keys[0] = rate.slowMotion;
        session.frameTimer = &timer;
        session.levels.levels.push_back(makeAttractLevel());
        timer.tick();  // the game has been running
    }

    // The step of an average frame.
    float step() const { return 1.0f / static_cast<float>(fps) / slowMotion; }
    // Whole frames come nearest to `seconds` at this rate, not always exactly.
    int framesFor(float seconds) const { return static_cast<int>(std::lround(seconds / step())); }
    float timeOf(int frames) const { return static_cast<float>(frames) * step(); }

    void frame() {
        ++framesRun;
        clock.ms = static_cast<unsigned>(std::lround(static_cast<double>(framesRun) * 1000.0 / fps));
        updateUnderMenus(session, menu);
    }

    // Frames as the game loop runs them; the update ages the messages while
    // the menu is hidden. Returns the game time the frames made up.
    float play(float seconds) {
        const unsigned from = clock.ms;
        for (int frames = framesFor(seconds); frames > 0; --frames) {
            frame();
        }
        return static_cast<float>(clock.ms - from) / 1000.0f / slowMotion;
    }

    // A new game on one level, played up to the first frame of play.
    void startPlay(std::vector<Brick> bricks) {
        Level level;
        level.bricks = std::move(bricks);
        level.bricks.push_back(outOfTheWay());  // keeps the level from completing
        session.levels.levels.push_back(std::move(level));
        menu.visible = false;
        session.enterPhase(PhaseNewGame);
        for (int i = 0; i < 100000 && session.phase != PhasePlay; ++i) {
            frame();
        }
        session.messages.clear();
    }

    void onlyBall(const Vector3 &position, const Vector3 &velocity) {
        setOnlyBall(session, position, velocity);
    }

    ManualClock clock;
    FrameTimer timer{clock};
    GameSession session;
    MenuState menu;

private:
    int fps;
    float slowMotion;
    long framesRun = 0;
};

// How far apart two runs may end: a tick of play (1/240 s) at the speeds used,
// and one whole tenth on a wheel.
constexpr float kPositionTolerance = 0.15f;

TEST(FrameRate, ScoreWheelsRollAt128TenthsASecondAndSettleAsBefore) {
    for (const Rate &rate : kRates) {
        RateRun run(rate);
        ScoreBoard &board = run.session.scoreBoard;
        board.wheelTarget[0] = 90;
        board.wheelTarget[5] = 90;
        const int frames = run.framesFor(0.25f);
        for (int frame = frames; frame > 0; --frame) {
            board.rollWheels(run.step());
        }
        const float seconds = static_cast<float>(frames) * run.step();
        EXPECT_NEAR(board.wheelShown[0], 128.0f * seconds, 1.0f) << rate.name << ": 128 tenths a second";
        EXPECT_NEAR(board.wheelShown[5], 192.0f * seconds, 2.0f) << rate.name << ": upper wheels add 64";

        // Twelve hits rolled out: the digits 0, 2 and 1 with nothing left to roll.
        board.reset();
        for (int hit = 0; hit < 12; ++hit) {
            board.addPoints(10);
        }
        for (int frame = run.framesFor(10.0f); frame > 0; --frame) {
            board.rollWheels(run.step());
        }
        EXPECT_EQ(board.shownWheels(), (ScoreBoard::Wheels{0, 20, 10, 0, 0, 0, 0, 0})) << rate.name;
        EXPECT_EQ(board.wheelTarget, board.wheelShown) << rate.name;
    }
}

TEST(FrameRate, LaunchedBallsFlyAtTheLaunchSpeed) {
    for (const Rate &rate : kRates) {
        for (const int levelsCompleted : {0, 3}) {
            RateRun run(rate);
            run.startPlay({});
            run.session.levelCounter = levelsCompleted;
            run.play(0.1f);  // the held ball sits on the paddle
            run.session.launchHeldBalls();
            const float flown = run.play(0.5f);
            ASSERT_EQ(run.session.balls.size(), 1u) << rate.name;
            const Ball &ball = run.session.balls[0];
            const float speed = 16.0f + static_cast<float>(levelsCompleted);
            EXPECT_EQ(ball.velocity, Vector3(0.0f, 0.0f, speed)) << rate.name;
            EXPECT_NEAR(ball.position.z, 0.5f + flown * speed, kPositionTolerance) << rate.name;
        }
    }
}

TEST(FrameRate, APaddleBounceAddsAQuarterOnceAndAimsByTheOffset) {
    for (const Rate &rate : kRates) {
        RateRun run(rate);
        run.startPlay({});
        run.onlyBall(Vector3(0.5f, 0.0f, 6.0f), Vector3(0.0f, 0.0f, -16.0f));
        const float played = run.play(0.6f);  // meets the paddle 0.5 off centre after about 0.32 s
        ASSERT_EQ(run.session.balls.size(), 1u) << rate.name;
        const Ball &ball = run.session.balls[0];
        EXPECT_NEAR(ball.velocity.length(), 16.25f, 1e-4f) << rate.name;
        // Direction (0.5, 0, 1.2) / 1.3, from wherever it met the paddle.
        EXPECT_NEAR(ball.velocity.x, 16.25f * 0.5f / 1.3f, 1e-3f) << rate.name;
        EXPECT_NEAR(ball.velocity.z, 16.25f * 1.2f / 1.3f, 1e-3f) << rate.name;
        // Out of the grown paddle box at about z = 0.9 after (6 - 0.9) / 16 s.
        const float bounceTime = (6.0f - 0.9f) / 16.0f;
        EXPECT_NEAR(ball.position.z, 0.9f + (played - bounceTime) * 15.0f, kPositionTolerance) << rate.name;
    }
}

// Far later levels: 16 per launch plus one per level, and a quarter per
// paddle bounce, without limit. Even a slow frame must not let the ball
// through a brick of the smallest size.
TEST(FrameRate, FastBallsHitTheSmallestBrickAtEveryRate) {
    for (const Rate &rate : kRates) {
        for (const float speed : {30.0f, 60.0f, 120.0f, 500.0f}) {
            RateRun run(rate);
            run.startPlay({cube(0.0f, 0.0f, 20.0f, 1.0f, 1)});
            // Out of the way, so that the ball turned back flies on untouched.
            run.session.paddle.position.set(10.0f, 8.0f, 0.0f);
            // Reaches the brick's contact shell, 0.25 before its face at z = 19,
            // after up to a quarter of a second from just in front of the paddle,
            // and is seen within a frame of that.
            const float contactZ = 18.75f;
            const float toContact = std::min(0.25f, (contactZ - 1.5f) / speed);
            run.onlyBall(Vector3(0.0f, 0.0f, contactZ - toContact * speed), Vector3(0.0f, 0.0f, speed));
            // Play runs a tick (1/240 s) behind the frames at most.
            const float seen = toContact + 1.0f / 240.0f;
            const float played = run.play(run.timeOf(static_cast<int>(std::ceil(seen / run.step())) + 1));
            const std::string what = std::string(rate.name) + ", speed " + std::to_string(speed);
            EXPECT_EQ(run.session.scoreBoard.score, 10) << what;
            EXPECT_EQ(run.session.currentLevel.bricks[0].health, 6) << what;
            // Turned back at the shell: as far before it as it flew after,
            // unless a slow frame carried it on past the lost line. The turn
            // comes at the first move inside the shell, moves being up to 0.2
            // long, so it may stand up to 0.4 off the mirror image at the
            // shell's edge, besides the tick play may lag the frames.
            const float backAt = contactZ - (played - toContact) * speed;
            if (backAt > -15.0f) {
                ASSERT_EQ(run.session.balls.size(), 1u) << what;
                EXPECT_LT(run.session.balls[0].velocity.z, 0.0f) << what << ": turned back";
                EXPECT_NEAR(run.session.balls[0].position.z, backAt, speed / 240.0f + 0.45f) << what;
            }
        }
    }
}

TEST(FrameRate, CountdownMessagesAndBreakingBricksKeepGameTime) {
    for (const Rate &rate : kRates) {
        RateRun run(rate);
        run.session.levels.levels.push_back(Level{});
        run.session.levels.levels.back().bricks = {cube(0.0f, 0.0f, 20.0f, 1.0f, 7), outOfTheWay()};
        run.menu.visible = false;
        run.session.enterPhase(PhaseNewGame);
        run.play(1.0f);
        ASSERT_FALSE(run.session.messages.empty()) << rate.name;
        EXPECT_EQ(run.session.messages[0].text, "2...") << rate.name << ": the second message after 1 s";
        EXPECT_NEAR(run.session.messages[0].age, 1.0f - 0.6666667f, run.step() + 1e-4f) << rate.name;
        // The new game's own frame does not count toward the countdown.
        run.play(1.0f + 2.0f * run.step());
        EXPECT_EQ(run.session.phase, PhasePlay) << rate.name << ": play starts after 2 s of countdown";

        Brick &brick = run.session.currentLevel.bricks[0];
        brick.hit();  // strength 7 breaks it at once
        run.play(1.0f);
        EXPECT_NEAR(brick.displaySize.x, 0.5f, 0.01f) << rate.name << ": half the break done";
        run.play(1.0f + 2.0f * run.step());
        EXPECT_EQ(brick.state, Gone) << rate.name;
    }
}

TEST(FrameRate, MenuGlowRisesAndFadesWithTime) {
    for (const Rate &rate : kRates) {
        RateRun run(rate);
        float glow = 0.0f;
        const int rising = run.framesFor(0.2f);
        for (int frame = rising; frame > 0; --frame) {
            glow = nextGlow(glow, true, run.step());
        }
        EXPECT_NEAR(glow, 1.5f * run.timeOf(rising), 1e-4f) << rate.name;
        for (int frame = run.framesFor(1.0f); frame > 0; --frame) {
            glow = nextGlow(glow, true, run.step());
        }
        EXPECT_EQ(glow, kFullGlow) << rate.name;
        const int fading = run.framesFor(1.0f);
        for (int frame = fading; frame > 0; --frame) {
            glow = nextGlow(glow, false, run.step());
        }
        EXPECT_NEAR(glow, 0.5f - 0.25f * run.timeOf(fading), 1e-4f) << rate.name;
        for (int frame = run.framesFor(1.5f); frame > 0; --frame) {
            glow = nextGlow(glow, false, run.step());
        }
        EXPECT_EQ(glow, 0.0f) << rate.name;
    }
}

}  // namespace
