#include "render/ShadowVolumes.h"

#include <algorithm>
#include <cmath>

#include "game/CollisionBox.h"

namespace {

// A component of the extrusion direction this much smaller than the largest
// one counts as flat. The far point only depends on the direction, not on its
// length, so the bound is relative; without it a zero component divides by
// zero and a tiny one throws the far point millions of units out, where float
// clipping turns the volume's sides into streaks.
constexpr float kFlatComponentRatio = 1.0f / 128.0f;

// Corners are numbered by their signs: bit 0 set for +x, bit 1 for +y, bit 2 for +z.
int cornerIndex(const bool plus[3]) {
    return (plus[0] ? 1 : 0) | (plus[1] ? 2 : 0) | (plus[2] ? 4 : 0);
}

Vector3 cornerAt(const Vector3 &centre, const Vector3 &half, int index) {
    return Vector3((index & 1) ? centre.x + half.x : centre.x - half.x,
                   (index & 2) ? centre.y + half.y : centre.y - half.y,
                   (index & 4) ? centre.z + half.z : centre.z - half.z);
}

// The k-th corner of the face on `axis` with `sign`, walking the face
// clockwise as seen from outside the box. Every face walked that way makes
// each outline edge a->b give a quad a, b, far(b), far(a) that is
// counter-clockwise seen from outside its volume, whichever faces are lit: the
// stencil passes count front faces up and back faces down, so a quad wound
// the other way would count backwards wherever it covers. Writes the signs of
// the two in-face axes too.
int faceCorner(int axis, int sign, int k, bool &uPlus, bool &vPlus) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    if (sign > 0) {
        uPlus = (k == 2 || k == 3);
        vPlus = (k == 1 || k == 2);
    } else {
        uPlus = (k == 1 || k == 2);
        vPlus = (k == 2 || k == 3);
    }
    bool plus[3];
    plus[axis] = sign > 0;
    plus[u] = uPlus;
    plus[v] = vPlus;
    return cornerIndex(plus);
}

}  // namespace

int sideClass(float light, float centre, float halfExtent) {
    if (light > centre + halfExtent) {
        return 1;
    }
    if (light < centre - halfExtent) {
        return -1;
    }
    return 0;
}

Vector3 extrudeCorner(const Vector3 &corner, const Vector3 &light) {
    const Vector3 d = corner - light;
    const float reachLeft[3] = {kExtrusionReach - std::abs(corner.x), kExtrusionReach - std::abs(corner.y),
                                kExtrusionReach - std::abs(corner.z)};
    const float along[3] = {std::abs(d.x), std::abs(d.y), std::abs(d.z)};
    const float largest = std::max({along[0], along[1], along[2]});
    if (!(largest > 0.0f)) {
        // The corner is the light itself: there is no away to push it.
        return corner;
    }
    const float flat = largest * kFlatComponentRatio;
    // Starting from 0 keeps every far point on the far side of its corner, for
    // corners in front of the paddle plane as much as behind it: a far point
    // on the light's side would fold the volume back over the lit faces.
    float t = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        t = std::max(t, reachLeft[axis] / std::max(along[axis], flat));
    }
    return corner + d * splat(t);
}

void buildShadowVolume(const Vector3 &centre, const Vector3 &half, const Vector3 &light,
                       ShadowVolume &volume) {
    volume.quadCount = 0;
    const int classes[3] = {sideClass(light.x, centre.x, half.x), sideClass(light.y, centre.y, half.y),
                            sideClass(light.z, centre.z, half.z)};
    if (classes[0] == 0 && classes[1] == 0 && classes[2] == 0) {
        // Inside or on the box: every face is lit and nothing is behind it.
        return;
    }

    Vector3 corners[8];
    Vector3 farPoints[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = cornerAt(centre, half, i);
        farPoints[i] = extrudeCorner(corners[i], light);
    }

    for (int axis = 0; axis < 3; ++axis) {
        const int sign = classes[axis];
        if (sign == 0) {
            continue;
        }
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (int k = 0; k < 4; ++k) {
            bool uFrom, vFrom, uTo, vTo;
            const int from = faceCorner(axis, sign, k, uFrom, vFrom);
            const int to = faceCorner(axis, sign, (k + 1) % 4, uTo, vTo);
            // The edge keeps one in-face axis fixed; the face across the edge
            // lies on that axis with that sign. A lit neighbour makes the edge
            // an inner one.
            const int neighbourAxis = (uFrom == uTo) ? u : v;
            const int neighbourSign = ((neighbourAxis == u) ? uFrom : vFrom) ? 1 : -1;
            if (classes[neighbourAxis] == neighbourSign) {
                continue;
            }
            ShadowQuad &quad = volume.quads[volume.quadCount++];
            quad.a = corners[from];
            quad.b = corners[to];
            quad.farB = farPoints[to];
            quad.farA = farPoints[from];
        }
    }
}

bool castsShadow(const Brick &brick, const Vector3 &light) {
    return brick.state != Gone && !collisionBox(brick).containsPoint(light);
}

int eyeShadowCount(const std::vector<Brick> &bricks, const Vector3 &eye, const Vector3 &light) {
    const Vector3 towardLight = light - eye;
    const float lightDistance = towardLight.length();
    int count = 0;
    for (const Brick &brick : bricks) {
        // A brick that holds the light draws no volume, so it must not count
        // either, or every pixel of that light would fail the stencil test.
        if (!castsShadow(brick, light)) {
            continue;
        }
        CollisionBox box = collisionBox(brick);
        Vector3 hitPoint;
        Vector3 hitNormal;
        if (box.castRay(Ray{eye, towardLight}, hitPoint, hitNormal) &&
            (hitPoint - eye).length() < lightDistance) {
            ++count;
        }
    }
    return count;
}
