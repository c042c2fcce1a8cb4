#include "game/FrameTimer.h"

void FrameTimer::tick() {
    fps = frameClock->framesPerSecond();
    int slowMotion = 1;
    for (int key = 0; key < kSlowMotionKeyCount; ++key) {
        if (frameClock->slowMotionKeyDown(key)) {
            fps *= kSlowMotionFactor;
            slowMotion *= kSlowMotionFactor;
        }
    }
    // The counter knows no rate during its first second. A zero step would
    // freeze the countdown and the world for that second, an infinite one would
    // break everything, so assume a common rate: the player sees the game move
    // from the first frame. The FPS display keeps showing the counter's 0.
    const int rate = fps > 0 ? fps : kAssumedFramesPerSecond * slowMotion;
    step = 1.0f / static_cast<float>(rate);
}
