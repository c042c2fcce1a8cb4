/*
 * Turns the paddle's position into a view, and converts between window pixels and directions or
 * points in the box. The lens is worked out from the window's shape on each call, and rayThrough
 * and project build the same forward, side and up axes from eye and lookAt. They undo each other,
 * so a change to the lens, axes or framing in one must be mirrored in the other.
 */
#include "game/Camera.h"

#include <cmath>

#include "game/Field.h"

namespace {

constexpr float kEyeZ = -24.0f;
constexpr float kEyeFollowX = 0.25f;
constexpr float kEyeFollowY = 0.5f;

Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 normalised(const Vector3 &v) {
    const float length = v.length();
    // A zero vector comes back unchanged, which avoids dividing by zero.
    return length > 0.0f ? v * splat(1.0f / length) : v;
}

}  // namespace

double viewAspect(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0)
        return kFramedAspect;
    return static_cast<double>(windowWidth) / static_cast<double>(windowHeight);
}

double verticalFieldOfView(double aspect) {
    if (aspect >= kFramedAspect)
        return kFieldOfViewDegrees;
    const double pi = std::acos(-1.0);
    // Widening the vertical half-height by 4:3 over the aspect keeps the horizontal view constant.
    // At aspect 1, 0.414 becomes 0.552, about 57.8 degrees in full.
    const double halfHeight = std::tan(kFieldOfViewDegrees * pi / 360.0) * kFramedAspect / aspect;
    return std::atan(halfHeight) * 360.0 / pi;
}

Lens lensFor(int windowWidth, int windowHeight) {
    Lens lens;
    lens.aspect = viewAspect(windowWidth, windowHeight);
    lens.fieldOfView = verticalFieldOfView(lens.aspect);
    return lens;
}

Camera Camera::following(const Vector3 &paddlePosition) {
    const Vector3 &p = paddlePosition;
    Camera camera;
    // With the paddle at x 4, y 2, the eye stands at x 1, y 1 but looks toward x 4, y 2.
    camera.eye.set(p.x * kEyeFollowX, p.y * kEyeFollowY, kEyeZ);
    camera.lookAt.set(p.x, p.y, field::kFarWall);
    return camera;
}

Vector3 Camera::rayThrough(int x, int y, int windowWidth, int windowHeight) const {
    const Vector3 forward = normalised(lookAt - eye);
    // Looking along +z with y up, this gives -x, so screen right is the box's negative x.
    const Vector3 side = normalised(cross(forward, unitY));
    const Vector3 up = cross(side, forward);
    const float w = windowWidth > 0 ? static_cast<float>(windowWidth) : 1.0f;
    const float h = windowHeight > 0 ? static_cast<float>(windowHeight) : 1.0f;
    const Lens lens = lensFor(windowWidth, windowHeight);
    const double pi = std::acos(-1.0);
    const float halfHeight = static_cast<float>(std::tan(lens.fieldOfView * pi / 360.0));
    const float halfWidth = halfHeight * static_cast<float>(lens.aspect);
    // Pixel centres, y downward on screen and upward in the box; the framing undone.
    const float ndcX = ((2.0f * (static_cast<float>(x) + 0.5f) / w) - 1.0f) / framing.scale;
    // The raise comes off before the division because project scales first and raises afterwards.
    const float ndcY = (1.0f - (2.0f * (static_cast<float>(y) + 0.5f) / h) - framing.raise) / framing.scale;
    return forward + side * splat(ndcX * halfWidth) + up * splat(ndcY * halfHeight);
}

bool Camera::project(const Vector3 &point, int windowWidth, int windowHeight, float &ndcX,
                     float &ndcY) const {
    const Vector3 forward = normalised(lookAt - eye);
    const Vector3 side = normalised(cross(forward, unitY));
    const Vector3 up = cross(side, forward);
    const Vector3 offset = point - eye;
    const float ahead = dot(offset, forward);
    // Written as a negation so that NaN is refused too; the outputs then stay untouched.
    if (!(ahead > 0.0f)) {
        return false;
    }
    const Lens lens = lensFor(windowWidth, windowHeight);
    const double pi = std::acos(-1.0);
    const float halfHeight = static_cast<float>(std::tan(lens.fieldOfView * pi / 360.0));
    const float halfWidth = halfHeight * static_cast<float>(lens.aspect);
    // Dividing by the distance ahead gives the perspective; the half-width then maps the picture's
    // edge to 1.
    ndcX = dot(offset, side) / ahead / halfWidth * framing.scale;
    ndcY = dot(offset, up) / ahead / halfHeight * framing.scale + framing.raise;
    return true;
}
