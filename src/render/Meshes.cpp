/*
 * Turns ten flat quads, five field walls and five faces of the unit brick, into tessellated
 * patches. A detail level picks the grid sizes, then each quad's corners are expanded into full
 * vertices and handed to its patch, which adds its grid to the shared pool. The pool is emptied
 * before either group is built, because strips refer to vertices by their place in it.
 */
#include "render/Meshes.h"

#include "game/Field.h"

namespace {

// Corners run counter-clockwise seen from the side the normal points to. Texture coordinates go by
// corner index, so reordering corners also turns or mirrors the picture.
struct PatchLayout {
    Vector3 normal;
    Vector3 corner[4];
};

// Texture coordinates are the same for every patch: c0 (0,0), c1 (0,1), c2 (1,1), c3 (1,0).
PatchCorners cornersOf(const PatchLayout &layout) {
    static constexpr TexCoord3 kTexCoords[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    PatchCorners corners;
    for (int c = 0; c < 4; ++c) {
        corners[c] = MeshVertex{layout.corner[c], kTexCoords[c], layout.normal};
    }
    return corners;
}

// Wall normals point into the field.
constexpr float kW = field::kHalfWidth;
constexpr float kH = field::kHalfHeight;
constexpr float kFar = field::kFarWall;
constexpr float kBehind = field::kWallsBehind;
const PatchLayout kLeftWall{{1, 0, 0},
                            {{-kW, -kH, kBehind}, {-kW, kH, kBehind}, {-kW, kH, kFar}, {-kW, -kH, kFar}}};
const PatchLayout kRightWall{{-1, 0, 0},
                             {{kW, -kH, kFar}, {kW, kH, kFar}, {kW, kH, kBehind}, {kW, -kH, kBehind}}};
const PatchLayout kTopWall{{0, -1, 0},
                           {{kW, kH, kBehind}, {kW, kH, kFar}, {-kW, kH, kFar}, {-kW, kH, kBehind}}};
const PatchLayout kBottomWall{{0, 1, 0},
                              {{-kW, -kH, kBehind}, {-kW, -kH, kFar}, {kW, -kH, kFar}, {kW, -kH, kBehind}}};
const PatchLayout kEndWall{{0, 0, -1}, {{-kW, -kH, kFar}, {-kW, kH, kFar}, {kW, kH, kFar}, {kW, -kH, kFar}}};

// Brick face normals point out of the cube. There is no back face: the camera
// never looks at +z faces.
const PatchLayout kLeftFace{{-1, 0, 0}, {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}};
const PatchLayout kRightFace{{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}};
const PatchLayout kTopFace{{0, 1, 0}, {{1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}}};
const PatchLayout kBottomFace{{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}};
const PatchLayout kFrontFace{{0, 0, -1}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}};

}  // namespace

TessellationCounts tessellationCounts(int objectDetail) {
    static constexpr TessellationCounts kByDetail[6] = {{2, 4},   {4, 8},   {8, 16},
                                                        {16, 32}, {32, 64}, {64, 128}};
    // Keeps the index inside the six rows: 0, -1 and 6 all give 2 cells per brick side and 4 per
    // wall side.
    if (objectDetail < 1 || objectDetail > 5) {
        objectDetail = 0;
    }
    return kByDetail[objectDetail];
}

// Empties only the strips; their vertices stay until the pool itself is cleared.
void clearPatches(PatchGroup &group) {
    for (QuadPatch &patch : group) {
        patch.strips.clear();
    }
}

void Meshes::buildGeometry(int objectDetail) {
    vertexPool.clear();
    clearPatches(brickPatches);
    const TessellationCounts counts = tessellationCounts(objectDetail);
    // Each patch of count n holds (n + 1)^2 vertices; no two patches share one.
    const int wallSide = counts.walls + 1;
    const int brickSide = counts.brickFaces + 1;
    // Level 0 reserves 5 * 25 + 5 * 9 = 170 vertices, level 5 reserves 104330.
    vertexPool.reserve(5 * wallSide * wallSide + 5 * brickSide * brickSide);
    buildWalls(counts.walls);
    buildBrickFaces(counts.brickFaces);
}

// Build order differs from slot order: the left wall has the last slot but the first pool
// vertices.
void Meshes::buildWalls(int count) {
    clearPatches(wallPatches);
    wallPatches[WallLeft].tessellate(cornersOf(kLeftWall), count);
    wallPatches[WallRight].tessellate(cornersOf(kRightWall), count);
    wallPatches[WallTop].tessellate(cornersOf(kTopWall), count);
    wallPatches[WallBottom].tessellate(cornersOf(kBottomWall), count);
    wallPatches[WallEnd].tessellate(cornersOf(kEndWall), count);
}

// Unlike buildWalls, this leaves clearing the old strips to buildGeometry. At level 0 these faces
// follow 125 wall vertices, 9 per face.
void Meshes::buildBrickFaces(int count) {
    brickPatches[BrickLeft].tessellate(cornersOf(kLeftFace), count);
    brickPatches[BrickRight].tessellate(cornersOf(kRightFace), count);
    brickPatches[BrickTop].tessellate(cornersOf(kTopFace), count);
    brickPatches[BrickBottom].tessellate(cornersOf(kBottomFace), count);
    brickPatches[BrickFront].tessellate(cornersOf(kFrontFace), count);
}
