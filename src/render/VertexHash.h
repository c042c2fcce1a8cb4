#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/MeshVertex.h"

// Two pooled vertices are one when each of their eight floats differs by less
// than this, strictly.
constexpr float kVertexMergeDistance = 0.0078125f;  // 1/128

// The merge test, component by component in pool order, giving up at the first
// component that is too far off. NaN and infinite components never match.
inline bool withinMergeDistance(const float *stored, const float *key) {
    for (int c = 0; c < kPooledFloats; ++c) {
        if (!(std::fabs(stored[c] - key[c]) < kVertexMergeDistance)) {
            return false;
        }
    }
    return true;
}

// Finds the pool vertices within merge distance of a key without scanning the
// pool. Every vertex is filed under the cell of its position in a grid of
// cells 1/16 wide, so the open window key +- 1/128 of a query meets one or two
// cells per axis. The vertices filed there are checked with
// withinMergeDistance itself and the smallest matching index wins: exactly the
// answer of a scan in index order. Only the position picks the cell, because
// it is the cheapest to key on and in the game's meshes only the vertices
// along patch edges (two or three normals) share a position.
//
// It reads the stored floats straight from the pool's array, so the pool
// re-files a vertex around every change of its floats.
class VertexHash {
public:
    explicit VertexHash(const std::vector<float> &poolData) : pool(poolData) {}
    VertexHash(const VertexHash &) = delete;
    VertexHash &operator=(const VertexHash &) = delete;

    void clear();

    // Room for this many vertices without growing.
    void reserve(int vertices);

    // Files vertex `index` with its stored floats. A vertex with a non-finite
    // float can never match and is not filed. New vertices come in index order.
    void insert(int index);

    // Unfiles vertex `index`; call it while the pool still holds the floats
    // it was filed with. Indices never inserted are ignored.
    void remove(int index);

    // The smallest filed index whose stored floats are within merge distance
    // of `key` (eight floats in pool order), or -1.
    int findFirst(const float *key) const;

private:
    // One filed vertex: the high half of its cell hash and its index, or an
    // empty slot. Open addressing with linear probing keeps a lookup to one
    // cache line or two.
    struct Slot {
        std::uint32_t tag;
        std::int32_t index;
    };
    static constexpr std::int32_t kEmpty = -1;

    const float *storedFloats(int index) const { return pool.data() + std::size_t(index) * kPooledFloats; }
    bool isFiled(int index) const;
    std::uint64_t cellHashOf(int index) const;
    std::size_t homeOf(std::uint64_t cellHash) const { return std::size_t(cellHash) & (slots.size() - 1); }
    void place(int index);
    void growSlots(std::size_t size);

    const std::vector<float> &pool;
    std::vector<Slot> slots;  // a power of two long, at most half full
    int filedCount = 0;
    int offeredCount = 0;  // indices below this went through insert
};
