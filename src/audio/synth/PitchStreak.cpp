/*
 * Turns a run of brick and steel hits into rising pitch ratios. Each hit takes the current step's
 * ratio and then climbs, so events must arrive in the order they happened.
 */
#include "audio/synth/PitchStreak.h"

#include <algorithm>
#include <cmath>

namespace {

// The major scale, in semitones from its root, up to the octave.
constexpr int kMajorScale[PitchStreak::kTopStep + 1] = {0, 2, 4, 5, 7, 9, 11, 12};

}  // namespace

float PitchStreak::ratioForStep(int streakStep) {
    const int semitones = kMajorScale[std::clamp(streakStep, 0, kTopStep)];
    // Twelve semitones double the pitch: step 2 is 4 semitones, a ratio of about 1.26.
    return std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

float PitchStreak::hear(const GameEvent &event) {
    switch (event.kind) {
        case GameEventKind::BrickHit:
        case GameEventKind::BrickBroken:
        case GameEventKind::SteelHit: {
            const float ratio = ratioForStep(step);
            step = std::min(step + 1, kTopStep);
            return ratio;
        }
        case GameEventKind::PaddleBounce:
        case GameEventKind::Launch:
        case GameEventKind::LifeLost:
        case GameEventKind::Go:
            reset();
            return 1.0f;
        // Other events leave the streak as it stands.
        default:
            return 1.0f;
    }
}
