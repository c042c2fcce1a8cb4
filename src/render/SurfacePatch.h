#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/MeshVertex.h"

// Indices into the vertex pool, drawn as one GL_TRIANGLE_STRIP.
using IndexStrip = std::vector<std::uint32_t>;

// Corners c0..c3 of a flat quadrilateral.
using PatchCorners = std::array<MeshVertex, 4>;

// A flat piece of static geometry, tessellated into index strips over the
// vertices it adds to currentVertexPool.
class SurfacePatch {
public:
    virtual ~SurfacePatch() = default;

    // Replaces the strips with a count x count grid over the corners; returns
    // count. A count <= 0, or no current pool, leaves no strips.
    virtual int tessellate(const PatchCorners &corners, int count) = 0;

    std::vector<IndexStrip> strips;
};

// The bilinear grid: one strip per row, from the c3-c2 edge toward c0-c1, each
// alternating between the row's two grid lines.
class QuadPatch : public SurfacePatch {
public:
    int tessellate(const PatchCorners &corners, int count) override;
};

// Draws every strip of the patch from the pool's arrays, between the pool's
// beginDraw and endDraw (SurfacePatchGL.cpp).
void drawStrips(const SurfacePatch &patch);
