#pragma once

#include <array>

#include "game/Vector3.h"

struct TexCoord3 {
    float s = 0.0f;
    float t = 0.0f;
    float r = 0.0f;  // carried through interpolation, never stored in the pool
};

// A vertex on its way into the pool.
struct MeshVertex {
    Vector3 position;
    TexCoord3 texCoord;
    Vector3 normal;
};

// Interpolates position, texture coordinates and normal; the normal is
// renormalised unless it came out of zero length.
MeshVertex lerpVertex(const MeshVertex &a, const MeshVertex &b, float t);

// The pool keeps eight floats per vertex, in the GL_T2F_N3F_V3F order
// s, t, nx, ny, nz, x, y, z.
constexpr int kPooledFloats = 8;
using PooledVertex = std::array<float, kPooledFloats>;

inline PooledVertex pooledComponents(const MeshVertex &v) {
    return {v.texCoord.s, v.texCoord.t, v.normal.x,   v.normal.y,
            v.normal.z,   v.position.x, v.position.y, v.position.z};
}
