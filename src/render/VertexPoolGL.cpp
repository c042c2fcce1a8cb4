#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "render/VertexPool.h"

namespace {

constexpr GLsizeiptrARB kBytesPerVertex = kPooledFloats * sizeof(float);

// Binds the pool's buffer only for the update and puts the previous binding
// back, so a client-array draw afterwards does not read from the buffer.
void replaceBufferVertex(unsigned int buffer, int index, const float *components) {
    GLint previous = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &previous);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    glBufferSubDataARB(GL_ARRAY_BUFFER_ARB, kBytesPerVertex * index, kBytesPerVertex, components);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(previous));
}

void deleteBuffer(unsigned int buffer) {
    glDeleteBuffersARB(1, &buffer);
}

const VertexBufferCalls kOpenGLBufferCalls{replaceBufferVertex, deleteBuffer};

}  // namespace

void VertexPool::upload() {
    if (!useBufferObjects || bufferCreated) {
        return;
    }
    glGenBuffersARB(1, &bufferObject);
    beginDraw();
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, kBytesPerVertex * vertexCount, vertexData.data(),
                    GL_STATIC_DRAW_ARB);
    bufferCalls = &kOpenGLBufferCalls;
    bufferCreated = true;
    // The arrays stay enabled and the buffer bound until the next endDraw.
}

void VertexPool::beginDraw() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    if (useBufferObjects) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, bufferObject);
        glInterleavedArrays(GL_T2F_N3F_V3F, 0, nullptr);  // offset 0 into the buffer
    } else {
        glInterleavedArrays(GL_T2F_N3F_V3F, 0, vertexData.data());
    }
}

void VertexPool::endDraw() {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    if (useBufferObjects) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    }
}
