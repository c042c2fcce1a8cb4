/*
 * Interpolates along two opposite edges of the quadrilateral, then between them, adding each grid
 * vertex to the current pool and keeping only the indices, one strip per row.
 */
#include "render/SurfacePatch.h"

#include <vector>

#include "render/VertexPool.h"

int QuadPatch::tessellate(const PatchCorners &corners, int count) {
    strips.clear();
    if (count <= 0 || currentVertexPool == nullptr) {
        // The count comes back here too, so only the empty strips show that nothing was built.
        return count;
    }
    const float n = static_cast<float>(count);
    // A and B depend only on the column: work them out once for all rows.
    std::vector<MeshVertex> edgeA(static_cast<std::size_t>(count) + 1);
    std::vector<MeshVertex> edgeB(static_cast<std::size_t>(count) + 1);
    for (int j = 0; j <= count; ++j) {
        const float u = static_cast<float>(j) / n;
        edgeA[j] = lerpVertex(corners[3], corners[2], u);
        edgeB[j] = lerpVertex(corners[0], corners[1], u);
    }
    strips.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        IndexStrip &strip = strips.emplace_back();
        strip.reserve(2 * (static_cast<std::size_t>(count) + 1));
        const float w0 = static_cast<float>(i) / n;
        // Computed just as the next row's w0, so neighbouring rows meet without a crack.
        const float w1 = static_cast<float>(i + 1) / n;
        for (int j = 0; j <= count; ++j) {
            const MeshVertex &a = edgeA[j];
            const MeshVertex &b = edgeB[j];
            // Rows share no vertices: a count of 2 adds 12, six per strip, not the grid's 9.
            // Swapping the two pushes would flip the winding.
            strip.push_back(static_cast<std::uint32_t>(currentVertexPool->addVertex(lerpVertex(a, b, w0))));
            strip.push_back(static_cast<std::uint32_t>(currentVertexPool->addVertex(lerpVertex(a, b, w1))));
        }
    }
    return count;
}
