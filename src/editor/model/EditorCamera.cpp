#include "editor/model/EditorCamera.h"

#include <cmath>

#include "game/Paddle.h"
#include "render/Projection.h"

namespace {

constexpr float kEyeZ = -24.0f;
constexpr float kLookAtZ = 32.0f;
constexpr float kEyeFollowX = 0.25f;
constexpr float kEyeFollowY = 0.5f;

Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 normalised(const Vector3 &v) {
    const float length = v.length();
    return length > 0.0f ? v * splat(1.0f / length) : v;
}

}  // namespace

EditorCamera EditorCamera::following(int mouseX, int mouseY, int windowWidth, int windowHeight) {
    Paddle paddle;
    paddle.halfSize = Vector3(1.0f, 1.0f, 0.5f);
    if (windowWidth > 0 && windowHeight > 0 && (mouseX != -1 || mouseY != -1)) {
        paddle.followMouse(mouseX, mouseY, windowWidth, windowHeight);
    }
    EditorCamera camera;
    camera.target = paddle.position;
    camera.eye = Vector3(paddle.position.x * kEyeFollowX, paddle.position.y * kEyeFollowY, kEyeZ);
    return camera;
}

Vector3 EditorCamera::rayThrough(int x, int y, int windowWidth, int windowHeight) const {
    const Vector3 forward = normalised(Vector3(target.x, target.y, kLookAtZ) - eye);
    const Vector3 side = normalised(cross(forward, unitY));
    const Vector3 up = cross(side, forward);
    const float w = windowWidth > 0 ? static_cast<float>(windowWidth) : 1.0f;
    const float h = windowHeight > 0 ? static_cast<float>(windowHeight) : 1.0f;
    // The frame's lens at this window's shape.
    const double aspect = viewAspect(windowWidth, windowHeight);
    const double pi = std::acos(-1.0);
    const float halfHeight = static_cast<float>(std::tan(verticalFieldOfView(aspect) * pi / 360.0));
    const float halfWidth = halfHeight * static_cast<float>(aspect);
    // Pixel centres, y downward on screen and upward in the box.
    const float ndcX = (2.0f * (static_cast<float>(x) + 0.5f) / w) - 1.0f;
    const float ndcY = 1.0f - (2.0f * (static_cast<float>(y) + 0.5f) / h);
    return forward + side * splat(ndcX * halfWidth) + up * splat(ndcY * halfHeight);
}

bool meetPlane(const Vector3 &origin, const Vector3 &direction, float z, Vector3 &point) {
    if (direction.z == 0.0f) {
        return false;
    }
    const float t = (z - origin.z) / direction.z;
    if (!(t > 0.0f) || !std::isfinite(t)) {
        return false;
    }
    point = origin + direction * splat(t);
    return true;
}
