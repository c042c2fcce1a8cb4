#include "render/Lighting.h"

#include <ClanLib/gl.h>

#include "render/Renderer.h"

namespace {

constexpr int kCrackStages = 8;

}  // namespace

void placeLight(const Vector3 &position) {
    // w = 1: a point light. OpenGL takes the position through the current
    // model-view matrix, which is the camera's view, so world coordinates go in.
    const GLfloat where[4] = {position.x, position.y, position.z, 1.0f};
    glLightfv(GL_LIGHT1, GL_POSITION, where);
}

void beginLightPass(Renderer &renderer) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // The pre-pass left the nearest depth of every pixel: only that surface
    // takes light, once per light.
    glDepthFunc(GL_EQUAL);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    // The light sum is drawn untextured. Sampling the white picture would
    // multiply every fragment by one, and on a software rasteriser that lookup
    // is a third of the cost of each light; it stays bound, so a pass that
    // turns texturing on in between still changes nothing.
    glDisable(GL_TEXTURE_2D);
    if (renderer.textures().whiteTexture) {
        renderer.textures().whiteTexture->bind();
    }
}

void drawLitByLight(Renderer &renderer, const Vector3 &position) {
    placeLight(position);
    for (int wall = Renderer::LeftWall; wall < Renderer::WallIndexCount; ++wall) {
        renderer.drawWall(wall);
    }
    renderer.drawBricksLitFrom(position);
}

void drawCrackOverlays(Renderer &renderer) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    TextureSet &textures = renderer.textures();
    for (int stage = 0; stage < kCrackStages; ++stage) {
        if (!textures.crackShown[stage]) {
            continue;
        }
        if (textures.crackTextures[stage]) {
            textures.crackTextures[stage]->bind();
        }
        renderer.drawBricksWithHealth(stage);
    }
}

void clearToAmbient() {
    // The walls cover the whole view, so the cleared colour is the ambient
    // share of every surface, multiplied by its picture at the end like the
    // rest of the sum.
    glClearDepth(1.0);
    glClearColor(kAmbientLight, kAmbientLight, kAmbientLight, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void drawLitScene(Renderer &renderer) {
    clearToAmbient();
    renderer.drawDepthPrePass();

    beginLightPass(renderer);
    const FrameView &frame = renderer.frame;
    for (const Ball &ball : *frame.balls) {
        drawLitByLight(renderer, ball.position);
    }
    drawLitByLight(renderer, frame.paddle->position);

    multiplyByPictures(renderer);
}

void multiplyByPictures(Renderer &renderer) {
    glDisable(GL_LIGHTING);
    glDepthFunc(GL_EQUAL);
    // The lights were summed untextured; the pictures need texturing back.
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    renderer.drawTexturedScene();
    drawCrackOverlays(renderer);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}
