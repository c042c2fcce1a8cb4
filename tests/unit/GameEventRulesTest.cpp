// Which outcome of play records which event for the sound: one frame (or a
// few) of the real rules per case, and the events that frame left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"

namespace {

using sessiontest::cube;
using sessiontest::outOfTheWay;
using sessiontest::SessionFixture;
using Kind = GameEventKind;

// Public, so that the cases' lambdas can play on the fixture.
class EventRules : public SessionFixture {
public:
    using SessionFixture::frames;
    using SessionFixture::onlyBall;
    using SessionFixture::session;

    // Leaves out place and strength, so that a case can compare kinds and their order in one go.
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const GameEvent &e : session.events) {
            out.push_back(e.kind);
        }
        return out;
    }
    // One ball, the rest of the frame's events forgotten, then `count` frames.
    void flyOnly(const Vector3 &position, const Vector3 &velocity, int count = 1) {
        // The events are cleared after the ball is placed, so nothing recorded during the set-up
        // is taken for an outcome of the flight.
        onlyBall(position, velocity);
        session.events.clear();
        frames(count);
    }
};

TEST_F(EventRules, EachOutcomeOfPlayRecordsItsEvents) {
    // The order of the expected kinds matters too. A lost ball always records BallLost; LifeLost
    // follows only when no other ball is flying, and GameOver only when that life was the last. A
    // corner hit touches two walls but makes a single bounce.
    const struct {
        const char *name;
        std::function<void(EventRules &)> play;
        std::vector<Kind> expected;
    } cases[] = {
        {"wall",
         [](EventRules &t) {
             t.flyOnly({15.0f, 0, 10}, {10, 0, 0});
         },
         {Kind::WallBounce}},
        {"two walls at once in a corner",
         [](EventRules &t) {
             t.flyOnly({15.0f, 11.0f, 10}, {10, 10, 0});
         },
         {Kind::WallBounce}},
        {"paddle",
         [](EventRules &t) {
             t.flyOnly({0, 0, 1.2f}, {0, 0, -5});
         },
         {Kind::PaddleBounce}},
        {"worn brick",
         [](EventRules &t) {
             t.flyOnly({0, 0, 8.8f}, {0, 0, 1});
         },
         {Kind::BrickHit}},
        {"free flight",
         [](EventRules &t) {
             t.flyOnly({0, 0, 5}, {0, 1, 1});
         },
         {}},
        {"lost ball, lives left",
         [](EventRules &t) {
             t.flyOnly({0, 0, -15.5f}, {0, 0, -10});
         },
         {Kind::BallLost, Kind::LifeLost}},
        {"lost ball, others flying",
         [](EventRules &t) {
             t.onlyBall({0, 0, -15.5f}, {0, 0, -10});
             // Passing push_back an element of the same vector is allowed, even when it has to
             // grow. The copy is then moved to z = 5, in mid-field, so that one ball remains when
             // the first is lost.
             t.session.balls.push_back(t.session.balls[0]);
             t.session.balls[1].position.set(0, 0, 5);
             t.session.events.clear();
             t.frames(1);
         },
         {Kind::BallLost}},
        {"last life",
         [](EventRules &t) {
             t.session.scoreBoard.lives = 1;
             t.flyOnly({0, 0, -15.5f}, {0, 0, -10});
         },
         {Kind::BallLost, Kind::LifeLost, Kind::GameOver}},
        {"launch",
         [](EventRules &t) {
             t.session.balls.assign(1, Ball{});
             t.session.balls[0].held = true;
             t.session.events.clear();
             // No frame is run here: the launch itself must record the event.
             t.session.launchHeldBalls();
         },
         {Kind::Launch}},
    };
    for (const auto &c : cases) {
        // Drops the levels added by earlier cases, which share this session, and keeps the first.
        session.levels.levels.resize(1);
        addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 3), outOfTheWay()});
        startPlay();
        // The paddle case sends its ball down the middle, so the paddle must stand there whatever
        // the case before did.
        session.paddle.position.set(0, 0, 0);
        c.play(*this);
        EXPECT_EQ(kinds(), c.expected) << c.name;
    }
}

TEST_F(EventRules, BricksSoundByWhatTheHitDidToThem) {
    const struct {
        // The health one hit takes: 3 turns 7 into 4. With 0 the brick is steel and does not wear.
        int strength;
        int health;
        Kind kind;
        // The share of the full 7 gone after the hit, not what this hit took: a brick going from 2
        // to 1 has lost six sevenths.
        float strength01;
    } cases[] = {
        {3, 7, Kind::BrickHit, 3.0f / 7.0f},  // 7 -> 4: worn by three sevenths
        {1, 2, Kind::BrickHit, 6.0f / 7.0f},  // 2 -> 1: nearly gone, the highest pitch
        {3, 3, Kind::BrickBroken, 1.0f},
        {0, 7, Kind::SteelHit, 1.0f},
    };
    for (const auto &c : cases) {
        session.levels.levels.resize(1);
        addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, c.strength), outOfTheWay()});
        startPlay();
        // Set after play has started, on the brick of the level being played.
        session.currentLevel.bricks[0].health = c.health;
        // The brick's near face is at z = 9, so a ball at 8.8 is close enough to touch it in the
        // first frame.
        flyOnly({0, 0, 8.8f}, {0, 0, 1});
        ASSERT_EQ(session.events.size(), 1u) << c.strength << "/" << c.health;
        EXPECT_EQ(session.events[0].kind, c.kind);
        EXPECT_NEAR(session.events[0].strength, c.strength01, 1e-5f);
        // A broken brick sounds from its own centre, z = 10, and the other hits from the ball,
        // just before the face. The tolerance of 0.2 keeps the two apart.
        EXPECT_NEAR(session.events[0].position.z, c.kind == Kind::BrickBroken ? 10.0f : 8.9f, 0.2f);
    }
}

TEST_F(EventRules, ContactsArePlacedAtTheBallAndAsLoudAsItIsFast) {
    addLevel({outOfTheWay()});
    startPlay();
    flyOnly({15.0f, 2.0f, 10.0f}, {15, 0, 0});
    ASSERT_EQ(kinds(), std::vector<Kind>{Kind::WallBounce});
    // The ball starts the frame at x = 15, so this shows that the event takes the place of the
    // contact and not of the start.
    EXPECT_GT(session.events[0].position.x, 15.6f);
    EXPECT_NEAR(session.events[0].position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(session.events[0].strength, 0.5f, 1e-5f);  // 15 of the loudest 30
}

TEST_F(EventRules, ScoreMilestonesAreHeard) {
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 7), outOfTheWay()});
    startPlay();
    session.highScores.assign(10, 1);
    session.scoreBoard.score = 490;
    session.scoreBoard.nextExtraLife = 500;
    // One hit reaches both marks: the tenth broken brick brings the extra ball, and ten points
    // take 490 to exactly 500, which is enough for the extra life. Both are recorded ahead of the
    // break that earned them.
    session.bricksBroken = 9;
    flyOnly({0, 0, 8.8f}, {0, 0, 1});
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::ExtraBall, Kind::ExtraLife, Kind::BrickBroken}));
}

TEST_F(EventRules, TheCountdownTicksThreeTimesThenGoes) {
    addLevel({outOfTheWay()});
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
    std::vector<Kind> heard;
    // The limit of 100 frames makes a countdown that never ends fail the comparison below instead
    // of hanging the test.
    for (int i = 0; i < 100 && session.phase != PhasePlay; ++i) {
        // Cleared before each frame, so that no event is collected twice.
        session.events.clear();
        playFrame();
        for (const GameEvent &e : session.events) {
            heard.push_back(e.kind);
        }
    }
    EXPECT_EQ(heard,
              (std::vector<Kind>{Kind::CountdownTick, Kind::CountdownTick, Kind::CountdownTick, Kind::Go}));

    // Paused under the menu the countdown stands still, and so do its ticks.
    session.enterPhase(PhaseCountdown);
    menu.visible = true;
    // Whatever entering the phase recorded must not count against the paused frames.
    session.events.clear();
    frames(30);
    EXPECT_TRUE(session.events.empty());
}

TEST_F(EventRules, TheLastBreakableBrickCompletesTheLevelAudibly) {
    // No outOfTheWay() brick this time, since that would keep the level from completing.
    addLevel({cube(0.0f, 0.0f, 10.0f, 1.0f, 7)});
    addLevel({outOfTheWay()});
    startPlay();
    flyOnly({0, 0, 8.8f}, {0, 0, 1}, 30);  // the brick takes 2 s to shrink away
    std::vector<Kind> got = kinds();
    EXPECT_EQ(got.front(), Kind::BrickBroken);
    // Searched for rather than compared as a whole list, so other events recorded in these frames
    // do no harm.
    EXPECT_NE(std::find(got.begin(), got.end(), Kind::LevelComplete), got.end());
}

}  // namespace
