/*
 * Judges where a brick may stand and finds the brick a ray meets. Sizes act as half-extents: a
 * brick reaches from position minus size to position plus size on each axis. Nothing here changes
 * the level or keeps state.
 */
#include "editor/model/Placement.h"

#include <cmath>
#include <limits>

#include "game/RayBox.h"

bool bricksOverlap(const Brick &a, const Brick &b) {
    // Strict on every axis: two bricks of half-width 1 with centres 2 apart only touch, and a gap
    // on one axis is enough to part them.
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
    if (p.z - s.z < field::kPaddlePlane + field::kPaddleClearance) {
        return Placement::NearPaddle;
    }
    // A brick already in the list would overlap itself, so `brick` must not be in it.
    for (const Brick &other : level.bricks) {
        if (bricksOverlap(brick, other)) {
            return Placement::Overlaps;
        }
    }
    return Placement::Allowed;
}

int firstBrickOnRay(const Level &level, const Vector3 &origin, const Vector3 &direction) {
    int found = -1;
    float best = std::numeric_limits<float>::max();
    BoxHits hits;
    for (size_t i = 0; i < level.bricks.size(); ++i) {
        const Brick &brick = level.bricks[i];
        // The full size: no brick is breaking in the editor.
        if (!castRayAtBox(brick.position, brick.size, Ray{origin, direction}, 0.0f, hits)) {
            continue;
        }
        const float distance = (hits.points[hits.nearest] - origin).length();
        // On equal distances the earlier brick in the list wins.
        if (distance < best) {
            best = distance;
            found = static_cast<int>(i);
        }
    }
    return found;
}
