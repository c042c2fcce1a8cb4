#include "game/EffectEasing.h"

#include <algorithm>

namespace {

// Each brick grows over this long; its start is spread over the rest.
constexpr float kGrowSeconds = 0.6f;
// Hold the slowest rate a moment before easing back.
constexpr float kSlowHoldSeconds = 0.15f;

float smoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float brickEaseIn(float seconds, float depth) {
    const float start = (kEaseInSeconds - kGrowSeconds) * (1.0f - std::clamp(depth, 0.0f, 1.0f));
    const float t = std::clamp((seconds - start) / kGrowSeconds, 0.0f, 1.0f);
    // Out-cubic: quick to show, gentle to land.
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float levelEndTimeScale(float seconds) {
    const float t = (seconds - kSlowHoldSeconds) / (kLevelEndBeatSeconds - kSlowHoldSeconds);
    return kLevelEndSlowest + (1.0f - kLevelEndSlowest) * smoothStep(t);
}
