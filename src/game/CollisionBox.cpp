#include "game/CollisionBox.h"

#include <cmath>

#include "game/Brick.h"

namespace {

// Below this a direction component counts as parallel to that axis's faces.
constexpr float kParallelBound = 0.0078125f;  // 1/128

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
    count = 0;

    const Vector3 &o = ray.origin;
    const Vector3 &d = ray.direction;
    const Vector3 &c = centre;
    const Vector3 &h = halfExtents;

    // Slab parameters per axis; -1 drops both faces of an axis the ray runs
    // (nearly) parallel to. Not sorted: tMin is the far one when d is negative,
    // and the containment test plus the nearest choice sort that out.
    float tMin[3] = {-1.0f, -1.0f, -1.0f};
    float tMax[3] = {-1.0f, -1.0f, -1.0f};
    const float dir[3] = {d.x, d.y, d.z};
    const float lo[3] = {c.x - h.x - o.x, c.y - h.y - o.y, c.z - h.z - o.z};
    const float hi[3] = {c.x + h.x - o.x, c.y + h.y - o.y, c.z + h.z - o.z};
    for (int a = 0; a < 3; ++a) {
        if (std::abs(dir[a]) > kParallelBound) {
            const float inverse = 1.0f / dir[a];
            tMin[a] = lo[a] * inverse;
            tMax[a] = hi[a] * inverse;
        }
    }

    // The candidate order decides ties at edges and corners: -x, -y, -z, +x, +y, +z.
    const float candidateT[kMaxHits] = {tMin[0], tMin[1], tMin[2], tMax[0], tMax[1], tMax[2]};
    const Vector3 candidateNormal[kMaxHits] = {-unitX, -unitY, -unitZ, unitX, unitY, unitZ};
    for (int i = 0; i < kMaxHits; ++i) {
        const float t = candidateT[i];
        if (!(t >= 0.0f)) {
            continue;
        }
        const Vector3 p = o + d * splat(t);
        if (containsPoint(p)) {
            hitPoints[count] = p;
            hitNormals[count] = candidateNormal[i];
            ++count;
        }
    }

    if (count == 0) {
        return false;
    }

    int nearest = 0;
    float nearestDistance = (hitPoints[0] - o).length();
    for (int i = 1; i < count; ++i) {
        const float distance = (hitPoints[i] - o).length();
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    hitPoint = hitPoints[nearest];
    hitNormal = hitNormals[nearest];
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
