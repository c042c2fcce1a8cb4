#pragma once

#include "game/Vector3.h"

// The camera's kick: a damped spring pulled back to rest, so a hit pushes the
// view one way, it swings back past rest once or twice and settles. Noise
// would jitter; a spring reads as a blow from a direction.
class ShakeSpring {
public:
    // About six swings a second, each under half the last.
    static constexpr float kStiffness = 1400.0f;
    static constexpr float kDamping = 26.0f;
    // The view never strays further than this from rest, however many kicks pile up.
    static constexpr float kMostOffset = 0.6f;

    // Adds `velocity` (units per second) to the view's motion.
    void kick(const Vector3 &velocity);
    // Advances by `seconds` in small fixed steps: a frame of a quarter second
    // must not blow the spring up.
    void advance(float seconds);
    void reset();

    const Vector3 &offset() const { return position; }
    bool atRest() const;

private:
    Vector3 position;
    Vector3 velocity;
};
