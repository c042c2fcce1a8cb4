// The moving objects over the scene: aim lines, ball sprites and the paddle,
// in immediate mode, unlit and without culling.
#include <algorithm>

#include <ClanLib/gl.h>

#include "render/AimLine.h"
#include "render/Renderer.h"

namespace {

constexpr float kMarkerArm = 0.25f;
constexpr float kSpriteHalf = 0.5f;
// Sprites sit a little in front of the ball, so the line into the ball's
// centre ends under the picture.
constexpr float kSpriteLift = 0.25f;
constexpr float kPaddleAlpha = 0.5f;
// Lines are one pixel wide at 800 x 600 and widen with the window, so that
// they read the same in every screen mode.
constexpr float kLinePixelsPerHeight = 1.0f / 600.0f;

void vertex(const Vector3 &v) {
    glVertex3f(v.x, v.y, v.z);
}

// One paddle corner: the sign of its offset from the centre per axis, and its
// texture coordinates.
struct PaddleCorner {
    signed char x, y, z;
    signed char s, t;
};

struct PaddleFace {
    Vector3 normal;
    PaddleCorner corners[6];  // two triangles
};

// The far face (+z) is never seen and not drawn. The normal of the near face
// points into the field; lighting is off here, so normals do not show.
constexpr PaddleFace kPaddleFaces[5] = {
    // near, z = c.z - h.z
    {{0.0f, 0.0f, 1.0f},
     {{+1, -1, -1, 1, 0},
      {-1, -1, -1, 0, 0},
      {+1, +1, -1, 1, 1},
      {+1, +1, -1, 1, 1},
      {-1, -1, -1, 0, 0},
      {-1, +1, -1, 0, 1}}},
    // top, y = c.y + h.y
    {{0.0f, 1.0f, 0.0f},
     {{+1, +1, -1, 0, 0},
      {-1, +1, -1, 1, 0},
      {-1, +1, +1, 1, 1},
      {+1, +1, -1, 0, 0},
      {-1, +1, +1, 1, 1},
      {+1, +1, +1, 0, 1}}},
    // right, x = c.x + h.x
    {{1.0f, 0.0f, 0.0f},
     {{+1, -1, +1, 0, 0},
      {+1, -1, -1, 1, 0},
      {+1, +1, -1, 1, 1},
      {+1, -1, +1, 0, 0},
      {+1, +1, -1, 1, 1},
      {+1, +1, +1, 0, 1}}},
    // bottom, y = c.y - h.y
    {{0.0f, -1.0f, 0.0f},
     {{+1, -1, -1, 0, 0},
      {-1, -1, +1, 1, 1},
      {-1, -1, -1, 1, 0},
      {+1, -1, -1, 0, 0},
      {+1, -1, +1, 0, 1},
      {-1, -1, +1, 1, 1}}},
    // left, x = c.x - h.x
    {{-1.0f, 0.0f, 0.0f},
     {{-1, -1, +1, 0, 0},
      {-1, +1, -1, 1, 1},
      {-1, -1, -1, 1, 0},
      {-1, -1, +1, 0, 0},
      {-1, +1, +1, 0, 1},
      {-1, +1, -1, 1, 1}}},
};

}  // namespace

void Renderer::drawBalls() {
    const std::vector<Ball> &balls = *frame.balls;
    const std::vector<Brick> &bricks = *frame.bricks;

    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(std::max(1.0f, static_cast<float>(sceneH) * kLinePixelsPerHeight));
    glBegin(GL_LINES);
    for (const Ball &ball : balls) {
        Vector3 end;
        if (ball.held || !findAimLineEnd(ball, bricks, end)) {
            continue;
        }
        const Vector3 colour = aimLineColour(ball);
        glColor3f(colour.x, colour.y, colour.z);
        vertex(end);
        vertex(ball.position);
        if (endsOnPaddlePlane(end)) {
            vertex(end - unitX * splat(kMarkerArm));
            vertex(end + unitX * splat(kMarkerArm));
            vertex(end - unitY * splat(kMarkerArm));
            vertex(end + unitY * splat(kMarkerArm));
        }
    }
    glEnd();
    glLineWidth(1.0f);

    glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    textureSet.ballTexture->bind();
    for (const Ball &ball : balls) {
        const Vector3 &b = ball.position;
        const float z = b.z - kSpriteLift;
        glBegin(GL_TRIANGLE_STRIP);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(b.x - kSpriteHalf, b.y - kSpriteHalf, z);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(b.x - kSpriteHalf, b.y + kSpriteHalf, z);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(b.x + kSpriteHalf, b.y - kSpriteHalf, z);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(b.x + kSpriteHalf, b.y + kSpriteHalf, z);
        glEnd();
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void Renderer::drawPaddle() {
    const Vector3 &c = frame.paddle->position;
    const Vector3 &h = frame.paddle->halfSize;

    textureSet.paddleTexture->bind();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LESS);
    glColor4f(1.0f, 1.0f, 1.0f, kPaddleAlpha);

    glBegin(GL_TRIANGLES);
    for (const PaddleFace &face : kPaddleFaces) {
        glNormal3f(face.normal.x, face.normal.y, face.normal.z);
        for (const PaddleCorner &corner : face.corners) {
            glTexCoord2f(corner.s, corner.t);
            glVertex3f(c.x + corner.x * h.x, c.y + corner.y * h.y, c.z + corner.z * h.z);
        }
    }
    glEnd();

    // Opaque white is what the next frame's scene pass expects.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}
