#include "game/KeySteering.h"

#include <algorithm>

float rampDistance(float from, float to) {
    constexpr float acceleration =
        (SteeringAxis::kTopSpeed - SteeringAxis::kStartSpeed) / SteeringAxis::kRampTime;
    // Distance from the start of the hold to t: accelerating up to the ramp's
    // end, then at the top speed.
    const auto covered = [](float t) {
        const float ramp = std::min(t, SteeringAxis::kRampTime);
        const float top = std::max(t - SteeringAxis::kRampTime, 0.0f);
        return SteeringAxis::kStartSpeed * ramp + 0.5f * acceleration * ramp * ramp +
               SteeringAxis::kTopSpeed * top;
    };
    return covered(to) - covered(from);
}

float SteeringAxis::advance(const SteeringAxisKeys &keys, float step) {
    if (keys.minus.pressed) {
        minusKey.tapLeft = kTapTime;
        minusKey.pressOrder = ++pressCount;
    }
    if (keys.plus.pressed) {
        plusKey.tapLeft = kTapTime;
        plusKey.pressOrder = ++pressCount;
    }
    const bool minusOn = keys.minus.held || minusKey.tapLeft > 0.0f;
    const bool plusOn = keys.plus.held || plusKey.tapLeft > 0.0f;
    // Both down: the one pressed last steers, so a roll from one key to the
    // other turns at once.
    int want = 0;
    if (minusOn && plusOn) {
        want = minusKey.pressOrder > plusKey.pressOrder   ? -1
               : plusKey.pressOrder > minusKey.pressOrder ? 1
                                                          : 0;
    } else if (minusOn) {
        want = -1;
    } else if (plusOn) {
        want = 1;
    }
    if (want != moving) {
        moving = want;
        movingFor = 0.0f;
    }
    float distance = 0.0f;
    if (moving != 0) {
        // A key already up moves only for the tap time it is still owed.
        const SteeringKey &key = moving < 0 ? keys.minus : keys.plus;
        const KeyState &state = moving < 0 ? minusKey : plusKey;
        const float time = key.held ? step : std::min(step, state.tapLeft);
        distance = static_cast<float>(moving) * rampDistance(movingFor, movingFor + time);
        movingFor += time;
    }
    minusKey.tapLeft = std::max(minusKey.tapLeft - step, 0.0f);
    plusKey.tapLeft = std::max(plusKey.tapLeft - step, 0.0f);
    if (moving != 0 && !(moving < 0 ? keys.minus.held || minusKey.tapLeft > 0.0f
                                    : keys.plus.held || plusKey.tapLeft > 0.0f)) {
        // The tap is spent: the next frame starts from rest.
        moving = 0;
        movingFor = 0.0f;
    }
    return distance;
}

KeySteering::Move KeySteering::advance(const Input &input, float step) {
    Move move;
    // Screen right is field -x.
    move.dx = -right.advance(input.right, step) - kStickTopSpeed * input.stickRight * step;
    move.dy = up.advance(input.up, step) + kStickTopSpeed * input.stickUp * step;
    active =
        right.direction() != 0 || up.direction() != 0 || input.stickRight != 0.0f || input.stickUp != 0.0f;
    return move;
}
