#pragma once

// A game session driven frame by frame with a hand-filled clock.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/FrameClock.h"
#include "game/FrameTimer.h"
#include "game/GameSession.h"
#include "menu/MenuState.h"

namespace sessiontest {

class ManualClock : public FrameClock {
public:
    bool slowMotionKeyDown(int key) const override { return keys[key]; }
    unsigned milliseconds() const override { return ms; }

    bool keys[FrameTimer::kSlowMotionKeyCount] = {false, false, false};
    unsigned ms = 0;
};

inline Brick cube(float x, float y, float z, float halfSize, int strength) {
    return Brick(Vector3(x, y, z), splat(halfSize), Red, strength);
}

// One flying ball, replacing whatever the list held.
inline void setOnlyBall(GameSession &session, const Vector3 &position, const Vector3 &velocity) {
    session.balls.clear();
    Ball ball;
    ball.position = position;
    ball.velocity = velocity;
    session.balls.push_back(ball);
}

// A breakable brick in a top corner, out of the way of balls flying along the
// centre line, so that a level does not complete under a test.
inline Brick outOfTheWay() {
    return cube(13.0f, 10.0f, 28.0f, 1.0f, 1);
}

class SessionFixture : public ::testing::Test {
protected:
    SessionFixture() {
        session.frameTimer = &timer;
        session.levels.levels.push_back(makeAttractLevel());
        timer.tick();  // the game has been running: every frame below measures from the one before
    }

    void addLevel(std::vector<Brick> bricks) {
        Level level;
        level.bricks = std::move(bricks);
        session.levels.levels.push_back(std::move(level));
    }

    // One frame's update as the game runs it, under the menus or not,
    // frameMilliseconds after the last.
    void playFrame() {
        clock.ms += frameMilliseconds;
        updateUnderMenus(session, menu);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            playFrame();
        }
    }

    // Hidden menu, new game, countdown run out: the first frame of play is next.
    void startPlay() {
        menu.visible = false;
        session.enterPhase(PhaseNewGame);
        for (int i = 0; i < 1000 && session.phase != PhasePlay; ++i) {
            playFrame();
        }
        ASSERT_EQ(session.phase, PhasePlay);
        session.messages.clear();
    }

    void onlyBall(const Vector3 &position, const Vector3 &velocity) {
        setOnlyBall(session, position, velocity);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const Message &m : session.messages) {
            texts.push_back(m.text);
        }
        return texts;
    }

    ManualClock clock;
    unsigned frameMilliseconds = 100;  // a step of 0.1 s keeps positions easy to follow
    FrameTimer timer{clock};
    GameSession session;
    MenuState menu;  // the menus as the game would have them: up or not
};

}  // namespace sessiontest
