/*
 * Keeps vertices in one flat float array and hands back an existing index when a new vertex lies
 * within merge distance of a stored one. An added vertex is searched for first, then appended and
 * filled through setVertex, which also updates the hash lookup and the buffer object if one was
 * created. The lookup reads this same array, so a change must unfile the vertex, overwrite its
 * floats and file it again, in that order.
 */
#include "render/VertexPool.h"

void VertexPool::clear() {
    vertexCount = 0;
    vertexData.clear();
    lookup.clear();
    releaseBuffer();
}

int VertexPool::addVertex(const MeshVertex &v) {
    const int found = findVertex(v);
    if (found != -1) {
        return found;
    }
    vertexCount += 1;
    const int k = static_cast<int>(vertexData.size() / kPooledFloats);
    vertexData.resize(vertexData.size() + kPooledFloats, 0.0f);
    // The new index was never filed, so the remove inside setVertex ignores it and the insert
    // files it with its real floats.
    setVertex(k, v);
    return k;
}

int VertexPool::findVertex(const MeshVertex &v) const {
    return findStored(pooledComponents(v).data());
}

int VertexPool::findVertexByScan(const MeshVertex &v) const {
    return scanStored(pooledComponents(v).data());
}

int VertexPool::findStored(const float *key) const {
    if (vertexSearch == VertexSearch::LinearScan) {
        return scanStored(key);
    }
    return lookup.findFirst(key);
}

int VertexPool::scanStored(const float *key) const {
    const int stored = static_cast<int>(vertexData.size() / kPooledFloats);
    for (int k = 0; k < stored; ++k) {
        if (withinMergeDistance(&vertexData[static_cast<std::size_t>(k) * kPooledFloats], key)) {
            return k;
        }
    }
    return -1;
}

int VertexPool::setVertex(int index, const MeshVertex &v) {
    // With two vertices stored (16 floats), index 1 starts at 8 and passes; index 2 starts at 16
    // and is refused.
    if (index < 0 || static_cast<std::size_t>(index) * kPooledFloats >= vertexData.size()) {
        return -1;
    }
    const bool hashed = vertexSearch == VertexSearch::Hashed;
    if (hashed) {
        lookup.remove(index);  // filed under its old floats
    }
    float *stored = &vertexData[static_cast<std::size_t>(index) * kPooledFloats];
    const PooledVertex components = pooledComponents(v);
    for (int c = 0; c < kPooledFloats; ++c) {
        stored[c] = components[c];
    }
    if (hashed) {
        lookup.insert(index);
    }
    if (useBufferObjects && bufferCreated && bufferCalls != nullptr) {
        bufferCalls->replaceVertex(bufferObject, index, stored);
    }
    return 0;
}

void VertexPool::releaseBuffer() {
    if (useBufferObjects && bufferCreated) {
        if (bufferCalls != nullptr) {
            bufferCalls->deleteBuffer(bufferObject);
        }
        bufferObject = 0;
        bufferCreated = false;
    }
}

void VertexPool::reserve(int vertices) {
    if (vertices <= 0) {
        return;
    }
    vertexData.reserve(static_cast<std::size_t>(vertices) * kPooledFloats);
    if (vertexSearch == VertexSearch::Hashed) {
        lookup.reserve(vertices);
    }
}

void VertexPool::setSearch(VertexSearch mode) {
    if (mode == vertexSearch) {
        return;
    }
    vertexSearch = mode;
    // Emptied in either direction: changes made while scanning do not reach the lookup, so old
    // entries would go stale. Returning to Hashed files the whole array afresh, in index order.
    lookup.clear();
    if (mode == VertexSearch::Hashed) {
        const int stored = static_cast<int>(vertexData.size() / kPooledFloats);
        lookup.reserve(stored);
        for (int k = 0; k < stored; ++k) {
            lookup.insert(k);
        }
    }
}
