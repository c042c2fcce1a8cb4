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
    Count
};

constexpr int kGameEventKindCount = static_cast<int>(GameEventKind::Count);

struct GameEvent {
    GameEventKind kind = GameEventKind::WallBounce;
    Vector3 position;       // where in the box; unused by the events that have no place
    float strength = 1.0f;  // 0 to 1, meaning by kind (speed of a contact, wear of a brick)
};

// A fixed array: recording an event never allocates. What does not fit in one
// frame is dropped and counted; no frame has a use for hundreds of sounds.
class GameEventQueue {
public:
    static constexpr std::size_t kCapacity = 128;

    void push(GameEventKind kind, const Vector3 &position = Vector3(), float strength = 1.0f) {
        if (count == kCapacity) {
            ++dropped;
            return;
        }
        events[count++] = GameEvent{kind, position, strength};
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
