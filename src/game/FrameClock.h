#pragma once

// What the game needs of the platform's timing and keyboard, and nothing more:
// the app fills it from the SDK, tests fill it by hand.
class FrameClock {
public:
    virtual ~FrameClock() = default;

    // Slow-motion keys: 0 = F10, 1 = F11, 2 = F12.
    virtual bool slowMotionKeyDown(int key) const = 0;
    // A free-running millisecond clock; it may wrap around.
    virtual unsigned milliseconds() const = 0;
};
