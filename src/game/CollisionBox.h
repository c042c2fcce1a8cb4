#pragma once

#include "game/Vector3.h"

struct Brick;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // need not be normalised; t is measured in multiples of it
};

// Axis-aligned box: a point test and the nearest ray hit with its face normal.
// The candidate lists are fixed storage (a cast has at most six candidates) so
// that the per-frame contact tests of every ball against every brick never
// touch the heap.
class CollisionBox {
public:
    static constexpr int kMaxHits = 6;

    CollisionBox() = default;
    CollisionBox(const Vector3 &centre, const Vector3 &halfExtents);

    bool containsPoint(const Vector3 &p) const;
    // On a hit writes the point nearest to the origin and the outward normal of
    // its face; on a miss leaves both outputs untouched.
    bool castRay(const Ray &ray, Vector3 &hitPoint, Vector3 &hitNormal);

    int hitCount() const { return count; }
    const Vector3 &hitPoint(int i) const { return hitPoints[i]; }
    const Vector3 &hitNormal(int i) const { return hitNormals[i]; }

    Vector3 centre;
    Vector3 halfExtents;

private:
    Vector3 hitPoints[kMaxHits];
    Vector3 hitNormals[kMaxHits];
    int count = 0;
};

// The box a brick occupies this frame: it shrinks with a breaking brick.
CollisionBox collisionBox(const Brick &brick);

// The face normal of the brick that a ball centred at `position` touches, or
// (0, 0, 0) when it touches none.
Vector3 contactNormal(const Brick &brick, const Vector3 &position, const Vector3 &velocity);
