#include "render/Renderer.h"

#include <GL/gl.h>

Renderer::Renderer(GameSession &session_, const Settings &settings_, const int &renderPath_,
                   TextureSet &textures_)
    : session(session_), settings(settings_), renderPath(renderPath_), textures(textures_) {}

void Renderer::buildMeshes(int objectDetail) { meshes.build(objectDetail); }

void Renderer::drawFrame(int, int) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::drawPlainScene() {}
