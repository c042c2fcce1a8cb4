#pragma once

// The five "Mouse Speed" steps: how far the paddle goes for the pointer's
// travel. At the slowest the window's width spans the box exactly, so every
// step still reaches both walls; each step is about half as fast again.
constexpr int kMouseSpeedCount = 5;
constexpr float kMouseSpeeds[kMouseSpeedCount] = {0.5f, 0.7f, 1.0f, 1.4f, 2.0f};
constexpr int kDefaultMouseSpeed = 2;  // the speed the game always had

inline float mouseSpeedOf(int step) {
    return step >= 0 && step < kMouseSpeedCount ? kMouseSpeeds[step] : kMouseSpeeds[kDefaultMouseSpeed];
}
