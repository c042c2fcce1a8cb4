/*
 * Holds the table of capsule kinds, draws from it by weight, and tests a falling capsule against
 * the paddle. Table rows are found by the numeric value of CapsuleKind, so the two orders must
 * match. Whether a capsule drops and which kind it is are separate draws from the caller's
 * generator.
 */
#include "game/Capsule.h"

#include <cmath>

#include "game/GameRandom.h"
#include "game/Translate.h"

namespace {

// In CapsuleKind order; the names are shown through the catalogues (tr). Bad kinds last shorter than good
// ones: a nuisance, not a sentence.
const CapsuleTraits kTraits[kCapsuleKindCount] = {
    {N_("Wide Paddle"), true, 15.0f, CapsuleKind::NarrowPaddle, 3},
    {N_("Slow Balls"), true, 12.0f, CapsuleKind::FastBalls, 3},
    {N_("Split"), true, 0.0f, CapsuleKind::Count, 3},
    {N_("Catch"), true, 15.0f, CapsuleKind::Count, 3},
    {N_("Pierce"), true, 10.0f, CapsuleKind::Count, 2},
    {N_("Extra Life"), true, 0.0f, CapsuleKind::Count, 1},
    {N_("Narrow Paddle"), false, 12.0f, CapsuleKind::WidePaddle, 3},
    {N_("Fast Balls"), false, 12.0f, CapsuleKind::SlowBalls, 3},
    {N_("Lights Out"), false, 10.0f, CapsuleKind::Count, 2},
};

int weightOf(const CapsuleTraits &traits, int goodWeight, int badWeight) {
    return traits.weight * (traits.good ? goodWeight : badWeight);
}

// With both multipliers at 1 this is 23: 15 for good kinds and 8 for bad.
int totalWeight(int goodWeight, int badWeight) {
    int total = 0;
    for (const CapsuleTraits &t : kTraits) {
        total += weightOf(t, goodWeight, badWeight);
    }
    return total;
}

}  // namespace

const CapsuleTraits &capsuleTraits(CapsuleKind kind) {
    const int index = static_cast<int>(kind);
    // A kind outside the table, Count included, reads as the first row.
    return kTraits[index >= 0 && index < kCapsuleKindCount ? index : 0];
}

bool rollCapsuleRelease(GameRandom &random) {
    return random.below(capsule::kReleaseOneIn) == 0;
}

CapsuleKind rollCapsuleKind(GameRandom &random, int goodWeight, int badWeight) {
    int roll = random.below(totalWeight(goodWeight, badWeight));
    for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
        // Each kind owns a stretch as long as its weight. At 1 and 1, a roll of 7 goes to 4, 1,
        // then -2, so Split is chosen.
        roll -= weightOf(kTraits[kind], goodWeight, badWeight);
        if (roll < 0) {
            return static_cast<CapsuleKind>(kind);
        }
    }
    return CapsuleKind::WidePaddle;
}

CapsuleContact capsuleContact(const Capsule &capsule, const Paddle &paddle) {
    // Adding the half sizes reduces the overlap of two boxes to a test on their centres' offset.
    const Vector3 reach = paddle.halfSize + splat(capsule::kHalfSize);
    const Vector3 offset = capsule.position - paddle.position;
    // Tested first, so the catch test below needs no lower bound on z. A capsule level with the
    // paddle but off to one side keeps falling until it passes this limit.
    if (offset.z < -reach.z) {
        return CapsuleContact::Missed;
    }
    if (std::fabs(offset.x) <= reach.x && std::fabs(offset.y) <= reach.y && offset.z <= reach.z) {
        return CapsuleContact::Caught;
    }
    return CapsuleContact::Falling;
}
