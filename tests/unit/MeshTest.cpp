/*
 * Builds the wall and brick meshes on the CPU and checks the resulting vertex pool and index
 * strips. Building writes vertices into the pool that currentVertexPool points at, while each
 * patch keeps strips of indices into that pool, so a test has to point the global at the right
 * pool before it builds. The tests cover counts per detail level, index order, position, facing
 * and winding, rebuilding, empty patches, and agreement between the two vertex searches. The last
 * one checks the interpolation of single vertices without any pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/Meshes.h"

namespace {

// Right-handed: x cross y gives z. The winding check relies on this sign.
Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vertex takes eight floats in a row: texture s and t at 0 and 1, the normal at 2 to 4, the
// position at 5 to 7. Vertex 3 thus starts at float 24. The pointer leads into the pool's own
// storage, so use it before the pool is built again.
const float *pooled(const VertexPool &pool, std::uint32_t index) {
    return &pool.vertexData[index * 8u];
}
Vector3 positionOf(const VertexPool &pool, std::uint32_t index) {
    const float *f = pooled(pool, index);
    return {f[5], f[6], f[7]};
}
Vector3 normalOf(const VertexPool &pool, std::uint32_t index) {
    const float *f = pooled(pool, index);
    return {f[2], f[3], f[4]};
}

// Counts strip entries, not distinct vertices: a vertex shared by two rows counts twice. Five
// brick faces of 2 strips with 6 entries each give 60.
std::size_t indexCount(const PatchGroup &group) {
    std::size_t count = 0;
    for (const QuadPatch &patch : group) {
        for (const IndexStrip &strip : patch.strips) {
            count += strip.size();
        }
    }
    return count;
}

// Each test builds into its own Meshes, reached the way the game reaches it.
class MeshTest : public ::testing::Test {
protected:
    // Both settings are globals, so they are saved before being changed. Without the new pool
    // pointer the build would not fill this fixture's own pool.
    void SetUp() override {
        savedPool = currentVertexPool;
        savedUseBufferObjects = useBufferObjects;
        currentVertexPool = &meshes.vertexPool;
        useBufferObjects = false;
    }
    // Runs even when an ASSERT has ended the test early. The fixture's pool is destroyed
    // afterwards, so the global must not go on pointing at it.
    void TearDown() override {
        currentVertexPool = savedPool;
        useBufferObjects = savedUseBufferObjects;
    }

    Meshes meshes;
    VertexPool *savedPool = nullptr;
    bool savedUseBufferObjects = false;
};

// Compares the floats exactly, which asks for the same vertices in the same order and not merely
// the same shape. The strips hold pool indices, so they match only if both pools were filled in
// the same sequence.
void expectSameMeshes(const Meshes &a, const Meshes &b) {
    EXPECT_EQ(a.vertexPool.vertexCount, b.vertexPool.vertexCount);
    EXPECT_TRUE(a.vertexPool.vertexData == b.vertexPool.vertexData);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(a.wallPatches[slot].strips == b.wallPatches[slot].strips) << "wall " << slot;
        EXPECT_TRUE(a.brickPatches[slot].strips == b.brickPatches[slot].strips) << "brick face " << slot;
    }
}

// With n cells along a side, a patch has (n + 1) squared vertices and n strips of 2(n + 1)
// indices, and patches share no vertices. Level 1 has n = 8 for walls and 4 for bricks: 5 * (81 +
// 25) = 530 vertices, 5 * 8 * 18 = 720 wall indices and 5 * 4 * 10 = 200 brick indices.
TEST_F(MeshTest, CountsFollowTheObjectDetailLevel) {
    const struct {
        int objectDetail;
        int brickN;
        int wallN;
        int vertices;
        std::size_t wallIndices;
        std::size_t brickIndices;
    } cases[] = {
        {0, 2, 4, 170, 200, 60},        {1, 4, 8, 530, 720, 200},         {2, 8, 16, 1850, 2720, 720},
        {3, 16, 32, 6890, 10560, 2720}, {4, 32, 64, 26570, 41600, 10560}, {5, 64, 128, 104330, 165120, 41600},
        {-1, 2, 4, 170, 200, 60},       {6, 2, 4, 170, 200, 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "objectDetail " << c.objectDetail);
        // The same Meshes is rebuilt for each row, so counts that piled up from one build to the
        // next would fail here too.
        meshes.buildGeometry(c.objectDetail);
        EXPECT_EQ(meshes.vertexPool.vertexCount, c.vertices);
        EXPECT_EQ(meshes.vertexPool.vertexData.size(), 8u * c.vertices);
        EXPECT_EQ(indexCount(meshes.wallPatches), c.wallIndices);
        EXPECT_EQ(indexCount(meshes.brickPatches), c.brickIndices);
        for (int slot = 0; slot < 5; ++slot) {
            const struct {
                const QuadPatch &patch;
                int n;
            } patches[] = {{meshes.wallPatches[slot], c.wallN}, {meshes.brickPatches[slot], c.brickN}};
            for (const auto &p : patches) {
                ASSERT_EQ(p.patch.strips.size(), static_cast<std::size_t>(p.n));
                for (const IndexStrip &strip : p.patch.strips) {
                    EXPECT_EQ(strip.size(), 2u * (p.n + 1));
                }
            }
        }
    }
}

TEST_F(MeshTest, DetailOutsideZeroToFiveBuildsLikeZero) {
    Meshes levelZero;
    // The global has to follow the object being built. It is set back before the loop, which also
    // keeps it from pointing at the local pool once that is gone.
    currentVertexPool = &levelZero.vertexPool;
    levelZero.buildGeometry(0);
    currentVertexPool = &meshes.vertexPool;
    for (int detail : {-7, -1, 6, 100}) {
        meshes.buildGeometry(detail);
        SCOPED_TRACE(::testing::Message() << "objectDetail " << detail);
        expectSameMeshes(meshes, levelZero);
    }
}

TEST_F(MeshTest, ARebuildReplacesThePoolAndEveryStrip) {
    Meshes fresh;
    currentVertexPool = &fresh.vertexPool;
    fresh.buildGeometry(1);
    currentVertexPool = &meshes.vertexPool;
    // The finer build comes first so that there is something to get rid of: 6890 vertices must
    // come down to 530, with no strip left over from the 16 and 32 per patch.
    meshes.buildGeometry(3);
    meshes.buildGeometry(1);
    expectSameMeshes(meshes, fresh);
}

// Pool indices run walls left, right, top, bottom, end, then brick faces left,
// right, top, bottom, front; each patch's vertices in the order its strips meet
// them, row i on the grid lines i/n and (i+1)/n, with texture (1 - i/n, j/n).
TEST_F(MeshTest, StripsWalkTheGridRowByRowFromTheC3C2Edge) {
    meshes.buildGeometry(1);
    const struct {
        const QuadPatch &patch;
        int n;
    } buildOrder[] = {
        {meshes.wallPatches[WallLeft], 8},     {meshes.wallPatches[WallRight], 8},
        {meshes.wallPatches[WallTop], 8},      {meshes.wallPatches[WallBottom], 8},
        {meshes.wallPatches[WallEnd], 8},      {meshes.brickPatches[BrickLeft], 4},
        {meshes.brickPatches[BrickRight], 4},  {meshes.brickPatches[BrickTop], 4},
        {meshes.brickPatches[BrickBottom], 4}, {meshes.brickPatches[BrickFront], 4},
    };
    std::uint32_t firstIndex = 0;
    for (const auto &entry : buildOrder) {
        const int n = entry.n;
        const auto &strips = entry.patch.strips;
        // Stops the test here on a wrong count, as the checks below index the strips directly.
        ASSERT_EQ(strips.size(), static_cast<std::size_t>(n));
        // Row 0 meets every vertex of both its grid lines for the first time;
        // each later row shares its first line with the row before.
        for (std::uint32_t k = 0; k < 2u * (n + 1); ++k) {
            EXPECT_EQ(strips[0][k], firstIndex + k);
        }
        // The first index not used yet. With n = 4, row 0 takes 10 vertices and each of the other
        // three rows adds 5, which makes the 25 of a 5 by 5 grid.
        std::uint32_t next = firstIndex + 2 * (n + 1);
        for (int i = 1; i < n; ++i) {
            for (int j = 0; j <= n; ++j) {
                // Even entries lie on the row's first grid line, odd ones on its second, so this
                // row's even entries repeat the odd ones of the row before.
                EXPECT_EQ(strips[i][2 * j], strips[i - 1][2 * j + 1]);
                EXPECT_EQ(strips[i][2 * j + 1], next++);
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j <= n; ++j) {
                for (int line = 0; line < 2; ++line) {
                    const float *f = pooled(meshes.vertexPool, strips[i][2 * j + line]);
                    // Exact comparison works because n is 4 or 8 here, so these fractions have no
                    // rounding error. For n = 4, row 1 and its second line, s is 1 - 2/4 = 0.5.
                    EXPECT_EQ(f[0], 1.0f - static_cast<float>(i + line) / static_cast<float>(n));
                    EXPECT_EQ(f[1], static_cast<float>(j) / static_cast<float>(n));
                }
            }
        }
        // The next patch must begin right after this one, without gaps or reuse. After the last
        // patch the sum has to equal the whole pool.
        firstIndex = next;
    }
    EXPECT_EQ(static_cast<int>(firstIndex), meshes.vertexPool.vertexCount);
}

// Where each stored patch lies, which way it faces and where its texture
// starts: c0 holds texture (0, 0), c2 holds (1, 1).
TEST_F(MeshTest, EveryPatchLiesInItsPlaneFacingItsNormalWoundCounterClockwise) {
    meshes.buildGeometry(2);
    const struct {
        const char *name;
        const QuadPatch &patch;
        Vector3 normal;
        Vector3 c0;
        Vector3 c2;
    } cases[] = {
        {"wall end", meshes.wallPatches[WallEnd], {0, 0, -1}, {-16, -12, 32}, {16, 12, 32}},
        {"wall top", meshes.wallPatches[WallTop], {0, -1, 0}, {16, 12, -32}, {-16, 12, 32}},
        {"wall right", meshes.wallPatches[WallRight], {-1, 0, 0}, {16, -12, 32}, {16, 12, -32}},
        {"wall bottom", meshes.wallPatches[WallBottom], {0, 1, 0}, {-16, -12, -32}, {16, -12, 32}},
        {"wall left", meshes.wallPatches[WallLeft], {1, 0, 0}, {-16, -12, -32}, {-16, 12, 32}},
        {"brick front", meshes.brickPatches[BrickFront], {0, 0, -1}, {-1, -1, -1}, {1, 1, -1}},
        {"brick top", meshes.brickPatches[BrickTop], {0, 1, 0}, {1, 1, -1}, {-1, 1, 1}},
        {"brick right", meshes.brickPatches[BrickRight], {1, 0, 0}, {1, -1, -1}, {1, 1, 1}},
        {"brick bottom", meshes.brickPatches[BrickBottom], {0, -1, 0}, {-1, -1, -1}, {1, -1, 1}},
        {"brick left", meshes.brickPatches[BrickLeft], {-1, 0, 0}, {-1, -1, 1}, {-1, 1, -1}},
    };
    const VertexPool &pool = meshes.vertexPool;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Multiplying by the absolute normal keeps only the coordinate that is fixed across the
        // patch. For the end wall that leaves (0, 0, 32), which every vertex of the patch must
        // match.
        const Vector3 onPlane = c.c0 * c.normal.absolute();
        int cornersSeen = 0;
        for (const IndexStrip &strip : c.patch.strips) {
            for (std::size_t k = 0; k < strip.size(); ++k) {
                const Vector3 p = positionOf(pool, strip[k]);
                EXPECT_EQ(normalOf(pool, strip[k]), c.normal);
                EXPECT_EQ(p * c.normal.absolute(), onPlane);
                const float *f = pooled(pool, strip[k]);
                // Texture s is 0 only on the last grid line and 1 only on the first. Neither line
                // is shared between two strips, so each of the two corners turns up once and the
                // count below must be 2.
                if (f[0] == 0.0f && f[1] == 0.0f) {
                    EXPECT_EQ(p, c.c0);
                    ++cornersSeen;
                } else if (f[0] == 1.0f && f[1] == 1.0f) {
                    EXPECT_EQ(p, c.c2);
                    ++cornersSeen;
                }
                // The last two entries of a strip start no triangle: 34 entries make 32.
                if (k + 2 < strip.size()) {
                    // Odd triangles of a strip are wound the other way round.
                    const Vector3 a = positionOf(pool, strip[k % 2 == 0 ? k : k + 1]);
                    const Vector3 b = positionOf(pool, strip[k % 2 == 0 ? k + 1 : k]);
                    const Vector3 d = positionOf(pool, strip[k + 2]);
                    // Strictly above zero, so a triangle with no area fails as well as one facing
                    // the wrong way.
                    EXPECT_GT(dot(cross(b - a, d - a), c.normal), 0.0f) << "triangle " << k;
                }
            }
        }
        EXPECT_EQ(cornersSeen, 2);
    }
}

TEST_F(MeshTest, ANonPositiveCountGivesNoStripsAndAddsNoVertices) {
    meshes.buildGeometry(0);
    const int vertices = meshes.vertexPool.vertexCount;
    for (int count : {0, -1, -64}) {
        // Rebuilds the brick faces alone: their strips go, while the walls keep the 4 strips of
        // detail 0 and the pool does not grow.
        meshes.buildBrickFaces(count);
        for (const QuadPatch &patch : meshes.brickPatches) {
            EXPECT_TRUE(patch.strips.empty()) << count;
        }
        EXPECT_EQ(meshes.wallPatches[WallEnd].strips.size(), 4u);
        QuadPatch patch;
        // Starts with a strip in place, to show that tessellate() empties the patch even when it
        // has nothing to build. It hands the count back unchanged, negative or not.
        patch.strips.push_back({1, 2, 3});
        EXPECT_EQ(patch.tessellate(PatchCorners{}, count), count);
        EXPECT_TRUE(patch.strips.empty());
    }
    EXPECT_EQ(meshes.vertexPool.vertexCount, vertices);
}

// The literal scan is slow past detail 3; the benchmark compares the rest.
TEST_F(MeshTest, HashedLookupBuildsTheSamePoolsAsTheScan) {
    for (int detail = 0; detail <= 3; ++detail) {
        SCOPED_TRACE(::testing::Message() << "objectDetail " << detail);
        Meshes scanned;
        // Chosen before the build, since the search is what finds vertices already in the pool
        // while it is being filled. The fixture's meshes keep the default search.
        scanned.vertexPool.setSearch(VertexSearch::LinearScan);
        currentVertexPool = &scanned.vertexPool;
        scanned.buildGeometry(detail);
        currentVertexPool = &meshes.vertexPool;
        meshes.buildGeometry(detail);
        expectSameMeshes(meshes, scanned);
    }
}

// The normal is blended first and then scaled to length 1. In the third row 3 * 0.75 - 1 * 0.25 =
// 2 along z, which becomes 1. Opposite normals of equal length cancel at the middle, and there is
// no length to divide by, so the zero vector stays.
TEST(LerpVertex, InterpolatesEverythingAndRenormalisesNonZeroNormals) {
    const float half = std::sqrt(0.5f);
    const struct {
        Vector3 normalA;
        Vector3 normalB;
        float t;
        Vector3 expected;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 0.5f, {half, half, 0}},
        {{2, 0, 0}, {2, 0, 0}, 0.3f, {1, 0, 0}},
        {{0, 0, 3}, {0, 0, -1}, 0.25f, {0, 0, 1}},
        {{1, 0, 0}, {-1, 0, 0}, 0.5f, {0, 0, 0}},  // zero length stays zero
        {{0, 2, 0}, {0, -2, 0}, 0.5f, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        // This end has zero position and texture, so the expected values are simply the other
        // end's times t.
        const MeshVertex a{{0, 0, 0}, {0, 0, 0}, c.normalA};
        const MeshVertex b{{4, -8, 2}, {1, 2, 3}, c.normalB};
        const MeshVertex m = lerpVertex(a, b, c.t);
        EXPECT_FLOAT_EQ(m.normal.x, c.expected.x);
        EXPECT_FLOAT_EQ(m.normal.y, c.expected.y);
        EXPECT_FLOAT_EQ(m.normal.z, c.expected.z);
        EXPECT_EQ(m.position, Vector3(4 * c.t, -8 * c.t, 2 * c.t));
        EXPECT_FLOAT_EQ(m.texCoord.s, c.t);
        EXPECT_FLOAT_EQ(m.texCoord.t, 2 * c.t);
        EXPECT_FLOAT_EQ(m.texCoord.r, 3 * c.t);
    }
}

}  // namespace
