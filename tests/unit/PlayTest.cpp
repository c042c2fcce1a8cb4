// The play update: paddle, walls, bricks, points, extra balls and lost lives.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SessionTestSupport.h"
#include "game/Announcement.h"
#include "game/Field.h"

namespace {

using sessiontest::cube;
using sessiontest::outOfTheWay;
using sessiontest::SessionFixture;

TEST(Paddle, FollowsTheMouseMirroredAndStaysClearOfTheWalls) {
    const struct {
        Vector3 halfSize;
        int mouseX, mouseY;
        float x, y;
    } cases[] = {
        {{1, 1, 0.5f}, 400, 300, 0.0f, 0.0f},
        {{1, 1, 0.5f}, 100, 300, 15.0f, 0.0f},   // target 24, held against the wall
        {{1, 1, 0.5f}, 700, 300, -15.0f, 0.0f},  // target -24
        {{1, 1, 0.5f}, 300, 225, 8.0f, 6.0f},
        {{1, 1, 0.5f}, 400, 0, 0.0f, 11.0f},
        {{1, 1, 0.5f}, 400, 600, 0.0f, -11.0f},
        {{0, 0, 0}, 0, 0, 16.0f, 12.0f},  // before the first game the paddle has no size
    };
    for (const auto &c : cases) {
        Paddle paddle;
        paddle.halfSize = c.halfSize;
        paddle.position.set(5.0f, 5.0f, 5.0f);
        paddle.followMouse(c.mouseX, c.mouseY, 800, 600);
        EXPECT_EQ(paddle.position, Vector3(c.x, c.y, 0.0f)) << c.mouseX << "," << c.mouseY;
    }
}

// The pointer brought over the paddle (when the menus hide) must leave it where it
// stands: against either wall, in a corner, off centre, at any window size.
TEST(Paddle, APointerBroughtOverThePaddleMovesNothing) {
    const struct {
        float x, y;
    } places[] = {{0, 0}, {15, 11}, {-15, -11}, {15, -11}, {7.3f, -2.9f}, {-0.01f, 10.99f}};
    const struct {
        int width, height;
    } windows[] = {{400, 300}, {800, 600}, {1600, 1200}, {1920, 1080}, {1021, 767}};
    for (const auto &w : windows) {
        for (const auto &p : places) {
            Paddle paddle;
            paddle.halfSize = field::kPaddleHalfSize;
            paddle.position.set(p.x, p.y, field::kPaddlePlane);
            int mouseX = -1, mouseY = -1;
            paddle.pointerOver(w.width, w.height, mouseX, mouseY);
            EXPECT_TRUE(mouseX >= 0 && mouseX < w.width && mouseY >= 0 && mouseY < w.height)
                << mouseX << "," << mouseY;
            const Vector3 before = paddle.position;
            paddle.followMouse(mouseX, mouseY, w.width, w.height);
            // Within the pointer's own step: four box widths across the window.
            EXPECT_NEAR(paddle.position.x, before.x, 0.5f * 4 * 32.0f / w.width) << w.width << " " << p.x;
            EXPECT_NEAR(paddle.position.y, before.y, 0.5f * 4 * 24.0f / w.height) << w.height << " " << p.y;
        }
    }
}

TEST(Walls, SetTheSignOfTheVelocityAwayFromTheWallAndLoseBallsBehindThePaddle) {
    const struct {
        Vector3 position, velocity, expected;
        bool lost;
    } cases[] = {
        {{15.7f, 0, 0}, {-3, 1, 1}, {-3, 1, 1}, false},  // already returning: kept
        {{15.7f, 0, 0}, {3, 1, 1}, {-3, 1, 1}, false},
        {{-15.7f, 0, 0}, {-2, 1, 1}, {2, 1, 1}, false},
        {{-15.7f, 0, 0}, {2, 1, 1}, {2, 1, 1}, false},
        {{0, -11.7f, 0}, {1, 5, 1}, {1, 5, 1}, false},
        {{0, 0, 31.7f}, {1, 1, -4}, {1, 1, -4}, false},
        {{0, 11.7f, 0}, {1, 5, 1}, {1, -5, 1}, false},
        {{0, -11.7f, 0}, {1, -5, 1}, {1, 5, 1}, false},
        {{0, 0, 31.7f}, {1, 1, 4}, {1, 1, -4}, false},
        {{15.5f, 11.5f, 31.5f}, {1, 1, 1}, {1, 1, 1}, false},
        {{16, -12, 0}, {2, -3, 1}, {-2, 3, 1}, false},  // a corner: both at once
        {{0, 0, -15.5f}, {0, 0, -16}, {0, 0, -16}, false},
        {{0, 0, -15.7f}, {0, 0, -16}, {0, 0, -16}, true},
    };
    for (const auto &c : cases) {
        Ball ball;
        ball.position = c.position;
        ball.velocity = c.velocity;
        EXPECT_EQ(bounceOffWalls(ball), c.lost) << c.position.x << "," << c.position.y << "," << c.position.z;
        EXPECT_EQ(ball.velocity, c.expected) << c.position.x << "," << c.position.y << "," << c.position.z;
    }
}

TEST(PaddleBounce, DirectionDependsOnlyOnWhereTheBallMeetsThePaddle) {
    const float sqrt244 = std::sqrt(2.44f);
    const float sqrt340 = std::sqrt(3.4f);
    const struct {
        Vector3 offset, velocity, expected;
    } cases[] = {
        {{0, 0, 0.3f}, {0, 0, -16}, {0, 0, 16.25f}},
        {{1, 0, 0.3f}, {0, 0, -16}, {16.25f / sqrt244, 0, 16.25f * 1.2f / sqrt244}},
        {{1, 0, 0.3f}, {4, 0, -3}, {5.25f / sqrt244, 0, 5.25f * 1.2f / sqrt244}},
        {{0, 0, 0.3f}, {0, 0, 5}, {0, 0, 5}},  // leaving the paddle: no second bounce, no speed gained
        {{1, 0, 0.3f}, {3, 0, 0}, {3, 0, 0}},  // sliding across it: no bounce either
        {{1.4f, 0, 0}, {0, 0, -16}, {16.25f * 1.4f / sqrt340, 0, 16.25f * 1.2f / sqrt340}},
        {{1.41f, 0, 0}, {0, 0, -16}, {0, 0, -16}},  // outside the grown box
        {{0, -1.41f, 0}, {0, 0, -16}, {0, 0, -16}},
        {{0, 0, -0.95f}, {0, 0, -16}, {0, 0, -16}},
    };
    for (const auto &c : cases) {
        Paddle paddle;
        // Off centre, at a place where adding the offsets is exact in floats.
        paddle.position.set(0.5f, -0.25f, 0.0f);
        paddle.halfSize.set(1.0f, 1.0f, 0.5f);
        Ball ball;
        ball.position = paddle.position + c.offset;
        ball.velocity = c.velocity;
        bounceOffPaddle(ball, paddle);
        EXPECT_NEAR(ball.velocity.x, c.expected.x, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(ball.velocity.y, c.expected.y, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(ball.velocity.z, c.expected.z, 1e-4) << c.offset.x << "," << c.offset.y;
    }
}

TEST(PaddleBounce, AnOffsetOfOneHalfSizeLeavesAlong064_0_0768) {
    Paddle paddle;
    paddle.halfSize.set(1.0f, 1.0f, 0.5f);
    Ball ball;
    ball.position.set(1.0f, 0.0f, 0.2f);
    ball.velocity.set(0.0f, 0.0f, -16.0f);
    bounceOffPaddle(ball, paddle);
    const float speed = ball.velocity.length();
    EXPECT_NEAR(speed, 16.25f, 1e-4);
    EXPECT_NEAR(ball.velocity.x / speed, 0.640f, 5e-4);
    EXPECT_EQ(ball.velocity.y, 0.0f);
    EXPECT_NEAR(ball.velocity.z / speed, 0.768f, 5e-4);
}

TEST_F(SessionFixture, LaunchedBallsLeaveFromThePaddleAtSixteenPlusTheLevelsCompleted) {
    addLevel({outOfTheWay()});
    startPlay();
    session.paddle.position.set(2.0f, 1.0f, 0.0f);
    session.levelCounter = 3;

    Ball flying;
    flying.position.set(5.0f, 5.0f, 5.0f);
    flying.velocity.set(1.0f, 2.0f, 3.0f);
    Ball held;
    held.held = true;
    session.balls = {held, flying, held};

    session.launchHeldBalls();
    ASSERT_EQ(session.balls.size(), 3u);
    EXPECT_EQ(session.balls[0].position, flying.position);
    EXPECT_EQ(session.balls[0].velocity, flying.velocity);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE(session.balls[i].held);
        EXPECT_EQ(session.balls[i].position, Vector3(2.0f, 1.0f, 0.5f));
        EXPECT_EQ(session.balls[i].velocity, Vector3(0.0f, 0.0f, 19.0f));
    }
}

// Brick at (0, 0, 10) with half-size 1; each contact starts the frame 0.2 in
// front of its near face, moving into it at 1 unit per second.
class BrickContact : public SessionFixture {
protected:
    void playLevel(const Brick &brick) {
        addLevel({brick, outOfTheWay()});
        startPlay();
    }
    Brick &brick() { return session.currentLevel.bricks[0]; }
    // Returns true when the ball was turned back.
    bool contact() {
        onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
        playFrame();
        return session.balls[0].velocity.z < 0.0f;
    }
};

TEST_F(BrickContact, CountedHitsScoreTenUntilTheBrickBreaksAndStandingBricksReflect) {
    const struct {
        int strength;
        int contacts;
        int reflections;
        int score;
        int state;
    } cases[] = {
        {3, 4, 3, 30, Breaking},  // 7 -> 4 -> 1 -> -2; the fourth contact meets a breaking brick
        {0, 4, 4, 0, Standing},   // indestructible: reflects, scores nothing
        {7, 2, 1, 10, Breaking},
        {1, 8, 7, 70, Breaking},
    };
    for (const auto &c : cases) {
        session.levels.levels.resize(1);
        playLevel(cube(0.0f, 0.0f, 10.0f, 1.0f, c.strength));
        int reflections = 0;
        for (int i = 0; i < c.contacts; ++i) {
            reflections += contact() ? 1 : 0;
        }
        EXPECT_EQ(reflections, c.reflections) << "strength " << c.strength;
        EXPECT_EQ(session.scoreBoard.score, c.score) << "strength " << c.strength;
        EXPECT_EQ(brick().state, c.state) << "strength " << c.strength;
        EXPECT_EQ(session.bricksBroken, c.state == Breaking ? 1 : 0) << "strength " << c.strength;
    }
}

TEST_F(BrickContact, EachFaceFlipsOnlyItsOwnAxis) {
    const struct {
        Vector3 position, velocity, expected;
    } cases[] = {
        {{-1.1f, 0, 10}, {2, 0, 3}, {-2, 0, 3}},
        {{1.1f, 0.5f, 10}, {-2, 1, 3}, {2, 1, 3}},
        {{0, 1.1f, 10}, {0, -1, 2}, {0, 1, 2}},
        {{0, 0, 11.1f}, {0.5f, 0, -2}, {0.5f, 0, 2}},
    };
    playLevel(cube(0.0f, 0.0f, 10.0f, 1.0f, 0));
    for (const auto &c : cases) {
        // Start one step back so that the frame's move lands on the given point.
        onlyBall(c.position - c.velocity * splat(timer.step), c.velocity);
        playFrame();
        const Vector3 &v = session.balls[0].velocity;
        EXPECT_NEAR(v.x, c.expected.x, 1e-5);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5);
        EXPECT_NEAR(v.z, c.expected.z, 1e-5);
    }
}

TEST_F(SessionFixture, TwoBricksTouchedAtOnceBothCountAndTurnTheBallBackOnce) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1), cube(0.0f, 0.0f, 10.0f, 1.0f, 1)});
    startPlay();
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    EXPECT_EQ(session.balls[0].velocity, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(session.scoreBoard.score, 20);
    EXPECT_EQ(session.currentLevel.bricks[0].health, 6);
    EXPECT_EQ(session.currentLevel.bricks[1].health, 6);
}

TEST_F(SessionFixture, TheTenthBrokenBrickAddsAFlyingBallThatMovesInTheSameFrame) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 7), outOfTheWay()});
    startPlay();
    session.levelCounter = 2;
    session.paddle.position.set(-3.0f, 2.0f, 0.0f);
    session.bricksBroken = 9;
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();

    EXPECT_EQ(session.bricksBroken, 0);
    ASSERT_EQ(session.balls.size(), 2u);
    const Ball &extra = session.balls[1];
    EXPECT_FALSE(extra.held);
    EXPECT_EQ(extra.velocity, Vector3(0.0f, 0.0f, 18.0f));
    EXPECT_FLOAT_EQ(extra.position.z, 0.5f + 18.0f * timer.step);
    EXPECT_EQ(extra.position.x, -3.0f);
}

// A game's score is announced as it first beats a real entry of the table and
// as it reaches the top, hit by hit, and at no other hit; the zeros of an
// empty table are places, not scores to beat.
TEST_F(SessionFixture, AHighScoreIsAnnouncedOnEnteringTheTableAndAtTheTopOnly) {
    const struct {
        std::vector<int> table;
        std::vector<std::pair<int, std::string>> notices;  // score after the hit, text
    } cases[] = {
        {std::vector<int>(10, 0), {}},
        {{0, 0, 0, 0, 0, 0, 0, 50, 50, 90}, {{60, "#2 High Score!"}, {100, "#1 High Score!"}}},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {{20, "#10 High Score!"}, {110, "#1 High Score!"}}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 40}, {{50, "#1 High Score!"}}},  // entering at the top: once
    };
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1), outOfTheWay()});
    for (const auto &c : cases) {
        startPlay();
        session.highScores = c.table;
        std::vector<std::pair<int, std::string>> notices;
        for (int hit = 0; hit < 15; ++hit) {
            session.currentLevel.bricks[0].health = 7;
            session.messages.clear();
            onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
            playFrame();
            for (const std::string &text : messageTexts()) {
                notices.emplace_back(session.scoreBoard.score, text);
            }
        }
        EXPECT_EQ(session.scoreBoard.score, 150);
        EXPECT_EQ(notices, c.notices) << "table topped by " << c.table.back();
        for (const Message &m : session.messages) {
            EXPECT_EQ(m.duration, 4.0f);
        }
    }
}

// A notice and an extra life on one hit: the notice now, the extra life after
// half its time, in its place.
TEST_F(SessionFixture, AnExtraLifeOnTheHitOfANoticeWaitsBehindIt) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1), outOfTheWay()});
    startPlay();
    session.highScores = {0, 0, 0, 0, 0, 0, 0, 0, 0, 490};
    session.scoreBoard.score = 490;
    session.scoreBoard.nextExtraLife = 500;
    onlyBall(Vector3(0.0f, 0.0f, 8.8f), Vector3(0.0f, 0.0f, 1.0f));
    playFrame();
    ASSERT_EQ(messageTexts(), (std::vector<std::string>{"#1 High Score!", "Extra Life!"}));
    EXPECT_EQ(session.messages[0].age, timer.step);
    EXPECT_FLOAT_EQ(session.messages[1].age, timer.step - 2.0f);
    EXPECT_EQ(session.scoreBoard.lives, ScoreBoard::kStartLives + 1);
    session.ageMessages(2.0f);
    EXPECT_EQ(messageShownNow(session.messages)->text, "Extra Life!");
}

TEST_F(SessionFixture, ExtraLifeAt500PointsIsAnnouncedAndCounted) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 0), outOfTheWay()});
    addLevel({outOfTheWay()});
    startPlay();
    session.highScores.assign(10, 0);  // an empty table: no notices in the way
    const int livesBefore = session.scoreBoard.lives;
    std::vector<int> extraLifeAt;
    // The brick on the centre line is indestructible; score by hand at the side one.
    for (int hit = 1; hit <= 100; ++hit) {
        session.currentLevel.bricks[1].health = 7;
        session.messages.clear();
        onlyBall(Vector3(13.0f, 10.0f, 26.8f), Vector3(0.0f, 0.0f, 1.0f));
        playFrame();
        if (!session.messages.empty()) {
            ASSERT_EQ(messageTexts(), std::vector<std::string>{"Extra Life!"});
            extraLifeAt.push_back(session.scoreBoard.score);
        }
    }
    EXPECT_EQ(extraLifeAt, (std::vector<int>{500, 1000}));
    EXPECT_EQ(session.scoreBoard.lives, livesBefore + 2);
}

TEST_F(SessionFixture, ALostLastBallCostsALifeAndPutsANewBallOnThePaddle) {
    addLevel({outOfTheWay()});
    startPlay();
    session.paddle.position.set(10.0f, 0.0f, 0.0f);  // out of the ball's way
    session.bricksBroken = 5;
    onlyBall(Vector3(0.0f, 0.0f, -1.0f), Vector3(0.0f, 0.0f, -16.0f));

    frames(9);  // z = -15.4: still in play
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_FALSE(session.balls[0].held);
    EXPECT_EQ(session.scoreBoard.lives, 4);

    frames(1);
    EXPECT_EQ(session.scoreBoard.lives, 3);
    EXPECT_EQ(session.bricksBroken, 0);
    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_TRUE(session.balls[0].held);
    EXPECT_EQ(session.balls[0].velocity, Vector3());

    frames(1);
    EXPECT_EQ(session.balls[0].position, Vector3(10.0f, 0.0f, 0.5f));
    EXPECT_EQ(session.phase, PhasePlay);
}

TEST_F(SessionFixture, LosingTheLastLifeEndsTheGame) {
    addLevel({outOfTheWay()});
    startPlay();
    session.scoreBoard.lives = 1;
    session.scoreBoard.score = 70;
    session.highScores.assign(10, 50);
    onlyBall(Vector3(0.0f, 0.0f, -15.5f), Vector3(0.0f, 0.0f, -16.0f));
    playFrame();
    EXPECT_EQ(session.phase, PhaseGameOver);
    EXPECT_EQ(session.scoreBoard.lives, 0);
    EXPECT_TRUE(session.balls.empty());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Game Over!"});
    EXPECT_EQ(session.highScores.back(), 70);
}

TEST_F(SessionFixture, LosingTheLastLifeAsTheLevelEmptiesStillEndsTheGame) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1)});
    addLevel({outOfTheWay()});
    startPlay();
    session.currentLevel.bricks[0].state = Gone;
    session.breakableCount = 0;
    session.scoreBoard.lives = 1;
    onlyBall(Vector3(0.0f, 0.0f, -15.5f), Vector3(0.0f, 0.0f, -16.0f));
    playFrame();
    EXPECT_EQ(session.phase, PhaseGameOver);
    frames(1);
    EXPECT_EQ(session.phase, PhaseGameOver) << "a finished game must not move on to the next level";
    EXPECT_EQ(session.levelCounter, 0);
}

TEST_F(SessionFixture, ALostBallLeavesTheRestOfTheWalkWhole) {
    addLevel({outOfTheWay()});
    startPlay();
    Ball leaving;
    leaving.position.set(0.0f, 0.0f, -15.5f);
    leaving.velocity.set(0.0f, 0.0f, -16.0f);
    Ball next;
    next.position.set(15.5f, 0.0f, 10.0f);
    next.velocity.set(2.0f, 0.0f, 1.0f);
    session.balls = {leaving, next};
    playFrame();

    ASSERT_EQ(session.balls.size(), 1u);
    EXPECT_EQ(session.scoreBoard.lives, 4) << "a life goes only with the last ball";
    // 0.05 s out to the wall, turned there, 0.05 s back.
    EXPECT_NEAR(session.balls[0].position.x, 15.52f, 0.01f);
    EXPECT_EQ(session.balls[0].velocity.x, -2.0f) << "the wall test ran for the next ball";
}

TEST_F(SessionFixture, MenuFreezesTheBallsButTheLevelStillCompletes) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 1)});
    addLevel({outOfTheWay()});
    startPlay();
    Brick &last = session.currentLevel.bricks[0];
    last.state = Breaking;
    last.health = 0;
    last.breakTime = 1.95f;
    onlyBall(Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 0.0f, 16.0f));
    menu.visible = true;

    frames(1);
    EXPECT_EQ(session.currentLevel.bricks[0].state, Gone);
    EXPECT_EQ(session.phase, PhasePlay);
    frames(1);
    EXPECT_EQ(session.phase, PhaseLevelComplete);
    EXPECT_EQ(session.balls[0].position, Vector3(1.0f, 2.0f, 3.0f));
    frames(1);
    EXPECT_EQ(session.phase, PhaseCountdown);
    EXPECT_EQ(session.levelCounter, 1);
}

// A player who launches and then leaves the mouse alone on the first level of
// the shipped set. Paddle in the middle: a straight ball runs through the
// level's central gap to the end wall and back onto the paddle's centre.
// Paddle parked in a corner: a straight ball meets nothing there either. Both
// used to loop for as long as one cared to watch, since each paddle touch put
// off the nudge; now it comes 15 s after launch all the same, and the loop is
// over within one trip: a brick is hit or the ball is lost. From the middle
// a brick is hit within 30 s.
TEST_F(SessionFixture, TheFirstShippedLevelHoldsNoStraightBallOnAStillPaddle) {
    std::ostringstream log;
    LevelSet shipped;
    ASSERT_EQ(loadLevelFile(std::string(ZORVEX_SOURCE_DIR) + "/data/levels/default.b3d", log, shipped), 0);
    const struct {
        const char *what;
        float dx, dy;  // moved there before the launch, clear of the walls
        bool brickWithin30Seconds;
    } parked[] = {
        {"centre", 0.0f, 0.0f, true},
        {"top corner", 100.0f, 100.0f, false},
        {"bottom corner", -100.0f, -100.0f, false},
    };
    constexpr float kFrameSeconds = 0.025f;  // six whole ticks of play a frame
    for (const Rules rules : {Rules::Classic, Rules::Arcade}) {
        for (const auto &p : parked) {
            SCOPED_TRACE(std::string(rules == Rules::Arcade ? "Arcade, " : "Classic, ") + p.what);
            session.levels = shipped;
            session.rules = rules;
            startPlay();
            session.paddle.moveBy(p.dx, p.dy);
            frameMilliseconds = 25;
            session.events.clear();
            float firstNudge = -1.0f;
            float loopOver = -1.0f;  // a brick hit or the ball lost after the nudge
            int paddleBouncesBeforeNudge = 0;
            for (float seconds = 0.0f; seconds < 30.0f && session.scoreBoard.score == 0;
                 seconds += kFrameSeconds) {
                session.launchHeldBalls();  // the player's one click, again after a lost ball
                playFrame();
                for (const GameEvent &e : session.events) {
                    if (firstNudge < 0.0f) {
                        paddleBouncesBeforeNudge += e.kind == GameEventKind::PaddleBounce ? 1 : 0;
                        firstNudge = e.kind == GameEventKind::BallNudged ? seconds : -1.0f;
                    } else if (loopOver < 0.0f && e.kind == GameEventKind::BallLost) {
                        loopOver = seconds;
                    }
                }
                if (loopOver < 0.0f && session.scoreBoard.score > 0) {
                    loopOver = seconds;
                }
                session.events.clear();
            }
            EXPECT_NEAR(firstNudge, 15.0f, 2.0f * kFrameSeconds);
            EXPECT_GE(paddleBouncesBeforeNudge, 3) << "the paddle returned it all the while";
            ASSERT_GE(loopOver, firstNudge);
            EXPECT_LT(loopOver - firstNudge, 5.0f) << "the loop is over within one trip";
            if (p.brickWithin30Seconds) {
                EXPECT_GT(session.scoreBoard.score, 0) << "a breakable brick hit within 30 s";
            }
            frameMilliseconds = 100;
        }
    }
}

}  // namespace
