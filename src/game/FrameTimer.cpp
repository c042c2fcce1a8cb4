/*
 * Each tick reads the clock once, caps the time since the previous tick, then slows the step by
 * held keys and timeScale.
 */
#include "game/FrameTimer.h"

#include <algorithm>

void FrameTimer::tick() {
    const unsigned now = frameClock->milliseconds();
    float seconds = kFirstStep;
    elapsedMilliseconds = 0;
    if (!started) {
        started = true;
        secondStart = now;
    } else {
        // Unsigned differences stay right across the clock's wrap-around.
        const unsigned elapsed = std::min(now - lastFrame, kLongestStepMilliseconds);
        seconds = static_cast<float>(elapsed) / 1000.0f;
        elapsedMilliseconds = elapsed;
        ++framesThisSecond;
        if (now - secondStart >= 1000u) {
            fps = framesThisSecond;
            framesThisSecond = 0;
            secondStart = now;
        }
    }
    // Keeps the uncapped reading, so time lost to the cap is dropped rather than caught up later.
    lastFrame = now;

    slowMotionKeysDown = 0;
    for (int key = 0; key < kSlowMotionKeyCount; ++key) {
        if (frameClock->slowMotionKeyDown(key)) {
            // Keys compound: two held turn 0.016 s into 0.001 s.
            seconds /= static_cast<float>(kSlowMotionFactor);
            ++slowMotionKeysDown;
        }
    }
    step = seconds * timeScale;
}
