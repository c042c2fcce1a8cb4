#include "render/AimLine.h"

#include <cmath>

#include "game/CollisionBox.h"

namespace {

constexpr float kParallelBound = 0.0078125f;  // 1/128, as in castRay
constexpr float kRedZoneDepth = 16.0f;

bool withinSlack(float value, float low, float high) {
    return low - kSameVectorTolerance <= value && value <= high + kSameVectorTolerance;
}

}  // namespace

const Vector3 kFieldBoxCentre(0.0f, 0.0f, 16.0f);
const Vector3 kFieldBoxHalfExtents(16.0f, 12.0f, 16.0f);

bool castAimRay(const Vector3 &centre, const Vector3 &halfExtents, const Vector3 &origin,
                const Vector3 &direction, Vector3 &hitPoint) {
    const Vector3 &o = origin;
    const Vector3 &d = direction;
    const Vector3 &c = centre;
    const Vector3 &h = halfExtents;

    const float dir[3] = {d.x, d.y, d.z};
    const float lo[3] = {c.x - h.x - o.x, c.y - h.y - o.y, c.z - h.z - o.z};
    const float hi[3] = {c.x + h.x - o.x, c.y + h.y - o.y, c.z + h.z - o.z};

    bool found = false;
    float nearestDistance = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (!(std::fabs(dir[axis]) > kParallelBound)) {
            continue;
        }
        const float inverse = 1.0f / dir[axis];
        const float slabs[2] = {lo[axis] * inverse, hi[axis] * inverse};
        for (const float t : slabs) {
            if (!(t >= 0.0f)) {
                continue;
            }
            const Vector3 p = o + d * splat(t);
            const Vector3 q = p - c;
            if (!withinSlack(q.x, -h.x, h.x) || !withinSlack(q.y, -h.y, h.y) ||
                !withinSlack(q.z, -h.z, h.z)) {
                continue;
            }
            const float distance = (p - o).length();
            if (!found || distance < nearestDistance) {
                found = true;
                nearestDistance = distance;
                hitPoint = p;
            }
        }
    }
    return found;
}

bool findAimLineEnd(const Ball &ball, const std::vector<Brick> &bricks, Vector3 &end) {
    const Vector3 &origin = ball.position;
    const Vector3 &direction = ball.velocity;

    bool found = castAimRay(kFieldBoxCentre, kFieldBoxHalfExtents, origin, direction, end);
    float endDistance = found ? (end - origin).length() : 0.0f;

    for (const Brick &brick : bricks) {
        if (brick.state != Standing) {
            continue;
        }
        // The box a brick occupies this frame, as the balls meet it.
        const CollisionBox box = collisionBox(brick);
        Vector3 hit;
        if (!castAimRay(box.centre, box.halfExtents, origin, direction, hit)) {
            continue;
        }
        const float distance = (hit - origin).length();
        if (!found || distance < endDistance) {
            found = true;
            end = hit;
            endDistance = distance;
        }
    }
    return found;
}

Vector3 aimLineColour(const Ball &ball) {
    const float z = ball.position.z;
    if (z < kRedZoneDepth && ball.velocity.z < 0.0f) {
        const float fade = z / kRedZoneDepth;
        return Vector3(1.0f, fade, fade);
    }
    return Vector3(1.0f, 1.0f, 1.0f);
}

bool endsOnPaddlePlane(const Vector3 &end) {
    return std::fabs(end.z) < kSameVectorTolerance;
}
