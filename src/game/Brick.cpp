#include "game/Brick.h"

#include <algorithm>
#include <climits>

Brick::Brick(const Vector3 &position_, const Vector3 &size_, int colour_, int strength_)
    : position(position_), size(size_), colour(colour_), strength(strength_) {}

void Brick::hit() {
    // Strength comes straight from the level file and may be anything an int
    // holds (a negative one heals); saturate rather than overflow.
    const long long left = static_cast<long long>(health) - strength;
    health = static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
    if (health < 1) {
        state = Breaking;
        breakTime = 0.0f;
    }
}

void Brick::advance(float step) {
    displaySize = size;
    breakTime += step;
    if (colour < Blue || colour > Steel) {
        colour = Blue;
    }
    health = std::clamp(health, 0, kFullHealth);
    if (state == Breaking) {
        if (breakTime > kBreakSeconds) {
            state = Gone;
        } else {
            displaySize = displaySize * splat((kBreakSeconds - breakTime) * 0.5f);
        }
    }
}
