/*
 * Draws a still frame of the running game and hands back its pixels in window coordinates. A
 * fixture run copies the live session and settings aside, blanks the stage, lets the test edit and
 * draw, then copies everything back. It all works on the one game from testApp(), so
 * projectToWindow uses whatever matrices and viewport the last frame left in OpenGL.
 */
#include "RenderTestSupport.h"

#include <cstdlib>

#include <GL/gl.h>
#include <GL/glu.h>

Rgb Frame::at(int x, int y) const {
    // Rows are stored bottom-up, so y is flipped: in a frame 4 wide and 3 high, at(1, 0) starts at
    // byte (2 * 4 + 1) * 3 = 27. Both coordinates must lie inside the frame.
    const size_t i =
        (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
}

int Frame::countDifferences(const Frame &other, int tolerance) const {
    int count = 0;
    // The other frame is indexed by this one's size, so it must hold at least as many pixels.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(rgb[i + c] - other.rgb[i + c]) > tolerance) {
                ++count;
                // One channel is enough; a pixel counts once however many differ.
                break;
            }
        }
    }
    return count;
}

Frame readFrame() {
    GameApp &app = testApp();
    app.openGLState->set_active();
    Frame frame;
    frame.width = app.displayWindow->get_width();
    frame.height = app.displayWindow->get_height();
    frame.rgb.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3);
    // At OpenGL's default alignment of 4, a row of 801 pixels would take 2404 bytes instead of
    // 2403 and overrun the tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    return frame;
}

WindowPoint projectToWindow(const Vector3 &world) {
    GameApp &app = testApp();
    app.openGLState->set_active();
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x = 0.0, y = 0.0, z = 0.0;
    gluProject(world.x, world.y, world.z, modelView, projection, viewport, &x, &y, &z);
    const int height = app.displayWindow->get_height();
    // gluProject measures y up from the bottom, hence the flip.
    return WindowPoint{static_cast<int>(x), height - 1 - static_cast<int>(y)};
}

Brick makeBrick(const Vector3 &position, const Vector3 &size, int colour, int health, int state) {
    Brick brick(position, size, colour, 1);
    brick.displaySize = size;
    brick.health = health;
    brick.state = state;
    return brick;
}

void RenderTest::SetUp() {
    savedPhase = session.phase;
    savedLevel = session.currentLevel;
    savedBalls = session.balls;
    savedPaddle = session.paddle;
    savedScoreBoard = session.scoreBoard;
    savedLevelCounter = session.levelCounter;
    savedMessages = session.messages;
    savedBanner = session.banner;
    savedRenderPath = app.renderPath;
    savedFpsCounter = app.settings.fpsCounter;
    savedObjectDetail = app.settings.objectDetail;
    savedStep = session.frameTimer->step;
    savedFps = session.frameTimer->fps;

    session.phase = PhaseAttract;
    session.currentLevel = Level();
    session.balls.clear();
    session.paddle = Paddle();
    session.scoreBoard.reset();
    session.levelCounter = 0;
    session.clearMessages();
    app.renderPath = 1;
    app.settings.fpsCounter = false;
    session.frameTimer->step = 0.0f;
    app.frame.effects.clear();
    if (app.menus.rebuildMeshes) {
        buildMeshes(app);
    }
}

void RenderTest::TearDown() {
    session.phase = savedPhase;
    session.currentLevel = savedLevel;
    session.balls = savedBalls;
    session.paddle = savedPaddle;
    session.scoreBoard = savedScoreBoard;
    session.levelCounter = savedLevelCounter;
    session.messages = savedMessages;
    session.banner = savedBanner;
    app.renderPath = savedRenderPath;
    app.settings.fpsCounter = savedFpsCounter;
    session.frameTimer->step = savedStep;
    session.frameTimer->fps = savedFps;
    if (app.settings.objectDetail != savedObjectDetail) {
        // The setting goes back first, so the meshes are rebuilt at the restored detail.
        app.settings.objectDetail = savedObjectDetail;
        buildMeshes(app);
    }
}

Frame RenderTest::draw() {
    app.frame.drawScene(menuShown);
    // Anything still queued in ClanLib must reach the back buffer before it is read.
    app.graphicContext->flush();
    app.openGLState->set_active();
    return readFrame();
}
