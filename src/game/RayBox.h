#pragma once

#include "game/Vector3.h"

struct Ray {
    Vector3 origin;
    Vector3 direction;  // need not be normalised; t is measured in multiples of it
};

// Every point where a ray meets a face of a box, and which of them is nearest.
// Fixed storage: a cast has at most six candidates, and the per-frame casts
// of every ball against every brick never touch the heap.
struct BoxHits {
    static constexpr int kMaxHits = 6;

    Vector3 points[kMaxHits];
    Vector3 normals[kMaxHits];  // outward normal of each point's face
    int count = 0;
    int nearest = -1;  // index of the point nearest the origin; -1 for a miss
};

// The one ray-box cast of the game: the balls' contacts, the aim lines and
// the editor's picking all use it. Per axis, only when the direction component
// exceeds 1/128 in magnitude, both slab parameters; parameters >= 0 whose
// point lies in the box are candidates, in the order -x, -y, -z, +x, +y, +z
// (which decides ties at edges and corners); the nearest to the origin wins.
// `slack` lets a point count as in the box that far outside it. Returns
// whether anything was hit.
bool castRayAtBox(const Vector3 &centre, const Vector3 &halfExtents, const Ray &ray, float slack,
                  BoxHits &hits);
