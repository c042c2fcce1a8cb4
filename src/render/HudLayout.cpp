#include "render/HudLayout.h"

HudRect messageRect(int textWidth, int textHeight, int windowWidth, int windowHeight, float progress) {
    const float rise = static_cast<float>(textHeight) * progress * 4.0f;
    HudRect r;
    r.left = (windowWidth - textWidth) / 2;
    r.right = (windowWidth + textWidth) / 2;
    r.top = static_cast<int>(static_cast<float>((windowHeight - textHeight) / 2) - rise);
    r.bottom = static_cast<int>(static_cast<float>((windowHeight + textHeight) / 2) - rise);
    return r;
}

float messageAlpha(float progress) {
    if (progress < 0.25f) {
        return progress * 4.0f;
    }
    return (1.0f - progress) * 4.0f / 3.0f;
}
