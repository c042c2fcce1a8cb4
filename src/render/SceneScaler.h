#pragma once

#include <GL/gl.h>

// The 3D scene drawn into the lower left corner of the back buffer at a
// share of the window's size, then copied into a texture and stretched over
// the whole window with linear filtering. The copy, not a framebuffer object:
// the shadow maps bind and unbind their own framebuffer in the middle of the
// scene, the stencil shadows need the window's stencil, and on the software
// rasteriser the copy of a scaled scene costs less than a millisecond.
class SceneScaler {
public:
    SceneScaler() = default;
    SceneScaler(const SceneScaler &) = delete;
    SceneScaler &operator=(const SceneScaler &) = delete;

    // Whether the driver takes textures of any size (OpenGL 2.0, or its
    // extension); asked once, with a context current. Without it every
    // scene is drawn at the window's size.
    bool available();

    // Copies the scene from the corner (sceneWidth x sceneHeight) and draws it
    // over the window's viewport. Needs the game's OpenGL state; leaves
    // GL_TEXTURE_2D, GL_BLEND and GL_DEPTH_TEST off and the matrices as it
    // found them.
    void stretch(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight);

private:
    // Never deleted: it goes with its context, which the game ends first.
    GLuint texture = 0;
    const void *context = nullptr;  // the context `texture` belongs to
    int textureWidth = 0;
    int textureHeight = 0;
    int anySize = -1;  // -1 before it was asked
};
