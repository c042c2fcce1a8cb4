#pragma once

// The two eased moments around a level: its bricks growing into place during
// the countdown, and the slow beat after its last brick breaks.

// How grown a brick is, 0 to 1, `seconds` into the countdown. Bricks at the
// far wall come first and those nearest the paddle last (`depth` from 0 at
// the paddle to 1 at the far wall), so the level builds toward the player.
float brickEaseIn(float seconds, float depth);
// The countdown's bricks are all in place by this time.
constexpr float kEaseInSeconds = 1.5f;

// The rate of game time, `seconds` of real time after the last brick broke:
// a quarter at once, easing back to full speed, never stopped.
float levelEndTimeScale(float seconds);
constexpr float kLevelEndBeatSeconds = 1.2f;
constexpr float kLevelEndSlowest = 0.25f;
