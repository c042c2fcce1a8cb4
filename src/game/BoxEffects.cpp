/*
 * Turns what happens in a game into passing visuals: shards, sparks, impact marks, ball trails,
 * camera kicks and a slow beat when the last breakable brick goes. follow() drives it: hear()
 * first spawns pieces from the session's events, then advance() ages and moves them all, so new
 * pieces move in the same step. Events carry a position but no brick, so the struck brick and face
 * are worked out from geometry. easeIn() stands apart and only sorts bricks into a solid and a
 * fading list.
 */
#include "game/BoxEffects.h"

#include <algorithm>
#include <cmath>

#include "game/EffectEasing.h"
#include "game/Field.h"
#include "game/GameSession.h"

namespace {

constexpr float kGravity = 30.0f;
// What a shard keeps of its speed in the one bounce it makes off the floor.
constexpr float kBounceKeep = 0.4f;
constexpr float kShardSpeed = 7.0f;
// Pieces burst out of the brick's faces too, so they clear it while it shrinks.
constexpr float kShardBurst = 6.0f;
constexpr float kSparkSpeed = 14.0f;

// Camera kicks, in units per second of the view's motion.
constexpr float kBreakKick = 3.0f;
constexpr float kLevelEndKick = 8.0f;
constexpr float kBallLostKick = 6.0f;

// A ball further than this from where its trail last was has been replaced in
// the list (one before it was lost), not moved: its trail starts again.
constexpr float kTrailJump = 3.0f;
// A trail gains a point only when its newest is at least this old, so a high frame rate does not
// use up its fixed room on crowded points.
constexpr float kTrailSpacing = 1.0f / 60.0f;

constexpr float kAttractBreakSeconds = 1.4f;

Vector3 normalised(const Vector3 &v, const Vector3 &fallback) {
    // The fallback is handed back as it is, so it has to be a unit vector already.
    const float length = v.length();
    return length > 1e-4f ? v / splat(length) : fallback;
}

bool isBreakable(const Brick &brick) {
    // Strength 0 or less marks steel, which never has to be cleared.
    return brick.state == Standing && brick.strength > 0;
}

}  // namespace

BoxEffects::BoxEffects() {
    easedBricks.reserve(256);
    fadingBricks.reserve(256);
    fadingOpacity.reserve(256);
}

void BoxEffects::easeIn(const std::vector<Brick> &bricks, float seconds) {
    easedBricks.clear();
    fadingBricks.clear();
    fadingOpacity.clear();
    for (const Brick &brick : bricks) {
        // 0 at the paddle's plane and 1 at the far wall, so the easing can depend on how deep a
        // brick stands.
        const float depth =
            (brick.position.z - field::kPaddlePlane) / (field::kFarWall - field::kPaddlePlane);
        // One curve for both: a brick is as opaque as it is grown.
        const float grown = brickEaseIn(seconds, depth);
        // Bricks that have not begun to grow go into neither list.
        if (grown <= 0.0f && brick.state != Gone) {
            continue;
        }
        Brick shown = brick;
        shown.displaySize = brick.displaySize * splat(grown);
        // A Gone brick skips the easing and keeps its own display size, whatever the time.
        // fadingBricks and fadingOpacity are filled in step: the same index means the same brick.
        if (grown >= 1.0f || brick.state == Gone) {
            shown.displaySize = brick.displaySize;
            easedBricks.push_back(shown);
        } else {
            fadingBricks.push_back(shown);
            fadingOpacity.push_back(grown);
        }
    }
}

float BoxEffects::random() {
    // xorshift32: cheap, and the same effects every run.
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but never reaching 1.
    // The seed must not start at zero, since xorshift would then stay there.
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

StruckSurface wallStruckAt(const Vector3 &p) {
    // The wall the ball is deepest toward, by its share of the way there.
    const float x = std::fabs(p.x) / field::kHalfWidth;
    const float y = std::fabs(p.y) / field::kHalfHeight;
    const float z = (p.z - field::kPaddlePlane) / (field::kFarWall - field::kPaddlePlane);
    StruckSurface surface{p, Vector3()};
    // Ties go to the far wall, then to a side wall. Only the coordinate across the wall is moved
    // onto it, and the normal points back into the box.
    if (z >= x && z >= y) {
        surface.point.z = field::kFarWall;
        surface.normal = Vector3(0.0f, 0.0f, -1.0f);
    } else if (x >= y) {
        surface.point.x = std::copysign(field::kHalfWidth, p.x);
        surface.normal = Vector3(-std::copysign(1.0f, p.x), 0.0f, 0.0f);
    } else {
        surface.point.y = std::copysign(field::kHalfHeight, p.y);
        surface.normal = Vector3(0.0f, -std::copysign(1.0f, p.y), 0.0f);
    }
    return surface;
}

// Measuring in half-extents picks the right face of a long brick. With half-extents (2, 0.5, 0.5)
// and an offset of (1.5, 0, 0.9) the shares are 0.75, 0 and 1.8, so the z face is chosen although
// x is the larger distance. A zero extent counts as share 0 instead of dividing by zero.
StruckSurface brickStruckAt(const Brick &brick, const Vector3 &p) {
    const Vector3 &h = brick.displaySize;
    const Vector3 d = p - brick.position;
    // The face whose plane the point is furthest beyond, in half-extents.
    const float rx = h.x > 0.0f ? std::fabs(d.x) / h.x : 0.0f;
    const float ry = h.y > 0.0f ? std::fabs(d.y) / h.y : 0.0f;
    const float rz = h.z > 0.0f ? std::fabs(d.z) / h.z : 0.0f;
    StruckSurface surface{p, Vector3()};
    if (rz >= rx && rz >= ry) {
        surface.point.z = brick.position.z + std::copysign(h.z, d.z);
        surface.normal = Vector3(0.0f, 0.0f, std::copysign(1.0f, d.z));
    } else if (rx >= ry) {
        surface.point.x = brick.position.x + std::copysign(h.x, d.x);
        surface.normal = Vector3(std::copysign(1.0f, d.x), 0.0f, 0.0f);
    } else {
        surface.point.y = brick.position.y + std::copysign(h.y, d.y);
        surface.normal = Vector3(0.0f, std::copysign(1.0f, d.y), 0.0f);
    }
    return surface;
}

const Brick *nearestBrick(const std::vector<Brick> &bricks, const Vector3 &position) {
    const Brick *nearest = nullptr;
    float best = 0.0f;
    for (const Brick &brick : bricks) {
        // Only Gone bricks are passed over, so one that is broken but not yet Gone can still be
        // found for its burst. The result is null when every brick is Gone or there are none.
        if (brick.state == Gone) {
            continue;
        }
        // Distance to the box, not the centre: a large brick's face is near
        // a contact that its centre is far from.
        const Vector3 d = (position - brick.position).absolute() - brick.size;
        // Negative gaps become 0, so a point inside the box is at distance 0, and one beside a
        // face is measured straight to that face.
        const Vector3 outside(std::max(d.x, 0.0f), std::max(d.y, 0.0f), std::max(d.z, 0.0f));
        const float distance = outside.length();
        if (!nearest || distance < best) {
            nearest = &brick;
            best = distance;
        }
    }
    return nearest;
}

void BoxEffects::follow(const GameSession &session) {
    // The menu's scene and a game are different boxes: what flies in one
    // does not carry into the other when a game starts or ends.
    const bool attract = session.phase == PhaseAttract;
    if (attract != followedAttract) {
        // Cleared before the events are heard, so effects from the new scene's first events
        // survive.
        clear();
        followedAttract = attract;
    }
    const bool inPlay = session.phase == PhasePlay;
    hear(session.events, session.balls, session.currentLevel.bricks, inPlay);
    const float step = session.frameTimer ? session.frameTimer->step : 0.0f;
    const float rate = session.frameTimer ? session.frameTimer->timeScale : 1.0f;
    // The step is in game time; dividing by the time scale gives real time: 0.005 at a scale of
    // 0.25 is 0.02 seconds. A scale of 0 would divide by zero, so the step is then used as it is.
    advance(step, rate > 0.0f ? step / rate : step, session.balls);
    if (session.phase == PhaseAttract) {
        attractClock += step;
        if (attractClock >= kAttractBreakSeconds) {
            attractClock = 0.0f;
            stageAttractBreak(session.balls, session.currentLevel.bricks);
        }
    }
}

void BoxEffects::hear(const GameEventQueue &events, const std::vector<Ball> &balls,
                      const std::vector<Brick> &bricks, bool inPlay) {
    bool brokeOne = false;
    for (const GameEvent &event : events) {
        switch (event.kind) {
            case GameEventKind::WallBounce: {
                const StruckSurface wall = wallStruckAt(event.position);
                strike(wall.point, wall.normal, event.strength, false);
                break;
            }
            case GameEventKind::PaddleBounce:
                // The event stands at the ball's centre; one radius back along z lies the point
                // where it touched the paddle.
                strike(event.position - unitZ * splat(field::kBallRadius), unitZ, event.strength, false);
                break;
            case GameEventKind::BrickHit:
            case GameEventKind::SteelHit: {
                if (const Brick *brick = nearestBrick(bricks, event.position)) {
                    const StruckSurface face = brickStruckAt(*brick, event.position);
                    const bool steel = event.kind == GameEventKind::SteelHit;
                    // Brick and steel hits have fixed strengths; only wall and paddle bounces use
                    // the event's own.
                    strike(face.point, face.normal, steel ? 1.0f : 0.6f, steel);
                }
                break;
            }
            case GameEventKind::BrickBroken: {
                // The event stands at the brick's centre; the ball that broke
                // it is the one nearest, and the pieces fly its way.
                const Ball *breaker = nullptr;
                float best = 0.0f;
                for (const Ball &ball : balls) {
                    const float distance = (ball.position - event.position).length();
                    if (!ball.held && (!breaker || distance < best)) {
                        breaker = &ball;
                        best = distance;
                    }
                }
                // With no free ball left, or one standing still, the pieces fly straight into the
                // depth.
                const Vector3 direction = breaker ? normalised(breaker->velocity, unitZ) : unitZ;
                if (const Brick *brick = nearestBrick(bricks, event.position)) {
                    burst(*brick, direction);
                    if (breaker) {
                        const StruckSurface face = brickStruckAt(*brick, breaker->position);
                        strike(face.point, face.normal, 1.0f, false);
                    }
                }
                // Only the sideways part kicks the view: a direction of (0.6, 0, 0.8) gives a kick
                // of (1.8, 0, 0), and a ball flying straight along z gives none.
                shake.kick(Vector3(direction.x, direction.y, 0.0f) * splat(kBreakKick));
                brokeOne = true;
                break;
            }
            case GameEventKind::BallLost:
                // A lost ball knocks the view down and back, toward the player.
                shake.kick(Vector3(0.0f, -kBallLostKick, -kBallLostKick * 0.5f));
                break;
            default:
                break;
        }
    }
    // Asking for a break among these events starts the beat once; otherwise a level without
    // breakable bricks would start it again on every call.
    if (brokeOne && inPlay && std::none_of(bricks.begin(), bricks.end(), isBreakable)) {
        slowBeat = 0.0f;
        shake.kick(Vector3(0.0f, -kLevelEndKick, 0.0f));
    }
}

void BoxEffects::burst(const Brick &brick, const Vector3 &direction) {
    const Vector3 &h = brick.size;
    const float smallest = std::min(h.x, std::min(h.y, h.z));
    for (int i = 0; i < kShardsPerBreak; ++i) {
        Shard &shard = shardPool.spawn();
        const Vector3 offset(spread(h.x), spread(h.y), spread(h.z));
        shard.position = brick.position + offset;
        // A piece that starts almost at the centre has no clear way out, so it takes the ball's
        // direction.
        const Vector3 outward = normalised(offset, direction);
        const float speed = kShardSpeed * (0.5f + random());
        // Three parts add up: 3.5 to 10.5 units a second along the ball's way, a push out from the
        // centre, and a loose scatter that leans upward by 4.
        shard.velocity = direction * splat(speed) + outward * splat(kShardBurst) +
                         Vector3(spread(2.0f), spread(2.0f) + 4.0f, spread(2.0f));
        shard.axis = normalised(Vector3(spread(1.0f), spread(1.0f), spread(1.0f)), unitX);
        shard.angle = random() * 360.0f;
        shard.spin = 360.0f + random() * 720.0f;
        // Measured from the smallest half-extent so that pieces of a flat brick stay small: 0.5
        // gives sizes from 0.15 to 0.275.
        shard.size = smallest * (0.3f + 0.25f * random());
        // Uneven lives keep the pieces of one brick from vanishing all at once.
        shard.life = kShardLife * (0.8f + 0.2f * random());
        shard.colour = brick.colour;
    }
}

void BoxEffects::strike(const Vector3 &position, const Vector3 &normal, float strength, bool steel) {
    Impact &impact = impactPool.spawn();
    impact.position = position;
    impact.normal = normal;
    impact.strength = std::clamp(strength, 0.0f, 1.0f);
    impact.steel = steel;
    if (steel) {
        sparkAt(position, normal);
    }
}

void BoxEffects::sparkAt(const Vector3 &position, const Vector3 &normal) {
    for (int i = 0; i < kSparksPerSteelHit; ++i) {
        Spark &spark = sparkPool.spawn();
        spark.position = position;
        const Vector3 scatter(spread(1.0f), spread(1.0f), spread(1.0f));
        // Should the scatter cancel the normal, the spark flies straight off the face.
        spark.velocity = normalised(normal + scatter, normal) * splat(kSparkSpeed * (0.5f + random()));
        spark.life = kSparkLife * (0.5f + 0.5f * random());
    }
}

void BoxEffects::stageAttractBreak(const std::vector<Ball> &balls, const std::vector<Brick> &bricks) {
    if (balls.empty() || bricks.empty()) {
        return;
    }
    // Takes the balls in turn; the remainder by the present count keeps the index valid after the
    // list has shrunk.
    attractBall = (attractBall + 1) % balls.size();
    const Ball &ball = balls[attractBall];
    const Brick *brick = nearestBrick(bricks, ball.position);
    if (!brick) {
        return;
    }
    const Vector3 direction = normalised(brick->position - ball.position, unitZ);
    burst(*brick, direction);
    const StruckSurface face = brickStruckAt(*brick, ball.position);
    // For show only: the brick itself is left unchanged and can be picked again. Steel among them
    // also throws sparks.
    strike(face.point, face.normal, 1.0f, brick->strength <= 0);
}

// `seconds` is game time and moves the pieces and trails; `realSeconds` runs the shake and the
// slow beat, so the beat's own slowing does not stretch it. Each callback below returns whether
// its piece lives on.
void BoxEffects::advance(float seconds, float realSeconds, const std::vector<Ball> &balls) {
    const float floor = -field::kHalfHeight;
    shardPool.update([&](Shard &s) {
        s.age += seconds;
        if (s.age >= s.life) {
            return false;
        }
        s.velocity.y -= kGravity * seconds;
        s.position += s.velocity * splat(seconds);
        s.angle = std::fmod(s.angle + s.spin * seconds, 360.0f);
        if (s.position.y - s.size < floor) {
            s.position.y = floor + s.size;
            if (!s.bounced) {
                s.bounced = true;
                // The first landing turns the fall around and keeps 0.4 of everything: (5, -10, 0)
                // becomes (2, 4, 0).
                s.velocity = Vector3(s.velocity.x, -s.velocity.y, s.velocity.z) * splat(kBounceKeep);
                s.spin *= kBounceKeep;
            } else {
                // It lies where it came to rest and fades.
                s.velocity.zero();
                // Gravity still pulls on a lying shard at each step, so it comes through here
                // again and is set back on the floor.
                s.spin = 0.0f;
            }
        }
        // The walls turn it back into the box.
        const float side = field::kHalfWidth - s.size;
        if (std::fabs(s.position.x) > side) {
            s.position.x = std::copysign(side, s.position.x);
            s.velocity.x = -s.velocity.x * kBounceKeep;
        }
        // Neither the ceiling nor the paddle's side turns a shard back.
        if (s.position.z > field::kFarWall - s.size) {
            s.position.z = field::kFarWall - s.size;
            s.velocity.z = -s.velocity.z * kBounceKeep;
        }
        return true;
    });
    // Sparks feel half the gravity and are not stopped by floor or walls.
    sparkPool.update([&](Spark &s) {
        s.age += seconds;
        s.velocity.y -= kGravity * 0.5f * seconds;
        s.position += s.velocity * splat(seconds);
        return s.age < s.life;
    });
    impactPool.update([&](Impact &i) {
        i.age += seconds;
        return i.age < kImpactLife;
    });
    followTrails(seconds, balls);
    shake.advance(realSeconds);
    if (slowBeat >= 0.0f) {
        slowBeat += realSeconds;
        if (slowBeat >= kLevelEndBeatSeconds) {
            // Any negative value means no beat is running; timeScale() then returns 1.
            slowBeat = -1.0f;
        }
    }
}

void BoxEffects::followTrails(float seconds, const std::vector<Ball> &balls) {
    for (std::size_t t = 0; t < kTrailCount; ++t) {
        Trail &trail = trailSet[t];
        // Trails belong to places in the ball list, so an empty place or a held ball leaves no
        // trail.
        if (t >= balls.size() || balls[t].held) {
            trail.count = 0;
            continue;
        }
        const Vector3 &at = balls[t].position;
        if (trail.count > 0 && (at - trail.points[trail.count - 1]).length() > kTrailJump) {
            trail.count = 0;
        }
        // Age the points and drop those past the trail's time, oldest first.
        std::size_t expired = 0;
        // Points lie oldest first, so the expired ones form the front of the array and `expired`
        // ends as their number.
        for (std::size_t i = 0; i < trail.count; ++i) {
            trail.ages[i] += seconds;
            if (trail.ages[i] > kTrailSeconds) {
                expired = i + 1;
            }
        }
        if (expired > 0) {
            // The kept points slide to the front. Copying forward is right for this overlap, as
            // the target starts before the source.
            std::copy(trail.points.begin() + expired, trail.points.begin() + trail.count,
                      trail.points.begin());
            std::copy(trail.ages.begin() + expired, trail.ages.begin() + trail.count, trail.ages.begin());
            trail.count -= expired;
        }
        if (trail.count == 0 || trail.ages[trail.count - 1] >= kTrailSpacing) {
            // A full trail gives up its oldest point first; without that the write below would
            // land past the array's end.
            if (trail.count == kTrailPoints) {
                std::copy(trail.points.begin() + 1, trail.points.end(), trail.points.begin());
                std::copy(trail.ages.begin() + 1, trail.ages.end(), trail.ages.begin());
                --trail.count;
            }
            trail.points[trail.count] = at;
            trail.ages[trail.count] = 0.0f;
            ++trail.count;
        }
    }
}

void BoxEffects::clear() {
    shardPool.clear();
    sparkPool.clear();
    impactPool.clear();
    for (Trail &trail : trailSet) {
        // The count alone says which points are valid, so the old ones need no wiping.
        trail.count = 0;
    }
    shake.reset();
    slowBeat = -1.0f;
}

float BoxEffects::timeScale() const {
    return slowBeat >= 0.0f ? levelEndTimeScale(slowBeat) : 1.0f;
}
