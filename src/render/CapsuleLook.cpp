/*
 * Holds the fixed look of every capsule kind and the small calculations the drawing needs.
 * Outlines are built from convex pieces by constexpr helpers and gathered in one table, which the
 * capsule drawing reads by kind. The table is indexed by the kind's number, so its rows must stay
 * in enum order. The remaining functions work from their arguments alone and keep no state between
 * calls.
 */
#include "render/CapsuleLook.h"

#include <algorithm>
#include <cmath>

namespace {

// Corners run counter-clockwise only while left < right and bottom < top; the side shading in
// drawBody takes its outward normals from that winding.
constexpr OutlinePiece quad(float left, float bottom, float right, float top) {
    return {4, {left, bottom, right, bottom, right, top, left, top}};
}

// Keeps the corners in the order given, so the caller must list them counter-clockwise.
constexpr OutlinePiece triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return {3, {ax, ay, bx, by, cx, cy}};
}

constexpr OutlinePiece octagon(float cx, float cy, float r) {
    // Corners at 22.5 degrees past each eighth turn, so that its sides are level.
    constexpr float c = 0.9238795f, s = 0.3826834f;
    // The corners start at 22.5 degrees and go round counter-clockwise: with r = 1 the first is
    // (0.92, 0.38), the second (0.38, 0.92).
    return {8,
            {cx + r * c, cy + r * s, cx + r * s, cy + r * c, cx - r * s, cy + r * c, cx - r * c, cy + r * s,
             cx - r * c, cy - r * s, cx - r * s, cy - r * c, cx + r * s, cy - r * c, cx + r * c, cy - r * s}};
}

// A wide bar with arrowheads pointing out: the paddle grows.
constexpr OutlinePiece kWide[] = {
    quad(-1.15f, -0.35f, 1.15f, 0.35f),
    triangle(1.15f, -0.7f, 1.7f, 0.0f, 1.15f, 0.7f),
    triangle(-1.15f, 0.7f, -1.7f, 0.0f, -1.15f, -0.7f),
};
// Two arrowheads pointing in: the paddle shrinks.
constexpr OutlinePiece kNarrow[] = {
    triangle(-1.3f, -0.9f, -0.15f, 0.0f, -1.3f, 0.9f),
    triangle(1.3f, 0.9f, 0.15f, 0.0f, 1.3f, -0.9f),
};
// A round, heavy wheel.
constexpr OutlinePiece kSlow[] = {octagon(0.0f, 0.0f, 1.0f)};
// A four-pointed star: speed.
constexpr OutlinePiece kFast[] = {
    quad(-0.3f, -0.3f, 0.3f, 0.3f),
    triangle(-0.3f, 0.3f, 0.3f, 0.3f, 0.0f, 1.35f),
    triangle(0.3f, -0.3f, -0.3f, -0.3f, 0.0f, -1.35f),
    triangle(0.3f, 0.3f, 0.3f, -0.3f, 1.35f, 0.0f),
    triangle(-0.3f, -0.3f, -0.3f, 0.3f, -1.35f, 0.0f),
};
// Three balls where there was one.
constexpr OutlinePiece kSplit[] = {
    octagon(0.0f, 0.55f, 0.48f),
    octagon(-0.6f, -0.45f, 0.48f),
    octagon(0.6f, -0.45f, 0.48f),
};
// A cup that holds the ball.
constexpr OutlinePiece kCatch[] = {
    quad(-1.0f, -0.9f, 1.0f, -0.45f),
    quad(-1.0f, -0.45f, -0.55f, 0.9f),
    quad(0.55f, -0.45f, 1.0f, 0.9f),
};
// A needle point that goes through.
constexpr OutlinePiece kPierce[] = {
    {4, {0.0f, -1.4f, 0.45f, 0.0f, 0.0f, 1.4f, -0.45f, 0.0f}},
};
// A plus: one more.
constexpr OutlinePiece kLife[] = {
    quad(-1.0f, -0.32f, 1.0f, 0.32f),
    quad(-0.32f, -1.0f, 0.32f, -0.32f),
    quad(-0.32f, 0.32f, 0.32f, 1.0f),
};
// A ring, dark inside: the lights go out.
constexpr OutlinePiece ringPiece(int i) {
    // The ninth entry repeats the first, so piece 7 can read i + 1 without wrapping.
    constexpr float kCos[9] = {1.0f,        0.7071068f, 0.0f,       -0.7071068f, -1.0f,
                               -0.7071068f, 0.0f,       0.7071068f, 1.0f};
    constexpr float kSin[9] = {0.0f,        0.7071068f, 1.0f,        0.7071068f, 0.0f,
                               -0.7071068f, -1.0f,      -0.7071068f, 0.0f};
    constexpr float outer = 1.05f, inner = 0.55f;
    // A ring is not convex, so it is cut into eight four-cornered pieces. Piece 0 runs (0.55, 0),
    // (1.05, 0), (0.74, 0.74), (0.39, 0.39), counter-clockwise like the rest.
    return {4,
            {inner * kCos[i], inner * kSin[i], outer * kCos[i], outer * kSin[i], outer * kCos[i + 1],
             outer * kSin[i + 1], inner * kCos[i + 1], inner * kSin[i + 1]}};
}
constexpr OutlinePiece kRing[] = {ringPiece(0), ringPiece(1), ringPiece(2), ringPiece(3),
                                  ringPiece(4), ringPiece(5), ringPiece(6), ringPiece(7)};

// Takes the count from the array's type, so a row's piece count follows its outline when pieces
// are added or removed.
template <int N>
constexpr int countOf(const OutlinePiece (&)[N]) {
    return N;
}

// In CapsuleKind order. Good: cyan, blue, teal, green, violet, mint.
// Bad: orange, red, crimson, each with the warning mark.
const CapsuleLook kLooks[kCapsuleKindCount] = {
    {"wide bar, arrows out", {0.15f, 0.85f, 1.0f}, {0.3f, 0.8f, 1.0f}, false, countOf(kWide), kWide},
    {"wheel", {0.25f, 0.4f, 1.0f}, {0.3f, 0.45f, 1.0f}, false, countOf(kSlow), kSlow},
    {"three balls", {0.1f, 0.95f, 0.75f}, {0.2f, 1.0f, 0.8f}, false, countOf(kSplit), kSplit},
    {"cup", {0.3f, 1.0f, 0.25f}, {0.4f, 1.0f, 0.35f}, false, countOf(kCatch), kCatch},
    {"needle", {0.7f, 0.45f, 1.0f}, {0.65f, 0.45f, 1.0f}, false, countOf(kPierce), kPierce},
    {"plus", {0.75f, 1.0f, 0.9f}, {0.55f, 1.0f, 0.8f}, false, countOf(kLife), kLife},
    {"arrows in", {1.0f, 0.55f, 0.1f}, {1.0f, 0.5f, 0.1f}, true, countOf(kNarrow), kNarrow},
    {"star", {1.0f, 0.15f, 0.1f}, {1.0f, 0.2f, 0.1f}, true, countOf(kFast), kFast},
    {"ring", {0.9f, 0.1f, 0.35f}, {0.9f, 0.15f, 0.3f}, true, countOf(kRing), kRing},
};

}  // namespace

const CapsuleLook &capsuleLook(CapsuleKind kind) {
    const int index = static_cast<int>(kind);
    // A kind outside the table gets the first row instead of reading past the end.
    return kLooks[index >= 0 && index < kCapsuleKindCount ? index : 0];
}

float hueDegrees(const Vector3 &c) {
    const float high = std::max({c.x, c.y, c.z});
    const float low = std::min({c.x, c.y, c.z});
    const float range = high - low;
    // A grey has no spread between channels; returning here also keeps the divisions below from
    // dividing by zero.
    if (range <= 0.0f) {
        return 0.0f;
    }
    float hue;
    // The largest channel picks the sector and the other two the offset within it: (1.0, 0.55,
    // 0.1) gives 60 * 0.45 / 0.9 = 30 degrees.
    if (high == c.x) {
        hue = 60.0f * (c.y - c.z) / range;
    } else if (high == c.y) {
        hue = 60.0f * (c.z - c.x) / range + 120.0f;
    } else {
        hue = 60.0f * (c.x - c.y) / range + 240.0f;
    }
    // Only the red sector can go negative: (0.9, 0.1, 0.35) gives -18.75, which becomes 341.25.
    return hue < 0.0f ? hue + 360.0f : hue;
}

bool coolColour(const Vector3 &colour) {
    const float hue = hueDegrees(colour);
    return hue >= 90.0f && hue <= 285.0f;
}

// The warm range wraps through 0, hence the "or". A grey, with hue 0, counts as warm, while hues
// between 60 and 90 or between 285 and 320 are neither warm nor cool.
bool warmColour(const Vector3 &colour) {
    const float hue = hueDegrees(colour);
    return hue >= 320.0f || hue <= 60.0f;
}

float glowPulse(float depth) {
    // The capsule falls 6 units a second: a cycle every 3 units is two a second.
    constexpr float kTwoPi = 6.2831853f;
    // Stays between 0.6 and 1.0: depth 0.75 gives the peak, depth 2.25 the low. drawGlow scales
    // both radius and opacity by it.
    return 0.8f + 0.2f * std::sin(depth * kTwoPi / 3.0f);
}

int runningEffects(const ArcadeState &arcade, std::array<EffectTimer, kCapsuleKindCount> &out) {
    int count = 0;
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        const CapsuleKind kind = static_cast<CapsuleKind>(k);
        const float full = capsuleTraits(kind).seconds;
        // Kinds without a duration have no timer to show, and skipping them keeps the division
        // below away from zero.
        if (!arcade.active(kind) || full <= 0.0f) {
            continue;
        }
        const float left = arcade.secondsLeft(kind);
        // Entries are packed from the front; those past the returned count are left untouched. The
        // cap keeps the bar within its frame should more than the full time remain.
        out[static_cast<size_t>(count++)] = EffectTimer{kind, left, std::min(1.0f, left / full)};
    }
    return count;
}

int shownSeconds(float secondsLeft) {
    return secondsLeft <= 0.0f ? 0 : static_cast<int>(std::ceil(secondsLeft));
}
