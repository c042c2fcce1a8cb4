#pragma once

#include "game/FrameClock.h"

// Turns the time since the last frame into the time step of the frame, and
// counts the frames drawn in each second for the FPS counter. Every
// slow-motion key held divides the step by four.
class FrameTimer {
public:
    static constexpr int kSlowMotionKeyCount = 3;
    static constexpr int kSlowMotionFactor = 4;
    // The step of the very first frame, which has no frame before it to measure from.
    static constexpr float kFirstStep = 1.0f / 60.0f;
    // Longest real time one frame may stand for. A stall (a texture reload, the
    // window being dragged) must not carry the balls a long way in one jump; a
    // quarter second still keeps the game in real time down to four frames a
    // second.
    static constexpr unsigned kLongestStepMilliseconds = 250;

    explicit FrameTimer(const FrameClock &clock) : frameClock(&clock) {}

    // Once per frame.
    void tick();
    const FrameClock &clock() const { return *frameClock; }

    int fps = 0;        // frames drawn in the last whole second; 0 during the first
    float step = 0.0f;  // seconds this frame advances the game
    // The rate of game time, set before the tick: below 1 during the slow beat
    // after a level's last brick.
    float timeScale = 1.0f;
    // What the last tick read from the clock: the whole milliseconds it took
    // (after the cap) and how many slow-motion keys were down. With timeScale
    // they are all a frame's step is made of, so a replay keeps these three.
    unsigned elapsedMilliseconds = 0;
    int slowMotionKeysDown = 0;

private:
    const FrameClock *frameClock;
    bool started = false;
    unsigned lastFrame = 0;    // the clock at the previous tick
    unsigned secondStart = 0;  // the clock where the frames now being counted began
    int framesThisSecond = 0;
};
