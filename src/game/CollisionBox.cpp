#include "game/CollisionBox.h"

#include <cmath>

#include "game/Brick.h"

namespace {

// A ball centre nearer than this to a brick face touches it.
constexpr float kContactDistance = 0.25f;

}  // namespace

CollisionBox::CollisionBox(const Vector3 &centre_, const Vector3 &halfExtents_)
    : centre(centre_), halfExtents(halfExtents_) {}

bool CollisionBox::containsPoint(const Vector3 &p) const {
    const Vector3 d = p - centre;
    return -halfExtents.x <= d.x && d.x <= halfExtents.x && -halfExtents.y <= d.y && d.y <= halfExtents.y &&
           -halfExtents.z <= d.z && d.z <= halfExtents.z;
}

bool CollisionBox::castRay(const Ray &ray, Vector3 &hitPoint, Vector3 &hitNormal) {
    if (!castRayAtBox(centre, halfExtents, ray, 0.0f, hits)) {
        return false;
    }
    hitPoint = hits.points[hits.nearest];
    hitNormal = hits.normals[hits.nearest];
    return true;
}

CollisionBox collisionBox(const Brick &brick) {
    return CollisionBox(brick.position, brick.displaySize);
}

Vector3 contactNormal(const Brick &brick, const Vector3 &position, const Vector3 &velocity) {
    CollisionBox box = collisionBox(brick);
    Vector3 hitPoint;
    Vector3 hitNormal;

    if (box.castRay(Ray{position, velocity}, hitPoint, hitNormal) &&
        (hitPoint - position).length() < kContactDistance) {
        return hitNormal;
    }

    // Not touching along the motion: a ball sliding along a face or sitting in
    // a corner still touches it, so look along each axis in turn.
    static constexpr Vector3 kProbes[6] = {{1.0f, 0.0f, 0.0f},  {0.0f, 1.0f, 0.0f},  {0.0f, 0.0f, 1.0f},
                                           {-1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
    for (const Vector3 &probe : kProbes) {
        if (box.castRay(Ray{position, probe}, hitPoint, hitNormal) &&
            (hitPoint - position).length() < kContactDistance) {
            return hitNormal;
        }
    }
    return Vector3();
}
