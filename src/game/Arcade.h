#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/Capsule.h"
#include "game/Vector3.h"

// Which rules a game is played by. Classic is the game as it always was.
enum class Rules { Classic, Arcade };

struct DifficultyNumbers;

namespace arcade {

constexpr float kWidePaddleScale = 1.5f;
constexpr float kNarrowPaddleScale = 0.6f;
constexpr float kSlowBallsFactor = 0.7f;
constexpr float kFastBallsFactor = 1.4f;
// Each ball becomes three: itself and two turned this far either way.
constexpr float kSplitDegrees = 20.0f;
// No split grows the list past this: the session reserves room for 64.
constexpr int kMostBalls = 48;
// Units a second gained per counted brick hit or paddle bounce, and the most
// gained: four on the first level, one more each level after, twelve at most.
constexpr float kCreepPerHit = 0.2f;
constexpr float kCreepCapFirstLevel = 4.0f;
constexpr float kCreepCapPerLevel = 1.0f;
constexpr float kCreepCapMost = 12.0f;

float creepCap(int levelCounter);
// The same under a difficulty's numbers; Normal's are the constants above.
float creepCap(int levelCounter, const DifficultyNumbers &numbers);

}  // namespace arcade

// The state the Arcade rules add to a game: the falling capsules, the time
// left on each timed effect, and the speed the balls have crept up by.
struct ArcadeState {
    void reset();

    bool active(CapsuleKind kind) const { return timeLeft[static_cast<std::size_t>(kind)] > 0.0f; }
    // Seconds left on a timed effect, 0 when it is not running: what the HUD shows.
    float secondsLeft(CapsuleKind kind) const { return timeLeft[static_cast<std::size_t>(kind)]; }
    // Ambient light and walls dark: the renderer lights only the balls.
    bool lightsOut() const { return active(CapsuleKind::LightsOut); }
    float ballSpeedFactor() const;
    float paddleScale() const;

    std::vector<Capsule> capsules;
    std::array<float, kCapsuleKindCount> timeLeft{};
    float creep = 0.0f;
};

// The velocity turned `degrees` away from itself, toward the axis it is least
// along, at the same speed. A zero velocity stays zero.
Vector3 turnedBy(const Vector3 &velocity, float degrees);

// The velocity turned `degrees` toward a fixed slant with a part along every
// axis, at the same speed. A ball running along an axis or in a plane of two
// (the straight line through a level's central gap, a path that never comes
// back toward the paddle) is taken out of it, and the slant is uneven so that
// the diagonals through a symmetric level are no refuge either. The trap
// nudge's turn under both rules; it draws no random number. A zero velocity
// stays zero.
Vector3 turnedAskew(const Vector3 &velocity, float degrees);
