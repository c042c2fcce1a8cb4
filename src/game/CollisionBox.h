#pragma once

#include "game/RayBox.h"
#include "game/Vector3.h"

struct Brick;

// Axis-aligned box: a point test and the nearest ray hit with its face normal,
// keeping every candidate of the last cast (castRayAtBox, exact containment).
class CollisionBox {
public:
    static constexpr int kMaxHits = BoxHits::kMaxHits;

    CollisionBox() = default;
    CollisionBox(const Vector3 &centre, const Vector3 &halfExtents);

    bool containsPoint(const Vector3 &p) const;
    // On a hit writes the point nearest to the origin and the outward normal of
    // its face; on a miss leaves both outputs untouched.
    bool castRay(const Ray &ray, Vector3 &hitPoint, Vector3 &hitNormal);

    int hitCount() const { return hits.count; }
    const Vector3 &hitPoint(int i) const { return hits.points[i]; }
    const Vector3 &hitNormal(int i) const { return hits.normals[i]; }

    Vector3 centre;
    Vector3 halfExtents;

private:
    BoxHits hits;
};

// The box a brick occupies this frame: it shrinks with a breaking brick.
CollisionBox collisionBox(const Brick &brick);

// The face normal of the brick that a ball centred at `position` touches, or
// (0, 0, 0) when it touches none.
Vector3 contactNormal(const Brick &brick, const Vector3 &position, const Vector3 &velocity);
