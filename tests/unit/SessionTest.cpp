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

TEST(FrameTimer, StepIsTheInverseRateSlowedFourTimesPerKeyAndAssumes60BeforeTheFirstSecond) {
    const struct {
        int counted;
        bool f10, f11, f12;
        int fps;
        float step;
    } cases[] = {
        {50, false, false, false, 50, 0.02f},
        {60, true, false, false, 240, 1.0f / 240.0f},
        {60, false, false, true, 240, 1.0f / 240.0f},
        {60, true, true, false, 960, 1.0f / 960.0f},
        {30, true, true, true, 1920, 1.0f / 1920.0f},
        // The counter's first second: the FPS display keeps its 0, the game moves.
        {0, false, false, false, 0, 1.0f / 60.0f},
        {0, true, false, false, 0, 1.0f / 240.0f},
        {0, true, true, true, 0, 1.0f / 3840.0f},
    };
    for (const auto &c : cases) {
        ManualClock clock;
        clock.fps = c.counted;
        clock.keys[0] = c.f10;
        clock.keys[1] = c.f11;
        clock.keys[2] = c.f12;
        FrameTimer timer(clock);
        timer.tick();
        EXPECT_EQ(timer.fps, c.fps) << "counted " << c.counted;
        EXPECT_FLOAT_EQ(timer.step, c.step) << "counted " << c.counted;
    }
}

TEST_F(SessionFixture, CountdownRunsFromTheFirstFrameBeforeTheCounterKnowsARate) {
    addLevel({outOfTheWay()});
    clock.fps = 0;
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
    frames(2);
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
    clock.fps = 4;  // exact quarter-second steps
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
    clock.fps = 4;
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
    clock.fps = 4;
    frames(16);
    EXPECT_EQ(session.phase, PhaseGameOver) << "at exactly 4.0 seconds";
    frames(1);
    EXPECT_EQ(session.phase, PhaseAttract);
}

TEST_F(SessionFixture, EndGameBehindTheMenuStandsStill) {
    addLevel({outOfTheWay()});
    startPlay();
    menu.visible = true;
    session.enterPhase(PhaseGameOver);
    frames(200);
    EXPECT_EQ(session.phase, PhaseGameOver);
    EXPECT_EQ(session.phaseTime, 0.0f);
}

TEST_F(SessionFixture, AttractShowsTheAttractLevelWithThreeBallsOrbitingByTheClock) {
    addLevel({outOfTheWay()});
    session.currentLevel = session.levels[1];
    session.balls.resize(5);
    session.paddle.position.set(3.0f, 3.0f, 0.0f);
    menu.visible = false;
    clock.ms = 1000;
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

    clock.fps = 5;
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

TEST_F(SessionFixture, MessagesAgeInOrderAndGoWhenTheirTimeIsUp) {
    session.postMessage("A", 0.0f, 1.0f);
    session.postMessage("B", -0.5f, 1.0f);
    session.postMessage("C", 0.0f, 0.25f);
    session.postMessage("D", 0.5f, 2.0f);

    session.ageMessages(0.25f);  // C reaches its duration exactly
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(session.messages[1].age, -0.25f);

    session.ageMessages(0.75f);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(session.messages[0].age, 0.5f);
    EXPECT_EQ(session.messages[1].age, 1.5f);

    session.ageMessages(1.0f);
    EXPECT_TRUE(session.messages.empty());
}

TEST_F(SessionFixture, MessagesAgeInTheFrameOnlyWhileTheMenuIsHidden) {
    addLevel({outOfTheWay()});
    startPlay();
    const std::vector<Message> queue = {
        {"due", 0.0f, 1.0f},     // ages to 0.1 and shows
        {"over", 0.95f, 1.0f},   // reaches its duration: dropped unseen
        {"later", -0.5f, 1.0f},  // not due: ages but stays hidden
    };

    menu.visible = true;
    session.messages = queue;
    onlyBall(Vector3(0.0f, 0.0f, 16.0f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    ASSERT_EQ(session.messages.size(), 3u);
    EXPECT_FLOAT_EQ(session.messages[0].age, 0.0f);

    menu.visible = false;
    session.messages = queue;
    playFrame();
    ASSERT_EQ(messageTexts(), (std::vector<std::string>{"due", "later"}));
    EXPECT_FLOAT_EQ(session.messages[0].age, 0.1f);
    EXPECT_FLOAT_EQ(session.messages[1].age, -0.4f);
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
