/*
 * Converts the scene's scale to and from its stored text, works out pixel sizes, and lets measured
 * frame rates move the automatic scale one step at a time.
 */
#include "game/RenderScale.h"

#include <algorithm>
#include <cmath>

const char *renderScaleText(int choice) {
    switch (choice) {
        case 100:
            return "100";
        case 75:
            return "75";
        case 50:
            return "50";
        default:
            return "auto";
    }
}

int renderScaleFromText(std::string_view text, int fallback) {
    if (text == "auto") {
        return kRenderScaleAuto;
    }
    for (int percent : kRenderScales) {
        if (text == renderScaleText(percent)) {
            return percent;
        }
    }
    return fallback;
}

int scaledSide(int windowSide, int percent) {
    if (percent >= 100) {
        return std::max(1, windowSide);
    }
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(windowSide) * percent / 100.0)));
}

bool AutoRenderScale::frame(float seconds, bool inPlay) {
    // The negated test also turns away NaN, which would spoil the running sum.
    if (!inPlay || !(seconds > 0.0f) || seconds >= kStallSeconds) {
        return false;
    }
    windowTime += seconds;
    ++windowFrames;
    if (windowTime < kWindowSeconds) {
        return false;
    }
    const float fps = static_cast<float>(windowFrames) / windowTime;
    windowTime = 0.0f;
    windowFrames = 0;
    seenFps[step] = fps;
    if (cameFrom >= 0) {
        // The same play at two scales a moment apart: what the step bought.
        speedUp[cameFrom] = seenFps[cameFrom] > 0.0f ? fps / seenFps[cameFrom] : 0.0f;
        cameFrom = -1;
    }

    // At 40 frames a second the scale drops a step; if the next window then shows 60, the step
    // bought 60 / 40 = 1.5.
    if (fps < kTargetFps && step + 1 < kRenderScaleCount) {
        cameFrom = step;
        ++step;
        return true;
    }
    // With that 1.5, growing back needs 50 * 1.2 * 1.5 = 90 frames a second. A step whose gain is
    // unknown (0) is not retaken.
    if (step > 0 && speedUp[step - 1] > 0.0f && fps / speedUp[step - 1] >= kTargetFps * kUpMargin) {
        --step;
        return true;
    }
    return false;
}
