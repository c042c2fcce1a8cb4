/*
 * Turns pad buttons and stick readings into the keys and steering values the game understands. A
 * button becomes a key first, and padKeyWhere() then settles the shoulders by where the press
 * lands. Only StickPresses keeps state between frames.
 */
#include "game/PadMapping.h"

#include <algorithm>
#include <cmath>

PadKey padKeyOf(PadButton button) {
    switch (button) {
        case PadButton::A:
            return PadKey::Pick;
        case PadButton::B:
            return PadKey::Back;
        case PadButton::Start:
            return PadKey::Menu;
        case PadButton::DpadUp:
            return PadKey::Up;
        case PadButton::DpadDown:
            return PadKey::Down;
        case PadButton::DpadLeft:
            return PadKey::Left;
        case PadButton::DpadRight:
            return PadKey::Right;
        case PadButton::LeftShoulder:
            return PadKey::Slower;
        case PadButton::RightShoulder:
            return PadKey::Faster;
        case PadButton::Other:
            break;
    }
    return PadKey::Nothing;
}

PadKey padKeyWhere(PadKey key, bool watchingReplay) {
    switch (key) {
        case PadKey::Slower:
            return watchingReplay ? PadKey::Left : PadKey::Nothing;
        case PadKey::Faster:
            return watchingReplay ? PadKey::Right : PadKey::Nothing;
        default:
            return key;
    }
}

float stickValue(int raw) {
    // A worn stick rests a little off centre: a fifth of the way is still rest.
    constexpr float kDeadZone = 0.2f;
    // -32768 / 32767 falls just below -1, hence the clamp.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // Measured from the dead zone's edge, so the value grows from 0 without a jump: 0.6 gives (0.6
    // - 0.2) / 0.8 = 0.5.
    const float beyond = (std::abs(value) - kDeadZone) / (1.0f - kDeadZone);
    if (beyond <= 0.0f) {
        return 0.0f;
    }
    return value < 0.0f ? -beyond : beyond;
}

PadKey StickPresses::next(float up) {
    if (armed != 0) {
        // Either direction must fall below kRelease first, so a stick wobbling around kPress makes
        // one press.
        if (std::abs(up) < kRelease) {
            armed = 0;
        }
        return PadKey::Nothing;
    }
    if (up >= kPress) {
        armed = 1;
        return PadKey::Up;
    }
    if (up <= -kPress) {
        armed = -1;
        return PadKey::Down;
    }
    return PadKey::Nothing;
}
