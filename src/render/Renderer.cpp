#include "render/Renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "game/RenderScale.h"
#include "game/ScenePass.h"
#include "render/ArcadeDrawing.h"
#include "render/Lighting.h"

Renderer::Renderer(const Settings &settings_, const int &renderPath_, TextureSet &textures_)
    : gameSettings(settings_), currentRenderPath(renderPath_), textureSet(textures_) {
    // Room for the longest texts, so that building them never allocates.
    levelText.reserve(32);
    fpsText.reserve(32);
}

void Renderer::buildMeshes(int objectDetail) {
    meshes.build(objectDetail);
}

void loadLensAndCamera(const Camera &camera, int windowWidth, int windowHeight) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // After the perspective divide: the same for every depth, as a picture moved and scaled.
    if (camera.framing.scale != 1.0f || camera.framing.raise != 0.0f) {
        glTranslatef(0.0f, camera.framing.raise, 0.0f);
        glScalef(camera.framing.scale, camera.framing.scale, 1.0f);
    }
    const Lens lens = lensFor(windowWidth, windowHeight);
    gluPerspective(lens.fieldOfView, lens.aspect, lens.nearClip, lens.farClip);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.lookAt.x, camera.lookAt.y, camera.lookAt.z,
              0.0, 1.0, 0.0);
}

void Renderer::drawFrame(const FrameView &view, int windowWidth, int windowHeight,
                         const std::function<void()> &overScene) {
    frame = view;
    frameWidth = windowWidth;
    frameHeight = windowHeight;
    const bool scaled = scenePercent < 100 && sceneScaler.available();
    sceneW = scaled ? scaledSide(windowWidth, scenePercent) : windowWidth;
    sceneH = scaled ? scaledSide(windowHeight, scenePercent) : windowHeight;

    // The lens keeps the window's shape whatever the scene's pixels, so that
    // the stretched picture puts every point where the pointer maps it.
    glViewport(0, 0, sceneW, sceneH);
    loadLensAndCamera(frame.camera, windowWidth, windowHeight);
    if (scaled) {
        // The scene's clears reach only its own corner: the rest of the
        // window is drawn over by the stretch.
        glScissor(0, 0, sceneW, sceneH);
        glEnable(GL_SCISSOR_TEST);
    }

    glEnable(GL_CULL_FACE);
    meshes.vertexPool.beginDraw();
    switch (scenePassFor(currentRenderPath, lightShader.litReady(), lightShader.shadowedReady())) {
        case ScenePass::Plain:
            drawPlainScene();
            break;
        case ScenePass::FixedLit:
            drawLitScene(*this);
            break;
        case ScenePass::FixedShadowed:
            drawShadowedScene(*this);
            break;
        case ScenePass::ShaderLit:
            drawShaderLitScene(*this, lightShader);
            break;
        case ScenePass::ShaderShadowed:
            drawShaderShadowedScene(*this, lightShader);
            break;
    }
    darkenForLightsOut(*this);
    meshes.vertexPool.endDraw();
    glDisable(GL_CULL_FACE);

    // Over whichever scene pass ran, against its depth.
    drawEffects();
    drawBalls();
    drawCapsules(*this);
    drawPaddle();
    if (overScene) {
        overScene();
    }
    if (scaled) {
        glDisable(GL_SCISSOR_TEST);
        sceneScaler.stretch(sceneW, sceneH, windowWidth, windowHeight);
    } else {
        glViewport(0, 0, windowWidth, windowHeight);
    }

    // The 2D layer last: the SDK's drawing switches to its own OpenGL state.
    if (frame.scoreBoard) {
        drawHeadUpDisplay();
        drawEffectTimers(*this, windowWidth, windowHeight);
    }
    if (frame.messages) {
        drawMessages();
    }
    if (gameSettings.fpsCounter) {
        drawFpsCounter();
    }
    if (frame.caption && !frame.caption->empty()) {
        drawCaption();
    }
}
