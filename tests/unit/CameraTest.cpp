#include <gtest/gtest.h>

#include <cmath>

#include "editor/model/EditorCamera.h"
#include "game/Camera.h"
#include "game/Field.h"
#include "game/Paddle.h"

namespace {

// The camera every part of the game looks through: the eye a quarter and a
// half of the way after the paddle, 24 units behind it, looking at the end
// wall straight ahead of the paddle. These are the numbers the frame was
// always drawn with.
TEST(Camera, FollowsThePaddlePartWay) {
    const Vector3 paddles[] = {
        {0.0f, 0.0f, 0.0f}, {8.0f, 6.0f, 0.0f}, {-15.0f, 11.0f, 0.0f}, {12.0f, -11.0f, 0.0f}};
    for (const Vector3 &p : paddles) {
        const Camera camera = Camera::following(p);
        EXPECT_EQ(camera.eye, Vector3(p.x * 0.25f, p.y * 0.5f, -24.0f)) << p.x << "," << p.y;
        EXPECT_EQ(camera.lookAt, Vector3(p.x, p.y, 32.0f)) << p.x << "," << p.y;
    }
}

TEST(Camera, TheLensOfEveryWindowShape) {
    const double pi = std::acos(-1.0);
    // A narrow window keeps the 4:3 view across: tan(half fov) * aspect stays.
    const double narrowFov = std::atan(std::tan(22.5 * pi / 180.0) * (4.0 / 3.0) / 0.75) * 360.0 / pi;
    const struct {
        int width, height;
        double fieldOfView, aspect;
    } cases[] = {
        {800, 600, 45.0, 4.0 / 3.0}, {1600, 1200, 45.0, 4.0 / 3.0}, {1920, 1080, 45.0, 1920.0 / 1080.0},
        {600, 800, narrowFov, 0.75}, {0, 0, 45.0, 4.0 / 3.0},  // no window yet
    };
    for (const auto &c : cases) {
        const Lens lens = lensFor(c.width, c.height);
        EXPECT_NEAR(lens.fieldOfView, c.fieldOfView, 1e-9) << c.width << "x" << c.height;
        EXPECT_EQ(lens.aspect, c.aspect) << c.width << "x" << c.height;
        EXPECT_EQ(lens.nearClip, 0.1);
        EXPECT_EQ(lens.farClip, 2048.0);
    }
}

// The editor picks through the camera the frame is drawn with: for the same
// mouse, the same paddle position and so the same eye and ray.
TEST(Camera, TheEditorLooksThroughTheFramesCamera) {
    const int mice[][2] = {{400, 300}, {0, 0}, {799, 599}, {700, 100}, {-1, -1}};
    for (const auto &m : mice) {
        Paddle paddle;
        paddle.halfSize = field::kPaddleHalfSize;
        if (m[0] != -1 || m[1] != -1) {
            paddle.followMouse(m[0], m[1], 800, 600);
        }
        const Camera frame = Camera::following(paddle.position);
        const EditorCamera editor = EditorCamera::following(m[0], m[1], 800, 600);
        EXPECT_EQ(editor.eye, frame.eye) << m[0] << "," << m[1];
        EXPECT_EQ(editor.lookAt, frame.lookAt) << m[0] << "," << m[1];
        EXPECT_EQ(editor.target, paddle.position) << m[0] << "," << m[1];
    }
}

// The ray through the middle of the window runs along the line of sight; one
// through a corner pixel leaves it by the lens's half-angles.
TEST(Camera, RaysThroughPixelsSpreadByTheLens) {
    const Camera camera = Camera::following(Vector3());
    // An odd size has a middle pixel.
    const Vector3 middle = camera.rayThrough(400, 300, 801, 601);
    EXPECT_NEAR(middle.x, 0.0f, 1e-6f);
    EXPECT_NEAR(middle.y, 0.0f, 1e-6f);
    EXPECT_NEAR(middle.z, 1.0f, 1e-6f);

    const Vector3 corner = camera.rayThrough(0, 0, 800, 600);
    const double halfUp = std::tan(22.5 * std::acos(-1.0) / 180.0);
    // Top left of the screen is +x (the box's x runs right to left) and +y.
    EXPECT_NEAR(corner.y / corner.z, halfUp * (1.0 - 1.0 / 600.0), 1e-5);
    EXPECT_NEAR(corner.x / corner.z, halfUp * 4.0 / 3.0 * (1.0 - 1.0 / 800.0), 1e-5);
}

}  // namespace
