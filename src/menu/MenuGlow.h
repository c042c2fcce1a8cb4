#pragma once

#include <algorithm>

#include "game/Vector3.h"

// The hover glow of a menu item and the button colour it gives. Pure rules,
// applied once per frame to the items of the page shown.

constexpr float kFullGlow = 0.5f;

// One frame of glow: a hovered item rises by 1.5 per second up to 0.5; an
// item left alone fades by 0.25 per second down to 0. Both stop exactly at
// their bound, so the same time gives the same glow at any frame rate.
inline float nextGlow(float highlight, bool hovered, float step) {
    if (hovered) {
        return std::min(highlight + 1.5f * step, kFullGlow);
    }
    return std::max(highlight - 0.25f * step, 0.0f);
}

// The same, with one glow at a time while the keys lead (and in the frame the
// pointer takes the lead back from them): every item but the lit one goes
// dark at once rather than fading, so a button the pointer rests on never
// glows beside the one the arrows chose. The pointer's own trail, a button
// left fading as the pointer moves on, stays as it was.
inline float nextGlow(float highlight, bool lit, float step, bool oneGlowOnly) {
    if (oneGlowOnly && !lit) {
        return 0.0f;
    }
    return nextGlow(highlight, lit, step);
}

// Half the theme colour at rest, the full colour from a glow of 0.5 up.
inline Vector3 menuItemColor(float highlight, const Vector3 &theme) {
    if (highlight < kFullGlow) {
        return theme * splat(highlight + 0.5f);
    }
    return theme;
}

// How strongly a white label is rimmed in black on a button of this colour:
// not at all up to the brightness of every theme's button at rest, fully from
// the brightness of a lit cyan on, so white and yellow buttons, lit, keep
// their labels legible. In between it fades with the glow.
inline float labelRimAlpha(const Vector3 &buttonColour) {
    const float brightness = 0.2126f * buttonColour.x + 0.7152f * buttonColour.y + 0.0722f * buttonColour.z;
    return std::min(std::max((brightness - 0.5f) / 0.25f, 0.0f), 1.0f);
}
