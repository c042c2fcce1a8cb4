#pragma once

#include "game/Vector3.h"

// The hover glow of a menu item and the button colour it gives. Pure rules,
// applied once per frame to the items of the page shown.

constexpr float kFullGlow = 0.5f;

// One frame of glow: a hovered item rises by 1.5 per second (it may overshoot
// 0.5 for one frame, then sits at 0.5); an item left alone fades by 0.25 per
// second and snaps to 0 once it is no larger than the frame's step.
inline float nextGlow(float highlight, bool hovered, float step) {
    if (hovered) {
        return highlight < kFullGlow ? highlight + 1.5f * step : kFullGlow;
    }
    return step < highlight ? highlight - 0.25f * step : 0.0f;
}

// Half the theme colour at rest, the full colour from a glow of 0.5 up.
inline Vector3 menuItemColor(float highlight, const Vector3 &theme) {
    if (highlight < kFullGlow) {
        return theme * splat(highlight + 0.5f);
    }
    return theme;
}
