#pragma once

#include <vector>

#include "game/ProgramWide.h"  // currentVertexPool, useBufferObjects
#include "render/MeshVertex.h"
#include "render/VertexHash.h"

// The OpenGL side of the buffer object, reached through pointers that upload()
// installs, so that the CPU half of the pool links without OpenGL.
struct VertexBufferCalls {
    void (*replaceVertex)(unsigned int buffer, int index, const float *components);
    void (*deleteBuffer)(unsigned int buffer);
};

// How findVertex looks for a match. Both give the same answer; the scan is the
// reference the hashed lookup is measured and tested against.
enum class VertexSearch { Hashed, LinearScan };

// The one store of all static vertices, merged and interleaved as
// GL_T2F_N3F_V3F, optionally mirrored in one buffer object.
class VertexPool {
public:
    int vertexCount = 0;
    std::vector<float> vertexData;  // eight floats per vertex, see pooledComponents
    unsigned int bufferObject = 0;  // valid while bufferCreated
    bool bufferCreated = false;

    VertexPool() = default;
    VertexPool(const VertexPool &) = delete;
    VertexPool &operator=(const VertexPool &) = delete;
    // The buffer object is not deleted here: it goes with the OpenGL context.

    void clear();
    int addVertex(const MeshVertex &v);
    int findVertex(const MeshVertex &v) const;
    int findVertexByScan(const MeshVertex &v) const;
    int setVertex(int index, const MeshVertex &v);
    void releaseBuffer();

    // Room for this many vertices, so a build does not regrow the arrays.
    void reserve(int vertices);

    // OpenGL (VertexPoolGL.cpp).
    void upload();
    void beginDraw();
    void endDraw();

    void setSearch(VertexSearch mode);

    // The OpenGL calls, once upload() has installed them.
    const VertexBufferCalls *bufferCalls = nullptr;

private:
    int findStored(const float *key) const;
    int scanStored(const float *key) const;

    VertexSearch vertexSearch = VertexSearch::Hashed;
    VertexHash lookup{vertexData};  // kept only while vertexSearch is Hashed
};
