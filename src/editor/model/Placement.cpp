#include "editor/model/Placement.h"

#include <cmath>
#include <limits>
#include <utility>

bool bricksOverlap(const Brick &a, const Brick &b) {
    return std::fabs(a.position.x - b.position.x) < a.size.x + b.size.x &&
           std::fabs(a.position.y - b.position.y) < a.size.y + b.size.y &&
           std::fabs(a.position.z - b.position.z) < a.size.z + b.size.z;
}

Placement checkPlacement(const Level &level, const Brick &brick) {
    const Vector3 &p = brick.position;
    const Vector3 &s = brick.size;
    if (std::fabs(p.x) + s.x > field::kHalfWidth || std::fabs(p.y) + s.y > field::kHalfHeight ||
        p.z + s.z > field::kFarWall) {
        return Placement::OutsideField;
    }
    if (p.z - s.z < field::kPaddleClearance) {
        return Placement::NearPaddle;
    }
    for (const Brick &other : level.bricks) {
        if (bricksOverlap(brick, other)) {
            return Placement::Overlaps;
        }
    }
    return Placement::Allowed;
}

namespace {

// Slab test: the distance along the ray at which it enters the box, or a
// negative value for a miss.
float entryDistance(const Brick &brick, const Vector3 &origin, const Vector3 &direction) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float c[3] = {brick.position.x, brick.position.y, brick.position.z};
    const float h[3] = {brick.size.x, brick.size.y, brick.size.z};
    float nearest = 0.0f;
    float farthest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = c[axis] - h[axis];
        const float high = c[axis] + h[axis];
        if (d[axis] == 0.0f) {
            if (o[axis] < low || o[axis] > high) {
                return -1.0f;
            }
            continue;
        }
        float t1 = (low - o[axis]) / d[axis];
        float t2 = (high - o[axis]) / d[axis];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        nearest = std::fmax(nearest, t1);
        farthest = std::fmin(farthest, t2);
        if (nearest > farthest) {
            return -1.0f;
        }
    }
    return nearest;
}

}  // namespace

int firstBrickOnRay(const Level &level, const Vector3 &origin, const Vector3 &direction) {
    int found = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < level.bricks.size(); ++i) {
        const float t = entryDistance(level.bricks[i], origin, direction);
        if (t >= 0.0f && t < best) {
            best = t;
            found = static_cast<int>(i);
        }
    }
    return found;
}
