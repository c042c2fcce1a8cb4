#pragma once

#include <array>

#include "render/SurfacePatch.h"
#include "render/VertexPool.h"

using PatchGroup = std::array<QuadPatch, 5>;

// Storage slots of the two patch groups.
enum BrickFaceSlot { BrickFront = 0, BrickTop, BrickRight, BrickBottom, BrickLeft };
enum WallSlot { WallEnd = 0, WallTop, WallRight, WallBottom, WallLeft };

// Grid cells along each side of a patch at one object detail level.
struct TessellationCounts {
    int brickFaces;
    int walls;
};

// Levels 1..5 refine; anything else is level 0.
TessellationCounts tessellationCounts(int objectDetail);

void clearPatches(PatchGroup &group);

// All static geometry: the five walls of the field and the five visible faces
// of the unit brick cube, sharing one vertex pool. Patches add their vertices
// through currentVertexPool, which start-up points at vertexPool.
struct Meshes {
    VertexPool vertexPool;
    PatchGroup brickPatches;  // by BrickFaceSlot: the unit cube's faces at +-1
    PatchGroup wallPatches;   // by WallSlot

    // A full rebuild for the object detail level: the geometry, then a new
    // buffer object (MeshesGL.cpp).
    void build(int objectDetail);

    // Everything of build but the buffer object.
    void buildGeometry(int objectDetail);

    // Walls in the order left, right, top, bottom, end; brick faces in the
    // order left, right, top, bottom, front. The orders fix the pool indices.
    void buildWalls(int count);
    void buildBrickFaces(int count);
};
