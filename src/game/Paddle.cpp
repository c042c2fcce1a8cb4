#include "game/Paddle.h"

#include <algorithm>

void Paddle::followMouse(int mouseX, int mouseY, int windowWidth, int windowHeight) {
    // The left edge of the window is +x: the camera looks down +z.
    const float targetX = 64.0f * (0.5f - static_cast<float>(mouseX) / static_cast<float>(windowWidth));
    const float targetY = 48.0f * (0.5f - static_cast<float>(mouseY) / static_cast<float>(windowHeight));
    const float x = std::min(std::max(targetX, halfSize.x - 16.0f), 16.0f - halfSize.x);
    const float y = std::min(std::max(targetY, halfSize.y - 12.0f), 12.0f - halfSize.y);
    position.set(x, y, 0.0f);
}
