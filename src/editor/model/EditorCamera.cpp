/*
 * Turns a mouse position into the game's camera by steering a temporary paddle, and intersects
 * rays with planes of constant z.
 */
#include "editor/model/EditorCamera.h"

#include <cmath>

#include "game/Field.h"
#include "game/Paddle.h"

EditorCamera EditorCamera::following(int mouseX, int mouseY, int windowWidth, int windowHeight) {
    Paddle paddle;
    paddle.halfSize = field::kPaddleHalfSize;
    // At (-1, -1), or in a window without area, the paddle keeps its initial position.
    if (windowWidth > 0 && windowHeight > 0 && (mouseX != -1 || mouseY != -1)) {
        paddle.followMouse(mouseX, mouseY, windowWidth, windowHeight);
    }
    EditorCamera camera;
    static_cast<Camera &>(camera) = Camera::following(paddle.position);
    camera.target = paddle.position;
    return camera;
}

bool meetPlane(const Vector3 &origin, const Vector3 &direction, float z, Vector3 &point) {
    if (direction.z == 0.0f) {
        return false;
    }
    const float t = (z - origin.z) / direction.z;
    // Written as a negation so that a NaN also fails; `point` is then left untouched.
    if (!(t > 0.0f) || !std::isfinite(t)) {
        return false;
    }
    point = origin + direction * splat(t);
    return true;
}
