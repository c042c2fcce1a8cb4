#pragma once

#include <vector>

#include "game/Capsule.h"
#include "game/GameEvents.h"

// The sound of every game event, made by our own code at start-up: one mono
// buffer per event kind at tone::kSampleRate, floats in -1..1, each with a
// peak of kEffectPeak. Pitch and gain vary at play time, not here.
constexpr float kEffectPeak = 0.7f;

std::vector<float> renderEffect(GameEventKind kind);

// A capsule caught, a sound for each kind, alike in form to the effects.
std::vector<float> renderCapsuleCaught(CapsuleKind kind);
