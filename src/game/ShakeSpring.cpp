/*
 * Moves a damped spring in short steps: kick adds speed, and advance turns it into an offset until
 * both are small enough to reset to zero.
 */
#include "game/ShakeSpring.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLongestStep = 1.0f / 480.0f;
constexpr float kRestOffset = 1.0f / 1024.0f;
constexpr float kRestSpeed = 1.0f / 64.0f;

}  // namespace

void ShakeSpring::kick(const Vector3 &push) {
    velocity += push;
}

void ShakeSpring::advance(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0.0f) || atRest()) {
        return;
    }
    // Rounding up keeps dt within about kLongestStep: a quarter second takes about 120 steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kLongestStep)));
    const float dt = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Semi-implicit Euler: the speed first, then the place with the new speed.
        const Vector3 pull = position * splat(-kStiffness) - velocity * splat(kDamping);
        velocity += pull * splat(dt);
        position += velocity * splat(dt);
    }
    // Limits each axis by itself and leaves the velocity alone.
    position.x = std::clamp(position.x, -kMostOffset, kMostOffset);
    position.y = std::clamp(position.y, -kMostOffset, kMostOffset);
    position.z = std::clamp(position.z, -kMostOffset, kMostOffset);
    if (atRest()) {
        reset();
    }
}

void ShakeSpring::reset() {
    position.zero();
    velocity.zero();
}

bool ShakeSpring::atRest() const {
    // Both must be small, since a swinging spring passes through zero offset at speed.
    return position.length() < kRestOffset && velocity.length() < kRestSpeed;
}
