#include "render/AimLine.h"

#include <cmath>

#include "game/CollisionBox.h"
#include "game/Field.h"
#include "game/RayBox.h"

namespace {

// The near half of the box, where an approaching ball's line reddens.
constexpr float kRedZoneDepth = field::kPlayBoxCentre.z;

// The nearest point where the ray meets the box, with the aim lines' slack.
bool castAimRay(const Vector3 &centre, const Vector3 &halfExtents, const Vector3 &origin,
                const Vector3 &direction, Vector3 &hitPoint) {
    BoxHits hits;
    if (!castRayAtBox(centre, halfExtents, Ray{origin, direction}, kSameVectorTolerance, hits)) {
        return false;
    }
    hitPoint = hits.points[hits.nearest];
    return true;
}

}  // namespace

bool findAimLineEnd(const Ball &ball, const std::vector<Brick> &bricks, Vector3 &end) {
    const Vector3 &origin = ball.position;
    const Vector3 &direction = ball.velocity;

    bool found = castAimRay(field::kPlayBoxCentre, field::kPlayBoxHalfExtents, origin, direction, end);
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
    return std::fabs(end.z - field::kPaddlePlane) < kSameVectorTolerance;
}
