#pragma once

#include <array>

#include "game/Arcade.h"
#include "game/Vector3.h"

// How each capsule kind looks, with no OpenGL: an outline read at a glance,
// its colour (cool for good kinds, warm for bad ones, which also carry a
// warning mark) and the colour of the glow around it.

// A flat convex piece of an outline in the capsule's own x-y plane, in units
// of capsule::kHalfSize; the drawing extrudes it toward and away from the eye.
struct OutlinePiece {
    int count = 0;
    std::array<float, 2 * 8> xy{};  // up to eight corners, counter-clockwise
};

struct CapsuleLook {
    const char *outline;  // what the outline is, for people
    Vector3 colour;
    Vector3 glow;
    bool warningMark;  // the bad kinds
    int pieceCount;
    const OutlinePiece *pieces;
};

const CapsuleLook &capsuleLook(CapsuleKind kind);

// Hue in degrees, 0 to 360 (red 0, green 120, blue 240); 0 for a grey.
float hueDegrees(const Vector3 &colour);
// Cool: green through cyan and blue to violet. Warm: magenta-red through
// orange to yellow.
bool coolColour(const Vector3 &colour);
bool warmColour(const Vector3 &colour);

// The glow swells and fades as the capsule falls, about twice a second:
// from its depth, so that every frame of a replay looks the same.
float glowPulse(float depth);

// One running timed effect, as the head-up display lists it.
struct EffectTimer {
    CapsuleKind kind = CapsuleKind::WidePaddle;
    float secondsLeft = 0.0f;
    float fractionLeft = 0.0f;  // of the kind's full time, 0 to 1
};

// The timed effects running now, in kind order (good ones first); returns how
// many were written.
int runningEffects(const ArcadeState &arcade, std::array<EffectTimer, kCapsuleKindCount> &out);

// Seconds left as the head-up display says it: whole seconds, rounded up, so
// that "1" shows until the effect ends.
int shownSeconds(float secondsLeft);
