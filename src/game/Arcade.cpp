/*
 * Works out the numbers behind the Arcade rules: the cap on the balls' creeping speed, the factors
 * the running effects put on balls and paddle, and two ways to turn a velocity without changing
 * its speed. The effects are read from the time left on each, so nothing has to be undone when one
 * runs out.
 */
#include "game/Arcade.h"

#include <algorithm>
#include <cmath>

#include "game/Difficulty.h"

namespace arcade {

float creepCap(int levelCounter) {
    // Counter 0 gives 4, counter 3 gives 7, and from 8 on it stays at 12.
    return std::min(kCreepCapMost,
                    kCreepCapFirstLevel + kCreepCapPerLevel * static_cast<float>(levelCounter));
}

float creepCap(int levelCounter, const DifficultyNumbers &numbers) {
    return std::min(numbers.creepCapMost,
                    numbers.creepCapFirstLevel + numbers.creepCapPerLevel * static_cast<float>(levelCounter));
}

}  // namespace arcade

void ArcadeState::reset() {
    capsules.clear();
    timeLeft.fill(0.0f);
    creep = 0.0f;
}

float ArcadeState::ballSpeedFactor() const {
    // Slow is asked first, so it wins should both effects be running.
    if (active(CapsuleKind::SlowBalls)) {
        return arcade::kSlowBallsFactor;
    }
    if (active(CapsuleKind::FastBalls)) {
        return arcade::kFastBallsFactor;
    }
    return 1.0f;
}

float ArcadeState::paddleScale() const {
    if (active(CapsuleKind::WidePaddle)) {
        return arcade::kWidePaddleScale;
    }
    if (active(CapsuleKind::NarrowPaddle)) {
        return arcade::kNarrowPaddleScale;
    }
    return 1.0f;
}

Vector3 turnedBy(const Vector3 &velocity, float degrees) {
    const float speed = velocity.length();
    if (speed == 0.0f) {
        return velocity;
    }
    const Vector3 along = velocity / splat(speed);
    // The axis least along the motion gives the best-defined sideways direction.
    const Vector3 axes[3] = {unitX, unitY, unitZ};
    Vector3 axis = axes[0];
    for (const Vector3 &a : axes) {
        if (std::fabs(dot(a, along)) < std::fabs(dot(axis, along))) {
            axis = a;
        }
    }
    // Taking away the part along the motion leaves a vector square to it; cosine and sine of the
    // two unit vectors then keep the length at 1. A velocity of (0, 0, 5) turned 20 degrees
    // becomes about (1.71, 0, 4.70).
    const Vector3 side = axis - along * splat(dot(axis, along));
    const Vector3 sideways = side / splat(side.length());
    const float radians = degrees * 3.14159265f / 180.0f;
    return (along * splat(std::cos(radians)) + sideways * splat(std::sin(radians))) * splat(speed);
}

Vector3 turnedAskew(const Vector3 &velocity, float degrees) {
    // A unit vector: 0.48^2 + 0.64^2 + 0.6^2 = 1.
    const Vector3 slant(0.48f, 0.64f, 0.6f);
    const float speed = velocity.length();
    if (speed == 0.0f) {
        return velocity;
    }
    const Vector3 along = velocity / splat(speed);
    const Vector3 side = slant - along * splat(dot(slant, along));
    const float sideLength = side.length();
    // Flying along the slant itself: any sideways direction will do.
    if (sideLength < 1e-3f) {
        // Dividing by so short a length would magnify rounding error or divide by zero.
        return turnedBy(velocity, degrees);
    }
    const Vector3 sideways = side / splat(sideLength);
    const float radians = degrees * 3.14159265f / 180.0f;
    return (along * splat(std::cos(radians)) + sideways * splat(std::sin(radians))) * splat(speed);
}
