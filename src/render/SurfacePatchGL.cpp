#include <GL/gl.h>

#include "render/SurfacePatch.h"

void drawStrips(const SurfacePatch &patch) {
    // The indices always come from client memory; only the vertices may live
    // in the buffer object.
    for (const IndexStrip &strip : patch.strips) {
        glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(strip.size()), GL_UNSIGNED_INT, strip.data());
    }
}
