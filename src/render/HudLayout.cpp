/*
 * Turns text size, window size and a progress from 0 to 1 into the place and opacity of rising
 * messages and of a still banner.
 */
#include "render/HudLayout.h"

HudRect messageRect(int textWidth, int textHeight, int windowWidth, int windowHeight, float progress) {
    // Four heights of the small text the messages once were; two of the large.
    const float rise = static_cast<float>(textHeight) * progress * 2.0f;
    HudRect r;
    r.left = (windowWidth - textWidth) / 2;
    r.right = (windowWidth + textWidth) / 2;
    r.top = static_cast<int>(static_cast<float>((windowHeight - textHeight) / 2) - rise);
    r.bottom = static_cast<int>(static_cast<float>((windowHeight + textHeight) / 2) - rise);
    return r;
}

// The two ramps meet at full opacity: at 0.25, both 0.25 * 4 and 0.75 * 4 / 3 give 1.
float messageAlpha(float progress) {
    if (progress < 0.25f) {
        return progress * 4.0f;
    }
    return (1.0f - progress) * 4.0f / 3.0f;
}

HudRect bannerRect(int textWidth, int textHeight, int windowWidth, int windowHeight) {
    const int middle = windowHeight * 2 / 3;
    // Bottom is top plus the whole height, so an odd height loses no pixel: 15 runs from middle -
    // 7 to middle + 8.
    return {(windowWidth - textWidth) / 2, middle - textHeight / 2, (windowWidth + textWidth) / 2,
            middle - textHeight / 2 + textHeight};
}

float bannerAlpha(float progress) {
    if (progress < 0.1f) {
        return progress * 10.0f;
    }
    // Fades over the last quarter: 0.875 gives 0.5.
    if (progress > 0.75f) {
        return (1.0f - progress) * 4.0f;
    }
    return 1.0f;
}
