#pragma once

#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include "GlTestSupport.h"
#include "render/Renderer.h"

// Still scenes for the light and shadow tests: the session is set by hand,
// one frame is drawn without an update, and pixels are read at the window
// positions of chosen world points.

// Puts back whatever a test changed in the session and the render path.
class SceneScope {
public:
    explicit SceneScope(GameApp &app_)
        : app(app_),
          renderPath(app_.renderPath),
          phase(app_.session.phase),
          menuVisible(app_.menus.state.visible),
          paddle(app_.session.paddle),
          balls(app_.session.balls),
          level(app_.session.currentLevel),
          messages(app_.session.messages),
          fpsCounter(app_.settings.fpsCounter) {
        // The attract phase with the menu up draws neither the head-up
        // display nor the messages over the scene; the menu pages are not
        // part of drawFrame.
        app.session.phase = PhaseAttract;
        app.menus.state.visible = true;
        app.session.balls.clear();
        app.session.currentLevel.bricks.clear();
        app.session.paddle.position.zero();
        app.session.paddle.halfSize.set(1.0f, 1.0f, 0.5f);
        // Messages age and the frame rate changes with every frame drawn:
        // neither belongs in a still picture.
        app.session.messages.clear();
        app.settings.fpsCounter = false;
        // Nor do the pieces and flashes of breaks that earlier frames staged.
        app.frame.effects.clear();
    }
    ~SceneScope() {
        app.renderPath = renderPath;
        app.session.phase = phase;
        app.menus.state.visible = menuVisible;
        app.session.paddle = paddle;
        app.session.balls = balls;
        app.session.currentLevel = level;
        app.session.messages = messages;
        app.settings.fpsCounter = fpsCounter;
    }
    SceneScope(const SceneScope &) = delete;
    SceneScope &operator=(const SceneScope &) = delete;

private:
    GameApp &app;
    int renderPath;
    int phase;
    bool menuVisible;
    Paddle paddle;
    std::vector<Ball> balls;
    Level level;
    std::vector<Message> messages;
    bool fpsCounter;
};

inline Brick standingBrick(const Vector3 &position, float half, int colour = Steel) {
    Brick brick(position, Vector3(half, half, half), colour, 1);
    brick.displaySize = brick.size;
    return brick;
}

// A held ball draws no aim line across the picture, and lights like any other.
inline Ball stillBall(const Vector3 &position) {
    Ball ball;
    ball.position = position;
    ball.velocity = unitZ;
    ball.held = true;
    return ball;
}

struct Pixel {
    int x = -1;
    int y = -1;
};

// Where a world point lands in the window (origin top left), for the camera
// that follows the paddle: eye (p.x / 4, p.y / 2, -24) looking at (p.x, p.y,
// 32), 45 degrees vertically at 4:3.
inline Pixel windowPosition(const GameApp &app, const Vector3 &world) {
    const Vector3 &p = app.session.paddle.position;
    const Vector3 eye(p.x * 0.25f, p.y * 0.5f, -24.0f);
    const Vector3 centre(p.x, p.y, 32.0f);
    auto dot = [](const Vector3 &a, const Vector3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto cross = [](const Vector3 &a, const Vector3 &b) {
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    auto unit = [&](const Vector3 &v) { return v * splat(1.0f / v.length()); };
    const Vector3 forward = unit(centre - eye);
    const Vector3 side = unit(cross(forward, unitY));
    const Vector3 up = cross(side, forward);
    const Vector3 v = world - eye;
    const float depth = dot(v, forward);
    const float tanHalf = static_cast<float>(std::tan(22.5 * M_PI / 180.0));
    const float ndcX = dot(v, side) / depth / (tanHalf * 4.0f / 3.0f);
    const float ndcY = dot(v, up) / depth / tanHalf;
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    return Pixel{static_cast<int>(std::lround((ndcX + 1.0f) * 0.5f * width)),
                 static_cast<int>(std::lround((1.0f - ndcY) * 0.5f * height))};
}

inline int brightness(const Rgb &c) {
    return c.r + c.g + c.b;
}

// The whole back buffer, bottom row first.
inline std::vector<unsigned char> readFrame(GameApp &app) {
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// How many pixels of two frames differ.
inline int differingPixels(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
            ++count;
        }
    }
    return count;
}

// The frame loop builds the meshes before the first frame; a test that
// draws frames on its own has to do the same.
inline void ensureMeshes(GameApp &app) {
    if (app.menus.rebuildMeshes) {
        app.openGLState->set_active();
        buildMeshes(app);
    }
}

// One frame without an update, on `path`.
inline void drawStill(GameApp &app, int path) {
    ensureMeshes(app);
    app.renderPath = path;
    drawOneFrame(app, false);
}

// Draws one still frame on `path` and reads the pixels of the world points.
inline std::vector<Rgb> drawAndRead(GameApp &app, int path, const std::vector<Vector3> &points) {
    drawStill(app, path);
    std::vector<Rgb> result;
    for (const Vector3 &point : points) {
        const Pixel pixel = windowPosition(app, point);
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= app.displayWindow->get_width() ||
            pixel.y >= app.displayWindow->get_height()) {
            ADD_FAILURE() << "(" << point.x << ", " << point.y << ", " << point.z << ") is out of view";
        }
        result.push_back(readPixel(pixel.x, pixel.y));
    }
    return result;
}

// The camera of drawFrame set by hand, for tests that run single steps of a
// scene pass: viewport, projection, the eye behind the paddle and the view.
// Leaves the game's OpenGL state current and the meshes built.
inline void setCameraByHand(GameApp &app) {
    Renderer &renderer = app.renderer;
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    ensureMeshes(app);
    app.openGLState->set_active();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 4.0 / 3.0, 0.1, 2048.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const Vector3 &p = app.session.paddle.position;
    renderer.frame = frameViewOf(app.session, app.menus.state.visible);
    renderer.frame.camera.eye.set(p.x * 0.25f, p.y * 0.5f, -24.0f);
    const Vector3 &eye = renderer.frame.camera.eye;
    gluLookAt(eye.x, eye.y, eye.z, p.x, p.y, 32.0, 0.0, 1.0, 0.0);
}
