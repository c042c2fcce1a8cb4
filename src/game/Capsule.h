#pragma once

#include "game/Paddle.h"
#include "game/Vector3.h"

class GameRandom;

// What a broken brick may drop in the Arcade rules. Good kinds come first;
// the renderer and the sound tell them apart by capsuleTraits(kind).good.
enum class CapsuleKind {
    WidePaddle,
    SlowBalls,
    Split,
    Catch,
    Pierce,
    ExtraLife,
    NarrowPaddle,
    FastBalls,
    LightsOut,
    Count
};

constexpr int kCapsuleKindCount = static_cast<int>(CapsuleKind::Count);

struct CapsuleTraits {
    const char *name;      // for the HUD and the log
    bool good;             // cool colours when good, warm with a warning mark when bad
    float seconds;         // how long the effect lasts; 0: at once, no timer
    CapsuleKind opposite;  // caught while this one runs, both end; Count: none
    int weight;            // how often it drops, against the others' weights
};

const CapsuleTraits &capsuleTraits(CapsuleKind kind);

struct Capsule {
    CapsuleKind kind = CapsuleKind::WidePaddle;
    Vector3 position;  // centre; falls straight toward the paddle plane
};

namespace capsule {

// About one break in six: a level of forty bricks gives six or seven.
constexpr int kReleaseOneIn = 6;
// Slower than any ball, so that the player can fetch one and still play.
constexpr float kFallSpeed = 6.0f;
constexpr float kHalfSize = 0.6f;

}  // namespace capsule

// One die for whether a broken brick drops a capsule.
bool rollCapsuleRelease(GameRandom &random);
// A kind by the weights of the table.
// Good kinds' weights count `goodWeight` times, bad kinds' `badWeight` times:
// the difficulty's mix. 1 and 1 is the table as it stands.
CapsuleKind rollCapsuleKind(GameRandom &random, int goodWeight = 1, int badWeight = 1);

enum class CapsuleContact { Falling, Caught, Missed };

// Caught when its box touches the paddle's; missed once wholly behind the paddle.
CapsuleContact capsuleContact(const Capsule &capsule, const Paddle &paddle);
