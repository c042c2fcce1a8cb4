#include "game/RayBox.h"

#include <cmath>

namespace {

// Below this a direction component counts as parallel to that axis's faces.
constexpr float kParallelBound = 0.0078125f;  // 1/128

bool within(float value, float half, float slack) {
    return -half - slack <= value && value <= half + slack;
}

}  // namespace

bool castRayAtBox(const Vector3 &centre, const Vector3 &halfExtents, const Ray &ray, float slack,
                  BoxHits &hits) {
    hits.count = 0;
    hits.nearest = -1;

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

    const float candidateT[BoxHits::kMaxHits] = {tMin[0], tMin[1], tMin[2], tMax[0], tMax[1], tMax[2]};
    const Vector3 candidateNormal[BoxHits::kMaxHits] = {-unitX, -unitY, -unitZ, unitX, unitY, unitZ};
    for (int i = 0; i < BoxHits::kMaxHits; ++i) {
        const float t = candidateT[i];
        if (!(t >= 0.0f)) {
            continue;
        }
        const Vector3 p = o + d * splat(t);
        const Vector3 q = p - c;
        if (within(q.x, h.x, slack) && within(q.y, h.y, slack) && within(q.z, h.z, slack)) {
            hits.points[hits.count] = p;
            hits.normals[hits.count] = candidateNormal[i];
            ++hits.count;
        }
    }
    if (hits.count == 0) {
        return false;
    }

    hits.nearest = 0;
    float nearestDistance = (hits.points[0] - o).length();
    for (int i = 1; i < hits.count; ++i) {
        const float distance = (hits.points[i] - o).length();
        if (distance < nearestDistance) {
            hits.nearest = i;
            nearestDistance = distance;
        }
    }
    return true;
}
