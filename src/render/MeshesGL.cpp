#include "render/Meshes.h"

// Apart from the buffer object this is buildGeometry; it lives here so that
// buildGeometry links without OpenGL.
void Meshes::build(int objectDetail) {
    buildGeometry(objectDetail);
    vertexPool.upload();
}
