// Phases, countdown, level order, game over and the frame timer, driven frame
// by frame with a hand-filled clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SessionTestSupport.h"

namespace {

using sessiontest::cube;
using sessiontest::ManualClock;
using sessiontest::outOfTheWay;
using sessiontest::SessionFixture;

// Each case runs a few frames: the clock at each tick and the slow-motion
// keys held then, and what the timer says after the last.
TEST(FrameTimer, StepIsTheTimeSinceTheLastFrameCappedAndSlowedFourTimesPerKey) {
    struct Frame {
        unsigned ms;
        int keys;  // how many of F10, F11, F12 are held, counted from F10
    };
    const unsigned kWrap = 0xffffffffu;
    const struct {
        const char *what;
        std::vector<Frame> frames;
        float step;
    } cases[] = {
        {"the first frame has nothing to measure from", {{5000, 0}}, 1.0f / 60.0f},
        {"the first frame in slow motion", {{5000, 1}}, 1.0f / 240.0f},
        {"a steady 50 frames a second", {{0, 0}, {20, 0}, {40, 0}}, 0.02f},
        {"a frame of 17 ms after one of 33", {{0, 0}, {33, 0}, {50, 0}}, 0.017f},
        // The counter below still reports the slower rate of the second before;
        // the step is this frame's own time.
        {"faster frames after a slow second", {{0, 0}, {500, 0}, {1000, 0}, {1010, 0}, {1020, 0}}, 0.01f},
        {"a stall of three seconds", {{0, 0}, {20, 0}, {3020, 0}}, 0.25f},
        {"just under the cap", {{0, 0}, {249, 0}}, 0.249f},
        {"F10 held", {{0, 0}, {20, 1}}, 0.005f},
        {"F10 and F11 held", {{0, 0}, {20, 2}}, 0.00125f},
        {"all three held", {{0, 0}, {32, 3}}, 0.0005f},
        {"a stall in slow motion is capped before it is slowed", {{0, 0}, {4000, 3}}, 0.25f / 64.0f},
        {"the clock wraps around", {{kWrap - 9, 0}, {10, 0}}, 0.02f},
        {"two frames in one millisecond", {{0, 0}, {7, 0}, {7, 0}}, 0.0f},
    };
    for (const auto &c : cases) {
        ManualClock clock;
        FrameTimer timer(clock);
        for (const Frame &frame : c.frames) {
            clock.ms = frame.ms;
            for (int key = 0; key < FrameTimer::kSlowMotionKeyCount; ++key) {
                clock.keys[key] = key < frame.keys;
            }
            timer.tick();
        }
        EXPECT_FLOAT_EQ(timer.step, c.step) << c.what;
    }
}

// The FPS counter shows the frames drawn over the last whole second, whatever
// keys are held; 0 until the first second is over.
TEST(FrameTimer, FpsIsTheFramesDrawnInTheLastSecond) {
    ManualClock clock;
    FrameTimer timer(clock);
    const auto run = [&](int frames, unsigned milliseconds) {
        for (int i = 0; i < frames; ++i) {
            clock.ms += milliseconds;
            timer.tick();
        }
    };
    timer.tick();
    run(49, 20);
    EXPECT_EQ(timer.fps, 0) << "980 ms in";
    run(1, 20);
    EXPECT_EQ(timer.fps, 50);
    clock.keys[0] = true;  // slow motion changes the step, not the frames drawn
    run(100, 10);
    EXPECT_EQ(timer.fps, 100);
    clock.keys[0] = false;
    run(31, 32);  // the rate swings as in play: the counter follows a second later
    EXPECT_EQ(timer.fps, 100) << "992 ms in";
    run(1, 32);
    EXPECT_EQ(timer.fps, 32);
    run(1, 4000);  // a stall is a second with one frame in it
    EXPECT_EQ(timer.fps, 1);
}

// The first frame of a run moves the game on by a nominal frame, so that the
// countdown does not stand still in it.
TEST(FrameTimer, TheFirstFrameMovesTheCountdown) {
    ManualClock clock;
    clock.ms = 123456;
    FrameTimer timer(clock);
    GameSession session;
    session.frameTimer = &timer;
    session.levels.levels.push_back(makeAttractLevel());
    session.enterPhase(PhaseCountdown);
    session.update(false);
    EXPECT_EQ(session.phase, PhaseCountdown);
    EXPECT_FLOAT_EQ(session.phaseTime, 1.0f / 60.0f);
}

TEST_F(SessionFixture, NewGameResetsEverythingAndStartsTheCountdownOnLevelOne) {
    addLevel({cube(2.0f, 3.0f, 20.0f, 2.0f, 3), outOfTheWay()});
    addLevel({cube(-4.0f, 0.0f, 12.0f, 1.0f, 1)});
    session.scoreBoard.addPoints(730);
    session.scoreBoard.lives = 1;
    session.levelCounter = 5;
    session.bricksBroken = 7;
    session.balls.resize(3);
    session.paddle.position.set(4.0f, 3.0f, 0.0f);
    session.currentLevel = session.levels[2];

    menu.visible = false;
    session.enterPhase(PhaseNewGame);
    playFrame();

    EXPECT_EQ(session.phase, PhaseCountdown);
    EXPECT_EQ(session.scoreBoard.score, 0);
    EXPECT_EQ(session.scoreBoard.lives, 4);
    EXPECT_EQ(session.scoreBoard.nextExtraLife, 500);
    EXPECT_EQ(session.levelCounter, 0);
    EXPECT_EQ(session.bricksBroken, 0);
    ASSERT_EQ(session.currentLevel.bricks.size(), 2u);
    EXPECT_EQ(session.currentLevel.bricks[0].position, Vector3(2.0f, 3.0f, 20.0f));
    EXPECT_EQ(session.breakableCount, 2);
    EXPECT_EQ(session.paddle.position, Vector3());
    EXPECT_EQ(session.paddle.halfSize, Vector3(1.0f, 1.0f, 0.5f));
    EXPECT_TRUE(session.balls.empty());  // the countdown hands out the ball from its first frame

    ASSERT_EQ(session.messages.size(), 3u);
    const struct {
        const char *text;
        float age;
    } countdown[] = {{"3...", 0.0f}, {"2...", -0.6666667f}, {"1...", -1.3333334f}};
    // Posted at these ages, and aged once by the update that posted them: the
    // menu is hidden, so the frame shows them.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(session.messages[i].text, countdown[i].text);
        EXPECT_EQ(session.messages[i].age, countdown[i].age + timer.step);
        EXPECT_EQ(session.messages[i].duration, 0.6666667f);
    }
}

TEST_F(SessionFixture, CountdownHoldsOneBallOnThePaddleForTwoSecondsThenSaysGo) {
    addLevel({outOfTheWay()});
    frameMilliseconds = 250;  // exact quarter-second steps
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
    playFrame();
    session.messages.clear();
    session.paddle.position.set(3.0f, -2.0f, 0.0f);

    frames(1);
    session.balls.resize(4);  // surplus balls are trimmed away
    frames(7);
    EXPECT_EQ(session.phase, PhaseCountdown) << "at exactly 2.0 seconds";
    EXPECT_EQ(session.phaseTime, 2.0f);
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_TRUE(session.balls[0].held);
    EXPECT_EQ(session.balls[0].position, Vector3(3.0f, -2.0f, 0.0f));
    EXPECT_EQ(session.balls[0].velocity, unitZ);
    EXPECT_TRUE(session.messages.empty());

    frames(1);
    EXPECT_EQ(session.phase, PhasePlay);
    EXPECT_EQ(session.phaseTime, 0.0f);
    ASSERT_EQ(session.messages.size(), 1u);
    EXPECT_EQ(session.messages[0].text, "Go!");
    EXPECT_EQ(session.messages[0].age, 0.25f) << "posted at 0, aged by this frame";
    EXPECT_EQ(session.messages[0].duration, 2.0f);
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_TRUE(session.balls[0].held);

    frames(1);  // play puts the held ball in front of the paddle
    EXPECT_EQ(session.balls[0].position, Vector3(3.0f, -2.0f, 0.5f));
}

TEST_F(SessionFixture, OpenMenuFreezesTheCountdown) {
    addLevel({outOfTheWay()});
    frameMilliseconds = 250;
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
    frames(3);
    menu.visible = true;
    frames(50);
    EXPECT_EQ(session.phase, PhaseCountdown);
    EXPECT_EQ(session.phaseTime, 0.5f);
    menu.visible = false;
    frames(6);
    EXPECT_EQ(session.phase, PhaseCountdown);
    frames(1);
    EXPECT_EQ(session.phase, PhasePlay);
}

TEST_F(SessionFixture, LevelsRunInFileOrderAndWrapWhileTheLaunchSpeedRises) {
    // Each level is told apart by the x of its only brick.
    addLevel({cube(4.0f, 0.0f, 20.0f, 1.0f, 1)});
    addLevel({cube(7.0f, 0.0f, 20.0f, 1.0f, 1)});
    addLevel({cube(10.0f, 0.0f, 20.0f, 1.0f, 1)});
    startPlay();

    const float expectedX[] = {4.0f, 7.0f, 10.0f, 4.0f, 7.0f};
    for (int completed = 0; completed < 5; ++completed) {
        ASSERT_EQ(session.phase, PhasePlay);
        EXPECT_EQ(session.levelCounter, completed);
        ASSERT_EQ(session.currentLevel.bricks.size(), 1u);
        EXPECT_EQ(session.currentLevel.bricks[0].position.x, expectedX[completed]) << completed;

        session.launchHeldBalls();
        ASSERT_EQ(session.balls.size(), 1u);
        EXPECT_EQ(session.balls[0].velocity, Vector3(0.0f, 0.0f, 16.0f + completed));

        session.currentLevel.bricks.clear();
        frames(2);
        EXPECT_EQ(session.phase, PhaseLevelComplete);
        frames(1);
        EXPECT_EQ(session.phase, PhaseCountdown);
        EXPECT_EQ(session.scoreBoard.lives, 4) << "lives carry over";
        for (int i = 0; i < 100 && session.phase != PhasePlay; ++i) {
            playFrame();
        }
    }
}

TEST_F(SessionFixture, GameOverRecordsTheScoreShowsTheTableAndReturnsToAttractAfterFourSeconds) {
    const struct {
        std::vector<int> table;
        int score;
        std::vector<int> expected;
    } cases[] = {
        {{100, 110, 130, 140, 150, 160, 170, 180, 190, 200},
         120,
         {110, 120, 130, 140, 150, 160, 170, 180, 190, 200}},
        {{200, 210, 220, 230, 240, 250, 260, 270, 280, 290},
         120,
         {200, 210, 220, 230, 240, 250, 260, 270, 280, 290}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5000, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5000}},
    };
    for (const auto &c : cases) {
        session.highScores = c.table;
        session.scoreBoard.score = c.score;
        session.messages.clear();
        menu.visible = false;
        menu.page = GamePage;
        session.enterPhase(PhaseGameOver);
        menu.followGame(PhasePlay, session.phase);  // as after the update in which the last life went
        EXPECT_EQ(session.highScores, c.expected);
        EXPECT_EQ(menu.page, HighScoresPage);
        ASSERT_EQ(session.messages.size(), 1u);
        EXPECT_EQ(session.messages[0].text, "Game Over!");
        EXPECT_EQ(session.messages[0].age, 0.0f);
        EXPECT_EQ(session.messages[0].duration, 4.0f);
    }

    addLevel({outOfTheWay()});
    frameMilliseconds = 250;
    frames(16);
    EXPECT_EQ(session.phase, PhaseGameOver) << "at exactly 4.0 seconds";
    frames(1);
    EXPECT_EQ(session.phase, PhaseAttract);
}

// Ended from the menu, the game records its score and is gone at once: the
// menu that stays up shows the attract level and nothing of the game.
TEST_F(SessionFixture, EndGameBehindTheMenuGoesStraightToAttract) {
    addLevel({outOfTheWay()});
    startPlay();
    session.highScores.assign(10, 0);
    session.scoreBoard.score = 120;
    session.postMessage("Go!", 0.0f, 2.0f);
    session.banner = Message{"Level 3 Complete!", 0.5f, 2.0f};
    menu.visible = true;
    session.enterPhase(PhaseGameOver);
    EXPECT_EQ(session.highScores.back(), 120);
    playFrame();
    EXPECT_EQ(session.phase, PhaseAttract);
    EXPECT_TRUE(menu.visible);
    EXPECT_TRUE(session.messages.empty()) << "no \"Game Over!\" waiting for the next game";
    EXPECT_TRUE(session.banner.text.empty());
    playFrame();
    EXPECT_EQ(session.balls.size(), 3u) << "the orbiting balls of the attract level";
    EXPECT_EQ(session.currentLevel.bricks.size(), session.levels[0].bricks.size());
}

TEST_F(SessionFixture, AttractShowsTheAttractLevelWithThreeBallsOrbitingByTheClock) {
    addLevel({outOfTheWay()});
    session.currentLevel = session.levels[1];
    session.balls.resize(5);
    session.paddle.position.set(3.0f, 3.0f, 0.0f);
    menu.visible = false;
    clock.ms = 900;  // the frame moves it on to 1000
    // Slow motion changes the step, not the orbit, which follows the clock.
    clock.keys[0] = true;
    session.enterPhase(PhaseAttract);
    playFrame();

    EXPECT_TRUE(menu.visible);
    EXPECT_EQ(session.paddle.position, Vector3());
    ASSERT_EQ(session.currentLevel.bricks.size(), 1u);
    EXPECT_EQ(session.currentLevel.bricks[0].position, Vector3(0.0f, 0.0f, 16.0f));
    EXPECT_EQ(session.currentLevel.bricks[0].strength, 0);
    EXPECT_EQ(session.breakableCount, 0);

    ASSERT_EQ(session.balls.size(), 3u);
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 3; ++i) {
        const double angle = 1.25 + i * 2.0 * pi / 3.0;
        const Ball &ball = session.balls[static_cast<size_t>(i)];
        EXPECT_NEAR(ball.position.x, 10.0 * std::sin(angle), 1e-5) << i;
        EXPECT_NEAR(ball.position.y, 10.0 * std::cos(angle), 1e-5) << i;
        EXPECT_EQ(ball.position.z, 6.0f);
        EXPECT_EQ(ball.velocity, unitZ);
        EXPECT_FALSE(ball.held);
    }
}

TEST_F(SessionFixture, HoldingF10RunsEverythingDrivenByTheStepAtAQuarterSpeed) {
    addLevel({cube(-12.0f, -9.0f, 25.0f, 1.0f, 1), outOfTheWay()});
    startPlay();
    session.currentLevel.bricks[0].state = Breaking;
    session.scoreBoard.addPoints(1000);
    session.postMessage("Go!", 0.0f, 2.0f);

    struct Snapshot {
        float phaseTime, ballZ, breakTime, messageAge;
        int wheel;
    };
    auto frameDelta = [&]() {
        const Snapshot before{session.phaseTime, session.balls[0].position.z,
                              session.currentLevel.bricks[0].breakTime, session.messages[0].age,
                              session.scoreBoard.wheelShown[0]};
        playFrame();
        return Snapshot{session.phaseTime - before.phaseTime, session.balls[0].position.z - before.ballZ,
                        session.currentLevel.bricks[0].breakTime - before.breakTime,
                        session.messages[0].age - before.messageAge,
                        session.scoreBoard.wheelShown[0] - before.wheel};
    };

    frameMilliseconds = 200;
    onlyBall(Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f, 0.0f, 16.0f));
    const Snapshot normal = frameDelta();
    clock.keys[0] = true;
    onlyBall(Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f, 0.0f, 16.0f));
    const Snapshot slow = frameDelta();

    // Differences of accumulated floats: compare to a few ulps of the sums.
    const float tolerance = 1e-5f;
    EXPECT_NEAR(normal.phaseTime, 0.2f, tolerance);
    EXPECT_NEAR(slow.phaseTime, 0.05f, tolerance);
    EXPECT_NEAR(normal.ballZ, 3.2f, tolerance);
    EXPECT_NEAR(slow.ballZ, 0.8f, tolerance);
    EXPECT_NEAR(normal.breakTime, 0.2f, tolerance);
    EXPECT_NEAR(slow.breakTime, 0.05f, tolerance);
    EXPECT_NEAR(normal.messageAge, 0.2f, tolerance);
    EXPECT_NEAR(slow.messageAge, 0.05f, tolerance);
    // 128 tenths a second in whole tenths, the fraction carried between frames.
    EXPECT_NEAR(normal.wheel, 25.6, 1.0);
    EXPECT_NEAR(slow.wheel, 6.4, 1.0);
}

// One message at a time: one due now replaces all, one for later waits its
// turn and then replaces the one shown.
TEST_F(SessionFixture, MessagesShowOneAtATimeAndGoWhenTheirTimeIsUp) {
    session.postMessage("A", 0.0f, 1.0f);
    session.postMessage("B", -0.5f, 1.0f);
    session.postMessage("C", -1.0f, 0.25f);
    session.ageMessages(0.25f);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(session.messages[0].age, 0.25f);
    EXPECT_EQ(session.messages[1].age, -0.25f);

    session.ageMessages(0.25f);  // B is due: A goes, though its time is not up
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(session.messages[0].age, 0.0f);

    session.ageMessages(0.5f);  // C is due, B goes
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"C"}));
    session.ageMessages(0.25f);  // C reaches its duration exactly
    EXPECT_TRUE(session.messages.empty());

    session.postMessage("D", -0.5f, 1.0f);
    session.postMessage("E", 0.0f, 2.0f);  // due now: replaces the waiting one too
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"E"}));
    session.ageMessages(2.0f);
    EXPECT_TRUE(session.messages.empty());
}

// The countdown's messages come one after another, and a new game starts with
// nothing left over from the last one.
TEST_F(SessionFixture, ANewGameCountsDownOneMessageAtATime) {
    addLevel({outOfTheWay()});
    session.postMessage("Game Over!", 0.0f, 4.0f);
    session.banner = Message{"Level 2 Complete!", 0.0f, 2.0f};
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 30; ++frame) {
        playFrame();
        std::vector<std::string> due;
        for (const Message &m : session.messages) {
            if (m.age >= 0.0f) {
                due.push_back(m.text);
            }
        }
        ASSERT_LE(due.size(), 1u) << "frame " << frame;
        if (!due.empty() && (seen.empty() || seen.back() != due[0])) {
            seen.push_back(due[0]);
        }
        EXPECT_TRUE(session.banner.text.empty());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3...", "2...", "1...", "Go!"}));
}

// A finished level says so across the countdown of the next one, which still
// counts down beneath it.
TEST_F(SessionFixture, AFinishedLevelGetsItsBannerAcrossTheNextCountdown) {
    addLevel({cube(4.0f, 0.0f, 20.0f, 1.0f, 1)});
    addLevel({cube(7.0f, 0.0f, 20.0f, 1.0f, 1)});
    frameMilliseconds = 250;
    startPlay();
    session.currentLevel.bricks.clear();
    frames(3);  // the level empties, completes, and the next one's countdown begins
    ASSERT_EQ(session.phase, PhaseCountdown);
    EXPECT_EQ(session.banner.text, "Level 1 Complete!");
    EXPECT_EQ(session.banner.duration, 2.0f);
    EXPECT_EQ(session.banner.age, 0.25f);
    EXPECT_EQ(messageTexts()[0], "3...");

    frames(6);  // 1.75 s of countdown
    EXPECT_EQ(session.banner.text, "Level 1 Complete!");
    frames(1);
    EXPECT_TRUE(session.banner.text.empty()) << "gone as the countdown ends";

    menu.visible = true;  // like the messages, it waits behind the menu
    session.banner = Message{"Level 2 Complete!", 0.0f, 2.0f};
    frames(20);
    EXPECT_EQ(session.banner.age, 0.0f);
}

TEST_F(SessionFixture, MessagesAgeInTheFrameOnlyWhileTheMenuIsHidden) {
    addLevel({outOfTheWay()});
    startPlay();
    const std::vector<Message> queue = {
        {"over", 0.95f, 1.0f},   // reaches its duration: dropped unseen
        {"due", 0.0f, 1.0f},     // ages to 0.1 and shows
        {"later", -0.5f, 1.0f},  // not due: ages but stays hidden
    };

    menu.visible = true;
    session.messages = queue;
    // Held on the paddle: no ball in flight, so no pause for it on resuming.
    onlyBall(Vector3(0.0f, 0.0f, 16.0f), Vector3(0.0f, 0.0f, 1.0f));
    session.balls[0].held = true;
    playFrame();
    ASSERT_EQ(session.messages.size(), 3u);
    EXPECT_FLOAT_EQ(session.messages[1].age, 0.0f);

    menu.visible = false;
    session.messages = queue;
    playFrame();
    ASSERT_EQ(messageTexts(), (std::vector<std::string>{"due", "later"}));
    EXPECT_FLOAT_EQ(session.messages[0].age, 0.1f);
    EXPECT_FLOAT_EQ(session.messages[1].age, -0.4f);
}

// Closing the menu on a ball in flight holds the balls still for a second,
// with "Ready..." on screen, while the paddle can be moved under them.
TEST_F(SessionFixture, ABallInFlightWaitsASecondAfterTheMenuCloses) {
    addLevel({outOfTheWay()});
    startPlay();
    session.paddle.position.set(-8.0f, 0.0f, 0.0f);
    // Heading for the lost line, far from the paddle: lost in half a second.
    onlyBall(Vector3(5.0f, 0.0f, 3.0f), Vector3(0.0f, 0.0f, -16.0f));
    menu.visible = true;
    frames(5);
    menu.visible = false;
    playFrame();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Ready..."});
    for (int frame = 0; frame < 8; ++frame) {
        playFrame();
        EXPECT_EQ(session.balls[0].position, Vector3(5.0f, 0.0f, 3.0f)) << "frame " << frame;
    }
    session.paddle.position.set(5.0f, 0.0f, 0.0f);  // the player gets there in time
    frames(1);                                      // a second since the menu closed
    EXPECT_EQ(session.resumeHold, 0.0f);
    EXPECT_TRUE(session.messages.empty()) << "\"Ready...\" lasts as long as the wait";
    frames(3);
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_NE(session.balls[0].position, Vector3(5.0f, 0.0f, 3.0f)) << "play goes on after the second";
    EXPECT_GT(session.balls[0].velocity.z, 0.0f) << "saved by the paddle";
    EXPECT_EQ(session.scoreBoard.lives, 4);
}

TEST_F(SessionFixture, NoWaitWithoutAPauseOrWithoutABallInFlight) {
    const struct {
        const char *what;
        bool paused;  // the menu was up in the frame before
        bool held;    // the only ball rides on the paddle
        bool moves;   // the flying ball moves in the first frame
    } cases[] = {
        {"play going on", false, false, true},
        {"resumed with the ball on the paddle", true, true, false},
        {"resumed with the ball in flight", true, false, false},
    };
    for (const auto &c : cases) {
        addLevel({outOfTheWay()});
        startPlay();
        onlyBall(Vector3(0.0f, 0.0f, 10.0f), Vector3(0.0f, 0.0f, 4.0f));
        session.balls[0].held = c.held;
        menu.visible = c.paused;
        playFrame();
        menu.visible = false;
        if (c.held) {
            playFrame();
            session.launchHeldBalls();  // a fresh click right after the menu
        }
        const float z = session.balls[0].position.z;
        playFrame();
        EXPECT_EQ(session.balls[0].position.z != z, c.moves || c.held) << c.what;
        EXPECT_EQ(session.resumeHold > 0.0f, c.paused && !c.held) << c.what;
    }
}

// The editor's test play is play, not a game for the table.
TEST_F(SessionFixture, ATestPlayKeepsNoScoreButStillGivesExtraLives) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1), outOfTheWay()});
    startPlay();
    session.scoresKept = false;
    // 490 beats the 480 on top: a kept game would say "#1 High Score!" there.
    session.highScores = {0, 0, 0, 0, 0, 0, 0, 0, 0, 480};
    session.scoreBoard.score = 480;
    session.scoreBoard.nextExtraLife = 500;
    session.currentLevel.bricks[0].health = 7;
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    EXPECT_EQ(session.scoreBoard.score, 490);
    EXPECT_TRUE(session.messages.empty()) << "no \"#1 High Score!\"";
    session.currentLevel.bricks[0].health = 7;
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Extra Life!"});
    EXPECT_EQ(session.scoreBoard.lives, 5);

    session.enterPhase(PhaseGameOver);
    EXPECT_EQ(session.highScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 480}));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Game Over!"});
    session.scoresKept = true;
    session.enterPhase(PhaseGameOver);
    EXPECT_EQ(session.highScores.back(), 500) << "a real game enters its score";
}

TEST(HighScoreTable, InsertionKeepsTheLengthAndTheOrder) {
    const struct {
        std::vector<int> table;
        int score;
        std::vector<int> expected;
    } cases[] = {
        {{10, 20, 30}, 25, {20, 25, 30}},
        {{10, 20, 30}, 5, {10, 20, 30}},
        {{10, 20, 30}, 10, {10, 20, 30}},
        {{10, 20, 30}, 99, {20, 30, 99}},
        {{}, 40, {}},
    };
    for (const auto &c : cases) {
        GameSession session;
        session.highScores = c.table;
        session.insertHighScore(c.score);
        EXPECT_EQ(session.highScores, c.expected) << c.score;
    }
}

}  // namespace
