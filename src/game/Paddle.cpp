#include "game/Paddle.h"

#include <algorithm>
#include <cmath>

#include "game/Field.h"

namespace {

// The mouse sweeps twice the box's width and height across the window, so the
// paddle reaches a wall well before the pointer reaches the window's edge.
constexpr float kSweepX = 4.0f * field::kHalfWidth;
constexpr float kSweepY = 4.0f * field::kHalfHeight;

}  // namespace

void Paddle::followMouse(int mouseX, int mouseY, int windowWidth, int windowHeight) {
    lastPointer = Pointer{mouseX, mouseY, windowWidth, windowHeight, mouseSpeed, true};
    // The left edge of the window is +x: the camera looks down +z.
    const float targetX =
        kSweepX * mouseSpeed * (0.5f - static_cast<float>(mouseX) / static_cast<float>(windowWidth));
    const float targetY =
        kSweepY * mouseSpeed * (0.5f - static_cast<float>(mouseY) / static_cast<float>(windowHeight));
    placeClear(targetX, targetY);
}

void Paddle::moveBy(float dx, float dy) {
    placeClear(position.x + dx, position.y + dy);
}

void Paddle::placeClear(float targetX, float targetY) {
    const float x =
        std::min(std::max(targetX, halfSize.x - field::kHalfWidth), field::kHalfWidth - halfSize.x);
    const float y =
        std::min(std::max(targetY, halfSize.y - field::kHalfHeight), field::kHalfHeight - halfSize.y);
    position.set(x, y, field::kPaddlePlane);
}

void Paddle::pointerOver(int windowWidth, int windowHeight, int &mouseX, int &mouseY) const {
    mouseX = static_cast<int>(
        std::lround((0.5f - position.x / (kSweepX * mouseSpeed)) * static_cast<float>(windowWidth)));
    mouseY = static_cast<int>(
        std::lround((0.5f - position.y / (kSweepY * mouseSpeed)) * static_cast<float>(windowHeight)));
}
