#pragma once

#include <vector>

#include "game/Brick.h"
#include "game/Vector3.h"

// The geometry of the brick shadows, without OpenGL: which faces of a box a
// point light sees, the edges where the lit side meets the dark side, and how
// far those edges are pushed away from the light. The stencil passes draw what
// this computes.

// How far the far points of a volume reach: past every wall of the field.
constexpr float kExtrusionReach = 40.0f;

// A box lights at most three faces, and those have six outline edges.
constexpr int kMaxShadowQuads = 6;

// +1 when the light is beyond the box's upper face on this axis, -1 when it is
// below the lower face, 0 when it is level with the box (bounds inclusive).
int sideClass(float light, float centre, float halfExtent);

// The corner pushed away from the light along the ray from the light through
// it, far enough to leave the field. Finite for every corner and light.
Vector3 extrudeCorner(const Vector3 &corner, const Vector3 &light);

// One side of a shadow volume: the outline edge a-b and its two far points,
// counter-clockwise seen from outside the volume in the order a, b, farB, farA.
struct ShadowQuad {
    Vector3 a;
    Vector3 b;
    Vector3 farB;
    Vector3 farA;
};

// The open-ended volume one box casts from one light: its side quads only,
// neither the lit faces nor the far end are closed.
struct ShadowVolume {
    ShadowQuad quads[kMaxShadowQuads];
    int quadCount = 0;
};

// Fills `volume` with the side quads of the box centre +- halfExtents lit from
// `light`. A light inside or on the box casts nothing: quadCount is 0.
void buildShadowVolume(const Vector3 &centre, const Vector3 &halfExtents, const Vector3 &light,
                       ShadowVolume &volume);

// Whether a brick casts a volume from this light: it is still there and the
// light is not inside or on its box.
bool castsShadow(const Brick &brick, const Vector3 &light);

// The number of brick volumes from `light` that hold `eye`: the bricks that
// cast one and whose box the segment from the eye to the light crosses.
int eyeShadowCount(const std::vector<Brick> &bricks, const Vector3 &eye, const Vector3 &light);
