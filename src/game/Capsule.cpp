#include "game/Capsule.h"

#include <cmath>

#include "game/GameRandom.h"

namespace {

// In CapsuleKind order. Bad kinds last shorter than good ones: a nuisance, not a sentence.
const CapsuleTraits kTraits[kCapsuleKindCount] = {
    {"Wide Paddle", true, 15.0f, CapsuleKind::NarrowPaddle, 3},
    {"Slow Balls", true, 12.0f, CapsuleKind::FastBalls, 3},
    {"Split", true, 0.0f, CapsuleKind::Count, 3},
    {"Catch", true, 15.0f, CapsuleKind::Count, 3},
    {"Pierce", true, 10.0f, CapsuleKind::Count, 2},
    {"Extra Life", true, 0.0f, CapsuleKind::Count, 1},
    {"Narrow Paddle", false, 12.0f, CapsuleKind::WidePaddle, 3},
    {"Fast Balls", false, 12.0f, CapsuleKind::SlowBalls, 3},
    {"Lights Out", false, 10.0f, CapsuleKind::Count, 2},
};

int totalWeight() {
    int total = 0;
    for (const CapsuleTraits &t : kTraits) {
        total += t.weight;
    }
    return total;
}

}  // namespace

const CapsuleTraits &capsuleTraits(CapsuleKind kind) {
    const int index = static_cast<int>(kind);
    return kTraits[index >= 0 && index < kCapsuleKindCount ? index : 0];
}

bool rollCapsuleRelease(GameRandom &random) {
    return random.below(capsule::kReleaseOneIn) == 0;
}

CapsuleKind rollCapsuleKind(GameRandom &random) {
    int roll = random.below(totalWeight());
    for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
        roll -= kTraits[kind].weight;
        if (roll < 0) {
            return static_cast<CapsuleKind>(kind);
        }
    }
    return CapsuleKind::WidePaddle;
}

CapsuleContact capsuleContact(const Capsule &capsule, const Paddle &paddle) {
    const Vector3 reach = paddle.halfSize + splat(capsule::kHalfSize);
    const Vector3 offset = capsule.position - paddle.position;
    if (offset.z < -reach.z) {
        return CapsuleContact::Missed;
    }
    if (std::fabs(offset.x) <= reach.x && std::fabs(offset.y) <= reach.y && offset.z <= reach.z) {
        return CapsuleContact::Caught;
    }
    return CapsuleContact::Falling;
}
