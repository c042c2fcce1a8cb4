#pragma once

#include <array>
#include <cstddef>

#include "game/Vector3.h"

// What happened in a frame that someone might want to hear. The rules record
// these; the layers above read and clear the queue after the update.
enum class GameEventKind {
    WallBounce,
    PaddleBounce,
    BrickHit,  // strength: how worn the brick is after the hit, 0 (fresh) to 1
    BrickBroken,
    SteelHit,
    Launch,
    BallLost,
    LifeLost,
    ExtraLife,
    ExtraBall,
    CountdownTick,
    Go,
    LevelComplete,
    GameOver,
    MenuHover,
    MenuClick,
    // The Arcade rules'; `detail` is the CapsuleKind.
    CapsuleReleased,
    CapsuleCaught,
    CapsuleMissed,
    EffectEnded,  // a timed effect ran out or was cancelled by its opposite
    BallNudged,   // a ball that touched nothing useful for long was turned a little
    Count
};

constexpr int kGameEventKindCount = static_cast<int>(GameEventKind::Count);

struct GameEvent {
    GameEventKind kind = GameEventKind::WallBounce;
    Vector3 position;       // where in the box; unused by the events that have no place
    float strength = 1.0f;  // 0 to 1, meaning by kind (speed of a contact, wear of a brick)
    int detail = -1;        // which capsule kind, for the capsule and effect events; -1 otherwise
};

// A fixed array: recording an event never allocates. What does not fit in one
// frame is dropped and counted; no frame has a use for hundreds of sounds.
class GameEventQueue {
public:
    static constexpr std::size_t kCapacity = 128;

    void push(GameEventKind kind, const Vector3 &position = Vector3(), float strength = 1.0f,
              int detail = -1) {
        if (count == kCapacity) {
            ++dropped;
            return;
        }
        events[count++] = GameEvent{kind, position, strength, detail};
    }
    void clear() {
        count = 0;
        dropped = 0;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::size_t droppedCount() const { return dropped; }
    const GameEvent &operator[](std::size_t i) const { return events[i]; }
    const GameEvent *begin() const { return events.data(); }
    const GameEvent *end() const { return events.data() + count; }

private:
    std::array<GameEvent, kCapacity> events{};
    std::size_t count = 0;
    std::size_t dropped = 0;
};

struct Ball;
struct Brick;

// The few judgements about what a contact sounds like, kept out of the rules
// so that each rule records its event with one call.

// After the wall and paddle contacts of one move: a wall bounce when the walls
// turned the ball, a paddle bounce when the paddle did, each as loud as the
// ball is fast, at the ball.
void noteBounces(GameEventQueue &events, const Vector3 &arriving, const Vector3 &offWalls, const Ball &ball);
// After a standing brick took a hit: steel rings, a broken brick breaks, any
// other is hit with its wear (1 - health / full health) as the strength.
void noteBrickStruck(GameEventQueue &events, const Brick &brick, const Vector3 &where);
// The countdown's three ticks fall at 0, 2/3 and 4/3 s: one for each tick in [before, now).
void noteCountdownTicks(GameEventQueue &events, float before, float now);
