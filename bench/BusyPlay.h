#pragma once

#include "game/FrameClock.h"
#include "game/GameSession.h"

// The busy game the benchmarks measure: a lattice of 100 bricks and ten balls.

// 100 bricks in a 5 x 5 x 4 lattice filling the box; every other one can be
// broken (seven hits each), the rest are steel that reflects for ever.
Level latticeLevel();

// A session in the play phase, just after the countdown, with ten balls
// flying out into the lattice in different directions. Its frame timer must be set.
void startPlay(GameSession &session);

// A clock at a steady frame rate. The frame timer reads the clock once a
// frame: each reading is a frame later.
class SteadyClock : public FrameClock {
public:
    explicit SteadyClock(int rate) : framesPerSecond(rate) {}
    bool slowMotionKeyDown(int) const override { return false; }
    unsigned milliseconds() const override {
        ++frames;
        return static_cast<unsigned>(frames * 1000 / framesPerSecond);
    }

private:
    int framesPerSecond;
    mutable long frames = 0;
};
