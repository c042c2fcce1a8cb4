#include "render/Renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/Lighting.h"
#include "render/Projection.h"

namespace {

constexpr double kNearClip = 0.1;
constexpr double kFarClip = 2048.0;

constexpr float kEyeZ = -24.0f;
constexpr float kLookAtZ = 32.0f;
// The eye follows the paddle only part of the way, so the box swings a little
// as the paddle moves.
constexpr float kEyeFollowX = 0.25f;
constexpr float kEyeFollowY = 0.5f;

}  // namespace

Renderer::Renderer(GameSession &session_, const Settings &settings_, const int &renderPath_,
                   TextureSet &textures_)
    : gameSession(session_), gameSettings(settings_), currentRenderPath(renderPath_), textureSet(textures_) {
    // Room for the longest texts, so that building them never allocates.
    levelText.reserve(32);
    fpsText.reserve(32);
}

void Renderer::buildMeshes(int objectDetail) {
    meshes.build(objectDetail);
}

void Renderer::drawFrame(int windowWidth, int windowHeight, bool menuShown) {
    frameWidth = windowWidth;
    frameHeight = windowHeight;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double aspect = viewAspect(windowWidth, windowHeight);
    gluPerspective(verticalFieldOfView(aspect), aspect, kNearClip, kFarClip);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const Vector3 &p = gameSession.paddle.position;
    eyePosition.set(p.x * kEyeFollowX, p.y * kEyeFollowY, kEyeZ);
    lookAtPosition.set(p.x, p.y, kLookAtZ);
    gluLookAt(eyePosition.x, eyePosition.y, eyePosition.z, p.x, p.y, kLookAtZ, 0.0, 1.0, 0.0);

    glEnable(GL_CULL_FACE);
    meshes.vertexPool.beginDraw();
    switch (currentRenderPath) {
        // The lit and shadowed passes (Lighting.cpp, Shadows.cpp).
        case 3:
            drawLitScene(*this);
            break;
        case 7:
            drawShadowedScene(*this);
            break;
        // No scene: the previous frame stays under the balls and paddle.
        case 0:
        case 2:
        case 6:
            break;
        // 1, 4, 5 and anything above 7: no dynamic lighting (shadows alone
        // have no light to shadow), or a path the game never computes.
        default:
            drawPlainScene();
            break;
    }
    meshes.vertexPool.endDraw();
    glDisable(GL_CULL_FACE);

    drawBalls();
    drawPaddle();

    // The 2D layer last: the SDK's drawing switches to its own OpenGL state.
    if (gameSession.phase != PhaseAttract) {
        drawHeadUpDisplay();
    }
    if (!menuShown) {
        drawMessages();
    }
    if (gameSettings.fpsCounter) {
        drawFpsCounter();
    }
}
