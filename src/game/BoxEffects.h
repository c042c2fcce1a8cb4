#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/Ball.h"
#include "game/Brick.h"
#include "game/FixedPool.h"
#include "game/GameEvents.h"
#include "game/ShakeSpring.h"
#include "game/Vector3.h"

class GameSession;

// How the box answers what happens in it: shards of a broken brick, the flash
// and ring of a contact, sparks off steel, the trail behind every ball, the
// camera's kick and the slow beat after a level's last brick. It hears the
// same events as the sound and changes nothing of the game: scores, rules and
// files never see it. Every piece lives in a pool allocated with it.
class BoxEffects {
public:
    struct Shard {
        Vector3 position;
        Vector3 velocity;
        Vector3 axis;  // of its tumble
        float angle = 0.0f;
        float spin = 0.0f;  // degrees per second
        float size = 0.0f;  // half its edge
        float age = 0.0f;
        float life = 0.0f;
        int colour = 0;  // BrickColour: its picture
        bool bounced = false;
    };
    struct Spark {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float life = 0.0f;
    };
    // A flash and a widening ring lying on the surface that was struck.
    struct Impact {
        Vector3 position;
        Vector3 normal;
        float strength = 0.0f;  // 0 to 1: as the ball was fast
        float age = 0.0f;
        bool steel = false;
    };
    static constexpr std::size_t kTrailPoints = 12;
    // The recent path of one ball, newest point last.
    struct Trail {
        std::array<Vector3, kTrailPoints> points{};
        std::array<float, kTrailPoints> ages{};
        std::size_t count = 0;
    };

    static constexpr std::size_t kShardCapacity = 512;
    static constexpr std::size_t kSparkCapacity = 256;
    static constexpr std::size_t kImpactCapacity = 64;
    static constexpr std::size_t kTrailCount = 16;
    static constexpr int kShardsPerBreak = 14;
    static constexpr int kSparksPerSteelHit = 10;
    static constexpr float kShardLife = 1.5f;
    static constexpr float kImpactLife = 0.35f;
    static constexpr float kSparkLife = 0.4f;
    // A point is kept this long: a fast ball draws a longer trail.
    static constexpr float kTrailSeconds = 0.16f;

    BoxEffects();

    // After the session's update, before its events are cleared: the frame's
    // events, then the frame's step of motion. In the attract phase nothing
    // breaks, so it stages a break now and then near an orbiting ball.
    void follow(const GameSession &session);

    // The parts of follow(), for tests and the benchmark.
    void hear(const GameEventQueue &events, const std::vector<Ball> &balls, const std::vector<Brick> &bricks,
              bool inPlay);
    // `seconds` of game time; `realSeconds` runs the slow beat's own clock.
    void advance(float seconds, float realSeconds, const std::vector<Ball> &balls);
    void stageAttractBreak(const std::vector<Ball> &balls, const std::vector<Brick> &bricks);

    void burst(const Brick &brick, const Vector3 &direction);
    void strike(const Vector3 &position, const Vector3 &normal, float strength, bool steel);
    void clear();

    // The rate game time runs at: 1, or less during the slow beat.
    float timeScale() const;
    bool slowBeatRunning() const { return slowBeat >= 0.0f; }
    // Where the camera stands off its rest, in world units.
    const Vector3 &shakeOffset() const { return shake.offset(); }
    ShakeSpring &shakeSpring() { return shake; }

    const FixedPool<Shard, kShardCapacity> &shards() const { return shardPool; }
    const FixedPool<Spark, kSparkCapacity> &sparks() const { return sparkPool; }
    const FixedPool<Impact, kImpactCapacity> &impacts() const { return impactPool; }
    const std::array<Trail, kTrailCount> &trails() const { return trailSet; }

    // The bricks as the countdown shows them `seconds` into it: those grown
    // into place (and the gone ones) in easedBricks, for the scene passes;
    // those still growing, scaled, in fadingBricks with their opacity, to be
    // drawn see-through over the scene. A brick not yet begun is in neither.
    void easeIn(const std::vector<Brick> &bricks, float seconds);
    // Reused every frame (their room is kept, so they allocate only for a
    // larger level).
    std::vector<Brick> easedBricks;
    std::vector<Brick> fadingBricks;
    std::vector<float> fadingOpacity;

private:
    float random();  // 0 to 1, from the effects' own generator
    float spread(float half) { return (random() * 2.0f - 1.0f) * half; }
    void sparkAt(const Vector3 &position, const Vector3 &normal);
    void followTrails(float seconds, const std::vector<Ball> &balls);

    FixedPool<Shard, kShardCapacity> shardPool;
    FixedPool<Spark, kSparkCapacity> sparkPool;
    FixedPool<Impact, kImpactCapacity> impactPool;
    std::array<Trail, kTrailCount> trailSet{};
    ShakeSpring shake;
    float slowBeat = -1.0f;  // real seconds since the last brick broke; < 0: no beat
    float attractClock = 0.0f;
    std::size_t attractBall = 0;
    bool followedAttract = false;  // whether the last session followed was the menu's scene
    std::uint32_t seed = 0x2545f491u;
};

// The surface a contact at `position` struck: its outward normal, and the
// point on it. Walls by the ball's place in the box; a brick by the face of
// the nearest standing brick that the point lies outside of.
struct StruckSurface {
    Vector3 point;
    Vector3 normal;
};
StruckSurface wallStruckAt(const Vector3 &position);
StruckSurface brickStruckAt(const Brick &brick, const Vector3 &position);
// The brick (not Gone) nearest `position`, or null.
const Brick *nearestBrick(const std::vector<Brick> &bricks, const Vector3 &position);
