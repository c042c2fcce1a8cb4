#pragma once

#include "game/FrameClock.h"

// Turns the measured frame rate into the time step of the frame. Every
// slow-motion key held divides the step by four.
class FrameTimer {
public:
    static constexpr int kSlowMotionKeyCount = 3;
    static constexpr int kSlowMotionFactor = 4;
    // Rate assumed while the counter has not finished its first second.
    static constexpr int kAssumedFramesPerSecond = 60;

    explicit FrameTimer(const FrameClock &clock) : frameClock(&clock) {}

    void tick();
    const FrameClock &clock() const { return *frameClock; }

    int fps = 0;        // the counted rate times the slow-motion factor; shown by the FPS counter
    float step = 0.0f;  // seconds this frame advances the game

private:
    const FrameClock *frameClock;
};
